#pragma once

#include "core/critique/ErrorLine.h"

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above a chapter while an error is followed: which error, moving
// between its fields, and justifying or confirming it.
class ErrorBar : public QFrame
{
    Q_OBJECT
public:
    explicit ErrorBar(QWidget* parent = nullptr);

    // `position` is the field being visited, 1 to `count`.
    void setError(const QString& code, ErrorKind kind, int position, int count);

    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* justifyButton() const { return m_justify; }
    QPushButton* confirmButton() const { return m_confirm; }

Q_SIGNALS:
    void previousRequested();
    void nextRequested();
    void justifyRequested();
    void confirmRequested();

private:
    QLabel* m_code;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_justify;
    QPushButton* m_confirm;
};
