#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The fixed texts of the questionnaire window.
namespace ChapterTexts
{

struct Section {
    QString title;
    QStringList lines;
};

// The instructions panel shown for the group lines of the outline.
const QList<Section>& instructions();

// The information box shown when the user opens a regionalization chapter;
// empty for every other chapter code.
QString helpBox(const QString& chapterCode);

// The notice shown when the user enters the description of "Outros" in the
// sales chapter: a heading and its paragraphs.
inline const QString salesNoticeHeading = QStringLiteral("   Informação para preenchimento.");
const QStringList& salesNoticeParagraphs();

} // namespace ChapterTexts
