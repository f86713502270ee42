/*
 * Tests two checks on free text. TValidText normalises a description and signals when a wildcard
 * rule covers it completely; JustificationText turns down text that is too short, repeats a
 * character or equals a phrase in a list file. Rules and phrases are given as literals, read from
 * the folder of a temporary store or, for one test, written there first. The description tests go
 * through a helper that turns the signal into a value they can compare.
 */
#include "QtPrinters.h"
#include "TempStore.h"
#include "core/questionnaire/JustificationText.h"
#include "core/questionnaire/TValidText.h"
#include "formats/common/Windows1252.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Holds what the ruleMatched signal carries. The position counts from 1, so the default 0 is not a
// real place in the text.
struct Match {
    QString text;
    int length = 0;
    int position = 0;
};

// Runs a check and records the notification, if any.
std::optional<Match> checked(TValidText& valid, const QString& text)
{
    std::optional<Match> match;
    // The handler runs inside check, as sender and receiver are one object in this thread, so
    // match is filled by the time check returns.
    QObject::connect(&valid, &TValidText::ruleMatched, &valid,
                     [&](const QString& matched, int length, int position) {
                         match = Match{matched, length, position};
                     });
    const bool applies = valid.check(text);
    // The handler refers to a local variable, so it must be disconnected before the return; a
    // later check on the same object would otherwise write to a variable that no longer exists.
    QObject::disconnect(&valid, &TValidText::ruleMatched, &valid, nullptr);
    // Return value and signal must agree, both when a rule applies and when none does.
    EXPECT_EQ(applies, match.has_value()) << text.toStdString();
    return match;
}

} // namespace

// Punctuation turns into blanks, runs of blanks shrink to one, and the words de, p and c
// disappear, even when de stands three times in a row. Ñ is not folded to N but lost, so Ñandu
// becomes andu.
TEST(GenericDescription, Normalisation)
{
    const struct {
        const char* text;
        const char* normalised;
    } cases[] = {
        {"Comércio varejista", "comercio varejista"},
        {"comércio de roupas", "comercio roupas"},
        {"Comércio de peças e/ou acessórios", "comercio pecas e ou acessorios"},
        {"  Venda   de  produtos, etc.  ", "venda produtos etc"},
        {"de de de comércio", "comercio"},
        {"Comércio p/ festas c/ entrega", "comercio festas entrega"},
        {"Ñandu 100% ok", "andu 100 ok"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TValidText::normalise(QString::fromUtf8(c.text)), QString::fromUtf8(c.normalised))
            << c.text;
}

// Every word gets word boundaries of its own, and an asterisk becomes [\w]*, so variedade* also
// covers the plural. Several blanks between words count as one, and a lone apostrophe acts like an
// asterisk.
TEST(GenericDescription, PatternExpressions)
{
    EXPECT_EQ(TValidText::patternExpression(u"comercio  varejista"_s),
              uR"(\bcomercio\b \bvarejista\b)"_s);
    EXPECT_EQ(TValidText::patternExpression(u"comercio variedade*"_s),
              uR"(\bcomercio\b \bvariedade[\w]*\b)"_s);
    EXPECT_EQ(TValidText::patternExpression(u"'"_s), uR"(\b[\w]*\b)"_s);
}

TEST(GenericDescription, RuleAppliesOnlyWhenItCoversTheWholeDescription)
{
    TValidText valid;
    // Comment lines and blank lines are skipped, and what follows the first semicolon outside
    // quotes is a note that takes no part in matching.
    valid.setRules({u"// comentário"_s, u"   "_s, u"comércio varejista;termo genérico"_s,
                    u"comercio de *;nunca, pois o texto perde o de"_s, u"\"revenda\";nota"_s,
                    u"\"venda|troca;x\";y"_s});
    EXPECT_TRUE(valid.invalidRules().isEmpty());

    const std::optional<Match> match = checked(valid, u"Comércio varejista"_s);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->text, u"comercio varejista"_s);
    // The length is that of the normalised text: 8 letters, a blank and 9 letters make 18.
    EXPECT_EQ(match->length, 18);
    EXPECT_EQ(match->position, 1);

    // The rule matches the first 18 characters, but calcados is left over, so it does not apply.
    EXPECT_FALSE(checked(valid, u"comércio varejista de calçados"_s));
    EXPECT_FALSE(checked(valid, u"comércio de roupas"_s));
    // Enclosing quotes are removed, and a quoted field keeps its ";".
    EXPECT_TRUE(checked(valid, u"Revenda"_s));
    // The quoted field gives the alternatives venda and troca;x. Venda fills the first; Troca
    // alone lacks the rest of the second.
    EXPECT_TRUE(checked(valid, u"Venda"_s));
    EXPECT_FALSE(checked(valid, u"Troca"_s));

    valid.setRules({u"comercio *"_s});
    EXPECT_TRUE(checked(valid, u"comércio de roupas"_s));
    EXPECT_FALSE(checked(valid, u"roupas"_s));
}

// The unclosed parenthesis makes the pattern invalid. The line is reported whole, note included,
// and the rules after it keep working.
TEST(GenericDescription, BrokenPatternIsReportedAndNeverApplies)
{
    TValidText valid;
    valid.setRules({u"comercio (varejo;x"_s, u"varejo"_s});
    EXPECT_EQ(valid.invalidRules(), QStringList{u"comercio (varejo;x"_s});
    EXPECT_TRUE(checked(valid, u"Varejo"_s));
    EXPECT_FALSE(checked(valid, u"comercio (varejo"_s));
}

TEST(GenericDescription, ShippedRules)
{
    TempStore store;
    ASSERT_TRUE(store.isValid());
    TValidText valid;
    ASSERT_TRUE(valid.loadRules(store.folder()));
    EXPECT_TRUE(valid.invalidRules().isEmpty());
    const struct {
        const char* description;
        bool vague;
    } cases[] = {
        {"Comércio", true},
        {"COMÉRCIO VAREJISTA", true},
        {"Comércio de variedades", true},
        {"Distribuidora de produtos", true},
        {"Importação e exportação", true},
        {"Representação comercial", true},
        {"Venda por catálogo", true},
        {"Comércio varejista de calçados", false},
        {"Supermercado", false},
        {"Comércio atacadista de frutas, verduras e legumes", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checked(valid, QString::fromUtf8(c.description)).has_value(), c.vague)
            << c.description;

    // The rules are found in the store's folder, not in its root, and loading from the wrong place
    // has to report false.
    EXPECT_FALSE(valid.loadRules(store.root()));
}

TEST(JustificationCheck, LengthAndRepetition)
{
    // With no folder to read lists from, only the length and repetition checks can refuse a text.
    const JustificationText check(u"/nonexistent"_s);
    const struct {
        // Three characters are too few and four are enough, with line ends counted, so ab\r\n
        // passes. Three equal characters in a row are refused, blanks included, but digits are
        // exempt, which lets 1000 through.
        const char* text;
        bool unacceptable;
    } cases[] = {
        {"abc", true},        {"aaab", true},           {"a   b", true}, // three blanks
        {"ab\r\n", false},    {"1000 unidades", false}, {"Loja fechada em março", false},
        {"Reforma!!!", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            check.isUnacceptable(QString::fromUtf8(c.text), JustificationText::commonListFile),
            c.unacceptable)
            << c.text;
}

TEST(JustificationCheck, Normalisation)
{
    // One character comes out for each that goes in: in the last part, Æ becomes A, and ý, the
    // hyphen, ß and the exclamation mark become blanks, which with the blank already there makes
    // five.
    EXPECT_EQ(JustificationText::normalise(u"Ação: é Ñ (ok), Æ ý-ß!"_s),
              u"ACAO: E N (OK), A     "_s);
    EXPECT_EQ(JustificationText::normalise(u"àèìòùç"_s), u"AEIOUC"_s);
}

TEST(JustificationCheck, ShippedListsRefuseStockPhrases)
{
    TempStore store;
    ASSERT_TRUE(store.isValid());
    const JustificationText check(store.folder());
    const struct {
        const char* text;
        const char* list;
        bool unacceptable;
    } cases[] = {
        {"nada a declarar", "srcjcomum.dat", true},
        {"  Confirmado  ", "srcjcomum.dat", true},
        {"NÃO SEI", "srcjcomum.dat", true},
        {"os dados estão corretos", "srcjcomum.dat", false},
        {"Os dados estao corretos", "srcjust.dat", true},
        {"É isso mesmo", "srcjust.dat", true},
        {"os dados estão corretos.", "srcjust.dat",
         false}, // the full stop makes it longer than the line
        {"Queda nas vendas por reforma da loja", "srcjust.dat", false},
        {"nada a declarar", "missing.dat", false},
    };
    // The given text is trimmed and compared regardless of case and accents, but it must equal a
    // whole list line. A list that does not exist refuses nothing.
    for (const auto& c : cases)
        EXPECT_EQ(check.isUnacceptable(QString::fromUtf8(c.text), QString::fromLatin1(c.list)),
                  c.unacceptable)
            << c.text << " in " << c.list;
    // No list is named here, yet one must be consulted: correto is long enough and has no triple
    // character, so only a stock phrase can refuse it.
    EXPECT_TRUE(check.isUnacceptable(u"valor confirmado"_s));
    EXPECT_TRUE(check.isUnacceptable(u"correto"_s));
    EXPECT_FALSE(check.isUnacceptable(u"Venda de estoque antigo"_s));
}

TEST(JustificationCheck, ListLinesAreNotTrimmed)
{
    TempStore store;
    ASSERT_TRUE(store.isValid());
    QFile list(store.file(u"lista.dat"_s));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The first line begins with a blank, which stays part of the phrase, so padrão does not equal
    // it. The second matches in spite of case and accent, and its line end is not part of the
    // phrase.
    list.write(Windows1252::encode(u" padrão\r\nvenda única\r\n"_s));
    // Closing writes out the buffered text, so it has to happen before the check reads the file.
    list.close();
    const JustificationText check(store.folder());
    EXPECT_FALSE(check.isUnacceptable(u"padrão"_s, u"lista.dat"_s));
    EXPECT_TRUE(check.isUnacceptable(u"VENDA UNICA"_s, u"lista.dat"_s));
}
