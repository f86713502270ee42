/*
 * Checks the rules that turn one value of an imported line into the value to store and a line for
 * the log. The suite opens one temporary store, adds layout rows for codes that need them and
 * loads a reference from it, which the tests share. The main test feeds a table of cases through a
 * single checker, first giving it the earlier positions of the same line that a case depends on.
 * Smaller tests cover title case, trimming, upper case and the agreement between the built-in
 * position list and the layout table.
 */
#include "formats/layout/LayoutValueCheck.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/layoutimport/LayoutPositions.h"
#include "core/layoutimport/StoreLayoutReference.h"
#include "core/session/TDmquestionario.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

// Every validation code whose valid values are a fixed list: the list, and
// values just outside it. Each gets a layout row of its own, from position 420.
struct FixedList {
    // The code as it stands in IND_VALIDACAO. Values are compared as exact text, so "1" isn't
    // "01".
    const char* code;
    QStringList valid;
    QStringList invalid;
};
// Whether an empty value passes depends on the list: DATMES accepts it and FAIXA_0-1 refuses it.
// The order matters too, as the index of an entry decides its position.
const QList<FixedList> fixedLists{
    {"SITCAD", {"01", "03", "04"}, {"02", "1", "05"}},
    {"SITCADPIA", {"01", "02", "03", "04"}, {"00", "05"}},
    {"MUDESTR", {"00", "01", "02", "03", "06"}, {"04", "05", "07"}},
    {"ESTRUTPIAS", {"00", "01", "02", "03", "04", "05", "06"}, {"07", "6"}},
    {"OUTFORMLIG", {"00", "01", "02", "03"}, {"04", "3"}},
    {"DATMES",
     {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"},
     {"00", "13", "1"}},
    {"FAIXA_1-3", {"1", "2", "3"}, {"0", "4", "01"}},
    {"FAIXA_1-2", {"1", "2"}, {"0", "3"}},
    {"FAIXA_0-1", {"0", "1"}, {"2", ""}},
    {"VALESTOQ", {"0", "1", "2", "3", "4"}, {"5"}},
    {"CLASCOM", {"1", "2", "3"}, {"0", "4"}},
    {"SITCADUL", {"1", "2", "3", "4"}, {"0", "5"}},
    {"OUTRASSIT", {"0", "1", "2", "3"}, {"4"}},
    {"DSCTIPOUL", {"1", "2", "3", "4", "5"}, {"0", "6"}},
    {"CONSORCIO", {"01", "02"}, {"00", "03", "1"}},
    {"SITCADPRD", {"01", "02", "03", "04", "05", "06", "07"}, {"00", "08"}},
    {"SIMPLES", {"1", "2", "3", "4"}, {"0", "5"}},
};
// Entry i gets position 420 + i, so the 17 lists fill 420 to 436. That stays clear of the rows at
// 401 to 415 and of 450, which the cases use as a position without a row.
constexpr int firstListPosition = 420;

// The shipped layout, plus rows past the file's 307 positions for the codes
// and types the shipped layout does not use.
class LayoutValueCheckTest : public ::testing::Test
{
public:
    // Runs once for the suite, as opening a store for every test would be slow. The tests share
    // these objects, so they must not change them.
    static void SetUpTestSuite()
    {
        store = std::make_unique<TempStore>();
        dm = std::make_unique<TDmquestionario>(interaction);
        ASSERT_TRUE(dm->openStore(store->folder(), TempStore::password()).connected);
        // One prepared statement serves all the rows. It is reset before new values are bound,
        // because SQLite refuses to bind to a statement that is still in progress.
        SqlStatement add = dm->companyRecords().connection().prepare(QStringLiteral(
            "INSERT INTO T_DEF_INF (POSICAO, CAMPO, TIPO, TAMANHO, IND_SONUMEROS, IND_VALIDACAO) "
            "VALUES (:p, :campo, :tipo, 10, 0, :codigo)"));
        // Rows chosen for one behaviour apiece. 401 and 415 carry IGNORAR under different types
        // and both discard the value, 402 has no code and takes any text the character set can
        // hold, and 405 has a code the checker doesn't know, so its value is refused.
        QList<std::tuple<int, const char*, const char*>> extra{
            {401, "S", "IGNORAR"},    {402, "X", ""},          {403, "S", "ULUNICA"},
            {404, "S", "SUFIXOPRD"},  {405, "S", "XYZ"},       {406, "S", "SITCADPIA"},
            {407, "S", "ESTRUTPIAS"}, {408, "S", "FAIXA_0-1"}, {409, "S", "CLASCOM"},
            {410, "S", "SITCADUL"},   {411, "S", "OUTRASSIT"}, {412, "S", "DSCTIPOUL"},
            {413, "S", "CONSORCIO"},  {414, "S", "SITCADPRD"}, {415, "F", "IGNORAR"}};
        for (int i = 0; i < fixedLists.size(); ++i)
            extra.append(std::make_tuple(firstListPosition + i, "S", fixedLists.at(i).code));
        for (const auto& [position, type, code] : extra) {
            add.reset();
            add.bind(QStringLiteral("p"), position);
            // The field is named after its position, X401 for 401, so the expected messages can be
            // built from the number.
            add.bind(QStringLiteral("campo"), QStringLiteral("X%1").arg(position));
            add.bind(QStringLiteral("tipo"), QString::fromLatin1(type));
            add.bind(QStringLiteral("codigo"), QString::fromLatin1(code));
            ASSERT_TRUE(add.run());
        }
        // Loaded after the inserts, so that the added rows are part of what the reference reads.
        reference =
            std::make_unique<StoreLayoutReference>(LayoutReferenceTables(dm->companyRecords()));
        ASSERT_TRUE(reference->load(450));
    }
    static void TearDownTestSuite()
    {
        // Released in the reverse order of creation: the reference was built on the session's
        // records, and the session works on the store's folder.
        reference.reset();
        dm.reset();
        store.reset();
    }

protected:
    static inline std::unique_ptr<TempStore> store;
    static inline ScriptedInteraction interaction;
    static inline std::unique_ptr<TDmquestionario> dm;
    static inline std::unique_ptr<StoreLayoutReference> reference;
};

struct Case {
    QList<std::pair<int, QString>> before; // positions of the same line read first
    int position;
    QString value;
    // The value handed back for storing. "null" is that word as text and differs from an empty
    // string, which is an outcome of its own.
    QString expected;
    // Empty: accepted, with the position's log line; else the start of the message.
    QString message;
};

const QString outOfRange =
    QStringLiteral(" está fora da faixa válida ou não consta na base de dados. Valor Informado: ");

// Builds the full refusal message. The value is joined on rather than passed to arg, so a percent
// sign in it can't be taken for a placeholder. The message says "nulo" by default, even in cases
// where the value handed back is empty, such as an unknown state; a corrected check digit is named
// instead, as in "será gravado 81".
QString rejected(int position, const QString& field, const QString& value,
                 const QString& stored = QStringLiteral("nulo"))
{
    return QStringLiteral("   Dados na posição %1 para inclusão no campo (%2)")
               .arg(position)
               .arg(field) +
           outOfRange + value + QStringLiteral(" será gravado ") + stored +
           QStringLiteral(" para este campo");
}

// The common start of the refusal messages, for cases where the decision matters and not the
// wording. It still tells the outcomes apart, since the log line of an accepted value starts with
// "   Posição: ".
const QString refused = QStringLiteral("   Dados na posição ");
// With this state, area code 11 passes and 21 is refused, and postal code 01001000 passes while
// 20000000 is refused. The municipality decides the districts: "Água Rasa" is found here, whereas
// under Campinas an arbitrary name is accepted.
const QList<std::pair<int, QString>> saoPaulo{{7, "SP"}, {8, "São Paulo"}};
// The CNPJ check digits of 11222333 with suffix 0001 are 81. The weighted sum of the twelve digits
// is 102, which leaves 3 modulo 11, and 11 - 3 = 8. With the 8 included the second sum is 120,
// which leaves 10 and gives 1. Suffix 0002 gives 104 and 119 in the same way, hence the 62
// expected at position 24.
const QList<std::pair<int, QString>> company{{1, "11222333"}, {2, "0001"}};

TEST_F(LayoutValueCheckTest, EveryTypeAndValidationFamily)
{
    // Five characters more than the 55 that RAZAO holds, so the value is cut and the message
    // quotes both forms.
    const QString longName = QString(60, u'A');
    // The fields of a case are the earlier positions, the position under test, the value, the
    // expected result and the start of the message. The outcome depends on the rule as well as the
    // value: a bad number becomes "0", a bad digits-only text becomes empty, an unknown code
    // becomes "null", and some fields get the right value instead. With company 90345678, for
    // example, a 7 at position 403 comes back as 1, and with 90123456 a 1 comes back as 0.
    QList<Case> cases{
        // Numbers: digits only; empty is missing; anything else is zero.
        {{}, 66, "", "null", ""},
        {{}, 66, "1500", "1500", ""},
        {{}, 66, "null", "null", ""},
        {{},
         66,
         "1.234",
         "0",
         "   Dados na posição 66 para inclusão no campo (V0001) deve ser numérico mas possui "
         "caracter(es) "
         "alfanumérico(s). Será gravado zero para este campo. Valor Informado: 1.234"},
        {{}, 66, "-5", "0", "   Dados na posição 66"},
        // Trimming takes characters up to 32 only: non-breaking spaces are a value.
        {{}, 66, " \x01 ", "null", ""},
        {{},
         66,
         "\u00A0\u00A0",
         "0",
         "   Dados na posição 66 para inclusão no campo (V0001) deve ser numérico"},
        {{},
         17,
         "\u00A0",
         "",
         "   Dados na posição 17 para inclusão no campo (TELEMP) não deve possuir"},
        // Characters Windows-1252 cannot hold are refused, with or without a row.
        {{}, 4, "Café – “Ação” € œ", "Café – “Ação” € œ", ""},
        {{}, 4, "Mercado Ωmega", "null", rejected(4, "RAZAO", "Mercado Ωmega")},
        {{}, 402, "casa \U0001F3E0", "null", rejected(402, "X402", "casa \U0001F3E0")},
        {{}, 450, "\u4E2D", "null", rejected(450, "", "\u4E2D")},
        {{},
         66,
         "\U0001D7D9",
         "0",
         "   Dados na posição 66 para inclusão no campo (V0001) deve ser numérico"},
        // Texts: size, digits only.
        {{},
         4,
         longName,
         longName.left(55),
         "   Dados na posição 4 excedeu o tamanho do campo (RAZAO) que é de 55 caracteres. O valor "
         "para este campo "
         "será truncado. Valor informado: " +
             longName + "\r - Valor truncado: " + longName.left(55)},
        {{},
         17,
         "12a",
         "",
         "   Dados na posição 17 para inclusão no campo (TELEMP) não deve possuir caracteres "
         "alfanuméricos. O valor "
         "será gravado vazio para este campo. Valor Informado: 12a"},
        {{}, 17, "   ", "   ", ""},
        // Removed fields, unchecked types and positions without a row.
        {{},
         401,
         "abc",
         "",
         "   Dados na posição 401 para inclusão no campo (X401) serão ignorados porque o campo foi "
         "removido do "
         "questionario"},
        {{},
         415,
         "12",
         "",
         "   Dados na posição 415 para inclusão no campo (X415) serão ignorados"},
        {{}, 402, "qualquer coisa", "qualquer coisa", ""},
        {{}, 450, "sem linha", "sem linha", ""},
        // State, municipality, district.
        {{}, 7, "sp", "SP", ""},
        {{}, 7, "XX", "", rejected(7, "SGLUFEMP", "XX")},
        {{{7, "SP"}}, 8, "são paulo", "São Paulo", ""},
        {{{7, "RJ"}}, 8, "são paulo", "", rejected(8, "NMUNEMP", "são paulo")},
        {{{7, "RO"}}, 8, "alta floresta d'oeste", "Alta Floresta D'Oeste", ""},
        {saoPaulo, 9, "água rasa", "Água Rasa", ""},
        {saoPaulo, 9, "Centro Velho", "", rejected(9, "NDISTREMP", "Centro Velho")},
        {{{7, "SP"}, {8, "Campinas"}}, 9, "Qualquer", "Qualquer", ""},
        // Postal and area codes of the current state.
        {saoPaulo, 15, "01001000", "01001000", ""},
        {saoPaulo, 15, "20000000", "null", rejected(15, "CEPEMP", "20000000")},
        {saoPaulo, 16, "11", "11", ""},
        {saoPaulo, 16, "21", "null", refused},
        {{}, 39, "21", "21", ""},
        {{}, 39, "10", "null", rejected(39, "DDDRESPUC", "10")},
        // Street types in title case; the Federal District's list only there.
        {saoPaulo, 10, "rua", "Rua", ""},
        {{{7, "DF"}}, 10, "SUPERQUADRA SUL", "Superquadra Sul", ""},
        {saoPaulo, 10, "superquadra sul", "null", refused},
        // Activity and its check digit.
        {{}, 21, "4711", "4711", ""},
        {{}, 21, "9999", "null", rejected(21, "CNAE", "9999")},
        {{{21, "4711"}}, 22, "3", "3", ""},
        {{{21, "4711"}}, 22, "4", "null", refused},
        // Suffix and check digits.
        {{}, 2, "0001", "0001", ""},
        {{}, 2, "0010", "", rejected(2, "SEDE", "0010")},
        {company, 3, "81", "81", ""},
        {company, 3, "99", "81", rejected(3, "DVCNPJ", "99", "81")},
        {{{1, "11222333"}, {2, "0010"}}, 3, "81", "", rejected(3, "DVCNPJ", "81")},
        {{{1, "11222333"}, {2, "0001"}, {23, "0002"}},
         24,
         "81",
         "62",
         rejected(24, "DVUCALT", "81", "62")},
        // Local units of the company.
        {{{1, "90345678"}}, 403, "1", "1", ""},
        {{{1, "90345678"}}, 403, "7", "1", rejected(403, "X403", "7")},
        {{{1, "90123456"}}, 403, "1", "0", refused},
        {{{1, "90123456"}}, 404, "0002", "0002", ""},
        {{{1, "90123456"}}, 404, "0009", "null", refused},
        // Fixed lists, compared exactly.
        {{}, 43, "01", "01", ""},
        {{}, 43, "1", "null", refused},
        {{}, 45, "", "", ""},
        {{}, 45, "13", "null", refused},
        {{}, 46, "2023", "2023", ""},
        {{}, 46, "2024", "null", refused},
        {{}, 406, "02", "02", ""},
        {{}, 407, "06", "06", ""},
        {{}, 408, "1", "1", ""},
        {{}, 409, "4", "null", refused},
        {{}, 410, "4", "4", ""},
        {{}, 411, "0", "0", ""},
        {{}, 412, "5", "5", ""},
        {{}, 413, "03", "null", refused},
        {{}, 414, "07", "07", ""},
        {{}, 405, "1", "null", rejected(405, "X405", "1")},
    };
    // Turns the lists into cases. DATMES has index 5 and so position 425: "12" must come back
    // unchanged, and "13" must come back as "null" with a message naming field X425.
    for (int i = 0; i < fixedLists.size(); ++i) {
        for (const QString& value : fixedLists.at(i).valid)
            cases.append(Case{{}, firstListPosition + i, value, value, ""});
        for (const QString& value : fixedLists.at(i).invalid)
            cases.append(Case{{},
                              firstListPosition + i,
                              value,
                              "null",
                              rejected(firstListPosition + i,
                                       QStringLiteral("X%1").arg(firstListPosition + i), value)});
    }
    // The second argument is the year that position 46 is held against: 2023 passes and 2024 is
    // refused.
    LayoutValueCheck check(*reference, QStringLiteral("2023"));
    for (const Case& c : cases) {
        // Forgets the positions read for the previous case. Without it, a state or company from
        // one case could decide the next.
        check.startLine();
        // The results of these calls are ignored on purpose, because an earlier position may
        // itself be refused. Suffix 0010 is one such case: it is turned down, and the check digits
        // after it come back empty.
        for (const auto& [position, value] : c.before)
            check.check(position, value);
        const LayoutValueCheck::Result result = check.check(c.position, c.value);
        // Names the position and value, since a failure inside the loop would otherwise not tell
        // which case it was.
        const std::string label =
            QStringLiteral("%1 [%2]").arg(c.position).arg(c.value).toStdString();
        EXPECT_EQ(result.value, c.expected) << label;
        // An empty message in the case doubles as the mark of an accepted value.
        EXPECT_EQ(result.accepted, c.message.isEmpty()) << label;
        if (c.message.isEmpty()) {
            // The log shows the value as it will be stored, so "sp" is logged as "SP". The
            // two-argument arg fills both places at once, so a percent sign in the field can't
            // disturb the value.
            EXPECT_EQ(result.logLine(), QStringLiteral("   Posição: %1 - Variável: %2 - Valor: %3")
                                            .arg(c.position)
                                            .arg(result.field, c.expected))
                << label;
        } else {
            // A prefix is enough, which lets a case give the whole message or stop once the rule
            // is clear.
            EXPECT_TRUE(result.logLine().startsWith(c.message))
                << label << ": " << result.logLine().toStdString();
        }
    }
}

TEST(LayoutValueCheck, TitleCase)
{
    EXPECT_EQ(LayoutValueCheck::titleCase(QStringLiteral("RUA DO SOL")),
              QStringLiteral("Rua Do Sol"));
    // A dot, a hyphen and an opening parenthesis start a new word just as a space does. Letters
    // elsewhere become small, as the first example shows.
    EXPECT_EQ(LayoutValueCheck::titleCase(QStringLiteral("ent.quadra-sul (norte)")),
              QStringLiteral("Ent.Quadra-Sul (Norte)"));
    // The apostrophe also starts a word, and it is replaced by the acute accent character U+00B4.
    EXPECT_EQ(LayoutValueCheck::titleCase(QStringLiteral("d'água")), QStringLiteral("D\u00B4Água"));
}

TEST(LayoutValueCheck, TrimmingAndUpperCaseKeepToTheCharacterSet)
{
    // Characters up to code 32 are cut from both ends. The non-breaking space has code 160, so it
    // stays and also stops the cut.
    EXPECT_EQ(LayoutValueCheck::trimmed(QStringLiteral(" \t\u00A0a b\u00A0\r\n")),
              QStringLiteral("\u00A0a b\u00A0"));
    // Control characters count as blanks here, so nothing is left of this text.
    EXPECT_EQ(LayoutValueCheck::trimmed(QStringLiteral(" \x1f ")), QString());
    // A letter changes just when its capital is a single character that Windows-1252 can hold,
    // which keeps the length of the text.
    const QList<std::pair<QString, QString>> upper{
        {"rua são joão", "RUA SÃO JOÃO"},
        {"straße", "STRAßE"},   // no "SS": the length and the letter stay
        {"µg", "µG"},           // Greek capital mu is not a Windows-1252 character
        {"ÿ œ š ž", "Ÿ Œ Š Ž"}, // their capitals are
    };
    for (const auto& [text, expected] : upper)
        EXPECT_EQ(LayoutValueCheck::upperCase(text), expected) << text.toStdString();
}

TEST_F(LayoutValueCheckTest, PositionsFollowTheLayoutTable)
{
    const QList<LayoutPositions::Position>& positions = LayoutPositions::positions();
    // Asserted before the loop, which would otherwise index past the end of a shorter list.
    ASSERT_EQ(positions.size(), 307);
    // Positions count from 1 and the list from 0, so position 1 is at index 0. Stopping at 307
    // leaves out the rows that the suite added.
    for (int p = 1; p <= 307; ++p)
        EXPECT_EQ(positions.at(p - 1).field, reference->definition(p)->field) << p;
}

} // namespace
