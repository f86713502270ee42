/*
 * Turns the outcome of each check into numbered error lines. A rule hands its code and condition
 * to a reporting operation, which settles the text from the message or the catalogue title, asks
 * the environment about justifications where the kind of error allows them, and appends the line.
 * Look-ups go through the same environment, and one that cannot be read ends the run by exception.
 * The catalogue must be built before titles are asked for.
 */
#include "core/critique/TCustomCritica.h"

#include "core/critique/CritiqueEnvironment.h"

#include <array>

TCustomCritica::TCustomCritica(CritiqueEnvironment& environment) : m_environment(environment) {}

// Calls pure virtual methods, so it can't run from this class's own constructor: the overriding
// class must already be under construction.
void TCustomCritica::buildCatalogue()
{
    RegistraErros();
    RegistraErrosComplementares();
}

bool TCustomCritica::ExisteErro(qint32 code) const
{
    return m_catalogue.find(code) != nullptr;
}

QString TCustomCritica::VerificaCEP(const QString& cep, const QString& ufMunicipio)
{
    const std::optional<QString> munic = m_environment.postalCodeMunicipality(cep);
    // No value means the table could not be read and ends the run; an empty string is a valid
    // answer, that no range holds the code.
    if (!munic) {
        m_environment.showError(QStringLiteral("Erro na Abertura da tabela de CEP"));
        // The text must be shown before the throw, because the exception carries none and a
        // catcher may ask the environment for it.
        throw Abandoned{};
    }
    if (munic->isEmpty())
        return QStringLiteral("0");
    return *munic == ufMunicipio ? QStringLiteral("1") : QStringLiteral("2");
}

QString TCustomCritica::CNAEComDigito(const QString& cnae)
{
    const std::optional<QString> found = m_environment.cnaeWithCheckDigit(cnae);
    if (!found) {
        m_environment.showError(QStringLiteral("Erro na Abertura da tabela CNAE"));
        throw Abandoned{};
    }
    return *found;
}

QString TCustomCritica::TituloErro(qint32 code) const
{
    const RErro* e = m_catalogue.find(code);
    // An unknown code gives an empty title, so its line would show only the code and any fixed
    // wording.
    return e ? e->title : QString();
}

QString TCustomCritica::AjudaErro(qint32 code) const
{
    const RErro* e = m_catalogue.find(code);
    return e ? e->help : QString();
}

void TCustomCritica::AdicionaErro(qint32 code, const QString& title, const QString& help,
                                  quint8 flag)
{
    m_catalogue.add({code, title, help, flag});
}

void TCustomCritica::RemoveErro(qint32 code)
{
    m_catalogue.remove(code);
}

QString TCustomCritica::messageOrTitle(qint32 code, const QString& message) const
{
    return message.isEmpty() ? TituloErro(code) : message;
}

void TCustomCritica::addLine(qint32 code, const QString& message, ErrorKind kind,
                             const QStringList& fields, const QList<Figure>& compared)
{
    // Code 77 with the message "X" becomes " 077: X."; the closing full stop is added here, so
    // callers leave it out. The counter gives the line's number, starting from 0, and resetting it
    // does not clear the lines already gathered.
    m_lines.append({QString::asprintf(" %.3d: ", code) + message + u'.', kind, m_lineCounter,
                    fields, compared});
    ++m_lineCounter;
}

// The code as the justifications store it ("077"); made once per code, as
// every confirmable or justifiable check of every run asks for one.
static QString threeDigits(qint32 code)
{
    static const std::array<QString, 1000> texts = [] {
        std::array<QString, 1000> all;
        for (int i = 0; i < 1000; ++i)
            all[size_t(i)] = QString::asprintf("%.3d", i);
        return all;
    }();
    // The range test guards the array index; a code such as 1000 is formatted on the spot, with
    // all its digits.
    return code >= 0 && code < 1000 ? texts[size_t(code)] : QString::asprintf("%.3d", code);
}

void TCustomCritica::ReportaErro(qint32 code, bool condition, const QString& message,
                                 const QStringList& fields)
{
    if (condition)
        addLine(code, messageOrTitle(code, message), ErrorKind::Plain, fields);
}

bool TCustomCritica::justificationLets(qint32 code, bool condition)
{
    // The environment must be asked first, even when the condition is false, since that is when a
    // store-backed one deletes a justification no longer needed. Swapping the operands would skip
    // that call. A line results only when the rule fires and no justification holds it back.
    return m_environment.verifyJustification(threeDigits(code), condition) && condition;
}

void TCustomCritica::ReportaConfirmacao(qint32 code, bool condition, const QString& message,
                                        const QStringList& fields)
{
    ReportaConfirmacao(code, Verdict{condition, {}}, message, fields);
}

void TCustomCritica::ReportaJustificativa(qint32 code, bool condition, const QString& message,
                                          const QStringList& fields)
{
    ReportaJustificativa(code, Verdict{condition, {}}, message, fields);
}

void TCustomCritica::ReportaErro(qint32 code, const Verdict& verdict, const QString& message,
                                 const QStringList& fields)
{
    // Plain errors never consult the justifications, so a stored one can't silence them.
    if (verdict.fails)
        addLine(code, messageOrTitle(code, message), ErrorKind::Plain, fields, verdict.figures);
}

void TCustomCritica::ReportaConfirmacao(qint32 code, const Verdict& verdict, const QString& message,
                                        const QStringList& fields)
{
    if (justificationLets(code, verdict.fails))
        addLine(code, messageOrTitle(code, message) + QStringLiteral(". Confirme ou Retifique"),
                ErrorKind::Confirmable, fields, verdict.figures);
}

void TCustomCritica::ReportaJustificativa(qint32 code, const Verdict& verdict,
                                          const QString& message, const QStringList& fields)
{
    if (justificationLets(code, verdict.fails))
        addLine(code,
                messageOrTitle(code, message) + QStringLiteral(". Favor retificar ou justificar"),
                ErrorKind::Justifiable, fields, verdict.figures);
}

void TCustomCritica::ReportaObrigatorio(qint32 code, const QString& value, const QString& message,
                                        const QStringList& fields)
{
    if (value.trimmed().isEmpty())
        addLine(code,
                messageOrTitle(code, message) +
                    QStringLiteral(". Campo requerido, porém não foi preenchido"),
                ErrorKind::Plain, fields);
}

void TCustomCritica::ReportaDiferenteZero(qint32 code, const QString& value, const QString& message,
                                          const QStringList& fields)
{
    // A blank value gets the required-field line alone, not a second one about zero.
    if (value.trimmed().isEmpty()) {
        ReportaObrigatorio(code, value, message, fields);
        return;
    }
    // toInt also gives 0 for text that is not a whole number, so "abc" is reported just as "0" or
    // "000" is.
    if (value.trimmed().toInt() == 0)
        addLine(code,
                messageOrTitle(code, message) +
                    QStringLiteral(". Campo deve ser diferente de ZERO"),
                ErrorKind::Plain, fields);
}

void TCustomCritica::ReportaInvalido(qint32 code, const QString& name, double number,
                                     const QStringList& fields)
{
    // The text is built from the given name; the catalogue title is not used, even if the name is
    // empty.
    if (number == 0)
        addLine(code, name + QStringLiteral(" inválido. Campo deve ser diferente de ZERO"),
                ErrorKind::Plain, fields);
}

void TCustomCritica::ReportaTamanho(qint32 code, const QString& value, int minimum, int maximum,
                                    const QString& message, const QStringList& fields)
{
    const int length = int(value.trimmed().size());
    // Both limits are inclusive and blanks at the ends don't count. With minimum 8 and maximum 8,
    // " 1234567 " has length 7 and is too short, while nine digits are too long. A maximum of 0
    // means no upper limit. An empty value is reported as too short unless the minimum is 0.
    if (length < minimum)
        addLine(code,
                QStringLiteral("%1. Campo menor que %2 caracteres")
                    .arg(messageOrTitle(code, message), QString::number(minimum)),
                ErrorKind::Plain, fields);
    else if (maximum != 0 && length > maximum)
        addLine(code,
                QStringLiteral("%1. Campo maior que %2 caracteres")
                    .arg(messageOrTitle(code, message), QString::number(maximum)),
                ErrorKind::Plain, fields);
}
