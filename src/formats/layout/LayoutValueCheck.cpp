/*
 * Decides, for one position of an import line at a time, what is stored, whether the value was
 * accepted as read, and which message is logged. The caller runs startLine and then check for each
 * position; check applies the layout definition, calls validate for its code, and lets
 * failValidation choose a replacement. The final value then goes to remember, because later
 * positions are judged against the company, suffix, state, municipality and activity seen before
 * them. So a position must be checked after those it depends on.
 */
#include "formats/layout/LayoutValueCheck.h"

#include "formats/common/Cnpj.h"
#include "formats/common/FederativeUnits.h"
#include "formats/common/Windows1252.h"
#include "formats/layout/LayoutReference.h"

#include <QHash>
#include <algorithm>

namespace
{

const QString ignore = QStringLiteral("IGNORAR");
const QString textType = QStringLiteral("S");
const QString numberType = QStringLiteral("F");
const QChar acuteAccent(0x00B4);

// Validation codes whose valid values are a fixed list, compared exactly.
const QHash<QString, QStringList>& fixedLists()
{
    // The comparison is on text, so "1" fails SITCAD, which wants "01". An empty value passes only
    // DATMES, the one list that holds an empty entry.
    static const QHash<QString, QStringList> lists{
        {QStringLiteral("SITCAD"), {"01", "03", "04"}},
        {QStringLiteral("SITCADPIA"), {"01", "02", "03", "04"}},
        {QStringLiteral("MUDESTR"), {"00", "01", "02", "03", "06"}},
        {QStringLiteral("ESTRUTPIAS"), {"00", "01", "02", "03", "04", "05", "06"}},
        {QStringLiteral("OUTFORMLIG"), {"00", "01", "02", "03"}},
        {QStringLiteral("DATMES"),
         {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}},
        {QStringLiteral("FAIXA_1-3"), {"1", "2", "3"}},
        {QStringLiteral("FAIXA_1-2"), {"1", "2"}},
        {QStringLiteral("FAIXA_0-1"), {"0", "1"}},
        {QStringLiteral("VALESTOQ"), {"0", "1", "2", "3", "4"}},
        {QStringLiteral("CLASCOM"), {"1", "2", "3"}},
        {QStringLiteral("SITCADUL"), {"1", "2", "3", "4"}},
        {QStringLiteral("OUTRASSIT"), {"0", "1", "2", "3"}},
        {QStringLiteral("DSCTIPOUL"), {"1", "2", "3", "4", "5"}},
        {QStringLiteral("CONSORCIO"), {"01", "02"}},
        {QStringLiteral("SITCADPRD"), {"01", "02", "03", "04", "05", "06", "07"}},
        {QStringLiteral("SIMPLES"), {"1", "2", "3", "4"}},
    };
    return lists;
}

// The three capitals whose districts are checked, with their municipality codes.
struct DistrictCapital {
    QString state;
    QString municipality;
    QString code;
};
const QList<DistrictCapital>& districtCapitals()
{
    static const QList<DistrictCapital> capitals{
        {QStringLiteral("DF"), QStringLiteral("Brasília"), QStringLiteral("00108")},
        {QStringLiteral("GO"), QStringLiteral("Goiânia"), QStringLiteral("08707")},
        {QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("50308")},
    };
    return capitals;
}

// Blanks and control characters; a non-breaking space is text.
bool isTrimmed(QChar c)
{
    return c.unicode() <= 32;
}

// Empty or blanks only, as trimming would find it.
bool isBlank(const QString& value)
{
    return std::all_of(value.begin(), value.end(), isTrimmed);
}

bool validSuffix(const QString& value)
{
    // The length test comes first because at(3) needs four characters.
    return value.size() == 4 && Cnpj::allDigits(value) && value.at(3) != u'0';
}

QString start(int position)
{
    return QStringLiteral("   Dados na posição %1").arg(position);
}

QString intoField(int position, const QString& field)
{
    return start(position) + QStringLiteral(" para inclusão no campo (") + field + u')';
}

} // namespace

// The cache is keyed by position alone: the field name of the first call stays in the text, so a
// position must keep its field for the life of the object. An empty entry means not built yet; the
// first use of position 3 grows the cache to four entries and fills only the last.
const QString& LayoutValueCheck::acceptedStart(int position, const QString& field)
{
    // The same few hundred positions come back on every line: each start is made once.
    const std::size_t index = std::size_t(qMax(position, 0));
    if (index >= m_acceptedStarts.size())
        m_acceptedStarts.resize(index + 1);
    QString& start = m_acceptedStarts[index];
    if (start.isEmpty())
        start = QStringLiteral("   Posição: %1 - Variável: %2 - Valor: ").arg(position).arg(field);
    return start;
}

LayoutValueCheck::LayoutValueCheck(LayoutReference& reference, const QString& surveyYear)
    : m_reference(reference), m_year(surveyYear)
{
}

// Without this, a line would be judged against the previous line's values, for instance check
// digits against another company's root. The survey year and the cached message starts stay, as
// they do not depend on the line.
void LayoutValueCheck::startLine()
{
    m_root.clear();
    m_company.reset();
    m_state.clear();
    m_municipality.clear();
    m_suffix.clear();
    m_cnae.clear();
}

// The stages run on result.value, each seeing what the one before left, and a later failure
// replaces an earlier message. Once accepted is false no stage sets it back. A position without a
// definition skips the layout checks but still passes the character-set test and is remembered.
LayoutValueCheck::Result LayoutValueCheck::check(int position, const QString& value)
{
    Result result{value, {}, true, {}, false, {}};
    const LayoutDefinition* definition = m_reference.definition(position);
    if (definition) {
        const LayoutDefinition& def = *definition;
        result.field = def.field;
        if (def.validation == ignore) {
            result.value.clear();
            result.accepted = false;
            result.message =
                intoField(position, def.field) +
                QStringLiteral(" serão ignorados porque o campo foi removido do questionario");
        } else if (def.type == numberType) {
            // A blank number is stored as null and still counts as accepted. Signs, separators and
            // surrounding spaces are not digits, so "12,5" is rejected and stored as "0".
            if (isBlank(value)) {
                result.value = nullText;
            } else if (value != nullText && !Cnpj::allDigits(value)) {
                result.value = QStringLiteral("0");
                result.accepted = false;
                result.message =
                    intoField(position, def.field) +
                    QStringLiteral(
                        " deve ser numérico mas possui caracter(es) alfanumérico(s). Será "
                        "gravado zero para este campo. Valor Informado: ") +
                    value;
            }
        } else if (def.type == textType) {
            if (result.value.size() > def.size) {
                // With size 2, "SPX" becomes "SP". A negative size is raised to 0 because left()
                // would return the whole text for it. The message is built before the cut is
                // stored, since it quotes both.
                const QString cut = result.value.left(qMax(def.size, 0));
                result.message =
                    start(position) + QStringLiteral(" excedeu o tamanho do campo (") + def.field +
                    QStringLiteral(
                        ") que é de %1 caracteres. O valor para este campo será truncado. "
                        "Valor informado: ")
                        .arg(def.size) +
                    result.value + u'\r' + QStringLiteral(" - Valor truncado: ") + cut;
                result.value = cut;
                result.accepted = false;
            }
            if (!isBlank(result.value) && def.digitsOnly && !Cnpj::allDigits(result.value)) {
                result.message =
                    intoField(position, def.field) +
                    QStringLiteral(
                        " não deve possuir caracteres alfanuméricos. O valor será gravado "
                        "vazio para este campo. Valor Informado: ") +
                    result.value;
                // The emptied value still goes through the validation below, so a code that
                // refuses empty text then decides what is stored.
                result.value.clear();
                result.accepted = false;
            }
            if (!def.validation.isEmpty()) {
                // validate may rewrite its argument to a reference spelling, so it gets a copy and
                // result.value changes only on success.
                QString checked = result.value;
                if (validate(def.validation, checked))
                    result.value = checked;
                else
                    failValidation(def.validation, position, value, result);
            }
        }
    }
    // What the store holds must fit the packages and archives, written in Windows-1252.
    if (!Windows1252::holds(result.value))
        failValidation(QString(), position, value, result);
    // This must follow every correction: the remembered text is the one to be stored, so "sp"
    // accepted under SIGLAUF serves later checks as "SP".
    remember(position, result.value);
    if (result.accepted)
        result.acceptedStart = acceptedStart(position, result.field);
    return result;
}

// Returns whether the code accepts the value, and on success may replace it with the spelling to
// store. The answers for municipality, district, postal code, area code and check digits depend on
// what remember kept from earlier positions of the line.
bool LayoutValueCheck::validate(const QString& code, QString& value)
{
    if (const auto list = fixedLists().constFind(code); list != fixedLists().cend())
        return list->contains(value);
    if (code == u"CNAE")
        return m_reference.cnaeExists(value);
    if (code == u"DVCNAE")
        return m_reference.cnaeCheckDigitIs(m_cnae, value);
    if (code == u"MUNICIPIO") {
        const std::optional<QString> spelling =
            m_reference.municipality(FederativeUnits::code(m_state), value);
        if (spelling)
            value = *spelling;
        return spelling.has_value();
    }
    if (code == u"DISTRITO") {
        // Only the three listed capitals have their districts looked up: GO with Goiânia asks the
        // reference under 08707. For any other pair of state and municipality the district is
        // accepted as written.
        for (const DistrictCapital& capital : districtCapitals()) {
            if (capital.state != m_state || capital.municipality != m_municipality)
                continue;
            const std::optional<QString> spelling =
                m_reference.district(FederativeUnits::code(m_state), capital.code, value);
            if (spelling)
                value = *spelling;
            return spelling.has_value();
        }
        return true;
    }
    // When no valid state was remembered the position is 0, which has no postal codes, so every
    // value fails. The same holds for DDD below.
    if (code == u"CEP")
        return FederativeUnits::postalCodeBelongs(FederativeUnits::position(m_state), value);
    if (code == u"DDD")
        return FederativeUnits::areaCodeBelongs(FederativeUnits::position(m_state), value);
    if (code == u"DDDGERAL")
        return FederativeUnits::areaCodeExists(value);
    if (code == u"LOGRADOURO") {
        // The reference is asked for the title-case form, and that form is stored: "AVENIDA" is
        // looked up and kept as "Avenida".
        const QString titled = titleCase(value);
        if (!m_reference.streetType(titled, m_state == u"DF"))
            return false;
        value = titled;
        return true;
    }
    if (code == u"SIGLAUF") {
        const QString upper = upperCase(value);
        if (FederativeUnits::position(upper) == 0)
            return false;
        value = upper;
        return true;
    }
    // This compares text, which follows year order while both sides have four digits: with survey
    // year "2024", "2023" passes and "2025" fails.
    if (code == u"DATANO")
        return value.isEmpty() || value.compare(m_year) <= 0;
    // "1" is refused once the store holds two or more units for the company. Without a valid root
    // the count is 0, so "1" passes.
    if (code == u"ULUNICA")
        return value == u"0" || (value == u"1" && localUnitCount() <= 1);
    if (code == u"SUFIXO")
        return validSuffix(value);
    if (code == u"SUFIXOPRD")
        return validSuffix(value) && m_company && m_reference.localUnitExists(*m_company, value);
    // The null parts are refused before the join, as isValid looks only at the joined text. It is
    // lenient: three empty parts make an absent CNPJ, which is valid.
    if (code == u"DVCNPJ")
        return m_root != nullText && m_suffix != nullText && value != nullText &&
               Cnpj::isValid(m_root + m_suffix + value);
    // A code without a branch here rejects every value, so a new code in the layout table needs
    // its own branch or fixed list.
    return false;
}

// Chooses what is stored in place of a rejected value: null by default, empty text for the codes
// in emptied, and a computed value for ULUNICA and DVCNPJ. It overwrites any message set earlier
// for the position.
void LayoutValueCheck::failValidation(const QString& code, int position, const QString& asRead,
                                      Result& result)
{
    const QString rejected =
        intoField(position, result.field) +
        QStringLiteral(" está fora da faixa válida ou não consta na base de dados. Valor "
                       "Informado: ");
    // Built before result.value is replaced, because it quotes the rejected text.
    result.message = rejected + result.value + QStringLiteral(" será gravado nulo para este campo");
    result.accepted = false;
    result.value = nullText;
    result.nullified = true;
    static const QStringList emptied{QStringLiteral("MUNICIPIO"), QStringLiteral("DISTRITO"),
                                     QStringLiteral("SUFIXO"), QStringLiteral("SIGLAUF")};
    if (emptied.contains(code)) {
        result.value.clear();
    } else if (code == u"ULUNICA") {
        // One unit in the store gives "1"; none or several give "0".
        result.value = localUnitCount() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    } else if (code == u"DVCNPJ") {
        result.value.clear();
        if (m_root.size() + m_suffix.size() == 12 && m_root != nullText && m_suffix != nullText) {
            // Wrong check digits are replaced by the computed ones when root and suffix are
            // complete: 12345678 and 0001 give "95", so a value of "94" is stored as "95". If
            // either part holds a non-digit the result is empty and the field stays empty.
            const QString digits = Cnpj::checkDigits(m_root + m_suffix);
            if (!digits.isEmpty()) {
                result.value = digits;
                result.message = rejected + asRead + QStringLiteral(" será gravado ") + digits +
                                 QStringLiteral(" para este campo");
            }
        }
    }
    // The flag was set along with the null above; it stays only if no branch chose another value.
    if (result.value != nullText)
        result.nullified = false;
}

int LayoutValueCheck::localUnitCount()
{
    return m_company ? m_reference.localUnitCount(*m_company) : 0;
}

void LayoutValueCheck::remember(int position, const QString& value)
{
    // Positions that share a case share one memory, and the later one wins: after position 25,
    // state-dependent checks use its state and no longer that of position 7.
    switch (position) {
    case 1:
        m_root = value;
        // The root text is kept even when it is not eight digits, but the company is then empty,
        // and the checks that ask for local units treat it as unknown.
        m_company = CnpjRoot::parse(value);
        break;
    case 2:
    case 23:
        m_suffix = value;
        break;
    case 7:
    case 25:
        m_state = value;
        break;
    case 8:
    case 26:
        m_municipality = value;
        break;
    case 21:
        m_cnae = value;
        break;
    default:
        break;
    }
}

QString LayoutValueCheck::trimmed(const QString& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isTrimmed);
    // base() of the reverse search points just past the last kept character: "  ab " gives first 2
    // and last 4. In blank text first reaches the end and last the beginning, so the result is
    // empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isTrimmed).base();
    return first < last ? QString(first, last - first) : QString();
}

QString LayoutValueCheck::upperCase(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        const QChar upper = c.toUpper();
        // A capital outside Windows-1252 would make check reject the value, so such a letter stays
        // as it is: "µ" would become a Greek capital that has no byte there.
        if (Windows1252::holds(QStringView(&upper, 1)))
            c = upper;
    }
    return result;
}

QString LayoutValueCheck::titleCase(const QString& text)
{
    QString result = text;
    // Apostrophes become acute accents before the lookup, and lowering everything first leaves
    // capitals only at the start or after an opener: "PRAÇA D'ARMAS" becomes "Praça D´Armas".
    result.replace(u'\'', acuteAccent);
    result = result.toLower();
    static const QString openers = QStringLiteral(" '(-.") + acuteAccent;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (i == 0 || openers.contains(result.at(i - 1)))
            result[i] = result.at(i).toUpper();
    }
    return result;
}
