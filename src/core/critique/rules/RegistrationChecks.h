#pragma once

#include <QString>
#include <QStringList>

class TCriticaCQOV;

// Checks the head office (chapter 03A) and the collection unit (chapter 03B)
// share; each rule passes its own fields, names and chapter controls.
namespace RegistrationChecks
{

// Type of street (the Federal District has its own type list) and street name.
void street(TCriticaCQOV& c, qint32 code, const QString& typeField, const QString& nameField,
            const QString& ufField, const QString& typeMessage, const QString& nameMessage,
            const QString& typeControl, const QString& typeControlDF, const QString& nameControl);
// Required; a purely numeric number must not be zero; "S/N", "12A" are accepted.
void streetNumber(TCriticaCQOV& c, qint32 code, const QString& field, const QString& name,
                  const QString& control);
// Required and not zero, eight characters, inside the ranges of the state.
void postalCode(TCriticaCQOV& c, qint32 code, const QString& cepField, const QString& ufField,
                const QString& stateMessage, const QString& cepControl, const QString& ufControl);
// Two characters and one of the state's area codes (justifiable).
void areaCodeOfState(TCriticaCQOV& c, qint32 code, const QString& dddField, const QString& ufField,
                     const QString& stateMessage, const QString& dddControl,
                     const QString& ufControl);
// When typed: 8 or 9 characters, not zero.
void telephone(TCriticaCQOV& c, qint32 code, const QString& field, const QString& name,
               const QString& control);
// An area code without a telephone or a telephone without an area code.
void areaCodeAndTelephone(TCriticaCQOV& c, qint32 code, const QString& dddField,
                          const QString& telField, const QStringList& controls);
// An extension typed without a telephone.
void extensionWithoutTelephone(TCriticaCQOV& c, qint32 code, const QString& ramalField,
                               const QString& telField, const QStringList& controls);
// When typed: not zero, and only with a telephone.
void extension(TCriticaCQOV& c, qint32 code, const QString& ramalField, const QString& telField,
               const QString& name, const QString& ramalControl, const QString& telControl);
// São Paulo, Brasília and Goiânia are split into districts: the district is required there.
void districtOfLargeCity(TCriticaCQOV& c, qint32 code, const QString& ufCodeField,
                         const QString& municipalityField, const QString& districtField,
                         const QString& control);
// The postal-code table puts the code in another municipality.
void postalCodeOfMunicipality(TCriticaCQOV& c, qint32 code, const QString& cepField,
                              const QString& ufCodeField, const QString& municipalityField,
                              const QStringList& controls);
// The postal-code table has no range holding the code.
void postalCodeKnown(TCriticaCQOV& c, qint32 code, const QString& cepField,
                     const QString& ufCodeField, const QString& municipalityField,
                     const QString& control);
// When typed: a valid address; the line lists every fault found.
void email(TCriticaCQOV& c, qint32 code, const QString& field, const QString& control);

// The text read as a whole number; 0 when empty or not a number.
qint64 integerValue(const QString& text);

} // namespace RegistrationChecks
