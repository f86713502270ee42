/*
 * Checks the rules on the regional table and on last year's figures: which codes fire, with which
 * exact text, kind and fields, and how stored justifications change that. Each test edits a
 * CritiqueFixture that passes these rules, mostly through Change closures, runs the critique and
 * filters the resulting lines by code, so effects on other rules go unnoticed. The previous-year
 * row is there only once previousYearAsNow() has copied the current table, so an edit before that
 * call alters both years and a later one alters a single year. Two tests drive TCriticaCQOVINF
 * directly, to switch off a family and to run one group at a time.
 */
#include "CritiqueFixture.h"
#include "RuleCases.h"
#include "core/critique/TCriticaCQOVINF.h"
#include "formats/table/QuestionnaireTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Change = std::function<void(CritiqueFixture&)>;

// The closure keeps the pointer to the column name and decodes it only when applied, so the name
// has to outlive the Change. String literals do; the buffer of a temporary string would not.
Change setReg(const char* field, const QVariant& value)
{
    return [=](CritiqueFixture& f) { f.reg.set(QString::fromLatin1(field), value); };
}

Change setEmp(const char* field, const QVariant& value)
{
    return [=](CritiqueFixture& f) { f.emp.set(QString::fromLatin1(field), value); };
}

Change setCad(const char* field, const char* value)
{
    return [=](CritiqueFixture& f) {
        f.cad.set(QString::fromLatin1(field), QString::fromUtf8(value));
    };
}

// Applies the changes from first to last. The order matters when previousYearAsNow() is among
// them, because it copies whatever the table holds at that moment, and when two changes set the
// same column, where the later one wins.
Change all(std::initializer_list<Change> changes)
{
    // The changes are copied into a QList owned by the closure, since the array behind an
    // initializer_list ends with the full expression that created it, long before the Change is
    // applied.
    return [list = QList<Change>(changes)](CritiqueFixture& f) {
        for (const Change& change : list)
            change(f);
    };
}

// Last year's regionalization, equal to this year's.
Change previousYearAsNow()
{
    return [](CritiqueFixture& f) {
        // A row built from the schema of the previous-year table, not a copy of f.reg, so only the
        // columns set below carry over.
        RowValues before(*QuestionnaireTables::schema(QuestionnaireTables::InfRegc_Imp));
        // V0123 to V0234 are the four blocks of regional columns with their totals. The numbers
        // all have three digits, so the prefix "V0" gives the full column name without padding.
        for (int n = 123; n <= 234; ++n) {
            const QString field = QStringLiteral("V0") + QString::number(n);
            before.set(field, f.reg.value(field));
        }
        f.regAnterior = before;
    };
}

// Needs the previous-year row to exist, so it has to come after previousYearAsNow() in the same
// all() list.
Change setPrevious(const char* field, const QVariant& value)
{
    return [=](CritiqueFixture& f) { f.regAnterior->set(QString::fromLatin1(field), value); };
}

// Codes 121 to 229 hold four families of 27 codes, one code per unit: 121 to 147, 148 to 174, 176
// to 202 and 203 to 229, with the single rule 175 between them. The fifth family is 258 to 284.
// The listed codes are single rules.
bool isRegionalCode(int code)
{
    return QList<int>{53, 54, 77, 78, 99, 239, 240, 246, 247}.contains(code) ||
           (code >= 121 && code <= 229) || (code >= 258 && code <= 284);
}

// Has no final full stop, so each expected text adds its own.
const QString C1 = QStringLiteral("Favor retificar ou justificar");

} // namespace

// Guards the other tests: they change one thing and expect one code, which means nothing if the
// untouched fixture already fails. It runs without a previous-year row and then with an identical
// one, because the 258 family compares the two years and must stay silent in both situations.
TEST(RegionalRules, FixturePassesEveryRegionalRule)
{
    CritiqueFixture f;
    for (const QString& code : f.codes())
        EXPECT_FALSE(isRegionalCode(code.toInt())) << qPrintable(code);
    previousYearAsNow()(f);
    for (const QString& code : f.codes())
        EXPECT_FALSE(isRegionalCode(code.toInt())) << qPrintable(code);
}

// The changes are small enough to show which column triggers the rule. Texts and control names are
// compared exactly, including the case of letters: 053 names dbc022V0206 and 175 names
// dbC022V0206, and the two are not interchangeable here.
TEST(RegionalRules, EachRuleFiresWithItsLine)
{
    struct Case {
        const char* name;
        Change change;
        // Also supplies the code to look for, so it has to start with one blank and three digits.
        QString text;
        ErrorKind kind;
        QStringList fields;
    };
    // Columns and codes of a unit share one offset. PE has 12: persons V0135 (123 + 12), salaries
    // V0163 (151 + 12), local units V0191 (179 + 12), revenue V0219 (207 + 12), and codes 133,
    // 160, 188, 215 and 270. SP has 19, hence V0142 and code 277. After each block of 27 columns
    // comes its total: V0150, V0178, V0206 and V0234. In the 258 family a difference in just one
    // of the four columns of a unit is enough.
    const QList<Case> cases{
        {"053 resale revenue without local units",
         setReg("V0206", 0),
         " 053: Empresa sem Unidades Locais de revenda de mercadorias ou de comissão sobre vendas "
         "em dados de regionalização.",
         ErrorKind::Plain,
         {"dbc022V0206"}},
        {"053 commission revenue alone counts",
         all({setEmp("V0021", 0), setEmp("V021A", 5), setReg("V0206", 0)}),
         " 053: Empresa sem Unidades Locais de revenda de mercadorias ou de comissão sobre vendas "
         "em dados de regionalização.",
         ErrorKind::Plain,
         {"dbc022V0206"}},
        {"054 revenue without regionalized revenue",
         setReg("V0234", 0),
         " 054: Empresa com Receita Bruta de revenda de mercadorias ou de comissão sobre vendas e "
         "sem Dados de Regionalização de Receita.",
         ErrorKind::Plain,
         {"dbC022V0234", "dbC007V0035"}},
        {"077 persons differ",
         setEmp("V0020", 11),
         " 077: PO em 31/12/23 diferente do Pessoal Ocupado em Dados de Regionalização.",
         ErrorKind::Plain,
         {"dbC005V0020", "dbC021V0150"}},
        {"078 revenues differ",
         setEmp("V021A", 1),
         " 078: Receita Bruta de Revenda mais Receita Bruta de Comissões sobre venda diferente da "
         "Receita Bruta da Regionalização.",
         ErrorKind::Plain,
         {"dbC006V0021", "dbC006V0021A", "dbC022V0234"}},
        {"099 salaries differ",
         setEmp("V0063", 1),
         " 099: Salários, Participações e Retiradas diferente dos Salários de Regionalização.",
         ErrorKind::Plain,
         {"dbC014V0061", "dbC014V0062", "dbC014V0063", "dbC021V0178"}},
        {"121 family: persons in PE without salaries",
         setReg("V0135", 3),
         " 133: Empresa da UF: PE com PO em 31/12 e sem Salário, Participações e Retiradas. " + C1 +
             ".",
         ErrorKind::Justifiable,
         {"dbC021V0135", "dbC021V0163"}},
        {"148 family: local units in PE without revenue",
         setReg("V0191", 2),
         " 160: Empresa da UF: PE sem Receita ou Receita sem UL.",
         ErrorKind::Plain,
         {"dbC022V0191", "dbC022V0219", "dbC007V0035"}},
        {"148 family: revenue in PE without local units",
         setReg("V0219", 5),
         " 160: Empresa da UF: PE sem Receita ou Receita sem UL.",
         ErrorKind::Plain,
         {"dbC022V0191", "dbC022V0219", "dbC007V0035"}},
        {"148 family: other revenue does not excuse revenue without local units",
         all({setReg("V0219", 5), setEmp("V0035", 9)}),
         " 160: Empresa da UF: PE sem Receita ou Receita sem UL.",
         ErrorKind::Plain,
         {"dbC022V0191", "dbC022V0219", "dbC007V0035"}},
        {"175 more than 300 local units",
         setReg("V0206", 301),
         " 175: Nº excessivo de Unidades Locais de Revenda. Confirme ou Retifique.",
         ErrorKind::Confirmable,
         {"dbC022V0206"}},
        {"176 family: head office in PE without PE data",
         setCad("SGLUFEMP", "PE"),
         " 188: Empresa da UF: PE sem dados de Regionalização na UF: PE. " + C1 + ".",
         ErrorKind::Justifiable,
         {"dbc03ASIGLUFEMP", "dbC021V0135", "dbC021V0163", "dbC022V0191", "dbC022V0219"}},
        {"203 family: PE local units and revenue without persons",
         all({setReg("V0191", 1), setReg("V0219", 10)}),
         " 215: Empresa da UF: PE com Receita/Unidade Local sem PO/Salários em Regionalização. " +
             C1 + ".",
         ErrorKind::Justifiable,
         {"dbC021V0135", "dbC021V0163", "dbC022V0191", "dbC022V0219"}},
        {"239 as many local units as persons",
         setReg("V0206", 10),
         " 239: Número de Pessoal Ocupado informado igual ao número de Unidade Local. " + C1 + ".",
         ErrorKind::Justifiable,
         {"dbC021V0150", "dbC022V0206"}},
        {"240 more local units than persons",
         setReg("V0206", 11),
         " 240: Número de Unidade Local maior que total de PO. " + C1 + ".",
         ErrorKind::Justifiable,
         {"dbC021V0150", "dbC022V0206"}},
        {"246 net revenue above 1.5 times last year's",
         setEmp("V030A", 599999),
         " 246: Receita Líquida de 2023 inconsistente em relação a Receita Líquida de 2022. " + C1 +
             ".",
         ErrorKind::Justifiable,
         {"dbC006V0030"}},
        {"246 net revenue below half of last year's",
         setEmp("V030A", 1800001),
         " 246: Receita Líquida de 2023 inconsistente em relação a Receita Líquida de 2022. " + C1 +
             ".",
         ErrorKind::Justifiable,
         {"dbC006V0030"}},
        {"246 net revenue against a negative previous year",
         setEmp("V030A", -100),
         " 246: Receita Líquida de 2023 inconsistente em relação a Receita Líquida de 2022. " + C1 +
             ".",
         ErrorKind::Justifiable,
         {"dbC006V0030"}},
        {"247 net revenue equal to last year's",
         setEmp("V030A", 900000),
         " 247: Receita Líquida de 2023 igual a Receita Líquida de 2022.",
         ErrorKind::Plain,
         {"dbC006V0030"}},
        {"258 family: PE had persons last year only",
         all({previousYearAsNow(), setPrevious("V0135", 5)}),
         " 270: UF: PE com dados de regionalização no ano anterior sem dados de regionalização no "
         "ano de referência ou vice-versa.. " +
             C1 + ".",
         ErrorKind::Justifiable,
         {"dbc021V0135", "dbc021V0163", "dbc022V0191", "dbc022V0219"}},
        {"258 family: 0 last year and 5 this year differs",
         all({previousYearAsNow(), setPrevious("V0219", 0), setReg("V0219", 5)}),
         " 270: UF: PE com dados de regionalização no ano anterior sem dados de regionalização no "
         "ano de referência ou vice-versa.. " +
             C1 + ".",
         ErrorKind::Justifiable,
         {"dbc021V0135", "dbc021V0163", "dbc022V0191", "dbc022V0219"}},
        {"258 family: SP lost its salaries",
         all({previousYearAsNow(), setReg("V0170", 0)}),
         " 277: UF: SP com dados de regionalização no ano anterior sem dados de regionalização no "
         "ano de referência ou vice-versa.. " +
             C1 + ".",
         ErrorKind::Justifiable,
         {"dbc021V0142", "dbc021V0170", "dbc022V0198", "dbc022V0226"}},
        {"121 family: last unit DF reports 147",
         setReg("V0149", 1),
         " 147: Empresa da UF: DF com PO em 31/12 e sem Salário, Participações e Retiradas. " + C1 +
             ".",
         ErrorKind::Justifiable,
         {"dbC021V0149", "dbC021V0177"}},
        {"121 family: first unit RO reports 121",
         setReg("V0123", 1),
         " 121: Empresa da UF: RO com PO em 31/12 e sem Salário, Participações e Retiradas. " + C1 +
             ".",
         ErrorKind::Justifiable,
         {"dbC021V0123", "dbC021V0151"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CritiqueFixture f;
        c.change(f);
        // Cuts the code out of the expected text: " 053: Empresa..." gives "053".
        const QList<ErrorLine> lines = RuleCases::linesOf(f, c.text.mid(1, 3));
        // An assertion rather than an expectation, because lines[0] below would be read out of
        // range on an empty list. A failure here ends the whole test, so later cases are not
        // tried.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].kind, c.kind);
        EXPECT_EQ(lines[0].fields, c.fields);
    }
}

// The accepted side of each limit. In the 148 family other revenue in V0035 excuses local units
// without revenue, though not revenue without local units, which still fires in the test above.
TEST(RegionalRules, BoundariesThatDoNotFire)
{
    struct Case {
        const char* name;
        Change change;
        int code;
    };
    // This year's net revenue is 900000 in the fixture. A V030A of 600000 makes it exactly 1.5
    // times last year's and 1800000 exactly half, and both limits pass, while 599999 and 1800001
    // fire. The 0.30 and 0.45 pair repeats the upper limit with values that binary floating point
    // cannot hold exactly, so a plain comparison of doubles could tip over. In the 258 family 0
    // and empty count as the same absence of data, in either direction between the years.
    const QList<Case> cases{
        {"053 without resale or commission revenue", all({setEmp("V0021", 0), setReg("V0206", 0)}),
         53},
        {"148 local units without revenue escape with other revenue",
         all({setReg("V0191", 2), setEmp("V0035", 1)}), 160},
        {"175 exactly 300 local units", setReg("V0206", 300), 175},
        {"176 head office unit with data", setCad("SGLUFEMP", "SP"), 195},
        {"176 abbreviation must match exactly", setCad("SGLUFEMP", "pe"), 188},
        {"203 PE with persons", all({setReg("V0191", 1), setReg("V0219", 10), setReg("V0135", 1)}),
         215},
        {"203 PE with local units but no revenue", setReg("V0191", 1), 215},
        {"239 one person and one local unit", all({setReg("V0150", 1), setEmp("V0020", 1)}), 239},
        {"240 as many local units as persons", setReg("V0206", 10), 240},
        {"246 exactly 1.5 times last year's", setEmp("V030A", 600000), 246},
        {"246 exactly half of last year's", setEmp("V030A", 1800000), 246},
        {"246 exactly 1.5 times with cents", all({setEmp("V030A", 0.30), setEmp("V0030", 0.45)}),
         246},
        {"246 equal to last year's", setEmp("V030A", 900000), 246},
        {"247 one real apart", setEmp("V030A", 900001), 247},
        {"258 0 last year and empty this year",
         all({previousYearAsNow(), setPrevious("V0135", 0), setReg("V0135", QVariant())}), 270},
        {"258 empty last year and 0 this year",
         all({previousYearAsNow(), setPrevious("V0135", QVariant()), setReg("V0135", 0)}), 270},
        {"258 no previous-year row", setReg("V0135", 5), 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CritiqueFixture f;
        c.change(f);
        // Codes are compared as text with three digits, so 53 must become "053". Without the
        // padding the list would be empty for the wrong reason and the case would pass.
        EXPECT_TRUE(RuleCases::linesOf(f, QString::asprintf("%.3d", c.code)).isEmpty());
    }
}

TEST(RegionalRules, HeadOfficeUnitAloneCanReportMissingData)
{
    // All units empty: only the head office's unit reports.
    CritiqueFixture f;
    // The loop also clears the totals V0150, V0178, V0206 and V0234, so other rules may fire as
    // well. Only codes 176 to 202 are collected below.
    for (int n = 123; n <= 234; ++n)
        f.reg.set(QStringLiteral("V0") + QString::number(n), 0);
    QStringList family;
    for (const ErrorLine& line : f.run()) {
        if (line.code().toInt() >= 176 && line.code().toInt() <= 202)
            family << line.code();
    }
    // The fixture's head office is in SP, offset 19, and 176 + 19 is 195. A rule that looked at
    // every empty unit would report 27 codes here.
    EXPECT_EQ(family, QStringList{"195"});

    // Without a state for the head office no unit can match it, so even 195 disappears although
    // the table is still empty.
    f.cad.set(QStringLiteral("SGLUFEMP"), QString());
    EXPECT_FALSE(f.codes().contains(QStringLiteral("195")));
}

// PE and AC break the same rule, but a justification is stored under the code of one unit. The one
// for 133 silences PE and leaves AC's 122 in place, which a lookup by the family's base code 121
// would not do.
TEST(RegionalRules, JustificationsArePerUnit)
{
    CritiqueFixture f;
    f.reg.set(QStringLiteral("V0135"), 3); // PE, 133
    f.reg.set(QStringLiteral("V0124"), 3); // AC, 122
    f.environment.justified = {QStringLiteral("133")};
    const QStringList codes = f.codes();
    EXPECT_TRUE(codes.contains(QStringLiteral("122")));
    EXPECT_FALSE(codes.contains(QStringLiteral("133")));
    // A justification still in use has to survive the run: the condition of 133 holds, so nothing
    // is deleted.
    EXPECT_TRUE(f.environment.deleted.isEmpty());

    // Corrected: the justification is no longer needed and goes.
    f.reg.set(QStringLiteral("V0135"), 0);
    f.run();
    EXPECT_EQ(f.environment.deleted, QStringList{"133"});
}

// One case for each kind of rule that accepts a justification, among them the confirmable 175. The
// code has to be the one the change triggers, such as 270 for PE, because the test would also pass
// with a code that never fires.
TEST(RegionalRules, JustificationsOfConfirmableAndJustifiableRulesSilence)
{
    struct Case {
        const char* name;
        Change change;
        QString code;
    };
    const QList<Case> cases{
        {"175", setReg("V0206", 301), "175"},
        {"188", setCad("SGLUFEMP", "PE"), "188"},
        {"215", all({setReg("V0191", 1), setReg("V0219", 10)}), "215"},
        {"239", setReg("V0206", 10), "239"},
        {"240", setReg("V0206", 11), "240"},
        {"246", setEmp("V030A", 100000), "246"},
        {"270", all({previousYearAsNow(), setPrevious("V0135", 5)}), "270"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CritiqueFixture f;
        c.change(f);
        f.environment.justified = {c.code};
        EXPECT_FALSE(f.codes().contains(c.code));
        // Read after codes() has run the critique. The conditions still hold, so the
        // justifications stay stored.
        EXPECT_TRUE(f.environment.deleted.isEmpty());
    }
}

// A justification is deleted only when its rule could be evaluated and found nothing. Without a
// previous-year row the 258 family cannot compare, so 270 is kept. Once an identical row is there,
// the rule runs, finds no difference, and the justification goes.
TEST(RegionalRules, StaleJustificationsAreDeletedButNotWithoutPreviousYear)
{
    CritiqueFixture f;
    // 188: head office in SP, so PE's condition is false.
    f.environment.justified = {QStringLiteral("188"), QStringLiteral("270")};
    f.run();
    EXPECT_EQ(f.environment.deleted, QStringList{"188"});
    EXPECT_TRUE(f.environment.justified.contains(QStringLiteral("270")));

    previousYearAsNow()(f);
    f.run();
    // The list grows over both runs. 188 must appear once, from the first run, followed by 270
    // from the second.
    EXPECT_EQ(f.environment.deleted, (QStringList{"188", "270"}));
}

// Plain rules neither look up justifications nor clean them up: 160 and 247 are reported despite
// the stored entries, and those entries are not deleted.
TEST(RegionalRules, PlainErrorsIgnoreJustifications)
{
    CritiqueFixture f;
    f.reg.set(QStringLiteral("V0191"), 2);
    f.emp.set(QStringLiteral("V030A"), 900000);
    f.environment.justified = {QStringLiteral("160"), QStringLiteral("247")};
    const QStringList codes = f.codes();
    EXPECT_TRUE(codes.contains(QStringLiteral("160")));
    EXPECT_TRUE(codes.contains(QStringLiteral("247")));
    EXPECT_TRUE(f.environment.deleted.isEmpty());
}

// The catalogue knows a family by its first code only, so ExisteErro(133) is false although 133
// can be reported. Removing 121 switches off the rule for every unit of its family, and RemoveErro
// has to be called before the critique runs.
TEST(RegionalRules, FamiliesAreSwitchedByTheirBaseCode)
{
    CritiqueFixture f;
    f.reg.set(QStringLiteral("V0135"), 3);
    TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
    EXPECT_TRUE(critique.ExisteErro(121));
    EXPECT_FALSE(critique.ExisteErro(133));
    critique.RemoveErro(121);
    critique.CriticaCompleta(f.cad, f.emp, f.reg, f.regAnterior);
    for (const ErrorLine& line : critique.lines())
        EXPECT_NE(line.code(), QStringLiteral("133"));
}

// Triggers rules from four groups at once and then runs each group alone, so a rule moved to
// another group shows up both as a missing code in one block and as an extra one in another.
TEST(RegionalRules, RulesRunInTheirGroups)
{
    CritiqueFixture f;
    f.cad.set(QStringLiteral("SGLUFEMP"), QStringLiteral("PE")); // 188, Cruzada
    f.emp.set(QStringLiteral("V0020"), 11);                      // 077, Cruzada
    f.reg.set(QStringLiteral("V0124"), 3);                       // 122, Regionalizacao
    f.emp.set(QStringLiteral("V030A"), 100000);                  // 246, Economica
    // Copied after V0124 is set, so AC is equal in both years and the only difference is the V0219
    // changed next.
    previousYearAsNow()(f);
    f.regAnterior->set(QStringLiteral("V0219"), 7); // 270, AnoAnterior

    // Keeps list order and ignores codes other than the five under test, since the same edits can
    // trigger further rules. The order is checked too: 77 comes before 188.
    const auto codesOf = [](const TCriticaCQOVINF& critique) {
        QList<int> codes;
        for (const ErrorLine& line : critique.lines()) {
            if (QList<int>{77, 122, 188, 246, 270}.contains(line.code().toInt()))
                codes << line.code().toInt();
        }
        return codes;
    };
    {
        TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
        critique.CriticaCruzada(f.cad, f.emp, f.reg);
        EXPECT_EQ(codesOf(critique), (QList<int>{77, 188}));
    }
    {
        TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
        // The order of the rows differs between groups: reg comes before emp here and after it in
        // CriticaCruzada.
        critique.CriticaRegionalizacao(f.cad, f.reg, f.emp);
        EXPECT_EQ(codesOf(critique), QList<int>{122});
    }
    {
        TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
        critique.CriticaEconomica(f.cad, f.emp);
        EXPECT_EQ(codesOf(critique), QList<int>{246});
    }
    {
        TCriticaCQOVINF critique(f.environment, QStringLiteral("2023"));
        critique.CriticaAnoAnterior(f.reg, f.cad, f.regAnterior);
        EXPECT_EQ(codesOf(critique), QList<int>{270});
    }
}
