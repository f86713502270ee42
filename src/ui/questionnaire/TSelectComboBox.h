#pragma once

#include <QComboBox>
#include <functional>

class QKeyEvent;

// An editable list that completes the typed text with the first matching item,
// also when the item is written with accents and the typing without them.
// Home and End move the caret in its text, as in any text box.
class TSelectComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TSelectComboBox(QWidget* parent = nullptr);

    void setTypeAhead(bool on) { m_typeAhead = on; }
    bool typeAhead() const { return m_typeAhead; }
    // The field's own key handler: with type-ahead on, the list handles each
    // typed character first and then hands it here. With type-ahead off the
    // list is a plain editable list and never calls it.
    void setKeyHandler(std::function<void(QKeyEvent*)> handler)
    {
        m_keyHandler = std::move(handler);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // False when the key is left to the list's ordinary handling.
    bool typeAhead(QChar typed);
    int findItem(const QString& start) const;

    bool m_typeAhead = false;
    std::function<void(QKeyEvent*)> m_keyHandler;
};
