#pragma once

#include "core/critique/ErrorExplanation.h"

#include <QWidget>
#include <optional>

class QPlainTextEdit;

// Explains one error: its detailed information in a read-only box and, under
// it, the fields the error names with their stored values and the figures its
// rule compared. Not modal; every request opens a window of its own, deleted
// when closed.
class ErrorDetailWindow : public QWidget
{
    Q_OBJECT
public:
    ErrorDetailWindow(const ErrorLine& line, const QString& referenceYear,
                      QWidget* parent = nullptr);

    const ErrorLine& line() const { return m_line; }
    // The error as it stands now; nothing when it is gone.
    void showCurrent(const std::optional<ErrorExplanation>& explanation);

    QPlainTextEdit* textBox() const { return m_text; }

    static inline const QString correctedText = QStringLiteral("Erro corrigido");

private:
    ErrorLine m_line;
    QString m_help;
    QPlainTextEdit* m_text;
};
