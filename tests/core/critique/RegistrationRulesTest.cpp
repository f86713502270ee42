/*
 * Checks the rules on registration data: head office, collection unit, links between companies,
 * and the site, contact and trade-class rules. The chapter tests give runCases a list of Case
 * entries; for each, a new CritiqueFixture is altered by a Change, the critique runs, and the
 * lines of one code are turned into text and compared as a whole list, so wording, kind, controls,
 * order and number all count. Later tests follow stored justifications until they are deleted,
 * call the group methods of TCriticaCQOVINF one by one, and read titles and help from the
 * catalogue.
 */
#include "CritiqueFixture.h"
#include "core/critique/TCriticaCQOVINF.h"
#include "core/critique/rules/TradeClassRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Change = std::function<void(CritiqueFixture&)>;

// Registration fields to set; nullptr stands for a null field.
Change cad(std::initializer_list<std::pair<const char*, const char*>> values)
{
    // Names and values become Qt values right away, so the closure owns its data and does not
    // depend on the initializer_list, whose array is gone by the time the change is applied.
    QList<std::pair<QString, QVariant>> fields;
    // nullptr becomes an invalid QVariant, which is not the same input as an empty or blank
    // string. The cases use null, "" and "  " to show where a rule treats them alike. Values are
    // decoded as UTF-8, column names as Latin-1.
    for (const auto& [field, value] : values)
        fields.append(
            {QString::fromLatin1(field), value ? QVariant(QString::fromUtf8(value)) : QVariant()});
    return [fields](CritiqueFixture& f) {
        for (const auto& [field, value] : fields)
            f.cad.set(field, value);
    };
}

// Applies first and then second, so second wins where both set the same field. Calls are nested to
// combine more than two changes.
Change both(Change first, Change second)
{
    return [first, second](CritiqueFixture& f) {
        first(f);
        second(f);
    };
}

// Gives one postal code a municipality in the in-memory table. The value is the state code
// followed by the municipality code, two digits and five, the same split as CODUFEMP and
// CODMUNEMP. With an entry for another municipality 296 or 297 fires; with no entry at all it is
// 298 or 299.
Change cepTable(const char* cep, const char* municipality)
{
    return [cep, municipality](CritiqueFixture& f) {
        f.environment.cepMunicipality.insert(QString::fromLatin1(cep),
                                             QString::fromLatin1(municipality));
    };
}

// Maps a four-digit class to the same class with its check digit, for example 4642 to 46427. A
// case that moves the company to another class needs this entry together with the matching DVCNAE;
// otherwise 017 also reports the class as unknown or its digit as wrong, as it does for 9999.
Change cnaeTable(const char* cnae, const char* withDigit)
{
    return [cnae, withDigit](CritiqueFixture& f) {
        f.environment.cnaeDigit.insert(QString::fromLatin1(cnae), QString::fromLatin1(withDigit));
    };
}

// Retail sales go to V0038 and wholesale sales to V0039. Rules 020 and 021 compare the two, so
// only which one is larger matters to them.
Change sales(double retail, double wholesale)
{
    return [retail, wholesale](CritiqueFixture& f) {
        f.emp.set(QStringLiteral("V0038"), retail);
        f.emp.set(QStringLiteral("V0039"), wholesale);
    };
}

// "text | kind | field;field" for each line of the code, in list order.
QStringList linesOf(CritiqueFixture& f, const QString& code)
{
    // Each call runs the critique again on the current state of the fixture, including its stored
    // justifications. A test can therefore change the fixture and call this again to see the
    // effect.
    QStringList result;
    for (const ErrorLine& line : f.run()) {
        if (line.code() == code)
            result << line.text + QStringLiteral(" | ") + errorKindName(line.kind) +
                          QStringLiteral(" | ") + line.fields.join(u';');
    }
    return result;
}

// One row of a chapter test. Only lines with this code are compared, so a change may trigger other
// rules without failing the case; those rules need cases of their own.
struct Case {
    const char* what;
    // Three digits with leading zeros, the form in which a line gives its code. A code written
    // without them matches no line, and a case that expects no lines would then pass without
    // testing anything.
    const char* code;
    Change change;
    QStringList lines; // empty: the change is accepted
};

void runCases(const QList<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so a change or a table entry from one case cannot influence
        // the next.
        CritiqueFixture f;
        c.change(f);
        // Compares complete lists, so a missing line, an additional line of the same code or a
        // different order fails. Being an expectation, it lets the remaining cases run after a
        // failure.
        EXPECT_EQ(linesOf(f, QString::fromLatin1(c.code)), c.lines);
    }
}

// Every code of the registration rules.
const int registrationCodes[] = {
    2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  14,  15,  16,  17,  20,  21,  22,  23,
    24,  25,  26,  27,  28,  29,  30,  32,  33,  34,  38,  39,  40,  41,  42,  230, 231, 232, 233,
    234, 235, 236, 248, 249, 253, 295, 296, 297, 298, 299, 303, 304, 307, 312, 313, 320, 321};

// Begins with the full stop that ends the rule's own sentence, so the text passed to req() must
// not end with one.
const char* const required = ". Campo requerido, porém não foi preenchido.";

// Builds the text of a required field left empty. " 003: Razão Social em branco" becomes " 003:
// Razão Social em branco. Campo requerido, porém não foi preenchido."; kind and controls are still
// to be added by the case.
QString req(const char* line)
{
    return QString::fromUtf8(line) + QString::fromUtf8(required);
}

} // namespace

// Makes the single-change cases meaningful: a code already present in the untouched fixture could
// not be put down to the change. Codes outside the registration rules are ignored.
TEST(RegistrationRules, FixturePassesEveryRegistrationRule)
{
    CritiqueFixture f;
    QStringList registration;
    for (const int code : registrationCodes)
        registration << QString::asprintf("%.3d", code);
    // Failing codes are collected and compared once, so a failure message names all of them
    // together.
    QStringList failed;
    for (const QString& code : f.codes()) {
        if (registration.contains(code))
            failed << code;
    }
    EXPECT_EQ(failed, QStringList());
}

// Covers the head office fields. Several values sit right at a limit: " ABCDE " fails 003 because
// its length is taken without the outer blanks, 5 of at least 6, and ABCDEF passes. Telephones
// pass with 8 or 9 digits and fail with 7 or 10. Postal code 19999999 is still accepted for the
// fixture's state, while 20040020 belongs to another one.
TEST(RegistrationRules, CompanyChapter)
{
    // Shared by the checks on the complete CNPJ, which mark suffix and check digits together. The
    // check for missing digits names dbC03ADVCnpj instead, with another spelling, so the two
    // cannot share one constant.
    const QString cnpjControls = QStringLiteral("dbC03ASede;dbC03ADvCnpj");
    // Independent checks of a field each add their line. Seven zeros as a postal code are both
    // zero and too short, so 008 appears twice. A CNPJ has 14 characters, 8 + 4 + 2: without the
    // suffix 10 remain and the length check fires, whereas suffix 0000 keeps the length and fails
    // on the check digits. A fault reported elsewhere is not repeated: a missing municipality
    // stays silent when the state is missing too, and 298 ignores an absent postal code. The
    // district rule 248 goes by the state and municipality codes, not by the names.
    runCases({
        {"suffix absent",
         "002",
         cad({{"SEDE", nullptr}}),
         {" 002: CNPJ da Empresa inválido. Campo menor que 14 caracteres. | plain | " +
              cnpjControls,
          req(" 002: CNPJ da Empresa inválido. Sufixo não informado") + " | plain | dbC03ASede"}},
        {"suffix zero",
         "002",
         cad({{"SEDE", "0000"}}),
         {" 002: CNPJ da Empresa inválido. DV inválido para CNPJ informado. | plain | " +
              cnpjControls,
          " 002: CNPJ da Empresa inválido. Sufixo não informado. Campo deve ser diferente de ZERO. "
          "| plain | "
          "dbC03ASede"}},
        {"check digits absent",
         "002",
         cad({{"DVCNPJ", nullptr}}),
         {" 002: CNPJ da Empresa inválido. Campo menor que 14 caracteres. | plain | " +
              cnpjControls,
          req(" 002: CNPJ da Empresa inválido. DV não informado") + " | plain | dbC03ADVCnpj"}},
        {"wrong check digit",
         "002",
         cad({{"DVCNPJ", "82"}}),
         {" 002: CNPJ da Empresa inválido. DV inválido para CNPJ informado. | plain | " +
          cnpjControls}},

        {"name absent",
         "003",
         cad({{"RAZAO", nullptr}}),
         {req(" 003: Razão Social em branco") + " | plain | dbC03ARazao",
          " 003: Razão Social inválida. Campo menor que 6 caracteres. | plain | dbC03ARazao"}},
        {"name of 5",
         "003",
         cad({{"RAZAO", " ABCDE "}}),
         {" 003: Razão Social inválida. Campo menor que 6 caracteres. | plain | dbC03ARazao"}},
        {"name of 6", "003", cad({{"RAZAO", "ABCDEF"}}), {}},

        {"trade name absent",
         "004",
         cad({{"NFANTEMP", nullptr}}),
         {req(" 004: Nome Fantasia em branco. Caso não tenha, favor informar S/D") +
          " | plain | dbC03ANFantEmp"}},
        {"trade name of 2",
         "004",
         cad({{"NFANTEMP", " AB "}}),
         {" 004: Nome Fantasia em branco (Menor que 3 caracteres). Confirme ou Retifique. | "
          "confirmable | "
          "dbC03ANFantEmp"}},
        {"trade name of 3", "004", cad({{"NFANTEMP", "S/D"}}), {}},

        {"street type absent",
         "005",
         cad({{"DESC_LOG_EMP", nullptr}}),
         {req(" 005: Tipo de Logradouro da Empresa em branco") + " | plain | DBC03ADESC_LOG_EMP"}},
        {"street type absent in DF",
         "005",
         cad({{"DESC_LOG_EMP", " "}, {"SGLUFEMP", "DF"}}),
         {req(" 005: Tipo de Logradouro da Empresa em branco") +
          " | plain | DBC03ADESC_LOGDF_EMP"}},
        {"street name blank",
         "005",
         cad({{"NOMLOGEMP", "  "}}),
         {req(" 005: Nome do Logradouro da Empresa em branco") + " | plain | dbC03ANomLogEmp"}},

        {"number absent",
         "006",
         cad({{"NUMLOGEMP", nullptr}}),
         {req(" 006: Número do Logradouro da Empresa em branco. Caso o Endereço não tenha Numero, "
              "favor "
              "informar S/N") +
          " | plain | dbC03ANumLogEmp"}},
        {"number zero",
         "006",
         cad({{"NUMLOGEMP", "000"}}),
         {" 006: Numero do Logradouro da Empresa inválido. Campo deve ser diferente de ZERO. | "
          "plain | "
          "dbC03ANumLogEmp"}},
        {"number S/N", "006", cad({{"NUMLOGEMP", "S/N"}}), {}},
        {"number 12A", "006", cad({{"NUMLOGEMP", "12A"}}), {}},
        {"number KM 5", "006", cad({{"NUMLOGEMP", "KM 5"}}), {}},

        {"neighbourhood blank",
         "007",
         cad({{"BAIRROEMP", "  "}}),
         {req(" 007: Nome do Bairro / Distrito da Empresa em branco") +
          " | plain | dbC03ABairroEmp"}},

        {"postal code absent",
         "008",
         cad({{"CEPEMP", nullptr}}),
         {req(" 008: Código do CEP da Empresa inválido") + " | plain | dbC03ACepEmp"}},
        {"postal code zero and short",
         "008",
         cad({{"CEPEMP", "0000000"}}),
         {" 008: Código do CEP da Empresa inválido. Campo deve ser diferente de ZERO. | plain | "
          "dbC03ACepEmp",
          " 008: Código do CEP da Empresa inválido. Campo menor que 8 caracteres. | plain | "
          "dbC03ACepEmp"}},
        {"postal code of another state",
         "008",
         cad({{"CEPEMP", "20040020"}}),
         {" 008: Código do CEP da Empresa inválido para a UF da Empresa Informada. | plain | "
          "dbC03ACepEmp;dbc03ASIGLUFEMP"}},
        {"last postal code of the state", "008", cad({{"CEPEMP", "19999999"}}), {}},

        {"area code of 1",
         "009",
         cad({{"DDDEMP", "1"}}),
         {" 009: Código do DDD da Empresa inválido. Campo menor que 2 caracteres. | plain | "
          "dbC03ADDDEmp"}},
        {"area code of another state",
         "009",
         cad({{"DDDEMP", "21"}}),
         {" 009: Código do DDD da Empresa inválido para a UF da Empresa informada. Favor retificar "
          "ou "
          "justificar. | justifiable | dbC03ADDDEmp;dbc03ASIGLUFEMP"}},
        {"42 in PR", "009", cad({{"DDDEMP", "42"}, {"SGLUFEMP", "PR"}}), {}},
        {"42 in SC", "009", cad({{"DDDEMP", "42"}, {"SGLUFEMP", "SC"}}), {}},

        {"telephone of 7",
         "010",
         cad({{"TELEMP", "1234567"}}),
         {" 010: Número do Telefone da Empresa inválido. Campo menor que 8 caracteres. | plain | "
          "dbC03ATelEmp"}},
        {"telephone of 10",
         "010",
         cad({{"TELEMP", "1234567890"}}),
         {" 010: Número do Telefone da Empresa inválido. Campo maior que 9 caracteres. | plain | "
          "dbC03ATelEmp"}},
        {"telephone zero",
         "010",
         cad({{"TELEMP", "00000000"}}),
         {" 010: Telefone da Empresa inválido. Campo deve ser diferente de ZERO. | plain | "
          "dbC03ATelEmp"}},
        {"telephone of 9", "010", cad({{"TELEMP", "987654321"}}), {}},

        {"area code without telephone",
         "011",
         cad({{"TELEMP", nullptr}}),
         {" 011: Código do DDD da Empresa sem Telefone ou Telefone da Empresa sem DDD. | plain | "
          "dbC03ADDDEmp;dbC03ATelEmp"}},
        {"telephone without area code",
         "011",
         cad({{"DDDEMP", nullptr}}),
         {" 011: Código do DDD da Empresa sem Telefone ou Telefone da Empresa sem DDD. | plain | "
          "dbC03ADDDEmp;dbC03ATelEmp"}},

        {"extension zero",
         "012",
         cad({{"RAMALEMP", "0"}}),
         {" 012: Ramal da Empresa inválido. Campo deve ser diferente de ZERO. | plain | "
          "dbC03ARamalEmp"}},
        {"extension without telephone",
         "012",
         cad({{"RAMALEMP", "12"}, {"TELEMP", nullptr}}),
         {" 012: Ramal informado sem Telefone. | plain | dbC03ATelEmp;dbC03ARamalEmp"}},

        {"state absent",
         "014",
         cad({{"SGLUFEMP", nullptr}}),
         {req(" 014: Sigla da UF da Empresa em branco") + " | plain | dbc03ASIGLUFEMP"}},
        {"municipality absent",
         "015",
         cad({{"NMUNEMP", nullptr}}),
         {req(" 015: Nome do Município da Empresa em branco") + " | plain | dbC03ANMunEmp"}},
        {"municipality absent without state",
         "015",
         cad({{"NMUNEMP", nullptr}, {"SGLUFEMP", nullptr}}),
         {}},

        {"activity blank",
         "016",
         cad({{"DATIVEMP", "   "}}),
         {" 016: Descrição da Atividade em branco. | plain | dbc03ADATIVEMP"}},

        {"class and digit absent",
         "017",
         cad({{"CNAE", nullptr}, {"DVCNAE", nullptr}}),
         {req(" 017: Código CNAE em branco") + " | plain | dbC03ACnae"}},
        {"class unknown",
         "017",
         cad({{"CNAE", "9999"}}),
         {" 017: Código CNAE em branco. | plain | dbC03ACnae",
          " 017: Código CNAE inválido - DV não confere. | plain | dbC03ADVCnae"}},
        {"wrong class digit",
         "017",
         cad({{"DVCNAE", "5"}}),
         {" 017: Código CNAE inválido - DV não confere. | plain | dbC03ADVCnae"}},
        {"restaurant",
         "017",
         both(cnaeTable("5611", "56112"), cad({{"CNAE", "5611"}, {"DVCNAE", "2"}})),
         {" 017: Código CNAE inválido - Não pertence à classe de comércio. Favor retificar ou "
          "justificar. | "
          "justifiable | dbC03ACnae"}},
        {"retail outside shops",
         "017",
         both(cnaeTable("4790", "47903"), cad({{"CNAE", "4790"}, {"DVCNAE", "3"}})),
         {" 017: Código CNAE inválido - Não pertence à classe de comércio. Favor retificar ou "
          "justificar. | "
          "justifiable | dbC03ACnae"}},
        {"vehicle class outside the list",
         "017",
         both(cnaeTable("4520", "45200"), cad({{"CNAE", "4520"}, {"DVCNAE", "0"}})),
         {" 017: Código CNAE inválido - Não pertence à classe de comércio. Favor retificar ou "
          "justificar. | "
          "justifiable | dbC03ACnae"}},
        {"vehicle class of the list",
         "017",
         both(cnaeTable("4511", "45111"), cad({{"CNAE", "4511"}, {"DVCNAE", "1"}})),
         {}},
        {"wholesale class",
         "017",
         both(cnaeTable("4623", "46231"), cad({{"CNAE", "4623"}, {"DVCNAE", "1"}})),
         {}},

        {"São Paulo without district",
         "248",
         cad({{"NDISTREMP", nullptr}}),
         {req(" 248: Município de São Paulo ou Brasília ou Goiânia, na sede da empresa , sem "
              "informação de "
              "Distrito") +
          " | plain | dbc03ANDISTREMP"}},
        {"Brasília without district",
         "248",
         cad({{"CODUFEMP", "53"}, {"CODMUNEMP", "00108"}, {"NDISTREMP", nullptr}}),
         {req(" 248: Município de São Paulo ou Brasília ou Goiânia, na sede da empresa , sem "
              "informação de "
              "Distrito") +
          " | plain | dbc03ANDISTREMP"}},
        {"another municipality without district",
         "248",
         cad({{"CODMUNEMP", "09007"}, {"NDISTREMP", nullptr}}),
         {}},

        {"postal code of another municipality",
         "296",
         cepTable("01001000", "3304557"),
         {" 296: CEP do endereço da Sede da empresa divergente com o nome do Município. Favor "
          "retificar ou "
          "justificar. | justifiable | dbc03aCEPEMP;dbC03ANMUNEMP"}},
        {"postal code unknown",
         "298",
         cad({{"CEPEMP", "01002000"}}),
         {" 298: CEP do Endereço da Sede da Empresa inexistente na tabela de CEP do KVEX. Favor "
          "retificar ou "
          "justificar. | justifiable | dbc03aCEPEMP"}},
        {"postal code absent", "298", cad({{"CEPEMP", nullptr}}), {}},

        {"address change absent",
         "303",
         cad({{"MUDLOGEMP", nullptr}}),
         {req(" 303: Informação sobre Mudança de endereço da SEDE da Empresa em branco") +
          " | plain | "
          "DBC03AMudLogEmp"}},

        {"e-mail without @ nor dot",
         "320",
         cad({{"EMAILEMP", " Contato "}}),
         {" 320: E-mail do responsável pela empresa inválido. Erros encontrados:  - não contém o "
          "símbolo @ "
          "obrigatório. - não possui o símbolo \".\" após o \"@\". | plain | dbc03aEMAILEMP"}},
        {"e-mail blank", "320", cad({{"EMAILEMP", "   "}}), {}},
    });
}

// Covers 295 over a complete run. That the rule belongs to the economic group is checked by
// CrossAndEconomicRulesRunInTheirGroups.
TEST(RegistrationRules, SiteRunsInTheEconomicGroup)
{
    // The text for a site that is filled in but not acceptable. It differs by one letter from the
    // text for an absent site, "empresa" against "Empresa", so the two must not be merged.
    const QString invalid =
        QStringLiteral(" 295: Site da empresa em branco ou inválido. | plain | dbc03ASITE");
    runCases({
        {"site absent",
         "295",
         cad({{"SITE", nullptr}}),
         {" 295: Site da Empresa em branco ou inválido. | plain | dbc03ASITE"}},
        {"N/T", "295", cad({{"SITE", "N/T"}}), {}},
        {"n/t", "295", cad({{"SITE", "n/t"}}), {}},
        {"N/T and a blank", "295", cad({{"SITE", "N/T "}}), {invalid}},
        {"two characters", "295", cad({{"SITE", "ab"}}), {invalid}},
        {"four characters", "295", cad({{"SITE", "a.br"}}), {invalid}},
        {"five characters", "295", cad({{"SITE", "ab.br"}}), {invalid}},
        {"six characters", "295", cad({{"SITE", "abc.br"}}), {}},
        {"no dot", "295", cad({{"SITE", "exemplomodas"}}), {invalid}},
        {"upper-case WWW. after a scheme", "295", cad({{"SITE", "https://WWW.loja.com.br"}}), {}},
        {"www. after a scheme", "295", cad({{"SITE", "https://www.loja.com.br"}}), {invalid}},
    });
}

// Compares the trade class with what the company sells. A retail class fires 020 when wholesale
// sales exceed retail sales, 200 against 100, and a wholesale class fires 021 in the reverse
// situation. Equal amounts of 200 pass both. Commission agents such as 4612 are exempt from 021
// although their class also starts with 46.
TEST(RegistrationRules, TradeClass)
{
    // Starts with the separator, because it is appended to the message and supplies both the kind
    // and the controls.
    const QString salesControls =
        QStringLiteral(" | justifiable | dbc03ACNAE;dbC008V0038;dbC008V0039");
    // Sets class, digit and table entry together. With CNAE alone the fixture's digit would remain
    // on the new class and not belong to it.
    const Change wholesale =
        both(cnaeTable("4642", "46427"), cad({{"CNAE", "4642"}, {"DVCNAE", "7"}}));
    // Rule 307 looks up class and digit together as five characters. "4781" with "4 " is found as
    // 47814 because blanks are dropped first; the same class with digit 5 is not in the list. That
    // digit also triggers 017, which is why each case filters by its own code.
    runCases({
        {"retail selling more wholesale",
         "020",
         sales(100, 200),
         {" 020: Código CNAE de comércio varejista incompatível com classe de comércio. Favor "
          "retificar ou "
          "justificar." +
          salesControls}},
        {"retail selling as much wholesale", "020", sales(200, 200), {}},
        {"wholesale selling more retail",
         "021",
         both(wholesale, sales(200, 100)),
         {" 021: Código CNAE de comércio atacadista incompatível com classe de comércio. Favor "
          "retificar ou "
          "justificar." +
          salesControls}},
        {"wholesale selling as much retail", "021", both(wholesale, sales(200, 200)), {}},
        {"commission agent selling retail",
         "021",
         both(cnaeTable("4612", "46125"),
              both(cad({{"CNAE", "4612"}, {"DVCNAE", "5"}}), sales(200, 100))),
         {}},
        {"class digit outside the list",
         "307",
         cad({{"DVCNAE", "5"}}),
         {" 307: CNAE informada incompatível com grupo de atividades incluídas na Morvandia de "
          "Comércio - QOV. "
          "Favor retificar ou justificar. | justifiable | dbc03aCNAE;dbc03aDVCNAE"}},
        {"class of the list with blanks", "307", cad({{"CNAE", "4781"}, {"DVCNAE", "4 "}}), {}},
    });
}

// Repeats the head office checks for the collection unit, whose rules have their own numbers and
// wording, and adds the informant's data. The informant is treated more loosely: area code 42 from
// another state is accepted in 233 and only a code that exists nowhere, like 20, is rejected,
// whereas the unit's own area code must fit its state in 027.
TEST(RegistrationRules, CollectionUnitChapter)
{
    const char* const elsewhere = "20040020"; // another postal prefix than the head office
    // A missing check digit reports this after dvWrong, so both lines are expected, in that order.
    const QString dvMissing =
        req(" 022: DV da Unidade de Coleta inválido") + " | plain | dbc03BDVUCALT";
    // Expected for suffix 0000, for a missing digit pair and for a pair that does not fit the
    // suffix.
    const QString dvWrong = QStringLiteral(
        " 022: DV da Unidade de Coleta inválido. | plain | dbc03bUCALT;dbC03BDVUcAlt");
    // Expected twice for a unit elsewhere whose suffix has three characters, because two separate
    // checks produce the same line. For a unit at the head office's postal code it comes once.
    const QString shortSuffix = QStringLiteral(" 022: Sufixo da Unidade de Coleta inválido. Campo "
                                               "menor que 4 caracteres. | plain | dbC03BUcAlt");
    // Shared by the São Paulo and the Goiânia case. The message names the three cities whichever
    // one is concerned, and the blank before its comma is part of the text.
    const QString district =
        req(" 249: Município de São Paulo ou Brasília ou Goiânia, na Unidade de coleta , sem "
            "informação de Distrito") +
        " | plain | dbc03BNDISTRUC";
    // A unit with another postal code than the company must have a suffix of its own. Suffix 0002
    // on root 11222333 has weighted sums 104 and 119 with remainders 5 and 9 by 11, so the digits
    // are 11 - 5 = 6 and 11 - 9 = 2, and 62 is accepted. Moving the unit to this postal code also
    // breaks 026, which has its own case. Seven zeros as telephone give two lines, too short first
    // and then zero. For a missing address change in 304 the text has a blank before the full
    // stop.
    runCases({
        {"check digits without suffix",
         "022",
         cad({{"UCALT", nullptr}}),
         {" 022: Sufixo da Unidade de Coleta inválido Dv informado sem Sufixo. | plain | "
          "dbC03BUcAlt"}},
        {"suffix of 3", "022", cad({{"UCALT", "001"}}), {shortSuffix}},
        {"suffix zero",
         "022",
         cad({{"UCALT", "0000"}}),
         {dvWrong,
          " 022: Sufixo da UC inválido. Campo deve ser diferente de ZERO. | plain | dbC03BUcAlt"}},
        {"unit elsewhere with the head office's suffix",
         "022",
         cad({{"CEPUC", elsewhere}}),
         {" 022: Sufixo da UC inválido para endereço da Unidade de Coleta diferente da Empresa. | "
          "plain | "
          "dbC03BUcAlt;dbC03BDvUcAlt"}},
        {"unit elsewhere with a suffix of 3",
         "022",
         cad({{"CEPUC", elsewhere}, {"UCALT", "002"}}),
         {shortSuffix, shortSuffix}},
        {"unit elsewhere without check digits",
         "022",
         cad({{"CEPUC", elsewhere}, {"UCALT", "0002"}, {"DVUCALT", nullptr}}),
         {dvWrong, dvMissing}},
        {"unit elsewhere with a check digit of 1",
         "022",
         cad({{"CEPUC", elsewhere}, {"UCALT", "0002"}, {"DVUCALT", "6"}}),
         {dvWrong, " 022: DV da Unidade de Coleta inválido. Campo menor que 2 caracteres. | plain "
                   "| dbC03BDvUcAlt"}},
        {"unit elsewhere with its own CNPJ",
         "022",
         cad({{"CEPUC", elsewhere}, {"UCALT", "0002"}, {"DVUCALT", "62"}}),
         {}},

        {"street type absent in DF",
         "023",
         cad({{"DESC_LOG_UC", nullptr}, {"SGLUFUC", "DF"}}),
         {req(" 023: Tipo de Logradouro da Unidade de Coleta em branco") +
          " | plain | DBC03BDESC_LOGDF_UC"}},
        {"street name absent",
         "023",
         cad({{"NOMLOGUC", nullptr}}),
         {req(" 023: Nome do Logradouro da Unidade de Coleta em branco") +
          " | plain | dbC03BNomLogUc"}},
        {"number absent",
         "024",
         cad({{"NUMLOGUC", nullptr}}),
         {req(" 024: Número do Logradouro da Unidade de Coleta em branco. Caso o Endereço não "
              "tenha Numero, "
              "favor informar S/N") +
          " | plain | dbC03BNumLogUc"}},
        {"number zero",
         "024",
         cad({{"NUMLOGUC", "0"}}),
         {" 024: Numero do Logradouro da UC inválido. Campo deve ser diferente de ZERO. | plain | "
          "dbC03BNumLogUc"}},
        {"neighbourhood absent",
         "025",
         cad({{"BAIRROUC", nullptr}}),
         {req(" 025: Nome do Bairro / Distrito da Unidade de Coleta em branco") +
          " | plain | dbC03BBairroUc"}},
        {"postal code of another state",
         "026",
         cad({{"CEPUC", elsewhere}}),
         {" 026: Código do CEP da Unidade de Coleta inválido para a UF da Unidade de Coleta "
          "Informada. | plain | "
          "dbC03BCepUc;dbC03BSGLUFUC"}},
        {"postal code of 9",
         "026",
         cad({{"CEPUC", "010010000"}}),
         {" 026: Código do CEP da Unidade de Coleta inválido. Campo maior que 8 caracteres. | "
          "plain | dbC03BCepUc"}},
        {"area code of another state",
         "027",
         cad({{"DDDUC", "21"}}),
         {" 027: Código do DDD da Unidade de Coleta inválido para a UF da Unidade de Coleta "
          "informada. Favor "
          "retificar ou justificar. | justifiable | dbC03BDDDUc;dbC03BSGLUFUC"}},
        {"telephone zero of 7",
         "028",
         cad({{"TELUC", "0000000"}}),
         {" 028: Número do Telefone da Unidade de Coleta inválido. Campo menor que 8 caracteres. | "
          "plain | "
          "dbC03BTelUc",
          " 028: Telefone da UC inválido. Campo deve ser diferente de ZERO. | plain | "
          "dbC03BTelUc"}},
        {"area code without telephone",
         "029",
         cad({{"TELUC", nullptr}}),
         {" 029: Código do DDD da Unidade de Coleta sem Telefone ou Telefone sem DDD. | plain | "
          "dbC03BDDDUc;dbC03BTelUc"}},
        {"extension zero",
         "030",
         cad({{"RAMALUC", "00"}}),
         {" 030: Número do Ramal da Unidade de Coleta inválido. | plain | dbC03BRamalUc"}},
        {"extension without telephone",
         "030",
         cad({{"RAMALUC", "5"}, {"TELUC", nullptr}}),
         {" 030: Ramal informado sem Telefone. | plain | dbC03BTelUc;dbC03BRamalUc"}},
        {"state absent",
         "032",
         cad({{"SGLUFUC", nullptr}}),
         {req(" 032: Sigla da UF da Unidade de Coleta em branco") + " | plain | dbC03BSglUfUc"}},
        {"municipality absent",
         "033",
         cad({{"NMUNUC", nullptr}}),
         {req(" 033: Nome do Município da Unidade de Coleta em branco") +
          " | plain | dbC03BNMunUc"}},
        {"municipality absent without state",
         "033",
         cad({{"NMUNUC", nullptr}, {"SGLUFUC", nullptr}}),
         {}},
        {"informant absent",
         "231",
         cad({{"NRESPUC", nullptr}}),
         {req(" 231: Nome do responsável pelo preenchimento em branco") +
          " | plain | dbC03BNRespUc"}},
        {"informant's position absent",
         "232",
         cad({{"CARGORESPUC", nullptr}}),
         {req(" 232: Cargo do responsável pelo preenchimento em branco") +
          " | plain | dbC03BCargoRespUc"}},
        {"informant's area code of 1",
         "233",
         cad({{"DDDRESPUC", "1"}}),
         {" 233: Código do DDD do Informante inválido. Campo menor que 2 caracteres. | plain | "
          "dbC03BDDDRespUc"}},
        {"informant's area code nowhere",
         "233",
         cad({{"DDDRESPUC", "20"}}),
         {" 233: Código do DDD do Informante inválido não existe o DDD na tabela da Anatel. | "
          "plain | "
          "dbC03BDDDRespUc"}},
        {"informant's area code in another state", "233", cad({{"DDDRESPUC", "42"}}), {}},
        {"informant's telephone of 10",
         "234",
         cad({{"TELRESPUC", "1234567890"}}),
         {" 234: Número do Telefone do informante inválido. Campo maior que 9 caracteres. | plain "
          "| "
          "dbC03BTelRespUc"}},
        {"informant's telephone zero",
         "234",
         cad({{"TELRESPUC", "00000000"}}),
         {" 234: Número do Telefone do informante inválido. Campo deve ser diferente de ZERO. | "
          "plain | "
          "dbC03BTelRespUc"}},
        {"informant's telephone without area code",
         "235",
         cad({{"DDDRESPUC", nullptr}}),
         {" 235: Código do DDD do informante sem telefone ou telefone do informante sem DDD. | "
          "plain | "
          "dbC03BDDDRespUc;dbC03BTelRespUc"}},
        {"informant's extension zero",
         "236",
         cad({{"RAMALRESPUC", "0"}}),
         {" 236: Ramal do Informante inválido. Campo deve ser diferente de ZERO. | plain | "
          "dbC03BRamalRespUc"}},
        {"informant's extension without telephone",
         "236",
         cad({{"RAMALRESPUC", "3"}, {"TELRESPUC", nullptr}}),
         {" 236: Ramal informado sem Telefone. | plain | dbC03BTelRespUc;dbC03BRamalRespUc"}},
        {"São Paulo without district", "249", cad({{"NDISTRUC", nullptr}}), {district}},
        {"Goiânia without district",
         "249",
         cad({{"CODUFUC", "52"}, {"CODMUNUC", "08707"}, {"NDISTRUC", nullptr}}),
         {district}},
        {"postal code of another municipality",
         "297",
         both(cepTable("01310100", "3304557"), cad({{"CEPUC", "01310100"}})),
         {" 297: CEP do endereço da Unidade de Coleta divergente com o nome do Municipio. Favor "
          "retificar ou "
          "justificar. | justifiable | dbc03bCEPUC;dbC03BNMUNUC"}},
        {"postal code unknown",
         "299",
         cad({{"CEPUC", "01310100"}}),
         {" 299: CEP do Endereço da Unidade de Coleta inexistente na tabela de CEP do KVEX. Favor "
          "retificar ou "
          "justificar. | justifiable | dbc03bCEPUC"}},
        {"address change absent",
         "304",
         cad({{"MUDLOGUC", nullptr}}),
         {req(" 304: Informação sobre Mudança de endereço da UNIDADE DE COLETA em branco ") +
          " | plain | "
          "DBC03BMudLogUC"}},
        {"e-mail with two @",
         "321",
         cad({{"EMAILUC", "maria@@exemplo"}}),
         {" 321: E-mail do responsável pelo preenchimento inválido.. Erros encontrados:  - não "
          "pode conter mais "
          "de um símbolo \"@\". - não possui o símbolo \".\" após o \"@\". | plain | "
          "dbc03bEMAILUC"}},
    });
}

// Covers the contact rules that look at several fields together, so one text stands for different
// causes. For 313 an informant needs an e-mail and some telephone data: a missing area code alone
// is accepted, area code and number both missing are not.
TEST(RegistrationRules, ContactRulesOfTheEconomicGroup)
{
    // The same line for an absent suffix, for letters and for 0000: what counts is whether the
    // suffix is a number other than zero.
    const QString noSuffix = QStringLiteral(
        " 253: Sufixo da Unidade de Coleta sem preenchimento. | plain | dbc03bUCALT");
    // Lists the telephone controls of company and unit whichever one is incomplete. An absent
    // telephone of the unit is enough, and so is an absent area code of the company.
    const QString noTelephone =
        QStringLiteral(" 312: Empresa e Unidade de Coleta sem telefone . | plain | "
                       "dbc03ADDDEMP;dbc03ATELEMP;dbc03ARAMALEMP;dbc03BDDDUC;dbc03BTELUC");
    const QString unreachable =
        QStringLiteral(" 313: Responsável pelo preenchimento sem telefone ou sem E-mail . Favor "
                       "retificar ou justificar. | justifiable | "
                       "dbc03bEMAILUC;dbc03bDDDRESPUC;dbc03bTELRESPUC");
    runCases({
        {"suffix absent", "253", cad({{"UCALT", nullptr}}), {noSuffix}},
        {"suffix not a number", "253", cad({{"UCALT", "ABCD"}}), {noSuffix}},
        {"suffix zero", "253", cad({{"UCALT", "0000"}}), {noSuffix}},
        {"unit without telephone", "312", cad({{"TELUC", nullptr}}), {noTelephone}},
        {"company without area code", "312", cad({{"DDDEMP", nullptr}}), {noTelephone}},
        {"informant without e-mail", "313", cad({{"EMAILUC", nullptr}}), {unreachable}},
        {"informant without telephone",
         "313",
         cad({{"DDDRESPUC", nullptr}, {"TELRESPUC", nullptr}}),
         {unreachable}},
        {"informant without area code", "313", cad({{"DDDRESPUC", nullptr}}), {}},
    });
}

// Covers the cadastral situation, structural changes, links to other companies, goods, taxation
// and the observation. Most of the cases concern 039, where a structural change or another form of
// link requires a linked CNPJ, a linked CNPJ requires one of these, and the three link fields have
// to be filled in order.
TEST(RegistrationRules, ComplementaryChapter)
{
    // Expected whenever a change is declared and the first link is empty, even if the second one
    // is filled in. A link made of zeros gets a different text, about a value that must not be
    // zero.
    const QString noLink =
        req(" 039: Mudança Estrutural ou Outras formas de ligação entre empresas informada sem "
            "CNPJ de Ligação") +
        " | plain | dbC004RaizLig";
    // A change that calls for a link and, unlike "06", needs no observation in 230. It serves as
    // the base of the link cases.
    const Change merger = cad({{"MUDESTR", "01"}});
    // Returns a Change that fills one link in its three columns, root, suffix and check digits.
    // The column names of suffix and digits are derived from that of the root.
    const auto link = [](const char* root, const char* suffix, const char* digits,
                         const char* rootField) {
        // "RAIZLIG" has seven letters, so what follows is the number of the link field: RAIZLIG2
        // leads to SUFLIG2 and DVLIG2. The first field has no number, and the messages count from
        // 01, so the columns ending in 2 belong to "Ligação 03".
        const QString n = QString::fromLatin1(rootField).mid(7); // "", "1", "2"
        return [=](CritiqueFixture& f) {
            f.cad.set(QString::fromLatin1(rootField), QString::fromLatin1(root));
            f.cad.set(QStringLiteral("SUFLIG") + n, QString::fromLatin1(suffix));
            f.cad.set(QStringLiteral("DVLIG") + n, QString::fromLatin1(digits));
        };
    };
    // The three links have one root and valid check digits, so only the rules on order and
    // repetition can fire. For 44555666 with suffix 0001 the weighted sum is 234, remainder 3 by
    // 11, digit 11 - 3 = 8; the second sum is 252, remainder 10, digit 1, hence 81. A link given
    // another suffix needs its digits worked out again, otherwise an additional line about an
    // invalid field appears.
    const Change first = link("44555666", "0001", "81", "RAIZLIG");
    const Change second = link("44555666", "0002", "62", "RAIZLIG1");
    const Change third = link("44555666", "0003", "43", "RAIZLIG2");
    // Text for two links with the same root. Different suffixes do not help: 0001 and 0003 of root
    // 44555666 count as equal. The control is the later field of the pair, so 01 with 03 and 02
    // with 03 both mark RAIZLIG2.
    const auto same = [](const char* a, const char* b, const char* control) {
        return QStringLiteral(" 039: Dados Cadastrais Complementares - Campo \"CNPJ  Ligação %1\" "
                              "igual ao \"CNPJ  "
                              "Ligação %2\". | plain | %3")
            .arg(QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(control));
    };
    // Also expected when OUTFORMASLIG is absent, not only when it holds a value that needs
    // explaining.
    const QString observation = QStringLiteral(
        " 230: Mudança na Estrutura da Empresa ou Preenchimento de Outras Formas de ligação sem "
        "preenchimento da Observação. | plain | dbC004MudEstr");
    // The lines of 039 follow a fixed order. Three links of one root give the pairs 01-02, 01-03
    // and 02-03, and a third link without the second gives the repetition first and then the
    // demand for the first two. Digits "8" leave a CNPJ of 8 + 4 + 1 = 13 characters, which is
    // reported as incomplete and then as invalid. Rule 040 compares the root alone and needs no
    // declared change. Rule 041 fires only when all three goods are empty, whether null, "" or
    // blank, so the third one alone is enough to pass.
    runCases({
        {"situation absent",
         "034",
         cad({{"SITCAD", nullptr}}),
         {req(" 034: Situação Cadastral em 31-12-23 inválida") + " | plain | dbC004SitCad"}},
        {"structural change absent",
         "038",
         cad({{"MUDESTR", nullptr}}),
         {req(" 038: Mudança na Estrutura da Empresa ou Preenchimento de Outras Formas de ligação "
              "inválidos") +
          " | plain | dbC004MudEstr"}},
        {"other link absent",
         "038",
         cad({{"OUTFORMASLIG", nullptr}}),
         {req(" 038: Mudança na Estrutura da Empresa ou Preenchimento de Outras Formas de ligação "
              "inválidos") +
          " | plain | dbC004OutFormasLig"}},

        {"link without change",
         "039",
         first,
         {" 039: CNPJ de Ligação informado sem Mudança Estrutural nem Outras formas de ligação "
          "entre empresas. | "
          "plain | dbC004RaizLig"}},
        {"change without link", "039", merger, {noLink}},
        {"other link with zero link",
         "039",
         both(cad({{"OUTFORMASLIG", "01"}}), link("00000000", "0000", "00", "RAIZLIG")),
         {" 039: Mudança Estrutural ou Outras formas de ligação entre empresas informada sem CNPJ "
          "de Ligação. "
          "Campo deve ser diferente de ZERO. | plain | dbC004RaizLig"}},
        {"change with link", "039", both(merger, first), {}},
        {"change with incomplete link",
         "039",
         both(merger, link("44555666", "0001", "8", "RAIZLIG")),
         {" 039: CNPJ de Ligação da empresa sem preenchimento com mudança de estrutura da empresa "
          "ou com "
          "preenchimento de outras formas de ligação. CNPJ de Ligação 1 incompleto.. Campo menor "
          "que 14 "
          "caracteres. | plain | dbC004RaizLig",
          " 039: Dados Cadastrais Complementares - Campo \"CNPJ de Ligação 01\" inválido. | plain "
          "| dbC004DVLig"}},
        {"change linked to the company itself",
         "039",
         both(merger, link("11222333", "0001", "81", "RAIZLIG")),
         {" 039: Dados Cadastrais Complementares - Campo \"CNPJ  Ligação 01\" igual ao CNPJ da "
          "empresa. | plain | "
          "dbc004RAIZLIG"}},
        {"second link without the first",
         "039",
         both(merger, second),
         {noLink, " 039: É necessário preencher o primeiro campo de CNPJ de ligação para preencher "
                  "o segundo. | plain | "
                  "dbc004RAIZLIG"}},
        {"third link without the second",
         "039",
         both(merger, both(first, third)),
         {same("01", "03", "dbc004RAIZLIG2"),
          " 039: É necessário preencher os dois primeiros campos de CNPJ de ligação para preencher "
          "o terceiro. | "
          "plain | dbc004RAIZLIG1"}},
        {"three links of one root",
         "039",
         both(merger, both(first, both(second, third))),
         {same("01", "02", "dbc004RAIZLIG1"), same("01", "03", "dbc004RAIZLIG2"),
          same("02", "03", "dbc004RAIZLIG2")}},
        {"third link invalid",
         "039",
         both(merger, both(first, link("77888999", "0001", "00", "RAIZLIG2"))),
         {" 039: Dados Cadastrais Complementares - Campo \"CNPJ de Ligação 03\" inválido. | plain "
          "| dbC004DVLig2",
          " 039: É necessário preencher os dois primeiros campos de CNPJ de ligação para preencher "
          "o terceiro. | "
          "plain | dbc004RAIZLIG1"}},

        {"link equal to the company",
         "040",
         cad({{"RAIZLIG", "11222333"}}),
         {" 040: CNPJ de Ligação da Empresa igual ao CNPJ da Empresa. | plain | dbC004RaizLig"}},
        {"goods blank",
         "041",
         cad({{"MERCADO1", " "}, {"MERCADO2", nullptr}, {"MERCADO3", ""}}),
         {" 041: Principais Mercadorias Comercializadas ou a base de comissão por ordem de "
          "participação na receita "
          "sem preenchimento. | plain | dbc004MERCADO1"}},
        {"third goods only", "041", cad({{"MERCADO1", nullptr}, {"MERCADO2", nullptr}}), {}},
        {"tax regime absent",
         "042",
         cad({{"SIMPLES", nullptr}}),
         {" 042: Forma de tributação utilizada pela empresa sem preenchimento. | plain | "
          "dbC004Simples"}},

        {"CNPJ change unexplained", "230", cad({{"MUDESTR", "06"}}), {observation}},
        {"CNPJ change explained",
         "230",
         both(cad({{"MUDESTR", "06"}}),
              [](CritiqueFixture& f) {
                  // The observation is a column of the regional row and not of the registration
                  // row, so cad() cannot set it and the case needs its own closure.
                  f.reg.set(QStringLiteral("OBSGERAL"), QStringLiteral("Alteração do CNPJ"));
              }),
         {}},
        {"other link unexplained", "230", cad({{"OUTFORMASLIG", "02"}}), {observation}},
        {"other link absent", "230", cad({{"OUTFORMASLIG", nullptr}}), {observation}},
        {"merger needs no explanation", "230", cad({{"MUDESTR", "01"}}), {}},
    });
}

// Follows a justification through its two states. While the fault exists it hides the line and
// stays stored; when the data is correct, the run deletes it. The rules listed have a justifiable
// or confirmable check, the latter being 004.
TEST(RegistrationRules, StoredJustificationSilencesUntilNoLongerNeeded)
{
    struct Justifiable {
        const char* code;
        Change change;
    };
    // Every change triggers at least one line of its code in a complete run. Some trigger other
    // codes too, such as digit 5 for 307, which also breaks 017; these are neither justified nor
    // looked at.
    const QList<Justifiable> cases{
        {"004", cad({{"NFANTEMP", "AB"}})},
        {"009", cad({{"DDDEMP", "21"}})},
        {"017", both(cnaeTable("5611", "56112"), cad({{"CNAE", "5611"}, {"DVCNAE", "2"}}))},
        {"020", sales(100, 200)},
        {"021", both(both(cnaeTable("4642", "46427"), cad({{"CNAE", "4642"}, {"DVCNAE", "7"}})),
                     sales(200, 100))},
        {"027", cad({{"DDDUC", "21"}})},
        {"296", cepTable("01001000", "3304557")},
        {"297", both(cepTable("01310100", "3304557"), cad({{"CEPUC", "01310100"}}))},
        {"298", cad({{"CEPEMP", "01002000"}})},
        {"299", cad({{"CEPUC", "01310100"}})},
        {"307", cad({{"DVCNAE", "5"}})},
        {"313", cad({{"EMAILUC", nullptr}})},
    };
    for (const Justifiable& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        CritiqueFixture failing;
        c.change(failing);
        // Shows first that the change triggers the rule. Without this the silence expected below
        // would prove nothing, since a rule that never fires is silent as well. A failure ends the
        // test with the remaining cases untried.
        ASSERT_FALSE(linesOf(failing, code).isEmpty());
        // Set after the first run and on the same fixture, so the justification is the only thing
        // that differs between the two runs.
        failing.environment.justified = {code};
        EXPECT_EQ(linesOf(failing, code), QStringList());
        // The fault is still there, so the justification is still needed and must not be cleaned
        // up.
        EXPECT_EQ(failing.environment.deleted, QStringList());

        // An unchanged fixture stands for the corrected questionnaire: the rule finds nothing, and
        // exactly this one code must be deleted.
        CritiqueFixture corrected;
        corrected.environment.justified = {code};
        corrected.run();
        EXPECT_EQ(corrected.environment.deleted, QStringList{code});
    }
}

// Shows that one code can mix plain and justifiable checks. In 008 the postal code has plain
// checks only, so its justification is neither used nor deleted. In 017 the unknown class and the
// wrong digit are plain and stay visible, while the check for a class outside trade decides what
// happens to the justification.
TEST(RegistrationRules, PlainErrorIgnoresStoredJustification)
{
    CritiqueFixture f;
    cad({{"CEPEMP", "20040020"}, {"CNAE", "9999"}})(f);
    f.environment.justified = {QStringLiteral("008"), QStringLiteral("017")};
    EXPECT_EQ(
        linesOf(f, QStringLiteral("008")),
        QStringList{
            " 008: Código do CEP da Empresa inválido para a UF da Empresa Informada. | plain | "
            "dbC03ACepEmp;dbc03ASIGLUFEMP"});
    // The plain checks of 017 stand; its justifiable check no longer holds, so
    // the stored justification goes.
    EXPECT_EQ(linesOf(f, QStringLiteral("017")),
              (QStringList{" 017: Código CNAE em branco. | plain | dbC03ACnae",
                           " 017: Código CNAE inválido - DV não confere. | plain | dbC03ADVCnae"}));
    // Two runs have taken place by now, one for each linesOf call, so the test asks only whether
    // the code is in the list and not for its exact contents.
    EXPECT_TRUE(f.environment.deleted.contains(QStringLiteral("017")));
    EXPECT_FALSE(f.environment.deleted.contains(QStringLiteral("008")));
}

// Breaks six rules at once, then runs the groups separately and checks where each of them is
// reported. A rule that ran in two groups would appear twice in a complete critique, and the
// middle block, which expects none of the six, guards against that for the chapters.
TEST(RegistrationRules, CrossAndEconomicRulesRunInTheirGroups)
{
    CritiqueFixture f;
    sales(100, 200)(f);
    cad({{"SITE", nullptr},
         {"DVCNAE", "5"},
         {"UCALT", nullptr},
         {"TELUC", nullptr},
         {"EMAILUC", nullptr}})(f);
    // Returns a set, so order and repetition are lost. Only the presence of a code in a group is
    // tested here; the number and order of lines belong to the chapter tests.
    const auto codesOf = [](const TCriticaCQOVINF& critique) {
        QSet<QString> codes;
        for (const ErrorLine& line : critique.lines())
            codes << line.code();
        return codes;
    };
    // The six rules that are not reported by the chapter of their field. The same edits also
    // trigger chapter rules, for example 029 for the missing telephone, so the results are
    // intersected with this set before comparing.
    const QSet<QString> moved{"020", "253", "295", "307", "312", "313"};
    {
        TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
        critique.CriticaCruzada(f.cad, f.emp, f.reg);
        EXPECT_EQ(codesOf(critique) & moved, QSet<QString>{"020"});
    }
    {
        TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
        // The three registration chapters run on one critique, and none of the six codes may be
        // among its lines.
        critique.CriticaEmpresa(f.cad);
        critique.CriticaUnidadeColeta(f.cad);
        critique.CriticaComplementares(f.cad, f.emp, f.reg);
        EXPECT_EQ(codesOf(critique) & moved, QSet<QString>{});
    }
    {
        TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
        critique.CriticaEconomica(f.cad, f.emp);
        EXPECT_EQ(codesOf(critique) & moved, (QSet<QString>{"253", "295", "307", "312", "313"}));
    }
}

// Titles and help can be read from a critique that has not run and has no rows, as after
// construction here. The exact texts below include their line ends and double blanks, so a
// correction of the wording has to be made in both places.
TEST(RegistrationRules, CatalogueHoldsEveryRegistrationCode)
{
    MemoryCritiqueEnvironment environment;
    const TCriticaCQOVINF critique(environment, QStringLiteral("2023"));
    for (const int code : registrationCodes) {
        EXPECT_FALSE(critique.TituloErro(code).isEmpty()) << code;
        EXPECT_FALSE(critique.AjudaErro(code).isEmpty()) << code;
    }
    EXPECT_EQ(critique.TituloErro(34), QStringLiteral("Situação Cadastral em 31-12-23 inválida"));
    // The reference year passed to the constructor enters the title with its last two digits:
    // "2023" gives 31-12-23 and "2024" gives 31-12-24.
    const TCriticaCQOVINF nextYear(environment, QStringLiteral("2024"));
    EXPECT_EQ(nextYear.TituloErro(34), QStringLiteral("Situação Cadastral em 31-12-24 inválida"));

    // The help of 307 spells out the accepted classes. It is tested in parts: the introduction
    // with the first two classes, then each class of the list, and at the end the last class with
    // the closing instruction.
    const QString help307 = critique.AjudaErro(307);
    EXPECT_TRUE(
        help307.startsWith(QStringLiteral("CNAE informada incompatível com grupo de atividades "
                                          "incluídas na Morvandia de Comércio - QOV. "
                                          "A CNAE deve ser uma dessas:\r\n45111, 45129, ")));
    // Fixes the length of the list, because the loop below only shows that help and list agree and
    // would not notice a class dropped from both.
    EXPECT_EQ(tradeClasses().size(), 92);
    for (const QString& tradeClass : tradeClasses())
        EXPECT_TRUE(help307.contains(tradeClass)) << tradeClass.toStdString();
    // The last class is followed directly by the line end, without a comma. The closing sentence
    // is in the plural here and in the singular for 313, so the two help texts have no common
    // ending.
    EXPECT_TRUE(help307.endsWith(QStringLiteral(
        "47890\r\nCaso as informações estejam corretas, clicar no botão \"JUSTIFIQUE\", e o "
        "sistema abrirá um campo específico para que seja feita a justificativa.")));
    EXPECT_EQ(critique.AjudaErro(313),
              QStringLiteral(
                  "Responsável pelo preenchimento sem telefone ou sem E-mail \r\nCaso a informação "
                  "esteja correta, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo "
                  "específico para que seja feita a justificativa."));
    // The help of a plain rule ends by asking for a correction and does not mention the
    // justification button, since 249 accepts no justification.
    EXPECT_EQ(
        critique.AjudaErro(249),
        QStringLiteral(
            "O Nome do Município da Unidade de Coleta da empresa (capítulo 03 item 28) é São Paulo "
            "ou Brasília ou Goiânia. Neste caso, informe  o nome do Distrito. \r\nRetifique as "
            "informações registradas."));
}
