/*
 * Pins the text form of a table file from both sides: the writer's exact bytes, what the reader
 * accepts and refuses, and the round trip between them. Errors travel as text, with an empty
 * string for success, so the tests compare them with QString(). Most cases stay in memory through
 * toBytes and fromBytes; the round trip and the write failure go through the file system. The last
 * test checks the code page that the accented text depends on.
 */
#include "formats/table/TableJson.h"
#include "formats/common/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

const QList<FieldDef> fieldsAB{{QStringLiteral("A"), FieldType::Integer},
                               {QStringLiteral("B"), FieldType::Text}};

QByteArray bytesOf(const char* utf8)
{
    return Windows1252::encode(QString::fromUtf8(utf8));
}

} // namespace

TEST(TableJson, WritesTheOneLineForm)
{
    const TableJson::Rows rows{{1, QStringLiteral("x")}, {2, QString()}};
    EXPECT_EQ(TableJson::toBytes(QStringLiteral("GX"), fieldsAB, rows),
              QByteArray(R"({ "GX":[{"A":"1","B":"x"}, {"A":"2","B":""}] })"));
    // A table without rows still gets one empty object in its array; the round-trip test below
    // checks that this comes back as no rows.
    EXPECT_EQ(TableJson::toBytes(QStringLiteral("GInfJust"), fieldsAB, {}),
              QByteArray(R"({ "GInfJust":[{}] })"));
}

TEST(TableJson, EscapesOnlyBackslashAndQuoteAndKeepsControlCharacters)
{
    const QList<FieldDef> fields{{QStringLiteral("T"), FieldType::Text}};
    // The first value is four characters: a, backslash, quote, b. Both middle ones gain a
    // backslash, while the line break, tab and slash of the second go out as they are.
    const TableJson::Rows rows{{QStringLiteral("a\\\"b")}, {QStringLiteral("l1\r\nl2\t/")}};
    EXPECT_EQ(TableJson::toBytes(QStringLiteral("G"), fields, rows),
              QByteArray("{ \"G\":[{\"T\":\"a\\\\\\\"b\"}, {\"T\":\"l1\r\nl2\t/\"}] }"));
}

TEST(TableJson, WritesAccentedTextAsWindows1252)
{
    const QList<FieldDef> fields{{QStringLiteral("RAZAO"), FieldType::Text}};
    const QByteArray json = TableJson::toBytes(QStringLiteral("G"), fields,
                                               {{QString::fromUtf8("Comércio São João – €")}});
    // One byte per character: é is E9, the en dash 96, the euro sign 80. A hex escape in a literal
    // runs on over following hex digits, so split the literal if such a letter comes next.
    EXPECT_EQ(json, QByteArray("{ \"G\":[{\"RAZAO\":\"Com\xE9rcio S\xE3o Jo\xE3o \x96 \x80\"}] }"));
}

TEST(TableJson, NumberTextIsGeneralFormatWithDecimalComma)
{
    struct Case {
        double value;
        const char* text;
    };
    // Fifteen significant digits are kept, so 0.1 + 0.2 gives 0,3. A value with sixteen digits
    // before the comma is rounded and moves to an exponent; on the small side 0,00001 is still
    // written out and 0.0000015 is not.
    const Case cases[] = {
        {1234.5, "1234,5"},
        {0.0, "0"},
        {100.0, "100"},
        {-0.25, "-0,25"},
        {0.1 + 0.2, "0,3"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {0.00001, "0,00001"},
        {0.0000015, "1,5E-6"},
        {1e20, "1E20"},
        {2.0 / 3.0, "0,666666666666667"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableJson::valueText(c.value, FieldType::Number), QString::fromUtf8(c.text))
            << c.value;
    EXPECT_EQ(TableJson::valueText(QVariant(), FieldType::Number), QString());
    EXPECT_EQ(TableJson::valueText(-42, FieldType::Integer), QStringLiteral("-42"));
}

TEST(TableJson, ReaderReturnsWhatTheWriterWrote)
{
    const QList<FieldDef> fields{{QStringLiteral("EMPRESA"), FieldType::Text},
                                 {QStringLiteral("V0021"), FieldType::Number},
                                 {QStringLiteral("N"), FieldType::Integer},
                                 {QStringLiteral("OBS"), FieldType::Text}};
    // The first text holds the characters that also mark structure, and the last row's ends in a
    // backslash, which the reader must not take as escaping the closing quote. Nulls of all three
    // types must come back equal to an invalid QVariant.
    const TableJson::Rows rows{
        {QStringLiteral("12345678"), 1234.5, 7, QString::fromUtf8("a\\\"b, {x}: [\"y\"]\r\nção")},
        {QStringLiteral("87654321"), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("x"), -1.5e-7, -2147483647, QStringLiteral("\\")},
    };
    QTemporaryDir dir;
    ASSERT_EQ(TableJson::write(dir.path(), QStringLiteral("GInfEmpc"), fields, rows), QString());
    const TableJson::ReadResult back = TableJson::read(dir.filePath("GInfEmpc.json"), fields);
    ASSERT_EQ(back.error, QString());
    EXPECT_EQ(back.tableName, QStringLiteral("GInfEmpc"));
    EXPECT_EQ(back.rows, rows);

    const TableJson::ReadResult empty =
        TableJson::fromBytes(TableJson::toBytes(QStringLiteral("E"), fields, {}), fields);
    EXPECT_EQ(empty.error, QString());
    EXPECT_TRUE(empty.rows.isEmpty());
}

TEST(TableJson, ReaderMatchesMembersByNameAndSkipsUnknownOnes)
{
    // Lower-case names in reverse order still find A and B, and the row comes back in the order of
    // the field list, not of the text.
    const TableJson::ReadResult r =
        TableJson::fromBytes(bytesOf(R"({ "T":[{"b":"x","Z":"?","a":"3"}] })"), fieldsAB);
    ASSERT_EQ(r.error, QString());
    EXPECT_EQ(r.rows, (TableJson::Rows{{3, QStringLiteral("x")}}));
}

TEST(TableJson, ReaderRefusesMalformedText)
{
    // These are raw strings, so the sixth case holds a backslash followed by n, an escape the
    // writer does not produce. 99999999999 is all digits but does not fit a 32-bit integer.
    const char* bad[] = {
        "",
        R"({ "T":[{"A":"1"}] )",
        R"({ "T":[{"A":"1"} {"A":"2"}] })",
        R"({ "T":[{"A":"x"}] })",
        R"({ "T":[{"A":"99999999999"}] })",
        R"({ "T":[{"B":"a\nb"}] })",
        R"({ "T":[{"B":"open}] })",
        R"({ "T":[{}] } trailing)",
    };
    for (const char* text : bad)
        EXPECT_NE(TableJson::fromBytes(QByteArray(text), fieldsAB).error, QString()) << text;
}

TEST(TableJson, WriteFailureIsReported)
{
    const QString message =
        TableJson::write(QStringLiteral("/nonexistent/folder"), QStringLiteral("G"), fieldsAB, {});
    EXPECT_TRUE(message.contains(QStringLiteral("G.json"))) << message.toStdString();
}

TEST(Windows1252, MapsTheHighRangeAndReplacesWhatItCannotEncode)
{
    // Covers 80 to 9F without the five positions that have no character of their own: 81, 8D, 8F,
    // 90 and 9D.
    const QString text = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u00A0ÿ");
    const QByteArray bytes = Windows1252::encode(text);
    EXPECT_EQ(bytes, QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93"
                                "\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F\xA0\xFF"));
    EXPECT_EQ(Windows1252::decode(bytes), text);
    // The emoji is two UTF-16 units but must give a single question mark.
    EXPECT_EQ(Windows1252::encode(QString::fromUtf8("Ωx😀")), QByteArray("?x?"));
    // Includes the five unassigned bytes, which must decode to something that encodes back to the
    // same byte.
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        EXPECT_EQ(Windows1252::encode(Windows1252::decode(one)), one) << b;
    }
}
