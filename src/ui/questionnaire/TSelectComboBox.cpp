/*
 * Completes typing in an editable list from the items it holds. For each typed character,
 * typeAhead works out the text that would result, looks for the first item starting with it,
 * selects that item and marks the part not yet typed. Keys it does not take go to the ordinary
 * combo box handling.
 */
#include "ui/questionnaire/TSelectComboBox.h"

#include "core/questionnaire/AccentFolding.h"
#include "core/questionnaire/KeyFilters.h"
#include "ui/questionnaire/FieldLineEdit.h"
#include "ui/questionnaire/TypedKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

TSelectComboBox::TSelectComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Composed, pasted and dropped texts meet the field's filter as typed ones do.
    setLineEdit(new FieldLineEdit(this));
    // The list completes by its own rules, and what is typed never becomes an item.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
}

void TSelectComboBox::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QChar> typed = m_typeAhead ? typedCharacter(event) : std::nullopt;
    if (!typed || !typeAhead(*typed)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    if (m_keyHandler)
        m_keyHandler(event);
    event->accept();
}

bool TSelectComboBox::typeAhead(QChar typed)
{
    QLineEdit* edit = lineEdit();
    const bool erase = typed == KeyFilters::backspace;
    // After a completion the untyped rest is selected, so its start is the real typing position.
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int selected = edit->selectionLength();

    QString wouldBe = edit->text();
    if (!erase)
        wouldBe.replace(caret, selected, typed);
    else if (selected > 0)
        wouldBe.remove(caret, selected);
    else if (caret > 0)
        wouldBe.remove(caret - 1, 1);
    if (wouldBe.isEmpty())
        return false;

    // Backspace steps one further back than the selection it removes. With "São Paulo" marked from
    // position 2, the search is for "Sã" but the caret goes to 1; staying at 2 would complete the
    // same text again and never get shorter.
    const int newCaret = erase ? qMax(caret - 1, 0) : caret + 1;
    if (newCaret == 0) {
        edit->clear();
        return false;
    }

    const int item = findItem(wouldBe);
    // The key counts as handled, so a character that matches no item leaves the text as it was.
    if (item < 0) {
        QApplication::beep();
        return true;
    }
    setCurrentIndex(item);
    const QString text = itemText(item);
    edit->setText(text);
    // Caret after the matched part, the rest selected: the next key goes on matching.
    edit->setCursorPosition(int(text.size()));
    // Moving back from the end with marking selects the rest: for "São Paulo" (9 characters) and a
    // caret of 2, it goes back 7.
    edit->cursorBackward(true, int(text.size()) - newCaret);
    return true;
}

// The first pass respects accents, so an item written exactly as typed wins over an earlier one
// that matches only once accents are folded. Returns -1 when neither pass finds one.
int TSelectComboBox::findItem(const QString& start) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(start, Qt::CaseInsensitive))
            return i;
    }
    const QString folded = foldAccents(start);
    for (int i = 0; i < count(); ++i) {
        if (foldAccents(itemText(i)).startsWith(folded, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
