#pragma once

#include <QLineEdit>

#include <functional>

// A chapter's text box. Whatever the user makes enter it (typing with or
// without a modifier held, an input-method composition, pasting by any means,
// dropping) passes one check before the box takes it; a refused change leaves
// the text and the caret as they were. What the program sets is not checked.
class FieldLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    // Given the text before the change, may rewrite the text it would leave
    // and the caret; false refuses the change.
    using EntryCheck = std::function<bool(const QString& before, QString& text, int& caret)>;

    explicit FieldLineEdit(QWidget* parent = nullptr);

    void setEntryCheck(EntryCheck check) { m_check = std::move(check); }

protected:
    bool event(QEvent* event) override;

private:
    friend class EntryValidator;
    bool takes(QString& text, int& caret);

    EntryCheck m_check;
    bool m_userEntry = false; // an event of the user's is being handled
    QString m_before;         // the text before the user's change
};
