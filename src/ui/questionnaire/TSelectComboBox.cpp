#include "ui/questionnaire/TSelectComboBox.h"

#include "core/questionnaire/AccentFolding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

namespace
{

const QChar backspace = u'\b';

// The character a key types; none for keys that only move or edit (arrows,
// Delete, shortcuts), which the list handles as usual.
std::optional<QChar> typedCharacter(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(u'\r');
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return std::nullopt;
    return text.at(0);
}

} // namespace

TSelectComboBox::TSelectComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // The list completes by its own rules, and what is typed never becomes an item.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
}

void TSelectComboBox::keyPressEvent(QKeyEvent* event)
{
    // Home and End go to the first and the last item, as in any list; typing then starts a new
    // match.
    const int key = event->key();
    if (m_typeAhead && count() > 0 && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Home || key == Qt::Key_End)) {
        const int item = key == Qt::Key_Home ? 0 : count() - 1;
        setCurrentIndex(item);
        lineEdit()->setText(itemText(item));
        lineEdit()->selectAll();
        event->accept();
        return;
    }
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
    const bool erase = typed == backspace;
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

    const int newCaret = erase ? qMax(caret - 1, 0) : caret + 1;
    if (newCaret == 0) {
        edit->clear();
        return false;
    }

    const int item = findItem(wouldBe);
    if (item < 0) {
        QApplication::beep();
        return true;
    }
    setCurrentIndex(item);
    const QString text = itemText(item);
    edit->setText(text);
    // Caret after the matched part, the rest selected: the next key goes on matching.
    edit->setCursorPosition(int(text.size()));
    edit->cursorBackward(true, int(text.size()) - newCaret);
    return true;
}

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
