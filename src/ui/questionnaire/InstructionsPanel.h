#pragma once

#include <QWidget>

// What the chapter area shows for the group lines of the outline: how to
// fill in, save and print the questionnaire.
class InstructionsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit InstructionsPanel(QWidget* parent = nullptr);
};
