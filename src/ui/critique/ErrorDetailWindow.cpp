#include "ui/critique/ErrorDetailWindow.h"

#include "core/critique/ErrorDetail.h"
#include "ui/widgets/EscapeCloses.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

ErrorDetailWindow::ErrorDetailWindow(const ErrorLine& line, const QString& referenceYear,
                                     QWidget* parent)
    // A tool window stays above the main window while the user corrects the fields it shows.
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_line(line), m_help(errorDetail(line.code(), referenceYear))
{
    const QString code = line.code();
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(*this);
    setWindowTitle(QStringLiteral("Informações detalhadas do Erro: ") + code);
    setFixedSize(500, 300);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    palette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(palette);

    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setAccessibleName(QStringLiteral("Informações detalhadas do Erro"));
    m_text->setPlainText(m_help);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void ErrorDetailWindow::showCurrent(const std::optional<ErrorExplanation>& explanation)
{
    const QStringList below = explanation ? explanation->lines() : QStringList{correctedText};
    const int scrolled = m_text->verticalScrollBar()->value();
    m_text->setPlainText(m_help + QStringLiteral("\n\n") + below.join(u'\n'));
    m_text->verticalScrollBar()->setValue(scrolled);
}
