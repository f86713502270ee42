/*
 * Builds the page once, in the constructor: each section of ChapterTexts::instructions() becomes a
 * bold, enlarged title above one label holding its lines.
 */
#include "ui/questionnaire/InstructionsPanel.h"

#include "ui/questionnaire/ChapterTexts.h"

#include <QLabel>
#include <QVBoxLayout>

InstructionsPanel::InstructionsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlInstrucoes"));
    auto* layout = new QVBoxLayout(this);
    for (const ChapterTexts::Section& section : ChapterTexts::instructions()) {
        auto* title = new QLabel(section.title, this);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        title->setFont(bold);
        layout->addWidget(title);
        auto* lines = new QLabel(section.lines.join(u'\n'), this);
        lines->setContentsMargins(16, 0, 0, 12);
        layout->addWidget(lines);
    }
    // The stretch takes up the spare height, so the sections stay together at the top.
    layout->addStretch(1);
}
