#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// A printed page as positioned texts and boxes, in millimetres from the
// page's top left corner. The screen preview, the printer and the PDF paint
// the same pages, so what a report contains is decided here once.
namespace PageModel
{

inline constexpr double pageWidth = 210.0; // A4, portrait
inline constexpr double pageHeight = 297.0;

} // namespace PageModel

struct PageText {
    QRectF rect;
    QString text; // wrapped at word boundaries inside rect; "\n" breaks a line
    double pointSize = 8.0;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

struct PageBox {
    QRectF rect;
    bool shaded = false; // grey background, as the headings of the form
};

struct PrintedPage {
    QList<PageBox> boxes;
    QList<PageText> texts;
};

struct PrintedReport {
    QString title; // the preview's caption
    QList<PrintedPage> pages;

    // Every text of every page, in page order; handy for reading a report back.
    QStringList texts() const;
};
