/*
 * Exercises the store of justifications, table InfJust, through insert, confirm, look up, update
 * and remove, and reads the raw rows back with its own query to see what was really written. The
 * fixture supplies the open store, and a new Justifications object is made for each call, so
 * nothing carries over except the table itself. Two plain tests at the end cover the conversion
 * between the edit box's text and its stored form, and the detailed text of an error code.
 */
#include "core/critique/Justifications.h"
#include "../store/StoreFixture.h"
#include "core/critique/ErrorDetail.h"

#include <gtest/gtest.h>

namespace
{

struct StoredRow {
    QString year, company, code, text, message;
};

// The tests count the rows of the whole table, so they rely on InfJust being empty when they
// start.
class JustificationsStore : public StoreFixture
{
protected:
    // Every InfJust row, by company and code.
    QList<StoredRow> rows()
    {
        // The order by clause fixes the positions that the tests index, whatever order the rows
        // were inserted in.
        SqlStatement query = dm->companyRecords().connection().prepare(
            QStringLiteral("select ANOPESQ, EMPRESA, CODERRO, JUSTERRO, MSGERRO from InfJust order "
                           "by EMPRESA, CODERRO"));
        QList<StoredRow> list;
        // Values are read only while a step has delivered a row; any other result ends the list.
        while (query.step() == SqlStatement::Step::Row)
            list.append({query.value(0).toString(), query.value(1).toString(),
                         query.value(2).toString(), query.value(3).toString(),
                         query.value(4).toString()});
        return list;
    }

    Justifications justifications() { return Justifications(dm->companyRecords()); }
    // The optional is dereferenced unchecked, so the text must be one that CnpjRoot::parse
    // accepts, such as the eight-digit literals used here.
    static CnpjRoot root(const char* text) { return *CnpjRoot::parse(QString::fromLatin1(text)); }

    // An error line as the critique shows it: a blank, the code, a colon and the message. The
    // stored message is expected without that six-character start.
    const QString line =
        QStringLiteral(" 077: Pessoal ocupado sem salários. Favor retificar ou justificar.");
};

} // namespace

TEST_F(JustificationsStore, InsertedJustificationIsFoundForItsCompanyAndCodeOnly)
{
    ASSERT_TRUE(justifications().insertJustification("2023", root("11111111"), "077",
                                                     "Motivo real\r\n", line));

    const QList<StoredRow> stored = rows();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].year, "2023");
    EXPECT_EQ(stored[0].company, "11111111");
    EXPECT_EQ(stored[0].code, "077");
    EXPECT_EQ(stored[0].text, "Motivo real\r\n");
    EXPECT_EQ(stored[0].message, "Pessoal ocupado sem salários. Favor retificar ou justificar.");

    // The stored pair is found; changing just the code or just the company must miss, which shows
    // that both take part in the look-up.
    for (const auto& [company, code, found] : {std::tuple{"11111111", "077", true},
                                               {"11111111", "078", false},
                                               {"22222222", "077", false}}) {
        const Justifications::Lookup lookup = justifications().exists(root(company), code);
        // A look-up that finds nothing is still a success: result tells whether the query worked,
        // found whether there is a row.
        EXPECT_TRUE(lookup.result);
        EXPECT_EQ(lookup.found, found) << company << " " << code;
    }
}

TEST_F(JustificationsStore, SecondRowOfTheSameCompanyAndCodeIsRefused)
{
    ASSERT_TRUE(
        justifications().insertJustification("2023", root("11111111"), "077", "Primeira", line));
    // A confirmation lands in the same table under the same key, so it collides with the
    // justification already there. The refusal must carry a message and leave the first text as it
    // was.
    const StoreResult second =
        justifications().insertConfirmation("2023", root("11111111"), "077", line);
    EXPECT_FALSE(second);
    EXPECT_FALSE(second.message.isEmpty());
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].text, "Primeira");
    // Another company may justify the same code.
    EXPECT_TRUE(
        justifications().insertJustification("2023", root("22222222"), "077", "Outra", line));
}

TEST_F(JustificationsStore, ConfirmationStoresItsFixedText)
{
    // The line names code 077 while the argument is 004, so the expected text shows that the code
    // comes from the argument.
    ASSERT_TRUE(justifications().insertConfirmation("2023", root("11111111"), "004", line));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0].text, "Confirmação automática do erro :004");
}

TEST_F(JustificationsStore, MessageAndTextAreCutToTheirFieldSizes)
{
    // The message alone has 300 characters. All 250 kept ones are 'm', so the start of the line is
    // removed before the cut; cutting first would leave 244 of them.
    const QString longLine = QStringLiteral(" 077: ") + QString(300, u'm');
    ASSERT_TRUE(justifications().insertJustification("2023", root("11111111"), "077",
                                                     QString(210, u'j'), longLine));
    EXPECT_EQ(rows()[0].message, QString(250, u'm'));
    EXPECT_EQ(rows()[0].text, QString(200, u'j'));

    // An update has to cut as well: 205 characters go in and 200 are kept.
    ASSERT_TRUE(justifications().updateText(root("11111111"), "077", QString(205, u'k')));
    EXPECT_EQ(rows()[0].text, QString(200, u'k'));
}

TEST_F(JustificationsStore, UpdateAndDeleteTouchOnlyTheirCompanysCode)
{
    // Two companies with the same two codes give four rows, so a statement that filters by just
    // one half of the key would touch a row too many.
    for (const char* company : {"11111111", "22222222"})
        for (const char* code : {"077", "078"})
            ASSERT_TRUE(
                justifications().insertJustification("2023", root(company), code, "Antes", line));

    ASSERT_TRUE(justifications().updateText(root("11111111"), "078", "Depois"));
    ASSERT_TRUE(justifications().remove(root("22222222"), "077"));

    // By company and code, what remains is 077 and 078 of the first company and 078 of the second.
    const QList<StoredRow> stored = rows();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].code + stored[0].text, "077Antes");
    EXPECT_EQ(stored[1].code + stored[1].text, "078Depois");
    EXPECT_EQ(stored[2].company + stored[2].code + stored[2].text, "22222222078Antes");
}

TEST_F(JustificationsStore, QuotesInTextsAreStoredAsTyped)
{
    // The quote would end an SQL literal early if the text were pasted into the statement. It goes
    // through both insert and update, and two rows with the exact text show that it was handled as
    // a value.
    const QString text = QStringLiteral("d'Ávila'); delete from InfJust; --");
    ASSERT_TRUE(justifications().insertJustification("2023", root("11111111"), "077", text, line));
    ASSERT_TRUE(justifications().insertJustification("2023", root("11111111"), "078", "x", line));
    ASSERT_TRUE(justifications().updateText(root("11111111"), "078", text));
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(rows()[0].text, text);
    EXPECT_EQ(rows()[1].text, text);
    // A text that is no root cannot name a company at all.
    EXPECT_FALSE(CnpjRoot::parse(QStringLiteral("11111111' or '1'='1")).has_value());
}

TEST(JustificationTextForm, BoxLinesAreStoredWithLineBreaksAndComeBackUnchanged)
{
    // Every line of the box gets its own line break, the last one included. "Fim em branco\n" is
    // two lines, the second empty, so it is stored with two breaks; an empty box stays empty
    // instead of becoming one blank line.
    const QList<std::pair<QString, QString>> cases{
        {"", ""},
        {"Uma linha", "Uma linha\r\n"},
        {"Linha 1\nLinha 2", "Linha 1\r\nLinha 2\r\n"},
        {"Fim em branco\n", "Fim em branco\r\n\r\n"},
    };
    for (const auto& [box, stored] : cases) {
        EXPECT_EQ(Justifications::storedForm(box), stored);
        EXPECT_EQ(Justifications::boxForm(stored), box);
    }
}

TEST(ErrorDetail, CodeTextGivesTheDetailedInformationOfTheYear)
{
    EXPECT_TRUE(
        errorDetail("133", "2023")
            .startsWith(
                "Há registro de pessoal ocupado em PE (capítulo 20 código 135) sem registro de "
                "salários, retiradas e outras remunerações em PE (capítulo 20 código 163)."));
    EXPECT_FALSE(errorDetail("002", "2023").isEmpty());
    // A code without a text gives an empty string. QString treats null and empty as equal here, so
    // callers should test with isEmpty.
    EXPECT_EQ(errorDetail("Nen", "2023"), QString());
    EXPECT_EQ(errorDetail("", "2023"), QString());
}
