/*
 * Checks the company's own registration data, from the CNPJ and names through the head-office
 * address to the CNAE and the web site. companyRuleBook() returns one shared table of numbered
 * functions with a catalogue of texts under the same numbers. Each function works on the record
 * from c.cad() and raises its reports through c; the address and telephone rules pass their column
 * and control names to RegistrationChecks helpers, which the collection unit's rules use too. The
 * functions share no state. Where a rule has several steps, an early report does not end it, so
 * later steps need their own guards against blank or short values.
 */
#include "core/critique/rules/CompanyRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/RegistrationChecks.h"
#include "core/critique/rules/RuleText.h"
#include "core/critique/rules/TradeClassRules.h"
#include "core/critique/rules/WebAddressCheck.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireColumns.h"

using namespace Qt::StringLiterals;
using namespace RegistrationChecks;

namespace
{

// These texts are the same whatever the argument, hence the parameter without a name.
QList<CatalogueEntry> catalogue(const QString&)
{
    // The same numbers appear in the table of companyRuleBook(), and each function repeats its
    // number in its calls, so the three have to be kept in step. Number 13 is used in neither
    // list. Some texts promise a way out, such as "S/D" in 4 and "N/T" in 295, and the conditions
    // in those rules have to let these values through.
    return {
        {2, u"CNPJ da Empresa inválido"_s,
         u"Registre o CNPJ completo da empresa para que o sistema abra as telas para entrada de dados"_s},
        {3, u"Razão Social inválida"_s,
         u"Preenchimento obrigatório da Razão Social da empresa com mais de 5 caracteres"_s},
        {4, u"Nome Fantasia em branco"_s,
         u"Caso a empresa não tenha nome fantasia, informar S/D. Se o Nome Fantasia da empresa tem menos de 3 caracteres, clicar no botão \"CONFIRMA\""_s},
        {5, u"Tipo e/ou Nome do Logradouro da Empresa em branco"_s,
         u"Preenchimento obrigatório do tipo e do nome do logradouro da empresa"_s},
        {6,
         u"Número do Logradouro da Empresa em branco. Caso o Endereço não tenha Numero, favor informar S/N"_s,
         u"Preenchimento obrigatório do número do logradouro. Caso não tenha número do logradouro, informar S/N"_s},
        {7, u"Nome do Bairro / Distrito da Empresa em branco"_s,
         u"Preenchimento  obrigatório do Bairro/Distrito da empresa. Caso não tenha oficialmente nome de Bairro/Distrito, registre o nome da Localidade para facilitar a localização da empresa"_s},
        {8, u"Código do CEP da Empresa inválido"_s,
         u"Preenchimento obrigatório. \r\nRegistre o Código do CEP correspondente ao endereço da Sede da Empresa (Matriz)."_s},
        {9, u"Código do DDD da Empresa inválido"_s,
         u"Preenchimento obrigatório se campo Telefone informado. \r\nRegistre o Código DDD do endereço da Sede da Empresa (Matriz)."_s},
        {10, u"Número do Telefone da Empresa inválido"_s,
         u"Registrar o número do Telefone da Empresa com 8 ou 9 dígitos."_s},
        {11, u"Código do DDD da Empresa sem Telefone ou Telefone da Empresa sem DDD"_s,
         u"Os campos DDD e Telefone não podem ser preenchidos isoladamente."_s},
        {12, u"Número do Ramal da Empresa inválido"_s,
         u"Registrar o número do Ramal, se não tiver, não registre zeros. Deixe em branco."_s},
        {14, u"Sigla da UF da Empresa em branco"_s,
         u"Preenchimento obrigatório. \r\nRegistrar a sigla da UF da Sede da Empresa (Matriz)."_s},
        {15, u"Nome do Município da Empresa em branco"_s,
         u"Preenchimento obrigatório. \r\nRegistre o nome do Município onde está localizada a Sede da Empresa (Matriz)."_s},
        {16, u"Descrição da Atividade em branco"_s,
         u"Registrar detalhadamente a principal atividade realizada pela empresa."_s},
        {17, u"Código CNAE em branco"_s,
         u"Preenchimento  obrigatório\r\nRegistre o código da Classificação Nacional de Atividades Econômicas (CNAE) da principal atividade (de maior receita) realizada pela empresa ou consulte a tabela de classificações disponível no sistema."_s},
        {248,
         u"Município de São Paulo ou Brasília ou Goiânia, na sede da empresa , sem informação de Distrito"_s,
         RuleText::withClosing(
             u"O Nome do Município da Sede da empresa (capítulo 03 item 13) é São Paulo ou Brasília ou Goiânia. Neste caso, informe  o nome do Distrito. "_s,
             RuleText::rectify())},
        {296, u"CEP do endereço da Sede da empresa divergente com o nome do Município"_s,
         u"O código do CEP da Sede da empresa (capítulo 03 item 07) é incompatível com o Nome do Município da Sede da empresa (capítulo 03 item 13), conforme a tabela de CEP utilizada pelo KVEX\r\nCaso a informação esteja correta, e o CEP informado constar na tabela dos Correios, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja feita a justificativa."_s},
        {298, u"CEP do Endereço da Sede da Empresa inexistente na tabela de CEP do KVEX"_s,
         u"O código do CEP da Sede da Empresa (capítulo 03 item 07) é inexistente na tabela de CEP utilizada pelo KVEX\r\nCaso a informação esteja correta, e o CEP informado constar na tabela dos Correios, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja feita a justificativa."_s},
        {303, u"Informação sobre Mudança de endereço da SEDE da Empresa em branco"_s,
         u"Selecione \"SIM\" se o endereço atual da SEDE da Empresa é diferente do informado no ano anterior.\r\nSelecione \"NÃO\" se o endereço atual da SEDE da Empresa é o mesmo informado no ano anterior.\r\nSelecione \"Empresa NOVA na Pesquisa\" se a empresa é nova na pesquisa, ou seja, não enviou questionário no ano anterior."_s},
        {320, u"E-mail do responsável pela empresa inválido"_s,
         u"Verifique o preenchimento do campo. Deve conter um e-mail válido."_s},
        {295, u"Site da Empresa em branco ou inválido"_s,
         u"Site da Empresa (0302A) está em branco ou inválido.\r\nCaso a empresa não tenha Site, informar N/T."_s},
    };
}

void rule002(TCriticaCQOV& c)
{
    // The CNPJ is stored in three columns: the root in EMPRESA, the suffix in SEDE and the check
    // digits in DVCNPJ. They are joined so that the whole number can be tested, while the suffix
    // and the check digits are also reported separately to point at the field to fill in.
    const QString sede = c.cad().text(QuestionnaireColumns::SEDE);
    const QString dv = c.cad().text(QuestionnaireColumns::DVCNPJ);
    const QString cnpj = c.cad().text(QuestionnaireColumns::EMPRESA) + sede + dv;
    const QStringList controls{u"dbC03ASede"_s, u"dbC03ADvCnpj"_s};
    c.ReportaDiferenteZero(2, sede, c.TituloErro(2) + u". Sufixo não informado"_s,
                           {u"dbC03ASede"_s});
    c.ReportaObrigatorio(2, dv, c.TituloErro(2) + u". DV não informado"_s, {u"dbC03ADVCnpj"_s});
    // With the usual 8 + 4 + 2 characters the length is 14. If the check digits are blank it is
    // 12, so this condition is met in addition to the one above.
    c.ReportaTamanho(2, cnpj, 14, 14, {}, controls);
    // The check digits can be computed only over a complete number. Without this guard a short
    // CNPJ would also be reported as having wrong check digits, which would hide the real cause.
    if (cnpj.size() == 14)
        c.ReportaErro(2, !Cnpj::isValid(cnpj),
                      c.TituloErro(2) + u". DV inválido para CNPJ informado"_s, controls);
}

void rule003(TCriticaCQOV& c)
{
    const QString razao = c.cad().text(QuestionnaireColumns::RAZAO);
    c.ReportaObrigatorio(3, razao, u"Razão Social em branco"_s, {u"dbC03ARazao"_s});
    // The lower bound of 6 is the catalogue's "mais de 5 caracteres": a name of five characters is
    // too short and one of six is accepted.
    c.ReportaTamanho(3, razao, 6, 0, {}, {u"dbC03ARazao"_s});
}

void rule004(TCriticaCQOV& c)
{
    const QString name = c.cad().text(u"NFANTEMP"_s);
    const QStringList controls{u"dbC03ANFantEmp"_s};
    c.ReportaObrigatorio(4, name, c.TituloErro(4) + u". Caso não tenha, favor informar S/D"_s,
                         controls);
    // A short name is a matter for confirmation, not an error, since a real trade name can have
    // one or two characters. "S/D", the answer for a company without a trade name, has three and
    // so passes. A blank name is left to the compulsory check above, so that it is not also put up
    // for confirmation.
    if (!name.isEmpty())
        c.ReportaConfirmacao(4, name.trimmed().size() < 3,
                             c.TituloErro(4) + u" (Menor que 3 caracteres)"_s, controls);
}

void rule005(TCriticaCQOV& c)
{
    // The helper receives the state along with the type and the name of the street, and a separate
    // message for each of the two, so the report can tell which one is blank.
    street(c, 5, u"DESC_LOG_EMP"_s, u"NOMLOGEMP"_s, u"SGLUFEMP"_s,
           u"Tipo de Logradouro da Empresa em branco"_s,
           u"Nome do Logradouro da Empresa em branco"_s, u"DBC03ADESC_LOG_EMP"_s,
           u"DBC03ADESC_LOGDF_EMP"_s, u"dbC03ANomLogEmp"_s);
}

void rule006(TCriticaCQOV& c)
{
    streetNumber(c, 6, u"NUMLOGEMP"_s, u"Numero do Logradouro da Empresa"_s, u"dbC03ANumLogEmp"_s);
}

void rule007(TCriticaCQOV& c)
{
    c.ReportaObrigatorio(7, c.cad().text(u"BAIRROEMP"_s), {}, {u"dbC03ABairroEmp"_s});
}

void rule008(TCriticaCQOV& c)
{
    // Uses the company's state to judge the CEP. CEPEMP is also what rule 22 compares the unit's
    // postal prefix with, so a mistake here can bring in that rule's stricter checks.
    postalCode(c, 8, u"CEPEMP"_s, u"SGLUFEMP"_s, u" para a UF da Empresa Informada"_s,
               u"dbC03ACepEmp"_s, u"dbc03ASIGLUFEMP"_s);
}

void rule009(TCriticaCQOV& c)
{
    // Judges the code against the state of the head office; rule 10 covers the number, and rule 11
    // the case where only one of the two is filled in.
    areaCodeOfState(c, 9, u"DDDEMP"_s, u"SGLUFEMP"_s, u" para a UF da Empresa informada"_s,
                    u"dbC03ADDDEmp"_s, u"dbc03ASIGLUFEMP"_s);
}

void rule010(TCriticaCQOV& c)
{
    telephone(c, 10, u"TELEMP"_s, u"Telefone da Empresa"_s, u"dbC03ATelEmp"_s);
}

void rule011(TCriticaCQOV& c)
{
    areaCodeAndTelephone(c, 11, u"DDDEMP"_s, u"TELEMP"_s, {u"dbC03ADDDEmp"_s, u"dbC03ATelEmp"_s});
}

void rule012(TCriticaCQOV& c)
{
    // One helper covers the extension and its link to the telephone, so both controls are passed.
    // Rule 236 uses it in the same way for the respondent.
    extension(c, 12, u"RAMALEMP"_s, u"TELEMP"_s, u"Ramal da Empresa"_s, u"dbC03ARamalEmp"_s,
              u"dbC03ATelEmp"_s);
}

void rule014(TCriticaCQOV& c)
{
    c.ReportaObrigatorio(14, c.cad().text(u"SGLUFEMP"_s), {}, {u"dbc03ASIGLUFEMP"_s});
}

void rule015(TCriticaCQOV& c)
{
    // A municipality is asked for only once the state is known; until then rule 14 alone reports
    // the gap.
    if (c.cad().isPresent(u"SGLUFEMP"_s))
        c.ReportaObrigatorio(15, c.cad().text(u"NMUNEMP"_s), {}, {u"dbC03ANMunEmp"_s});
}

void rule016(TCriticaCQOV& c)
{
    c.ReportaErro(16, c.cad().isBlank(u"DATIVEMP"_s), {}, {u"dbc03ADATIVEMP"_s});
}

// Outside trade: not a vehicle class of the list, not wholesale (46), and not
// retail (47) or only the retail outside shops (4790).
bool outsideTrade(const QString& cnaeWithDigit)
{
    // An empty code is not called outside trade. In rule017 a typed code that comes back empty is
    // already reported as invalid, and a second remark about its class would add nothing.
    if (cnaeWithDigit.isEmpty())
        return false;
    // A class starting with 45 that is not in tradeClasses() is not settled here. It falls through
    // to the last line, where it does not start with 47 and so counts as outside trade.
    if (cnaeWithDigit.startsWith(u"45"_s) && tradeClasses().contains(cnaeWithDigit))
        return false;
    if (cnaeWithDigit.startsWith(u"46"_s))
        return false;
    // 4711 starts with 47 but not with 4790, so it is inside trade. 4790 meets the second test and
    // is outside. A code such as 1011 has neither start and is outside through the first test. The
    // prefix test works with the digit appended, since only the beginning is read.
    return !cnaeWithDigit.startsWith(u"47"_s) || cnaeWithDigit.startsWith(u"4790"_s);
}

void rule017(TCriticaCQOV& c)
{
    const QString cnae = c.cad().text(u"CNAE"_s);
    // The steps below rely on the result being the four-character class followed by its digit. For
    // "4711" and "47113", left(4) gives back the typed code and mid(4, 1) gives "3", which must
    // equal DVCNAE.
    const QString known = c.CNAEComDigito(cnae);
    c.ReportaObrigatorio(17, cnae, {}, {u"dbC03ACnae"_s});
    // This is how an unknown code is caught: if the lookup gives nothing, left(4) is empty and
    // differs from what was typed. A code typed with more or fewer than four characters cannot
    // match either.
    c.ReportaErro(17, known.left(4) != cnae, {}, {u"dbC03ACnae"_s});
    c.ReportaErro(17, known.mid(4, 1) != c.cad().text(u"DVCNAE"_s),
                  u"Código CNAE inválido - DV não confere"_s, {u"dbC03ADVCnae"_s});
    // A class outside trade can still be the company's true activity, so it calls for a
    // justification where a wrong code or digit is an error.
    c.ReportaJustificativa(17, outsideTrade(known),
                           u"Código CNAE inválido - Não pertence à classe de comércio"_s,
                           {u"dbC03ACnae"_s});
}

void rule248(TCriticaCQOV& c)
{
    // Looks at the codes of state and municipality, as rule 249 does for the unit, so the typed
    // name in NMUNEMP has no influence.
    districtOfLargeCity(c, 248, u"CODUFEMP"_s, u"CODMUNEMP"_s, u"NDISTREMP"_s,
                        u"dbc03ANDISTREMP"_s);
}

void rule296(TCriticaCQOV& c)
{
    // Compares the CEP with the municipality, whereas rule 298 asks whether the CEP is in the
    // table at all. Two controls are passed since either field may need correcting.
    postalCodeOfMunicipality(c, 296, u"CEPEMP"_s, u"CODUFEMP"_s, u"CODMUNEMP"_s,
                             {u"dbc03aCEPEMP"_s, u"dbC03ANMUNEMP"_s});
}

void rule298(TCriticaCQOV& c)
{
    postalCodeKnown(c, 298, u"CEPEMP"_s, u"CODUFEMP"_s, u"CODMUNEMP"_s, u"dbc03aCEPEMP"_s);
}

void rule303(TCriticaCQOV& c)
{
    // Demands an answer and does not look at which one was chosen.
    c.ReportaObrigatorio(303, c.cad().text(u"MUDLOGEMP"_s), {}, {u"DBC03AMudLogEmp"_s});
}

void rule320(TCriticaCQOV& c)
{
    email(c, 320, u"EMAILEMP"_s, u"dbc03aEMAILEMP"_s);
}

void rule295(TCriticaCQOV& c)
{
    // The trimmed length splits the answers into three ranges that do not overlap: 0 is blank, 1
    // to 3 can only be the "N/T" answer, and 4 or more is tested as an address. At most one of the
    // three conditions can therefore hold for a given site.
    const QString site = c.cad().text(u"SITE"_s);
    const QString trimmed = site.trimmed();
    const QStringList controls{u"dbc03ASITE"_s};
    const QString invalid = u"Site da empresa em branco ou inválido"_s;
    c.ReportaErro(295, trimmed.isEmpty(), {}, controls);
    // "N/T": the company has no site.
    c.ReportaErro(
        295, trimmed.size() >= 1 && trimmed.size() <= 3 && site != u"N/T"_s && site != u"n/t"_s,
        invalid, controls);
    // Shorter texts were settled above, so "N/T" never reaches the address test, which it is not
    // meant to pass.
    if (trimmed.size() >= 4)
        c.ReportaErro(295, !isValidWebAddress(trimmed), invalid, controls);
}

} // namespace

const RuleBook& companyRuleBook()
{
    // Created on the first call and alive until the program ends, so the returned reference stays
    // valid. Rule 295 is the exception in its group: it sits under Economica although it reads the
    // company's record. A function left out of this table is never run through the book.
    static const RuleBook book{
        catalogue,
        {
            {2, RuleGroup::Empresa, rule002},     {3, RuleGroup::Empresa, rule003},
            {4, RuleGroup::Empresa, rule004},     {5, RuleGroup::Empresa, rule005},
            {6, RuleGroup::Empresa, rule006},     {7, RuleGroup::Empresa, rule007},
            {8, RuleGroup::Empresa, rule008},     {9, RuleGroup::Empresa, rule009},
            {10, RuleGroup::Empresa, rule010},    {11, RuleGroup::Empresa, rule011},
            {12, RuleGroup::Empresa, rule012},    {14, RuleGroup::Empresa, rule014},
            {15, RuleGroup::Empresa, rule015},    {16, RuleGroup::Empresa, rule016},
            {17, RuleGroup::Empresa, rule017},    {248, RuleGroup::Empresa, rule248},
            {296, RuleGroup::Empresa, rule296},   {298, RuleGroup::Empresa, rule298},
            {303, RuleGroup::Empresa, rule303},   {320, RuleGroup::Empresa, rule320},
            {295, RuleGroup::Economica, rule295},
        }};
    return book;
}
