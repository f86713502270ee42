#pragma once

#include "core/history/HistoryLines.h"
#include "core/printing/PageModel.h"

#include <QDateTime>
#include <QVariantMap>

// "HISTÓRICO DE ALTERAÇÕES": the company and the changes as the history window lists them.
namespace HistoryReport
{

struct Context {
    QString programTitle;
    QString headingRoot;
    QDateTime printedAt;
};

// One change as one line of text, for the printout and the command line.
QString lineText(const HistoryLines::Line& line);

PrintedReport build(const QVariantMap& cad, const QList<HistoryLines::Line>& lines,
                    const Context& context);

} // namespace HistoryReport
