#pragma once

#include <QWidget>

class QPlainTextEdit;

// Explains one error code: its detailed information in a read-only box. Not
// modal; every request opens a window of its own, deleted when closed.
class ErrorDetailWindow : public QWidget
{
    Q_OBJECT
public:
    ErrorDetailWindow(const QString& code, const QString& referenceYear, QWidget* parent = nullptr);

    QPlainTextEdit* textBox() const { return m_text; }

private:
    QPlainTextEdit* m_text;
};
