#pragma once

#include "core/printing/ChapterSelection.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QCheckBox;

// "Impressão": which chapters of the questionnaire to print. OK hands the
// flags to the printing and closes the window when it is done.
class PrintSelectionWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PrintSelectionWindow(std::function<void(quint32 flags)> print,
                                  QWidget* parent = nullptr);

    QCheckBox* allBox() const { return m_all; }
    QCheckBox* chapterBox(int bit) const { return m_boxes.value(bit); }

private:
    void showSelection();
    void confirm();

    std::function<void(quint32)> m_print;
    ChapterSelection m_selection;
    QCheckBox* m_all;
    QHash<int, QCheckBox*> m_boxes;
};
