/*
 * Places blocks on pages by estimating their height and moving a single cursor down. Each block
 * first reserves its room, which may open a page, and is then added to the last page, so reserving
 * must come before adding. A new page draws its heading and puts the cursor back at the top of the
 * body. Page numbers are added at the end, when the total is known.
 */
#include "core/printing/PageComposer.h"

#include <QtMath>

using namespace Qt::StringLiterals;

namespace
{

constexpr double millimetresPerPoint = 25.4 / 72.0;
constexpr double headingTop = 10.0;
constexpr double headingHeight = 20.0;
constexpr double bodyTop = headingTop + headingHeight + 4.0;

double lineHeight(double pointSize)
{
    return pointSize * millimetresPerPoint * 1.25;
}

// A generous average for the sans-serif faces the painter may get.
double characterWidth(double pointSize, bool bold)
{
    return pointSize * millimetresPerPoint * (bold ? 0.64 : 0.58);
}

// Counts lines by filling each with whole words, using the average character width instead of real
// font metrics. An empty paragraph still takes one line.
int wrappedLines(const QString& paragraph, double width, double pointSize, bool bold)
{
    const int perLine = qMax(1, int(width / characterWidth(pointSize, bold)));
    int lines = 1;
    int used = 0;
    for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const int length = int(word.size());
        if (used == 0) {
            // A word longer than a line is broken across several. With 10 characters to a line, a
            // word of 25 adds two lines and leaves 5 used on the last; the "- 1" keeps a word of
            // exactly 10 on one line.
            lines += (length - 1) / perLine;
            used = (length - 1) % perLine + 1;
        } else if (used + 1 + length <= perLine) {
            used += 1 + length;
        } else {
            ++lines;
            lines += (length - 1) / perLine;
            used = (length - 1) % perLine + 1;
        }
    }
    return lines;
}

} // namespace

PageComposer::PageComposer(Heading heading) : m_heading(std::move(heading)) {}

// Opens the first page on demand, so a text or box can be added before any room was reserved.
PrintedPage& PageComposer::page()
{
    if (m_pages.isEmpty())
        newPage();
    return m_pages.last();
}

void PageComposer::newPage()
{
    m_pages.append(PrintedPage{});
    PrintedPage& p = m_pages.last();
    // The organisation's mark and name line, the program and the company.
    p.boxes << PageBox{QRectF(left, headingTop, 26.0, 14.0), true};
    p.texts << PageText{QRectF(left, headingTop, 26.0, 14.0), u"KVEX"_s, 16.0, true,
                        Qt::AlignCenter};
    p.texts << PageText{QRectF(left + 30.0, headingTop, 110.0, 5.0),
                        u"KVEX - Diretoria de Pesquisas"_s, 8.0};
    p.texts << PageText{QRectF(left + 30.0, headingTop + 5.0, 110.0, 6.0), m_heading.programTitle,
                        11.0, true};
    p.texts << PageText{QRectF(left + 30.0, headingTop + 12.0, 110.0, 5.0),
                        u"CNPJ Raiz: "_s + m_heading.root, 8.0};
    if (m_heading.model)
        p.texts << PageText{QRectF(right - 45.0, headingTop, 45.0, 6.0), u"MODELO: COMPLETO"_s, 9.0,
                            true, Qt::AlignRight | Qt::AlignTop};
    p.boxes << PageBox{QRectF(left, headingTop + headingHeight, width, 0.0)};
    // The cursor must be reset before the band is drawn: band() calls reserve(), which opens no
    // page while the cursor is at bodyTop, so newPage() does not call itself again.
    m_y = bodyTop;
    if (!m_continued.isEmpty())
        band(m_continued + u" (continuação)"_s);
}

double PageComposer::reserve(double height)
{
    // The fit is not checked again after the break, so a block taller than the body gets one fresh
    // page rather than page after page.
    if (m_pages.isEmpty() || (m_y + height > bottom && m_y > bodyTop))
        newPage();
    const double top = m_y;
    m_y += height;
    return top;
}

void PageComposer::addText(const PageText& text)
{
    page().texts << text;
}

void PageComposer::addBox(const QRectF& rect, bool shaded)
{
    page().boxes << PageBox{rect, shaded};
}

void PageComposer::paragraph(const QString& text, double pointSize, bool bold,
                             Qt::Alignment alignment)
{
    const double height = textHeight(text, width, pointSize, bold);
    const double top = reserve(height);
    addText({QRectF(left, top, width, height), text, pointSize, bold, alignment | Qt::AlignTop});
}

void PageComposer::band(const QString& text, double pointSize, const QString& rightText)
{
    // Measured at the width left by the 2 mm inset on both sides. The extra 1.5 mm reserved below
    // stays outside the grey box as a gap.
    const double height = textHeight(text, width - 4.0, pointSize, true) + 1.0;
    const double top = reserve(height + 1.5);
    addBox(QRectF(left, top, width, height), true);
    addText({QRectF(left + 2.0, top, width - 4.0, height), text, pointSize, true,
             Qt::AlignLeft | Qt::AlignVCenter});
    if (!rightText.isEmpty())
        addText({QRectF(left + 2.0, top, width - 4.0, height), rightText, pointSize, true,
                 Qt::AlignRight | Qt::AlignVCenter});
}

double PageComposer::textHeight(const QString& text, double width, double pointSize, bool bold)
{
    int lines = 0;
    // Empty parts are kept, so a blank line in the text takes up its height too.
    for (const QString& paragraph : text.split(u'\n'))
        lines += wrappedLines(paragraph, width, pointSize, bold);
    return lines * lineHeight(pointSize) + 1.0;
}

PrintedReport PageComposer::finish(const QString& title)
{
    // Makes sure a report without blocks still has one page, with heading and foot.
    page();
    const int count = int(m_pages.size());
    for (int i = 0; i < count; ++i)
        m_pages[i].texts << PageText{QRectF(left, bottom + 4.0, width, 5.0),
                                     u"Página %1 de %2"_s.arg(i + 1).arg(count), 7.0, false,
                                     Qt::AlignRight | Qt::AlignTop};
    // Hands the pages over and leaves the composer with none.
    return {title, std::exchange(m_pages, {})};
}
