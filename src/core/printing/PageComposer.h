#pragma once

#include "core/printing/PageModel.h"

// Lays blocks out from the top of a page down, starting a new page with the
// heading band whenever a block does not fit. Blocks are never split.
class PageComposer
{
public:
    struct Heading {
        QString programTitle;
        QString root;       // the current company; empty when none is open
        bool model = false; // the questionnaire's pages also show "MODELO: COMPLETO"
    };

    static constexpr double left = 12.0;
    static constexpr double right = PageModel::pageWidth - 12.0;
    static constexpr double width = right - left;
    static constexpr double bottom = PageModel::pageHeight - 16.0;

    explicit PageComposer(Heading heading);

    // Starts a page: the heading band, then the blocks below it.
    void newPage();
    // The heading a page repeats, marked as continued, when a part goes on
    // over it; empty for none.
    void setContinued(const QString& heading) { m_continued = heading; }
    // Room for a block of the height below the last one, on a new page when it
    // does not fit; returns the block's top.
    double reserve(double height);
    void advance(double height) { m_y += height; }
    // True when a block of the height fits below the last one on this page.
    bool fits(double height) const { return !m_pages.isEmpty() && m_y + height <= bottom; }

    void addText(const PageText& text);
    void addBox(const QRectF& rect, bool shaded = false);

    // A wrapped paragraph over the whole width.
    void paragraph(const QString& text, double pointSize, bool bold = false,
                   Qt::Alignment alignment = Qt::AlignLeft);
    // A grey band with a bold heading over the whole width, and a text at its right end.
    void band(const QString& text, double pointSize = 9.0, const QString& rightText = QString());

    // The height a text takes wrapped into the width, with a little air. The
    // painter shrinks a text that still does not fit, so this errs on the large side.
    static double textHeight(const QString& text, double width, double pointSize,
                             bool bold = false);

    // The pages, each with "Página n de m" at its foot.
    PrintedReport finish(const QString& title);

private:
    PrintedPage& page();

    Heading m_heading;
    QString m_continued;
    QList<PrintedPage> m_pages;
    double m_y = 0.0;
};
