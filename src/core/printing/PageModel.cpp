/*
 * Flattens a report into its texts, page by page, without the boxes.
 */
#include "core/printing/PageModel.h"

QStringList PrintedReport::texts() const
{
    QStringList result;
    for (const PrintedPage& page : pages)
        for (const PageText& text : page.texts)
            result << text.text;
    return result;
}
