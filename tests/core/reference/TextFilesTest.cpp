/*
 * Checks the text files that lie beside the tables, both as shipped and as StoreLayout writes them
 * from UTF-8 sources. The fixture tests read the shipped files as raw bytes, decode them into
 * lines and compare those with the CNAE table or with the form in which their readers match them.
 * The last test uses no store: it builds a source folder in a temporary directory, writes it out
 * and looks at the resulting bytes.
 */
#include "ReferenceFixture.h"

#include "core/store/repair/StoreLayout.h"
#include "formats/common/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

// Gives an empty array when the file cannot be opened. The file is read without the Text flag, so
// CR LF pairs arrive unchanged on every platform.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a Windows-1252 file with CR LF line ends.
QStringList lines(const QByteArray& bytes)
{
    // The final line end leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and "".
    // Only that one piece is removed, so blank lines elsewhere remain visible to the tests.
    QStringList result = Windows1252::decode(bytes).split(QStringLiteral("\r\n"));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// A failed assertion leaves only this helper, not the calling test. The file is closed on return,
// so its bytes are on disk before the layout reads them.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

using ShippedTextFiles = ReferenceFixture;

TEST_F(ShippedTextFiles, AreWindows1252WithOneEntryPerLine)
{
    const QStringList names{"SrcReg.dat", "SrcCNAE.dat", "SrcSIN.dat", "srcjcomum.dat",
                            "srcjust.dat"};
    for (const QString& name : names) {
        const QByteArray bytes = contents(store.file(name));
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
        // A bare LF raises the first count but not the second, so equality means that every line
        // ends in CR LF.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString();
        // A file in UTF-8 would carry the two-byte "é" (C3 A9).
        EXPECT_FALSE(bytes.contains("\xC3\xA9")) << name.toStdString();
    }
    EXPECT_TRUE(contents(store.file("SrcReg.dat")).contains("com\xE9rcio varejista"));
    EXPECT_TRUE(contents(store.file("srcjust.dat")).contains("informa\xE7\xE3o correta"));
}

TEST_F(ShippedTextFiles, CnaeDescriptionsAreTheClassesOfTheTable)
{
    // Takes a class such as "1234-5 Text" apart and puts it together as "12345 Text", the form the
    // query builds. The text must begin right after one blank.
    static const QRegularExpression format(QStringLiteral("^(\\d{4})-(\\d) (\\S.*)$"));
    QStringList fromFile;
    for (const QString& line : lines(contents(store.file("SrcCNAE.dat")))) {
        const auto m = format.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        fromFile << m.captured(1) + m.captured(2) + u' ' + m.captured(3);
    }
    QStringList fromTable;
    for (const QVariantList& row :
         rows(QStringLiteral("SELECT CNAE || DVCNAE || ' ' || DSCCNAE FROM CNAE ORDER BY CNAE")))
        fromTable << row[0].toString();
    // The lists are compared in order, so the file has to be sorted by class like the query, with
    // no class missing or added.
    EXPECT_EQ(fromFile, fromTable);
}

TEST_F(ShippedTextFiles, EntriesCanMatchAsTheirReadersCompareThem)
{
    // Justification lines are compared untrimmed, so a stray blank would make a line dead.
    for (const QString& name : {QStringLiteral("srcjcomum.dat"), QStringLiteral("srcjust.dat")}) {
        for (const QString& line : lines(contents(store.file(name))))
            EXPECT_TRUE(!line.isEmpty() && line == line.trimmed())
                << name.toStdString() << " [" << line.toStdString() << ']';
    }
    // Synonyms are matched against accent-folded, lower-case descriptions.
    static const QRegularExpression plainWords(QStringLiteral("^[a-z]+( [a-z]+)+$"));
    // The pattern asks for at least two words with single blanks between them; one word alone
    // fails.
    for (const QString& line : lines(contents(store.file("SrcSIN.dat"))))
        EXPECT_TRUE(plainWords.match(line).hasMatch()) << line.toStdString();
    // The terms the search's introduction warns against are rules of the vague-description check.
    const QStringList rules = lines(contents(store.file("SrcReg.dat")));
    // The semicolon closes the term, so a rule for "comércio varejista;" does not count as one for
    // "comércio;".
    for (const char* term :
         {"comércio;", "comércio varejista;", "revenda;", "distribuidora;", "importadora;",
          "representação comercial;", "venda catálogo;", "comércio outros produtos;"})
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const QString& rule) {
            return rule.startsWith(QString::fromUtf8(term));
        })) << term;
}

TEST(TextFileLayout, WritesEachSourceAsWindows1252AndRefusesCharactersItCannotHold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sources = dir.filePath("text"), storeFolder = dir.filePath("db");
    ASSERT_TRUE(QDir().mkpath(sources));
    // One line ends in CR LF and the other in a bare LF; both must come out as CR LF. The euro
    // sign becomes the single byte 80.
    write(sources + "/SrcReg.txt", "comércio;genérico\r\n// nota €\n");
    write(sources + "/notes.md", "not a text source");
    ASSERT_TRUE(StoreLayout::writeTextFiles(storeFolder, sources));
    EXPECT_EQ(contents(storeFolder + "/SrcReg.dat"),
              QByteArray("com\xE9rcio;gen\xE9rico\r\n// nota \x80\r\n"));
    // The layout has to create this folder itself, as only the source folder was made above. The
    // .md file must not turn up in it.
    EXPECT_EQ(QDir(storeFolder).entryList(QDir::Files), QStringList{"SrcReg.dat"});

    // A character outside Windows-1252 names the file and line, and the file already written stays
    // as it was.
    write(sources + "/SrcReg.txt", "ok\nmercado 日本\n");
    const StoreResult refused = StoreLayout::writeTextFiles(storeFolder, sources);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message.contains("SrcReg.txt:2")) << refused.message.toStdString();
    EXPECT_EQ(contents(storeFolder + "/SrcReg.dat"),
              QByteArray("com\xE9rcio;gen\xE9rico\r\n// nota \x80\r\n"));

    // Byte E9 followed by "r" is not valid UTF-8, so a source already saved as Windows-1252 is
    // refused instead of being written garbled.
    write(sources + "/SrcReg.txt", "com\xE9rcio\n");
    EXPECT_TRUE(StoreLayout::writeTextFiles(storeFolder, sources).message.contains("UTF-8"));
    EXPECT_FALSE(StoreLayout::writeTextFiles(storeFolder, dir.filePath("missing")));
}
