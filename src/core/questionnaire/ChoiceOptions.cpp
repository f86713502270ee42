/*
 * Keeps the permitted answers of the coded fields and turns a stored code into readable text. Both
 * public functions rest on one table, built on first use: of finds a field's options, and withText
 * searches them for a value. Fields outside the table are not an error; they have no options, and
 * their values pass through unchanged.
 */
#include "core/questionnaire/ChoiceOptions.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ChoiceOptions
{

namespace
{

// clang-format off
const QHash<QString, QList<Option>>& table()
{
    // The lambda runs once, when the static is first initialised; afterwards the table is
    // constant, so of can return references into it. Field names must be entered in upper case to
    // be found.
    static const QHash<QString, QList<Option>> options = [] {
        const QList<Option> yesNo{{u"1"_s, u"Sim"_s}, {u"2"_s, u"Não"_s}};
        // Adds a third answer to a copy of yesNo, so MUDRAZAOEMP keeps two options while both
        // address fields have three.
        const QList<Option> addressChange = yesNo + QList<Option>{{u"3"_s, u"Empresa NOVA na Pesquisa"_s}};
        return QHash<QString, QList<Option>>{
            {u"MUDRAZAOEMP"_s, yesNo},
            {u"MUDLOGEMP"_s, addressChange},
            {u"MUDLOGUC"_s, addressChange},
            {u"SITCAD"_s, {{u"01"_s, u"Em operação"_s},
                           {u"03"_s, u"Paralisada com informação"_s},
                           {u"04"_s, u"Extinta com informação"_s}}},
            {u"MUDESTR"_s, {{u"01"_s, u"Fusão ou cisão total"_s},
                            {u"02"_s, u"Cisão parcial"_s},
                            {u"03"_s, u"Incorporação de/ por outra(s) empresa(s)"_s},
                            {u"06"_s, u"Alteração de CNPJ por outros motivos (esclareça em \"OBSERVAÇÕES\")"_s},
                            {u"00"_s, u"Não houve mudanças"_s}}},
            {u"OUTFORMASLIG"_s, {{u"01"_s, u"A empresa fornece mão de obra que atua na atividade-fim de outra(s) empresa(s)"_s},
                                 {u"02"_s, u"A empresa contrata mão de obra terceirizada que atua em sua atividade-fim"_s},
                                 {u"03"_s, u"A empresa recebe/envia valores a título de compartilhamento ou concentração de custos e despesas"_s},
                                 {u"00"_s, u"Não há outras formas de ligação entre empresas"_s}}},
            {u"SIMPLES"_s, {{u"1"_s, u"Lucro Real"_s},
                            {u"2"_s, u"Lucro Presumido ou Arbitrado"_s},
                            {u"3"_s, u"Simples Nacional"_s},
                            {u"4"_s, u"Imune ou Isenta"_s}}},
        };
    }();
    return options;
}
// clang-format on

} // namespace

const QList<Option>& of(const QString& field)
{
    // A static empty list, because the function returns a reference that must outlive the call.
    static const QList<Option> none;
    const auto found = table().constFind(field.toUpper());
    return found == table().cend() ? none : *found;
}

QString withText(const QString& field, const QString& value)
{
    // Codes are compared as text, so leading zeros matter: for SITCAD, "01" gives "01 - Em
    // operação", while "1" matches nothing.
    for (const Option& option : of(field))
        if (option.value == value)
            return option.value + u" - "_s + option.text;
    // Reached for an unknown field as well as an unlisted or empty value, so the stored text is
    // still shown.
    return value;
}

} // namespace ChoiceOptions
