/*
 * Checks the collection unit's part of the registration record and the details of the person who
 * answers the questionnaire. collectionUnitRuleBook() hands out one shared table that ties a rule
 * number and a group to a function, next to a catalogue of texts under the same numbers. The
 * functions work on columns of c.cad() and report through the same TCriticaCQOV, either directly
 * or by way of a RegistrationChecks helper. They keep no state and do not call one another, so one
 * field can be judged by several rules, as DDDUC is by 27, 29 and 312.
 */
#include "core/critique/rules/CollectionUnitRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/RegistrationChecks.h"
#include "core/critique/rules/RuleText.h"
#include "formats/common/Cnpj.h"
#include "formats/common/FederativeUnits.h"
#include "formats/table/QuestionnaireColumns.h"

using namespace Qt::StringLiterals;
using namespace RegistrationChecks;

namespace
{

// The parameter has no name because these texts do not vary with it.
QList<CatalogueEntry> catalogue(const QString&)
{
    // Each entry holds a rule number, a title and a longer explanation. The numbers are the link
    // to the table in collectionUnitRuleBook(), where the same set appears, so a rule that is
    // added or renumbered has to change in both places and in the calls inside its function.
    // Number 31 is used in neither.
    return {
        {22, u"Sufixo da Unidade de Coleta inválido"_s,
         u"Preenchimento obrigatório\r\nRegistre o sufixo do CNPJ correspondente a Unidade responsável pelo preenchimento das informações\r\nObs.: 1) Não informe como endereço da Unidade de Coleta, o endereço do escritório de contabilidade particular da empresa; \r\n      2) Se o endereço de coleta é de outra empresa do mesmo Grupo Empresarial, assinale a quadrícula \"Marque se o endereço pertence a Grupo Empresarial\" e o sistema atribuirá, automaticamente o código 9999, apenas para controle cadastral do KVEX."_s},
        {23, u"Tipo e/ou Nome do Logradouro da Unidade de Coleta em branco"_s,
         u"Preenchimento obrigatório\r\nRegistre o tipo e o nome do Logradouro da Unidade da Coleta."_s},
        {24,
         u"Número do Logradouro da Unidade de Coleta em branco. Caso o Endereço não tenha Numero, favor informar S/N"_s,
         u"Preenchimento obrigatório\r\nCaso o endereço não tenha número, informar S/N."_s},
        {25, u"Nome do Bairro / Distrito da Unidade de Coleta em branco"_s,
         u"Preenchimento obrigatório\r\nCaso não tenha oficialmente nome de Bairro/Distrito, registre o nome da \"Localidade\" para facilitar a localização do estabelecimento."_s},
        {26, u"Código do CEP da Unidade de Coleta inválido"_s,
         u"Preenchimento obrigatório. \r\nRegistrar o Código do CEP correspondente ao endereço onde está localizada a Unidade de Coleta da Empresa."_s},
        {27, u"Código do DDD da Unidade de Coleta inválido"_s,
         u"Preenchimento obrigatório se campo Telefone informado\r\nRegistrar o código DDD da Unidade de Coleta."_s},
        {28, u"Número do Telefone da Unidade de Coleta inválido"_s,
         u"Registrar número do telefone da Unidade de Coleta com 8 ou 9 dígitos."_s},
        {29, u"Código do DDD da Unidade de Coleta sem Telefone ou Telefone sem DDD"_s,
         u"Os campos DDD e Telefone não podem ser preenchidos isoladamente."_s},
        {30, u"Número do Ramal da Unidade de Coleta inválido"_s,
         u"Registrar o número do Ramal (numérico), se não tiver, não registre zeros, deixe em branco."_s},
        {32, u"Sigla da UF da Unidade de Coleta em branco"_s,
         u"Preenchimento obrigatório\r\nRegistrar a sigla da UF da Unidade de Coleta da Empresa."_s},
        {33, u"Nome do Município da Unidade de Coleta em branco"_s,
         u"Preenchimento obrigatório\r\nRegistrar o nome do município onde está localizada a Unidade de Coleta da Empresa."_s},
        {231, u"Nome do responsável pelo preenchimento em branco"_s,
         u"Não há registro de nome do responsável pelo preenchimento (capítulo 03 item 30). Esta informação é importante caso o KVEX necessite fazer contato\r\nRegistrar a informação."_s},
        {232, u"Cargo do responsável pelo preenchimento em branco"_s,
         u"Não há registro do Cargo do responsável pelo preenchimento (capítulo 03 item 31)\r\nRegistrar a informação."_s},
        {233, u"Código do DDD do Informante inválido"_s,
         u"Preenchimento obrigatório.\r\nO código deve ser numérico com 2 dígitos."_s},
        {234, u"Número do Telefone do informante inválido"_s,
         u"O campo deve ser numérico com 8 dígitos."_s},
        {235, u"Código do DDD do informante sem telefone ou telefone do informante sem DDD"_s,
         u"Os campos DDD e telefone não podem ser preenchidos isoladamente."_s},
        {236, u"Número do Ramal do informante inválido"_s,
         u"Registrar o número do Ramal, se não tiver, não registre zeros. Deixe em branco."_s},
        {249,
         u"Município de São Paulo ou Brasília ou Goiânia, na Unidade de coleta , sem informação de Distrito"_s,
         RuleText::withClosing(
             u"O Nome do Município da Unidade de Coleta da empresa (capítulo 03 item 28) é São Paulo ou Brasília ou Goiânia. Neste caso, informe  o nome do Distrito. "_s,
             RuleText::rectify())},
        {297, u"CEP do endereço da Unidade de Coleta divergente com o nome do Municipio"_s,
         u"O código do CEP da Unidade de Coleta (capítulo 03 item22) é incompatível com o Nome do Município (capítulo 03 item 28), conforme a tabela de CEP utilizada pelo KVEX. \r\nCaso a informação esteja correta, e o CEP informado constar na tabela dos Correios, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja feita a justificativa."_s},
        {299, u"CEP do Endereço da Unidade de Coleta inexistente na tabela de CEP do KVEX"_s,
         u"O código do CEP da Unidade de Coleta (capítulo 03 item22) é inexistente na tabela de CEP utilizada pelo KVEX\r\nCaso a informação esteja correta, e o CEP informado constar na tabela dos Correios, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja feita a justificativa."_s},
        {304, u"Informação sobre Mudança de endereço da UNIDADE DE COLETA em branco "_s,
         u"Selecione \"SIM\" se o endereço atual da UNIDADE DE COLETA é diferente do informado no ano anterior.\r\nSelecione \"NÃO\" se o endereço atual da UNIDADE DE COLETA é o mesmo informado no ano anterior."_s},
        {321, u"E-mail do responsável pelo preenchimento inválido."_s,
         u"Verifique o preenchimento do campo. Deve conter um e-mail válido."_s},
        {253, u"Sufixo da Unidade de Coleta sem preenchimento"_s,
         u"Preenchimento obrigatório.\r\nFavor informar o sufixo do CNPJ da Unidade de Coleta da Empresa."_s},
        {312, u"Empresa e Unidade de Coleta sem telefone "_s,
         u"Empresa e Unidade de Coleta sem telefone "_s},
        {313, u"Responsável pelo preenchimento sem telefone ou sem E-mail "_s,
         RuleText::withClosing(u"Responsável pelo preenchimento sem telefone ou sem E-mail "_s,
                               RuleText::justifyIfCorrectSingular())},
    };
}

// Judges the suffix and check digits in three stages: each on its own, then against the head
// office when the postal prefixes differ, and last as part of the full CNPJ. The stages do not
// stop one another, so one bad suffix can meet the condition of more than one report.
void rule022(TCriticaCQOV& c)
{
    const QString suffix = c.cad().text(u"UCALT"_s);
    const QString dv = c.cad().text(u"DVUCALT"_s);
    const QStringList suffixControl{u"dbC03BUcAlt"_s};
    const QString dvMessage = u"DV da Unidade de Coleta inválido"_s;

    // Check digits are computed over the suffix too, so they mean nothing when it is blank.
    c.ReportaErro(22, !dv.isEmpty() && suffix.isEmpty(),
                  c.TituloErro(22) + u" Dv informado sem Sufixo"_s, suffixControl);
    // A blank suffix is not measured here. It is asked for below when the address differs, and by
    // rule 253 in any case.
    if (!suffix.isEmpty()) {
        c.ReportaTamanho(22, suffix, 4, 4, {}, suffixControl);
        // The suffix goes in as a number, so "0001" arrives as 1.
        c.ReportaInvalido(22, u"Sufixo da UC"_s, double(integerValue(suffix)), suffixControl);
    }
    // A unit at another postal prefix than the head office is another establishment.
    const QString unitPrefix = c.cad().text(u"CEPUC"_s).left(5).trimmed();
    // Only the first five characters of the CEP count: 01310100 and 01310200 share 01310 and skip
    // this block, while 20040002 enters it. A blank unit CEP skips it as well, since there is no
    // address to compare. A blank company CEP does not, because a filled prefix differs from an
    // empty one.
    if (!unitPrefix.isEmpty() && unitPrefix != c.cad().text(u"CEPEMP"_s).left(5)) {
        c.ReportaDiferenteZero(22, suffix, {}, suffixControl);
        if (!suffix.isEmpty())
            c.ReportaTamanho(22, suffix, 4, 4, {}, suffixControl);
        // The check digits are compulsory only inside this block. A unit at the head office's
        // prefix may leave them out as far as this call is concerned.
        c.ReportaObrigatorio(22, dv, dvMessage, {u"dbc03BDVUCALT"_s});
        // The length is measured only on a filled value, so that a blank one is left to the call
        // above.
        if (!dv.isEmpty())
            c.ReportaTamanho(22, dv, 2, 2, dvMessage, {u"dbC03BDvUcAlt"_s});
        // SEDE is the head office's own suffix. With "0001" in both fields the record would name
        // the head office while giving an address elsewhere, so either the suffix or the address
        // has to change.
        c.ReportaErro(
            22, suffix == c.cad().text(QuestionnaireColumns::SEDE),
            u"Sufixo da UC inválido para endereço da Unidade de Coleta diferente da Empresa"_s,
            {u"dbC03BUcAlt"_s, u"dbC03BDvUcAlt"_s});
    }
    // The full number is the company's root, the suffix and the check digits, 8 + 4 + 2 = 14
    // characters. A suffix of another length cannot form it and already has its length report, so
    // the check digits are not tested then. This step stands outside the block above and runs for
    // equal prefixes too.
    if (suffix.size() == 4)
        c.ReportaErro(22, !Cnpj::isValid(c.cad().text(QuestionnaireColumns::EMPRESA) + suffix + dv),
                      dvMessage, {u"dbc03bUCALT"_s, u"dbC03BDVUcAlt"_s});
}

void rule023(TCriticaCQOV& c)
{
    // The helper gets the state column and two controls for the street type besides the one for
    // the name. Rule 5 makes the same call with the company's columns, so a change in street()
    // reaches both addresses.
    street(c, 23, u"DESC_LOG_UC"_s, u"NOMLOGUC"_s, u"SGLUFUC"_s,
           u"Tipo de Logradouro da Unidade de Coleta em branco"_s,
           u"Nome do Logradouro da Unidade de Coleta em branco"_s, u"DBC03BDESC_LOG_UC"_s,
           u"DBC03BDESC_LOGDF_UC"_s, u"dbC03BNomLogUc"_s);
}

void rule024(TCriticaCQOV& c)
{
    // Shares streetNumber() with rule 6 of the company; only the column, the label and the control
    // differ.
    streetNumber(c, 24, u"NUMLOGUC"_s, u"Numero do Logradouro da UC"_s, u"dbC03BNumLogUc"_s);
}

void rule025(TCriticaCQOV& c)
{
    c.ReportaObrigatorio(25, c.cad().text(u"BAIRROUC"_s), {}, {u"dbC03BBairroUc"_s});
}

void rule026(TCriticaCQOV& c)
{
    // The CEP is judged together with the state in SGLUFUC, which is why the state's control is
    // passed as well: either of the two may be the wrong one.
    postalCode(c, 26, u"CEPUC"_s, u"SGLUFUC"_s, u" para a UF da Unidade de Coleta Informada"_s,
               u"dbC03BCepUc"_s, u"dbC03BSGLUFUC"_s);
}

void rule027(TCriticaCQOV& c)
{
    // Judges the area code against the unit's state. The respondent's area code has no state
    // column to go with it, so rule 233 looks it up in the whole table instead.
    areaCodeOfState(c, 27, u"DDDUC"_s, u"SGLUFUC"_s, u" para a UF da Unidade de Coleta informada"_s,
                    u"dbC03BDDDUc"_s, u"dbC03BSGLUFUC"_s);
}

void rule028(TCriticaCQOV& c)
{
    telephone(c, 28, u"TELUC"_s, u"Telefone da UC"_s, u"dbC03BTelUc"_s);
}

void rule029(TCriticaCQOV& c)
{
    // Rules 27 and 28 look at the area code and the number one at a time. This one looks at the
    // pair, since neither may be filled in without the other.
    areaCodeAndTelephone(c, 29, u"DDDUC"_s, u"TELUC"_s, {u"dbC03BDDDUc"_s, u"dbC03BTelUc"_s});
}

void rule030(TCriticaCQOV& c)
{
    // The zero test is written out here, while rules 12 and 236 leave the extension to
    // extension(). A blank field is accepted and "000" is reported, because a unit with no
    // extension must leave the field empty instead of typing zeros.
    const QString extensionText = c.cad().text(u"RAMALUC"_s);
    c.ReportaErro(30, !extensionText.isEmpty() && integerValue(extensionText) == 0, {},
                  {u"dbC03BRamalUc"_s});
    // An extension is reached through a telephone number, so the second step looks at RAMALUC and
    // TELUC together and passes both controls.
    extensionWithoutTelephone(c, 30, u"RAMALUC"_s, u"TELUC"_s,
                              {u"dbC03BTelUc"_s, u"dbC03BRamalUc"_s});
}

void rule032(TCriticaCQOV& c)
{
    c.ReportaObrigatorio(32, c.cad().text(u"SGLUFUC"_s), {}, {u"dbC03BSglUfUc"_s});
}

void rule033(TCriticaCQOV& c)
{
    // Without a state only rule 32 speaks, so one omission does not produce two reports. Rule 15
    // does the same for the company.
    if (c.cad().isPresent(u"SGLUFUC"_s))
        c.ReportaObrigatorio(33, c.cad().text(u"NMUNUC"_s), {}, {u"dbC03BNMunUc"_s});
}

void rule231(TCriticaCQOV& c)
{
    c.ReportaObrigatorio(231, c.cad().text(u"NRESPUC"_s), {}, {u"dbC03BNRespUc"_s});
}

void rule232(TCriticaCQOV& c)
{
    c.ReportaObrigatorio(232, c.cad().text(u"CARGORESPUC"_s), {}, {u"dbC03BCargoRespUc"_s});
}

void rule233(TCriticaCQOV& c)
{
    const QString ddd = c.cad().text(u"DDDRESPUC"_s);
    // The area code is measured only when it holds more than spaces; a number without its area
    // code is the business of rule 235.
    if (!ddd.trimmed().isEmpty())
        c.ReportaTamanho(233, ddd, 2, 2, {}, {u"dbC03BDDDRespUc"_s});
    // Only a code of two characters is looked up. "1" or "011" gets the length report alone and
    // not a second one about the table.
    if (ddd.size() == 2)
        c.ReportaErro(233, !FederativeUnits::areaCodeExists(ddd),
                      c.TituloErro(233) + u" não existe o DDD na tabela da Anatel"_s,
                      {u"dbC03BDDDRespUc"_s});
}

void rule234(TCriticaCQOV& c)
{
    telephone(c, 234, u"TELRESPUC"_s, u"Número do Telefone do informante"_s, u"dbC03BTelRespUc"_s);
}

void rule235(TCriticaCQOV& c)
{
    areaCodeAndTelephone(c, 235, u"DDDRESPUC"_s, u"TELRESPUC"_s,
                         {u"dbC03BDDDRespUc"_s, u"dbC03BTelRespUc"_s});
}

void rule236(TCriticaCQOV& c)
{
    extension(c, 236, u"RAMALRESPUC"_s, u"TELRESPUC"_s, u"Ramal do Informante"_s,
              u"dbC03BRamalRespUc"_s, u"dbC03BTelRespUc"_s);
}

void rule249(TCriticaCQOV& c)
{
    // Works from the state and municipality codes, not from the typed name in NMUNUC, so the
    // spelling of the city plays no part.
    districtOfLargeCity(c, 249, u"CODUFUC"_s, u"CODMUNUC"_s, u"NDISTRUC"_s, u"dbc03BNDISTRUC"_s);
}

void rule297(TCriticaCQOV& c)
{
    // Asks whether the CEP belongs to the municipality, while rule 299 asks whether the CEP is
    // known at all. Both controls are passed because the mistake may lie in either field.
    postalCodeOfMunicipality(c, 297, u"CEPUC"_s, u"CODUFUC"_s, u"CODMUNUC"_s,
                             {u"dbc03bCEPUC"_s, u"dbC03BNMUNUC"_s});
}

void rule299(TCriticaCQOV& c)
{
    postalCodeKnown(c, 299, u"CEPUC"_s, u"CODUFUC"_s, u"CODMUNUC"_s, u"dbc03bCEPUC"_s);
}

void rule304(TCriticaCQOV& c)
{
    // Only the presence of an answer is tested. Whether it fits the address given in the other
    // columns is not compared here.
    c.ReportaObrigatorio(304, c.cad().text(u"MUDLOGUC"_s), {}, {u"DBC03BMudLogUC"_s});
}

void rule321(TCriticaCQOV& c)
{
    email(c, 321, u"EMAILUC"_s, u"dbc03bEMAILUC"_s);
}

void rule253(TCriticaCQOV& c)
{
    // The number is tested and not the text, so "0000" counts as no suffix. Rule 22 demands a
    // suffix only when the postal prefixes differ; this rule has no such condition.
    c.ReportaErro(253, integerValue(c.cad().text(u"UCALT"_s)) == 0, {}, {u"dbc03bUCALT"_s});
}

void rule312(TCriticaCQOV& c)
{
    const RowValues& cad = c.cad();
    const bool missing = !cad.isPresent(u"DDDEMP"_s) || !cad.isPresent(u"TELEMP"_s) ||
                         !cad.isPresent(u"DDDUC"_s) || !cad.isPresent(u"TELUC"_s);
    c.ReportaErro(312, missing, {},
                  {u"dbc03ADDDEMP"_s, u"dbc03ATELEMP"_s, u"dbc03ARAMALEMP"_s, u"dbc03BDDDUC"_s,
                   u"dbc03BTELUC"_s});
}

void rule313(TCriticaCQOV& c)
{
    const RowValues& cad = c.cad();
    // A missing e-mail is enough by itself. The telephone half needs both fields blank: with
    // DDDRESPUC filled and TELRESPUC blank it stays quiet, and the incomplete pair is left to rule
    // 235.
    const bool unreachable = !cad.isPresent(u"EMAILUC"_s) ||
                             (!cad.isPresent(u"DDDRESPUC"_s) && !cad.isPresent(u"TELRESPUC"_s));
    // Raised through ReportaJustificativa and not ReportaErro, in line with the catalogue text,
    // which closes with the wording for a correct value that is to be justified.
    c.ReportaJustificativa(313, unreachable, {},
                           {u"dbc03bEMAILUC"_s, u"dbc03bDDDRESPUC"_s, u"dbc03bTELRESPUC"_s});
}

} // namespace

const RuleBook& collectionUnitRuleBook()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A new rule function has no effect until it is listed here. Rules 253, 312 and 313 read the
    // same record as the others but are filed under Economica, so a run limited to UnidadeColeta
    // does not cover them.
    static const RuleBook book{
        catalogue,
        {
            {22, RuleGroup::UnidadeColeta, rule022},  {23, RuleGroup::UnidadeColeta, rule023},
            {24, RuleGroup::UnidadeColeta, rule024},  {25, RuleGroup::UnidadeColeta, rule025},
            {26, RuleGroup::UnidadeColeta, rule026},  {27, RuleGroup::UnidadeColeta, rule027},
            {28, RuleGroup::UnidadeColeta, rule028},  {29, RuleGroup::UnidadeColeta, rule029},
            {30, RuleGroup::UnidadeColeta, rule030},  {32, RuleGroup::UnidadeColeta, rule032},
            {33, RuleGroup::UnidadeColeta, rule033},  {231, RuleGroup::UnidadeColeta, rule231},
            {232, RuleGroup::UnidadeColeta, rule232}, {233, RuleGroup::UnidadeColeta, rule233},
            {234, RuleGroup::UnidadeColeta, rule234}, {235, RuleGroup::UnidadeColeta, rule235},
            {236, RuleGroup::UnidadeColeta, rule236}, {249, RuleGroup::UnidadeColeta, rule249},
            {297, RuleGroup::UnidadeColeta, rule297}, {299, RuleGroup::UnidadeColeta, rule299},
            {304, RuleGroup::UnidadeColeta, rule304}, {321, RuleGroup::UnidadeColeta, rule321},
            {253, RuleGroup::Economica, rule253},     {312, RuleGroup::Economica, rule312},
            {313, RuleGroup::Economica, rule313},
        }};
    return book;
}
