/*
 * Tests the search for CNAE activity codes, from the similarity measure and the regular
 * expressions built from typed text up to complete searches over small files in a temporary
 * folder. A search object filters and orders the rows of a description list that is shared per
 * folder, and reads synonym groups from a second file. Its behaviour depends on earlier calls: the
 * first search by description widens words to their synonym groups, later ones do not, and
 * repeating a remembered search does nothing. The tests therefore care about the order of calls
 * and start from a new search object wherever that history matters.
 */
#include "core/questionnaire/CnaeSearch.h"
#include "QtPrinters.h"
#include "StoreTextFiles.h"
#include "core/questionnaire/StoreTextFile.h"
#include "core/questionnaire/TextSimilarity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Each line is a code, a space and a description, in code order. The wording matters to the
// expected results: "mercados" occurs only inside longer words, and "roupa" only as "roupas".
const QStringList descriptionLines = {
    u"1412-6 Confecção de peças do vestuário, exceto roupas íntimas"_s,
    u"4642-7 Comércio atacadista de artigos do vestuário e acessórios"_s,
    u"4711-3 Comércio varejista de mercadorias em geral - hipermercados e supermercados"_s,
    u"4711-5 Comércio varejista de mercadorias em geral - lojas de conveniência"_s,
    u"4712-1 Comércio varejista de mercadorias em geral - minimercados, mercearias e armazéns"_s,
    u"4721-1 Comércio varejista de produtos de padaria e laticínio"_s,
    u"4781-4 Comércio varejista de artigos do vestuário e acessórios"_s,
    u"4789-0 Comércio varejista de roupas usadas"_s,
};

const QStringList allCodes = {u"1412-6"_s, u"4642-7"_s, u"4711-3"_s, u"4711-5"_s,
                              u"4712-1"_s, u"4721-1"_s, u"4781-4"_s, u"4789-0"_s};

// Sorted by the text after the code: "Comércio atacadista" precedes "Comércio varejista", and
// "Confecção" comes last, which moves 1412-6 from first place to the end.
const QStringList byDescription = {u"4642-7"_s, u"4781-4"_s, u"4711-3"_s, u"4711-5"_s,
                                   u"4712-1"_s, u"4721-1"_s, u"4789-0"_s, u"1412-6"_s};

// One group per line, its words separated by spaces; a typed word that equals any member stands
// for the whole group.
const QStringList synonymLines = {
    u"supermercado supermercados hipermercado mercado"_s,
    u"roupa roupas vestuário confecção"_s,
};

// A store folder holding the description and synonym files, as the build writes them.
class CnaeFiles
{
public:
    CnaeFiles()
    {
        write(CnaeDescriptionList::fileName, descriptionLines);
        write(CnaeSearch::synonymFileName, synonymLines);
    }

    QString folder() const { return m_dir.path(); }
    // The outcome is not checked; tests call this to make a file absent before, or after, it is
    // read.
    void remove(const QString& name) { QFile::remove(QDir(folder()).filePath(name)); }

    void write(const QString& name, const QStringList& lines)
    {
        // A fatal assertion needs a function returning void, and it leaves only this function: the
        // calling test goes on after a failed write.
        ASSERT_TRUE(writeStoreTextFile(folder(), name, lines));
    }

private:
    // Deletes the folder when the object goes, so a CnaeFiles must live as long as anything still
    // reading from it. Each object also gets its own path, which keeps lists shared by folder from
    // mixing between tests.
    QTemporaryDir m_dir;
};

// Keeps the row order, so comparisons with the result check sorting as well as filtering.
QStringList codes(const CnaeSearch& search)
{
    QStringList result;
    for (int i = 0; i < search.rowCount(); ++i)
        result << search.row(i).idCnae;
    return result;
}

// The list is passed on even when it could not be read and is null; a search must cope with that.
CnaeSearch searchOver(const CnaeFiles& files)
{
    return CnaeSearch(files.folder(), CnaeDescriptionList::shared(files.folder()));
}

} // namespace

// The measure is twice the number of matched characters divided by the sum of both lengths. For
// "abcX" and "abcY", three matches in 4 + 4 characters give 6/8. In the last row 2 + 4 matches
// would give 12/11, hence the limit of 1.
TEST(TextSimilarity, HandWorkedPairs)
{
    const struct {
        const char* found;
        const char* typed;
        double similarity;
    } cases[] = {
        {"Comércio de roupas", "comercio DE ROUPAS", 1.0}, // accents and case aside, identical
        {"abc", "xyz", 0.0},
        {"ab", "ba", 0.0}, // single matching characters count nothing
        {"", "abc", 0.0},
        {"abc", "", 0.0},
        {"abcX", "abcY", 6.0 / 8.0},    // one run of three
        {"abcd", "xxabcd", 8.0 / 10.0}, // found by the backward pass at offset 1
        {"axbc", "abc", 6.0 / 7.0},     // a mismatch after one match keeps the run going
        {"abxc", "abc", 4.0 / 7.0},     // a run of two, then nothing
        {"abXabcd", "abcd", 1.0},       // counted twice, held at 1
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(textSimilarity(QString::fromUtf8(c.found), QString::fromUtf8(c.typed)),
                         c.similarity)
            << c.found << " / " << c.typed;
}

// Checks the patterns without any files. Typed words are lower-cased, stripped of accents and
// cleared of stop words, then wrapped according to the mode, giving one expression per remaining
// word in typed order.
TEST(CnaeSearch, Expressions)
{
    using F = CnaeSearch::Field;
    using M = CnaeSearch::Mode;
    // No value means that synonyms are not applied, as in searches after the first.
    const std::optional<QStringList> noSynonyms;
    EXPECT_EQ(
        CnaeSearch::expressions(u"Roupas e Calçados"_s, F::Description, M::WholeWord, noSynonyms),
        (QStringList{uR"(\broupas\b)"_s, uR"(\bcalcados\b)"_s}));
    EXPECT_EQ(CnaeSearch::expressions(u"merc"_s, F::Description, M::WordStart, noSynonyms),
              QStringList{uR"(\bmerc[\w]*)"_s});
    EXPECT_EQ(CnaeSearch::expressions(u"merc"_s, F::Description, M::WordEnd, noSynonyms),
              QStringList{uR"([\w]*merc\b)"_s});
    EXPECT_EQ(CnaeSearch::expressions(u"merc"_s, F::Description, M::Anywhere, noSynonyms),
              QStringList{u"merc"_s});
    // "Confecção" belongs to a group, so the group replaces it, bounded as whole words even though
    // the mode is Anywhere. "vestidos" has no group and follows the mode.
    EXPECT_EQ(CnaeSearch::expressions(u"Confecção de vestidos"_s, F::Description, M::Anywhere,
                                      synonymLines),
              (QStringList{uR"(\b(roupa|roupas|vestuario|confeccao)\b)"_s, u"vestidos"_s}));
    // A word inside a synonym is no member of its group.
    EXPECT_EQ(CnaeSearch::expressions(u"merca"_s, F::Description, M::Anywhere, synonymLines),
              QStringList{u"merca"_s});
    // A code is split at the hyphen and only its first part is tied to the start; synonyms are
    // ignored even when supplied.
    EXPECT_EQ(CnaeSearch::expressions(u"4711-3"_s, F::Code, M::Anywhere, synonymLines),
              (QStringList{u"^4711"_s, u"3"_s}));
    EXPECT_EQ(CnaeSearch::expressions(u"-"_s, F::Code, M::Anywhere, noSynonyms),
              QStringList{u"^"_s});
}

// Follows one object through its states: first search, plain search, unchanged repeat, and search
// again after a mode change.
TEST(CnaeSearch, FirstSearchTakesSynonymGroupsLaterOnesTheWordsAsTyped)
{
    CnaeFiles files;
    CnaeSearch search = searchOver(files);
    search.setMode(CnaeSearch::Mode::Anywhere);
    ASSERT_TRUE(search.isFirstSearch());

    EXPECT_EQ(search.search(u"Roupa"_s), CnaeSearch::Outcome::Searched);
    // The group adds "vestuário" and "confecção" to the matches. The rows are in code order
    // because setField() has not been called, although it is the descriptions that are searched.
    EXPECT_EQ(codes(search), (QStringList{u"1412-6"_s, u"4642-7"_s, u"4781-4"_s, u"4789-0"_s}));
    EXPECT_FALSE(search.isFirstSearch());
    // The first search is not remembered (the mode change had cleared it).
    EXPECT_FALSE(search.lastUserSearch());

    // The same text again: no synonyms now.
    EXPECT_EQ(search.search(u"Roupa"_s), CnaeSearch::Outcome::Searched);
    // Without the group only descriptions containing "roupa" itself remain, here as part of
    // "roupas".
    EXPECT_EQ(codes(search), (QStringList{u"1412-6"_s, u"4789-0"_s}));
    EXPECT_EQ(search.lastUserSearch(), u"Roupa"_s);

    // The text equals the remembered search and neither field nor mode has changed, so nothing is
    // done.
    EXPECT_EQ(search.search(u"Roupa"_s), CnaeSearch::Outcome::Unchanged);
    // A new mode makes the same text search again.
    search.setMode(CnaeSearch::Mode::WholeWord);
    EXPECT_EQ(search.search(u"Roupa"_s), CnaeSearch::Outcome::Searched);
    // As a whole word "roupa" does not match "roupas", and no description has the singular.
    EXPECT_TRUE(codes(search).isEmpty());
}

// Starts each case with a throwaway search, so that synonyms cannot widen the results. "merc" at a
// word start finds "mercadorias" but not "Comércio", which contains the same letters further in.
TEST(CnaeSearch, LaterSearchesByModeAndField)
{
    using F = CnaeSearch::Field;
    using M = CnaeSearch::Mode;
    const struct {
        F field;
        M mode;
        const char* text;
        QStringList codes;
    } cases[] = {
        {F::Description, M::WordStart, "merc", {u"4711-3"_s, u"4711-5"_s, u"4712-1"_s}},
        {F::Description, M::WholeWord, "mercados", {}},
        {F::Description, M::WordEnd, "mercados", {u"4711-3"_s, u"4712-1"_s}},
        {F::Description, M::Anywhere, "ERCADOS", {u"4711-3"_s, u"4712-1"_s}},
        // Every word must be found; accents, case and stop words aside.
        {F::Description, M::WholeWord, "Varejista de VESTUÁRIO", {u"4781-4"_s}},
        {F::Description, M::WholeWord, "comércio da padaria", {u"4721-1"_s}},
        {F::Code, M::WholeWord, "4711-3", {u"4711-3"_s}},
        {F::Code,
         M::WholeWord,
         "47",
         {u"4711-3"_s, u"4711-5"_s, u"4712-1"_s, u"4721-1"_s, u"4781-4"_s, u"4789-0"_s}},
        // No expressions: every row.
        {F::Code, M::WholeWord, "-", allCodes},
        {F::Description, M::WholeWord, "de", byDescription},
    };
    CnaeFiles files;
    for (const auto& c : cases) {
        // Being on the first search is a state of the object, so every case needs a new one; the
        // files can be shared.
        CnaeSearch search = searchOver(files);
        search.setField(c.field);
        search.setMode(c.mode);
        search.search(u"primeira"_s); // uses up the first search
        search.setMode(c.mode);
        search.search(QString::fromUtf8(c.text));
        EXPECT_EQ(codes(search), c.codes) << c.text;
    }
}

// Choosing the field reorders the rows at once, without a search, and can be undone by choosing
// the other.
TEST(CnaeSearch, DescriptionFieldOrdersByDescription)
{
    CnaeFiles files;
    CnaeSearch search = searchOver(files);
    search.setField(CnaeSearch::Field::Description);
    EXPECT_EQ(codes(search), byDescription);
    search.setField(CnaeSearch::Field::Code);
    EXPECT_EQ(codes(search), allCodes);
}

TEST(CnaeSearch, MissingSynonymFileStopsTheFirstSearch)
{
    CnaeFiles files;
    files.remove(CnaeSearch::synonymFileName);
    CnaeSearch search = searchOver(files);
    EXPECT_EQ(search.search(u"roupa"_s), CnaeSearch::Outcome::SynonymFileMissing);
    // A search that could not run does not use up the first one: synonyms still apply once the
    // file is there, and the rows stay as they were.
    EXPECT_TRUE(search.isFirstSearch());
    EXPECT_EQ(codes(search), allCodes);
    EXPECT_EQ(missingStoreFileMessage(files.folder(), CnaeSearch::synonymFileName),
              u"Arquivo inexistente: \r\n"_s +
                  QDir::toNativeSeparators(QDir(files.folder()).filePath(u"SrcSIN.dat"_s)));

    // Searching codes needs no synonyms.
    CnaeSearch byCode = searchOver(files);
    byCode.setField(CnaeSearch::Field::Code);
    EXPECT_EQ(byCode.search(u"4711-3"_s), CnaeSearch::Outcome::Searched);
    EXPECT_EQ(codes(byCode), QStringList{u"4711-3"_s});
}

TEST(CnaeDescriptionList, ReadOncePerRun)
{
    CnaeFiles files;
    // Four lines give three rows: the empty one is dropped, a code without a description is kept,
    // and the overlong description is cut to descriptionSize.
    files.write(CnaeDescriptionList::fileName, {u"4711-3 Comércio varejista"_s, u""_s, u"4781-4"_s,
                                                u"9999-9 "_s + QString(130, u'x')});
    const auto list = CnaeDescriptionList::shared(files.folder());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_EQ(list->rows()[0].idCnae, u"4711-3"_s);
    EXPECT_EQ(list->rows()[0].descCnae, u"Comércio varejista"_s);
    // Folding removes accents but keeps the capital C, so ignoring case is left to the comparison.
    EXPECT_EQ(list->rows()[0].foldedDesc, u"Comercio varejista"_s);
    EXPECT_EQ(list->rows()[1].descCnae, QString());
    EXPECT_EQ(list->rows()[2].descCnae.size(), CnaeDescriptionList::descriptionSize);

    files.remove(CnaeDescriptionList::fileName);
    // The same pointer comes back although the file is gone: a list already read is not checked
    // against the disk again.
    EXPECT_EQ(CnaeDescriptionList::shared(files.folder()), list);
}

TEST(CnaeDescriptionList, UnreadableFileLeavesNothingToFind)
{
    CnaeFiles files;
    files.remove(CnaeDescriptionList::fileName);
    // Fatal because the rest relies on there being no list. The failure is not remembered either,
    // as the last lines show.
    ASSERT_EQ(CnaeDescriptionList::shared(files.folder()), nullptr);
    CnaeSearch search = searchOver(files);
    EXPECT_FALSE(search.hasList());
    // The synonym file still exists, so the search runs normally and simply has no rows to offer.
    EXPECT_EQ(search.search(u"roupa"_s), CnaeSearch::Outcome::Searched);
    EXPECT_EQ(search.rowCount(), 0);

    // Read as soon as it is there.
    files.write(CnaeDescriptionList::fileName, descriptionLines);
    EXPECT_NE(CnaeDescriptionList::shared(files.folder()), nullptr);
}
