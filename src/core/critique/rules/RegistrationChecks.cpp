/*
 * Checks address, telephone and e-mail fields of the registration record for rules that supply the
 * error code, the field names and the screen controls to mark. The checks read their fields as
 * text through c.cad() and hand the outcome to the Reporta methods of TCriticaCQOV, so nothing is
 * returned and no state is kept between calls. Comparisons that need two fields, such as a postal
 * code and its state, wait until both are usable. Numeric tests go through integerValue, whose 0
 * for unreadable text matters to its callers.
 */
#include "core/critique/rules/RegistrationChecks.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/EmailCheck.h"
#include "formats/common/FederativeUnits.h"

using namespace Qt::StringLiterals;

namespace RegistrationChecks
{

qint64 integerValue(const QString& text)
{
    // toLongLong takes the whole trimmed text or nothing: " 007 " gives 7, while "12A", an empty
    // text and a number too large for 64 bits all give 0, so a caller cannot tell these from a
    // typed zero.
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

namespace
{

bool digitsOnly(const QString& text)
{
    // An empty text would pass the loop below untested, so it is refused first.
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

} // namespace

void street(TCriticaCQOV& c, qint32 code, const QString& typeField, const QString& nameField,
            const QString& ufField, const QString& typeMessage, const QString& nameMessage,
            const QString& typeControl, const QString& typeControlDF, const QString& nameControl)
{
    const bool federalDistrict = c.cad().text(ufField).trimmed() == u"DF"_s;
    c.ReportaObrigatorio(code, c.cad().text(typeField), typeMessage,
                         {federalDistrict ? typeControlDF : typeControl});
    c.ReportaObrigatorio(code, c.cad().text(nameField), nameMessage, {nameControl});
}

void streetNumber(TCriticaCQOV& c, qint32 code, const QString& field, const QString& name,
                  const QString& control)
{
    const QString number = c.cad().text(field);
    c.ReportaObrigatorio(code, number, {}, {control});
    // The digit test must come before integerValue, which would turn "12A" into 0 and make it look
    // like a zero number; "0" and "000" do reach the check as 0.
    if (!number.isEmpty() && number != u"S/N"_s && digitsOnly(number.trimmed()))
        c.ReportaInvalido(code, name, double(integerValue(number)), {control});
}

void postalCode(TCriticaCQOV& c, qint32 code, const QString& cepField, const QString& ufField,
                const QString& stateMessage, const QString& cepControl, const QString& ufControl)
{
    const QString cep = c.cad().text(cepField);
    const QString uf = c.cad().text(ufField);
    c.ReportaDiferenteZero(code, cep, {}, {cepControl});
    if (!cep.isEmpty())
        c.ReportaTamanho(code, cep, 8, 8, {}, {cepControl});
    // The state ranges are consulted only for a code of exactly eight characters and a filled
    // state, so a code of the wrong length is not also reported as foreign to the state.
    if (cep.size() == 8 && !uf.isEmpty()) {
        const bool belongs = FederativeUnits::postalCodeBelongs(FederativeUnits::position(uf), cep);
        c.ReportaErro(code, !belongs, c.TituloErro(code) + stateMessage, {cepControl, ufControl});
    }
}

void areaCodeOfState(TCriticaCQOV& c, qint32 code, const QString& dddField, const QString& ufField,
                     const QString& stateMessage, const QString& dddControl,
                     const QString& ufControl)
{
    const QString ddd = c.cad().text(dddField);
    const QString uf = c.cad().text(ufField);
    if (!ddd.trimmed().isEmpty())
        c.ReportaTamanho(code, ddd, 2, 2, {}, {dddControl});
    // Same gate as for the postal code, but a mismatch goes out as justifiable and not as an
    // error.
    if (ddd.size() == 2 && !uf.isEmpty()) {
        const bool belongs = FederativeUnits::areaCodeBelongs(FederativeUnits::position(uf), ddd);
        c.ReportaJustificativa(code, !belongs, c.TituloErro(code) + stateMessage,
                               {dddControl, ufControl});
    }
}

void telephone(TCriticaCQOV& c, qint32 code, const QString& field, const QString& name,
               const QString& control)
{
    const QString tel = c.cad().text(field);
    if (tel.isEmpty())
        return;
    c.ReportaTamanho(code, tel, 8, 9, {}, {control});
    // Text that is no plain number also arrives as 0: "1234-567" has eight characters and fits the
    // length limits, yet reads as 0.
    c.ReportaInvalido(code, name, double(integerValue(tel)), {control});
}

void areaCodeAndTelephone(TCriticaCQOV& c, qint32 code, const QString& dddField,
                          const QString& telField, const QStringList& controls)
{
    // The inequality of two booleans is true when exactly one field is filled; both or neither
    // passes.
    c.ReportaErro(code, c.cad().isPresent(dddField) != c.cad().isPresent(telField), {}, controls);
}

void extensionWithoutTelephone(TCriticaCQOV& c, qint32 code, const QString& ramalField,
                               const QString& telField, const QStringList& controls)
{
    c.ReportaErro(code, c.cad().isPresent(ramalField) && !c.cad().isPresent(telField),
                  u"Ramal informado sem Telefone"_s, controls);
}

void extension(TCriticaCQOV& c, qint32 code, const QString& ramalField, const QString& telField,
               const QString& name, const QString& ramalControl, const QString& telControl)
{
    if (c.cad().isPresent(ramalField))
        c.ReportaInvalido(code, name, double(integerValue(c.cad().text(ramalField))),
                          {ramalControl});
    extensionWithoutTelephone(c, code, ramalField, telField, {telControl, ramalControl});
}

void districtOfLargeCity(TCriticaCQOV& c, qint32 code, const QString& ufCodeField,
                         const QString& municipalityField, const QString& districtField,
                         const QString& control)
{
    // São Paulo, Brasília, Goiânia: state code and municipality code.
    static const QList<QPair<QString, QString>> cities{
        {u"35"_s, u"50308"_s}, {u"53"_s, u"00108"_s}, {u"52"_s, u"08707"_s}};
    // Codes are compared as text, so the leading zeros of "00108" must be in the field.
    if (cities.contains({c.cad().text(ufCodeField), c.cad().text(municipalityField)}))
        c.ReportaObrigatorio(code, c.cad().text(districtField), {}, {control});
}

void postalCodeOfMunicipality(TCriticaCQOV& c, qint32 code, const QString& cepField,
                              const QString& ufCodeField, const QString& municipalityField,
                              const QStringList& controls)
{
    // The lookup gets the state and municipality codes joined, such as "35" + "50308" = "3550308".
    // Only the answer "2" is reported here; "0" is left to postalCodeKnown.
    const QString found = c.VerificaCEP(
        c.cad().text(cepField), c.cad().text(ufCodeField) + c.cad().text(municipalityField));
    c.ReportaJustificativa(code, found == u"2"_s, {}, controls);
}

void postalCodeKnown(TCriticaCQOV& c, qint32 code, const QString& cepField,
                     const QString& ufCodeField, const QString& municipalityField,
                     const QString& control)
{
    if (!c.cad().isPresent(cepField))
        return;
    const QString found = c.VerificaCEP(
        c.cad().text(cepField), c.cad().text(ufCodeField) + c.cad().text(municipalityField));
    c.ReportaJustificativa(code, found == u"0"_s, {}, {control});
}

void email(TCriticaCQOV& c, qint32 code, const QString& field, const QString& control)
{
    const QString address = c.cad().text(field).trimmed();
    if (address.isEmpty())
        return;
    const EmailCheckResult result = checkEmail(address);
    c.ReportaErro(code, !result.valid, c.TituloErro(code) + u". "_s + result.report, {control});
}

} // namespace RegistrationChecks
