#include "ui/critique/ErrorDetailWindow.h"

#include "core/critique/ErrorDetail.h"
#include "ui/app/EscapeCloses.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

ErrorDetailWindow::ErrorDetailWindow(const QString& code, const QString& referenceYear,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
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
    m_text->setPlainText(errorDetail(code, referenceYear));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
