#include "ui/critique/TfrmJust.h"

#include "core/app/Interaction.h"
#include "core/critique/Justifications.h"
#include "core/questionnaire/JustificationText.h"
#include "core/session/TDmquestionario.h"
#include "ui/widgets/StoredLengthLimit.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// An empty text counts as blank, since all_of() is true for it. A tab does not, so a text of tabs
// goes on to the text check.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
}

} // namespace

TfrmJust::TfrmJust(TDmquestionario& dm, Interaction& interaction, const QString& referenceYear,
                   const std::optional<CnpjRoot>& company, const QString& code,
                   const QString& lineText, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_interaction(interaction), m_year(referenceYear),
      m_company(company), m_code(code), m_lineText(lineText)
{
    setObjectName(QStringLiteral("TfrmJust"));
    setWindowTitle(QStringLiteral("Justificativa do Erro: ") + code);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("mmJust"));
    m_text->setAccessibleName(windowTitle());
    limitStoredLength(m_text, Justifications::textSize, Justifications::storedForm);
    m_close = new QPushButton(QStringLiteral("&Fechar"), this);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    resize(420, 200);
}

void TfrmJust::done(int result)
{
    // accept() and reject() both end in this override. Without the base call the dialog stays
    // visible and exec() goes on waiting.
    if (mayClose())
        QDialog::done(result);
}

void TfrmJust::closeEvent(QCloseEvent* event)
{
    // The close box goes through the same checks as "&Fechar".
    event->ignore();
    done(QDialog::Rejected);
}

bool TfrmJust::mayClose()
{
    const QString text = m_text->toPlainText();
    if (isBlank(text))
        return m_interaction.confirmation(QStringLiteral("O Erro: ") + m_code +
                                          QStringLiteral(" não foi justificado. Confirma?"));
    // Judged as it is stored, each line break a CR LF.
    if (JustificationText(m_dm.storeFolder())
            .isUnacceptable(QString(text).replace(u'\n', QStringLiteral("\r\n")))) {
        m_interaction.error(QStringLiteral("A justificativa informada é inválida!!"));
        m_text->setFocus();
        return false;
    }
    return storeJustification(text);
}

bool TfrmJust::storeJustification(const QString& text)
{
    Justifications justifications(m_dm.companyRecords());
    if (!m_company ||
        !justifications.insertJustification(m_year, *m_company, m_code,
                                            Justifications::storedForm(text), m_lineText)) {
        // What was typed stays in the box for another try.
        m_interaction.error(QStringLiteral("Erro de gravação na tabela InfJust"));
        m_text->setFocus();
        return false;
    }
    m_dm.QryJust().close();
    m_dm.QryJust().open();
    m_dm.justificationsWritten();
    return true;
}
