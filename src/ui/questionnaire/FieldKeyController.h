#pragma once

#include "core/questionnaire/FieldKeyHandling.h"

#include <QHash>
#include <QObject>

class ChapterForm;
class Interaction;
class QWidget;

// The typing rules of a chapter's entry fields: the keyboard clipboard guard,
// each field's filter with its refusal message over every key and over all
// that enters its text box by other ways, and where Enter goes.
// Focus moves are posted, so they happen after the key has been handled.
class FieldKeyController : public QObject
{
    Q_OBJECT
public:
    FieldKeyController(ChapterForm& form, Interaction& interaction);

    void attach(QWidget* field, const FieldKeys& keys);
    const FieldKeys* keysOf(const QWidget* field) const;

    // Moves on from the field as its Enter route says.
    void moveOn(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QWidget* field, const FieldKeys& keys, class QKeyEvent* key);
    // What enters the field's text box by any way, through the field's filter.
    bool checkEntry(QWidget* field, KeyFilters::Filter filter, const QString& before, QString& text,
                    int& caret);
    // After the current event, as a typed key must land first.
    void moveOnLater(QWidget* field);
    // Street names may not be digits alone: refused on leaving, the focus goes back.
    void checkStreetName(QWidget* field);

    ChapterForm& m_form;
    Interaction& m_interaction;
    QHash<const QWidget*, FieldKeys> m_keys;
};

// What the filters see of the clipboard: nothing at all, or its text.
KeyFilters::Clipboard clipboardText();
