/*
 * Builds packages in a temporary folder and checks them from three sides: through TPacker itself,
 * by slicing raw bytes, and with libzip. A package is a zip followed by a 40-byte trailer: the
 * 8-byte signature, a 16-byte tag over the zip and a 16-byte tag over the header text. The fixture
 * supplies the folders, the header and the package path, and its helpers write input files and
 * hand those paths to a packer before it works. Failures are compared by their full message or by
 * the numeric code of checkIntegrity(), so changing either in the class breaks these tests.
 */
#include "formats/package/TPacker.h"
#include "FileBytes.h"
#include "formats/common/EntryPath.h"
#include "formats/common/Windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace
{

const QString key = QStringLiteral("Test#Key$0123456789"); // only the first 16 characters count

// The tag as the receiving side computes it, independently of the packer.
QByteArray expectedTag(const QByteArray& data)
{
    // An MD5 digest has 16 bytes, and each is XORed with the key byte at the same position. The
    // key must therefore have at least 16 characters, or the loop would read past its end.
    QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    const QByteArray k = key.toLatin1();
    for (int i = 0; i < 16; ++i)
        digest[i] = char(digest[i] ^ k[i]);
    return digest;
}

// A package made by another program: libzip directly, entries stored, our trailer.
void writeForeignPackage(const QString& path,
                         const QList<std::pair<QByteArray, QByteArray>>& entries,
                         const QByteArray& header)
{
    // The zip is finished in a file of its own first, because the first tag covers its complete
    // bytes and the trailer can only be appended once they are known.
    const QString zipPath = path + ".zip";
    int error = 0;
    zip_t* z = zip_open(zipPath.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed ASSERT leaves this helper but not the test that called it, and it needs a function
    // returning void.
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the buffer with the caller: libzip does not free it and reads
        // it as late as zip_close(), so the entries must outlive that call.
        zip_source_t* s = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t i = zip_file_add(z, name.constData(), s, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << name.constData();
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    // zip_close() is what writes the file, so the bytes can't be read back before it.
    ASSERT_EQ(zip_close(z), 0);
    const QByteArray zipBytes = readAll(zipPath);
    QFile::remove(zipPath);
    writeAll(path, zipBytes + "KVEX_2.0" + expectedTag(zipBytes) + expectedTag(header));
}

// GoogleTest creates a new fixture object for each test, so tests share no files, and
// QTemporaryDir deletes the folder when the object goes.
class PackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three folders are siblings under dir. An entry such as "../evil.txt" that escaped
        // from base would land in dir, where a test can look for it.
        base = dir.filePath("db");
        out = dir.filePath("out");
        temp = dir.filePath("tmp");
        QDir().mkpath(base);
        QDir().mkpath(out);
        QDir().mkpath(temp);
        packagePath = QDir(out).filePath("SPQOVXX2300-12345678000195.pck");
    }

    // The twelve delivery files, some compressible and some not.
    QStringList writeDeliveryFiles()
    {
        // The names are returned in creation order, which is not alphabetical (GInfRegc comes
        // before GInfJust). Tests use this list as the expected order of entries.
        QStringList names;
        int n = 0;
        for (const char* table : {"GInfCadc", "GInfEmpc", "GInfRegc", "GInfJust"}) {
            for (const char* ext : {".dat", ".idx", ".json"}) {
                const QString name = QString::fromLatin1(table) + QString::fromLatin1(ext);
                QByteArray data = QByteArray("content of ") + name.toLatin1();
                // The content grows with n: file 0 holds just its short text, file 5 gets 1000
                // more bytes and file 11 gets 2200. The pattern repeats after 251 bytes, so the
                // larger files give deflate something to shorten.
                for (int i = 0; i < 200 * n; ++i)
                    data += char((i * 7919 + n) % 251);
                writeAll(QDir(base).filePath(name), data);
                names << name;
                ++n;
            }
        }
        return names;
    }

    // Sets paths but neither files nor header, so it serves readers as well as writers. A test
    // that needs a failure from an empty file list relies on this.
    void preparePacker(TPacker& packer)
    {
        packer.setBaseDirectory(base);
        packer.setTempDirectory(temp);
        packer.setFileName(packagePath);
    }

    // Packs base/a.txt with the test header.
    void packOneFile(TPacker& packer, const QByteArray& content)
    {
        // The input must exist before pack(), which takes it from the base folder. It stays there
        // afterwards, so a later checkIntegrity() has something to compare with.
        writeAll(QDir(base).filePath("a.txt"), content);
        preparePacker(packer);
        packer.setFiles({QStringLiteral("a.txt")});
        packer.setHeader(header);
        ASSERT_TRUE(packer.pack().ok());
    }

    // The accented letters make the encoding of the header visible in the stored bytes, and the
    // last line checks that an empty value survives.
    QStringList header{QStringLiteral("PESQ=RUZIV"), QStringLiteral("TIPO=C"),
                       QString::fromUtf8("RAZAO001=Comércio São João Ltda"),
                       QStringLiteral("CODDISTRITOUC001=")};
    QTemporaryDir dir;
    QString base, out, temp, packagePath;
};

TEST_F(PackerTest, PackUnpackAndCheckRoundTrip)
{
    const QStringList names = writeDeliveryFiles();
    QMap<QString, QByteArray> originals;
    for (const QString& name : names)
        originals[name] = readAll(QDir(base).filePath(name));
    {
        // The writer lives in its own scope, so the reader below can't profit from anything it
        // still holds in memory.
        TPacker packer(key);
        preparePacker(packer);
        packer.setFiles(names);
        packer.setHeader(header);
        ASSERT_EQ(packer.pack().error, QString());
        EXPECT_FALSE(packer.isOpen());
        EXPECT_EQ(packer.verifyPackage(), TPacker::Valid);
    }
    // With the inputs deleted, the comparison after unpackAll() can succeed only if extraction
    // really recreated them.
    for (const QString& name : names)
        QFile::remove(QDir(base).filePath(name));

    TPacker reader(key);
    preparePacker(reader);
    ASSERT_EQ(reader.unpackAll().error, QString());
    EXPECT_TRUE(reader.isOpen());
    // The reader was given no header, so these lines must come from the package.
    EXPECT_EQ(reader.header(), header);
    for (const QString& name : names)
        EXPECT_EQ(readAll(QDir(base).filePath(name)), originals[name]) << name.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(base).filePath("_HDRFL__")));

    // Twelve files plus the header entry make 13. The header takes the last index, 12, and the
    // files keep the order of the list given to setFiles().
    ASSERT_EQ(reader.itemCount(), 13);
    for (int i = 0; i < 12; ++i) {
        const TPackItem item = *reader.getItem(i);
        EXPECT_EQ(item.name, names[i]);
        EXPECT_EQ(item.path, QString());
        EXPECT_EQ(item.size, originals[names[i]].size());
        EXPECT_FALSE(item.isHeader);
    }
    EXPECT_TRUE(reader.getItem(12)->isHeader);

    const PackerResult check = reader.checkIntegrity();
    EXPECT_EQ(check.error, QString());
    EXPECT_EQ(check.code, 0);
    EXPECT_TRUE(QDir(temp).isEmpty()) << "temporary files of the check are removed";

    // One changed byte of one delivered file is a difference.
    QByteArray changed = originals[names[4]];
    // Flipping the lowest bit of the middle byte keeps the size equal, so the check has to notice
    // the content and can't rely on sizes.
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
    writeAll(QDir(base).filePath(names[4]), changed);
    EXPECT_EQ(reader.checkIntegrity().code, 2);
    reader.closePackage();
    // The second call checks that closing a closed package does no harm. After it, itemCount()
    // reports -1 and fills the error text instead of returning 0.
    reader.closePackage();
    QString error;
    EXPECT_EQ(reader.itemCount(&error), -1);
    EXPECT_EQ(error,
              QString::fromUtf8("[E005] Operação não pode ser executada com um arquivo fechado"));
}

TEST_F(PackerTest, PlainZipReaderSeesEntriesInOrderAndTheHeaderLast)
{
    const QStringList names = writeDeliveryFiles();
    TPacker packer(key);
    preparePacker(packer);
    packer.setFiles(names);
    packer.setHeader(header);
    ASSERT_TRUE(packer.pack().ok());

    const QByteArray file = readAll(packagePath);
    // Offsets are counted from the end of the file: the signature starts at -40, the zip's tag at
    // -32 and the header's tag at -16.
    const QByteArray zipBytes = file.left(file.size() - 40);
    // The header tag covers the encoded bytes, including the line break after the last line.
    // Dropping that break or encoding as UTF-8 would give another tag.
    const QByteArray headerBytes = Windows1252::encode(header.join("\r\n") + "\r\n");
    EXPECT_EQ(file.mid(file.size() - 40, 8), QByteArray("KVEX_2.0"));
    EXPECT_EQ(file.mid(file.size() - 32, 16), expectedTag(zipBytes));
    EXPECT_EQ(file.right(16), expectedTag(headerBytes));

    int error = 0;
    zip_t* z = zip_open(packagePath.toUtf8().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(z, nullptr) << "zip readers find the end record before the trailer";
    ASSERT_EQ(zip_get_num_entries(z, 0), 13);
    for (int i = 0; i < 12; ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        EXPECT_EQ(QString::fromUtf8(st.name), names[i]);
        // Small entries may gain nothing from deflate, so the method is checked above 1000 bytes
        // only. The first such entry is index 5, with 1000 pattern bytes plus its text.
        if (st.size > 1000) {
            EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        }
    }
    EXPECT_STREQ(zip_get_name(z, 12, 0), "_HDRFL__");
    zip_file_t* f = zip_fopen_index(z, 12, 0);
    // The buffer is larger than the header; zip_fread() returns the number of bytes read, and the
    // text is cut to that length before it is compared.
    QByteArray text(4096, '\0');
    text.truncate(zip_fread(f, text.data(), zip_uint64_t(text.size())));
    zip_fclose(f);
    // zip_discard() closes the archive without writing, so the package under test stays as it was.
    zip_discard(z);
    EXPECT_EQ(text, headerBytes);
    EXPECT_TRUE(text.endsWith("\r\n"));
    // In Windows-1252 these letters take one byte each, where UTF-8 would need two.
    EXPECT_TRUE(text.contains("Com\xE9rcio S\xE3o Jo\xE3o"));
}

TEST_F(PackerTest, AnyChangedByteOfTheZipOrContentTagIsCorruption)
{
    TPacker packer(key);
    packOneFile(packer, "hello hello hello");
    const QByteArray good = readAll(packagePath);
    const QString corrupt = QString::fromUtf8("[E002] Arquivo corrompido: ") + packagePath;

    for (qsizetype i = 0; i < good.size() - 24; ++i) {
        if (i >= good.size() - 40 && i < good.size() - 32)
            continue; // the signature: covered below
        // Starting from the good bytes each time keeps the damage to a single byte, so a failure
        // message names the exact position that slipped through.
        QByteArray bad = good;
        bad[i] = char(bad[i] ^ 0x20);
        writeAll(packagePath, bad);
        TPacker reader(key);
        preparePacker(reader);
        reader.setHeader(header);
        ASSERT_EQ(reader.unpackAll().error, corrupt) << "byte " << i;
    }

    QByteArray badSignature = good;
    // Position -35 is the sixth byte of the signature, turning "KVEX_2.0" into "KVEX_X.0". Without
    // the signature the file doesn't count as a package at all, which is a different result from
    // corruption.
    badSignature[good.size() - 35] = 'X';
    writeAll(packagePath, badSignature);
    TPacker reader(key);
    preparePacker(reader);
    EXPECT_EQ(reader.verifyPackage(), TPacker::NotAPackage);
}

TEST_F(PackerTest, ChangedHeaderTagOrHeaderIsHeaderCorruption)
{
    {
        TPacker packer(key);
        packOneFile(packer, "x");
    }
    QByteArray bytes = readAll(packagePath);
    // The last byte belongs to the header tag. The zip and its own tag still agree, so the result
    // must blame the header and not the content.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0xFF);
    writeAll(packagePath, bytes);

    TPacker reader(key);
    preparePacker(reader);
    EXPECT_EQ(reader.verifyPackage(), TPacker::HeaderTagMismatch);
    EXPECT_EQ(reader.unpackAll().error, QStringLiteral("[E009] Header corrompido"));
    EXPECT_EQ(reader.checkIntegrity().code, 1);

    // A packer with another key sees a content mismatch.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0xFF);
    writeAll(packagePath, bytes);
    // The second XOR restored the byte, so the key is the sole difference left. It makes both tags
    // wrong, and the expected result shows that the content mismatch is the one reported.
    TPacker stranger(QStringLiteral("another-key-123456"));
    preparePacker(stranger);
    EXPECT_EQ(stranger.verifyPackage(), TPacker::ContentTagMismatch);
}

TEST_F(PackerTest, FilesThatAreNotPackages)
{
    TPacker packer(key);
    packOneFile(packer, "x");
    const QByteArray package = readAll(packagePath);

    const QString invalid = QString::fromUtf8("[E001] Arquivo inválido: ") + packagePath;
    // In order: a zip without its trailer, five bytes, 39 bytes (one less than a trailer) and an
    // empty file. The short ones check that the trailer's size is considered before it is read.
    const QByteArray cases[] = {package.left(package.size() - 40), QByteArray("short"),
                                QByteArray(39, 'K'), QByteArray()};
    for (const QByteArray& content : cases) {
        writeAll(packagePath, content);
        TPacker reader(key);
        preparePacker(reader);
        EXPECT_EQ(reader.verifyPackage(), TPacker::NotAPackage) << content.size();
        EXPECT_EQ(reader.unpackAll().error, invalid) << content.size();
        EXPECT_EQ(reader.checkIntegrity().code, 4);
    }

    // A plain zip can still be opened and listed.
    writeAll(packagePath, package.left(package.size() - 40));
    TPacker lister(key);
    preparePacker(lister);
    ASSERT_TRUE(lister.openPackage().ok());
    // The two entries are a.txt and the header. Opening needs a readable zip but no trailer,
    // unlike verifyPackage() and unpackAll().
    EXPECT_EQ(lister.itemCount(), 2);
}

TEST_F(PackerTest, MissingFileNameAndFolders)
{
    TPacker packer(key);
    EXPECT_EQ(packer.unpackAll().error,
              QString::fromUtf8("[E004] Nenhum arquivo foi definido para esta operação"));
    preparePacker(packer);
    EXPECT_EQ(packer.verifyPackage(), TPacker::FileMissing);
    EXPECT_EQ(packer.unpackAll().error,
              QString::fromUtf8("[E003] Arquivo não encontrado: ") + packagePath);
    EXPECT_EQ(packer.checkIntegrity().code, 255);

    // preparePacker() set no files, so there is nothing to pack, and no package file may be left
    // behind.
    EXPECT_EQ(packer.pack().error, QStringLiteral("[E010] Nenhum item encontrado"));
    EXPECT_FALSE(QFile::exists(packagePath));

    // The package is still missing, yet the folder is what gets reported now, so the folders are
    // checked before the package. The temporary folder is restored below so that the base folder's
    // error can show.
    packer.setTempDirectory(dir.filePath("none"));
    EXPECT_EQ(packer.checkIntegrity().error,
              QStringLiteral("[E006] Pasta temporaria de trabalho inexistente"));
    packer.setTempDirectory(temp);
    packer.setBaseDirectory(dir.filePath("none"));
    EXPECT_EQ(packer.checkIntegrity().error,
              QStringLiteral("[E007] Pasta base de trabalho inexistente"));

    // The base folder still doesn't exist here, but the output file that can't be opened is the
    // error expected from pack().
    const QString unwritable = dir.filePath("no/such/folder/x.pck");
    packer.setFileName(unwritable);
    packer.setFiles({QStringLiteral("*")});
    EXPECT_EQ(packer.pack().error,
              QString::fromUtf8("[E016] Não foi possível abrir o arquivo ") + unwritable);

    // A bare name is taken relative to BaseDirectory.
    packer.setBaseDirectory(base);
    packer.setFileName(QStringLiteral("bare.pck"));
    EXPECT_EQ(packer.fullPath(), QDir(base).filePath("bare.pck"));
}

TEST_F(PackerTest, IntegrityNeedsEveryEntryInTheBaseFolder)
{
    TPacker packer(key);
    packOneFile(packer, "x");
    // The package itself remains intact; the check fails because it compares entries with files in
    // the base folder and one of those is gone.
    QFile::remove(QDir(base).filePath("a.txt"));
    EXPECT_EQ(packer.checkIntegrity().error,
              QString::fromUtf8("[E011] Arquivo não localizado: ") +
                  QDir::toNativeSeparators(QDir(base).filePath("a.txt")));
}

TEST_F(PackerTest, FilesLinesSelectByMaskExclusionAndAttributes)
{
    for (const char* name :
         {"b.dat", "A.dat", "c.tmp.dat", ".hidden.dat", "x.idx", "sub/s1.dat", "sub/s2.txt"}) {
        // mkpath() creates "sub" for the last two names. Each file contains its own relative name,
        // which makes a mix-up visible after extraction.
        QDir(base).mkpath(QFileInfo(QDir(base).filePath(name)).path());
        writeAll(QDir(base).filePath(name), QByteArray(name));
    }
    TPacker packer(key);
    preparePacker(packer);
    // A line holds a mask, an exclusion and a number, separated by semicolons. The first takes
    // A.dat and b.dat but excludes c.tmp.dat. The second ignores case, excludes nothing and with 2
    // also takes .hidden.dat, so it adds that file and c.tmp.dat. "abc" is no number, yet x.idx is
    // still selected. The last line takes sub/s1.dat and leaves s2.txt.
    packer.setFiles({QStringLiteral("*.dat;*.tmp.*"), QStringLiteral("*.DAT;;2"),
                     QStringLiteral("x.idx;;abc"), QStringLiteral("sub/*.dat")});
    ASSERT_TRUE(packer.pack().ok());
    ASSERT_TRUE(packer.openPackage().ok());
    QStringList stored;
    for (int i = 0; i < packer.itemCount(); ++i) {
        const TPackItem item = *packer.getItem(i);
        stored << (item.path.isEmpty() ? item.name : item.path + '/' + item.name);
    }
    // The second line replaces entries the first one added and adds the hidden file.
    EXPECT_EQ(stored, (QStringList{"A.dat", "b.dat", ".hidden.dat", "c.tmp.dat", "x.idx",
                                   "sub/s1.dat", "_HDRFL__"}));

    // Entries in a subfolder are extracted there and found there by the check.
    QDir(base).removeRecursively();
    // The base folder is emptied but exists again, since a missing one is an error of its own. The
    // subfolder is left for unpackAll() to create.
    QDir().mkpath(base);
    ASSERT_EQ(packer.unpackAll().error, QString());
    EXPECT_EQ(readAll(QDir(base).filePath("sub/s1.dat")), QByteArray("sub/s1.dat"));
    EXPECT_EQ(packer.checkIntegrity().code, 0);
}

TEST_F(PackerTest, HeaderIsLoadedFromThePackageAfterTheFileNameChanges)
{
    // The stored header mixes CRLF and LF, while the tag is computed over the same lines with CRLF
    // throughout. Valid is therefore reached only if the header is split into lines and joined
    // again before hashing.
    writeForeignPackage(packagePath, {{"a.txt", "x"}, {"_HDRFL__", "L1\r\nL2\nL3\r\n"}},
                        "L1\r\nL2\r\nL3\r\n");
    TPacker packer(key);
    preparePacker(packer);
    EXPECT_EQ(packer.header(), (QStringList{"L1", "L2", "L3"}));
    EXPECT_EQ(packer.verifyPackage(), TPacker::Valid);
    ASSERT_EQ(packer.unpackAll().error, QString());
    EXPECT_EQ(readAll(QDir(base).filePath("a.txt")), QByteArray("x"));
    const TPackItem item = *packer.getItem(0);
    EXPECT_EQ(item.ratio, 0) << "stored entries do not shrink";

    // Switching to another name and back must drop the header set by hand; otherwise "changed"
    // would be returned for a package that says something else.
    packer.setHeader({QStringLiteral("changed")});
    packer.setFileName(dir.filePath("other.pck"));
    packer.setFileName(packagePath);
    EXPECT_EQ(packer.header(), (QStringList{"L1", "L2", "L3"}));
}

TEST_F(PackerTest, HostileEntryNamesAreRefusedAndNothingIsExtracted)
{
    // The names cover climbing out of the folder, an absolute path, a drive prefix, backslashes as
    // separators, an empty path part and a "." part.
    const QByteArray hostile[] = {
        "../evil.txt",        "/tmp/abs.txt", "C:evil.txt", "a\\..\\..\\b.txt",
        "sub/../../evil.txt", "sub//x",       "./x"};
    for (const QByteArray& name : hostile) {
        // The harmless entry comes first, so an unpacker that checked names one at a time while
        // extracting would already have written good.txt when it met the bad one.
        writeForeignPackage(packagePath, {{"good.txt", "fine"}, {name, "bad"}}, "");
        TPacker packer(key);
        preparePacker(packer);
        EXPECT_EQ(packer.unpackAll().error,
                  QString::fromUtf8("[E002] Arquivo corrompido: ") + packagePath)
            << name.constData();
        EXPECT_TRUE(QDir(base).isEmpty()) << name.constData();
        // With a matching good.txt in place, code 2 can only come from the other entry. The file
        // is removed again because the next round expects an empty folder.
        writeAll(QDir(base).filePath("good.txt"), "fine");
        EXPECT_EQ(packer.checkIntegrity().code, 2) << name.constData();
        QFile::remove(QDir(base).filePath("good.txt"));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("evil.txt")));
}

TEST(EntryPath, OnlyRelativeNamesInsideTheFolderAreSafe)
{
    // Dots matter only when they form a whole path part, so "a..b" and "..a" pass. A trailing
    // slash, spaces and non-ASCII letters are accepted too.
    for (const char* good : {"a.txt", "sub/a.txt", "sub/", "a..b", "..a", "x y.dat", "Ç.txt"})
        EXPECT_TRUE(EntryPath::isSafeRelative(QString::fromUtf8(good))) << good;
    for (const char* bad : {"", "/", "/a", "../a", "a/..", "a/../b", ".", "a/./b", "a//b", "a\\b",
                            "C:a", "c:/a", "a\x01b", "a\tb", "a\x7f"})
        EXPECT_FALSE(EntryPath::isSafeRelative(QString::fromUtf8(bad))) << bad;
    // The same name passes isSafeRelative() above; a bare name may not contain a folder.
    EXPECT_FALSE(EntryPath::isSafeBareName(QStringLiteral("sub/a.txt")));
    EXPECT_EQ(EntryPath::resolveInside(QStringLiteral("/t/db"), QStringLiteral("a/b.txt")),
              QStringLiteral("/t/db/a/b.txt"));
    // The target /t/db2/x begins with the same text as /t/db, so a plain prefix comparison would
    // take it for a path inside. Refusal is an empty string.
    EXPECT_EQ(EntryPath::resolveInside(QStringLiteral("/t/db"), QStringLiteral("../db2/x")),
              QString());
}

TEST_F(PackerTest, CancelStopsSilentlyAndLeavesTheOldPackage)
{
    // The existing file isn't even a package; it only has to be unchanged after the cancelled run.
    writeAll(packagePath, "old");
    const QStringList names = writeDeliveryFiles();
    TPacker packer(key);
    preparePacker(packer);
    packer.setFiles(names);
    int cancelledSignals = 0;
    // The slot runs inside the emit, in the same thread, so the packer can read the flag as soon
    // as the signal returns. Index 3 stops it with some files already handled.
    QObject::connect(&packer, &TPacker::progressItem, [](int index, int, bool* cancel) {
        if (index == 3)
            *cancel = true;
    });
    QObject::connect(&packer, &TPacker::cancelled, [&] { ++cancelledSignals; });
    const PackerResult result = packer.pack();
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.error, QString::fromUtf8("Operação cancelada pelo usuário"));
    EXPECT_EQ(cancelledSignals, 1);
    EXPECT_EQ(readAll(packagePath), QByteArray("old"));
}

TEST_F(PackerTest, NotificationsOfPackAndUnpack)
{
    TPacker packer(key);
    QStringList events;
    QObject::connect(&packer, &TPacker::beforePack, [&] { events << "beforePack"; });
    QObject::connect(&packer, &TPacker::afterPack, [&] { events << "afterPack"; });
    QObject::connect(&packer, &TPacker::beforeUnpack, [&] { events << "beforeUnpack"; });
    QObject::connect(&packer, &TPacker::afterUnpack, [&] { events << "afterUnpack"; });
    QObject::connect(&packer, &TPacker::progress,
                     [&](int percent, bool*) { events << QString::number(percent); });
    QObject::connect(&packer, &TPacker::integrity,
                     [&](int percent, bool*) { events << "i" + QString::number(percent); });
    packOneFile(packer, "x");
    ASSERT_TRUE(packer.unpackAll().ok());
    ASSERT_EQ(packer.checkIntegrity().code, 0);
    // Packing one file gives a single 100, and it arrives before beforePack. Unpacking and
    // checking count the header as well, so two entries give 50 and 100 each; the "i" marks those
    // of the integrity signal.
    EXPECT_EQ(events, (QStringList{"100", "beforePack", "afterPack", "beforeUnpack", "50", "100",
                                   "afterUnpack", "i50", "i100"}));
}

} // namespace
