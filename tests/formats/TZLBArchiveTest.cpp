/*
 * Tests an archive format made of data blocks, a registry of 532-byte records and a 36-byte footer
 * that begins with a CRC of everything before it. The format is approached from both sides:
 * archives written by the class are taken apart by hand, and archives put together by hand are
 * read by the class. Damaged archives are made from good ones by changing chosen bytes, with the
 * CRC recomputed where the damage must get past the first check. The remaining tests cover refused
 * names, refused operations and the replacement of the archive on every add.
 */
#include "formats/archive/TZLBArchive.h"
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace
{

const QString corrupted = QStringLiteral("The archive file appears to be corrupted");

quint32 crcOf(const QByteArray& b)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(b.constData()), uInt(b.size())));
}

// Reads four bytes without a bounds check, so at + 4 must not exceed the size of the array.
quint32 u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The buffer starts at zlib's worst-case size. compress2 then puts the real length in size, and
// the rest is cut off.
QByteArray zlibOf(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 6);
    out.truncate(qsizetype(size));
    return out;
}

// An archive as another program may write it: blocks in any order, either registry form.
struct RawEntry {
    // The raw bytes of the name as they go into the record, one byte per character.
    QByteArray name;
    QByteArray content;
    // True to write the content as it is, false to write it as a zlib stream.
    bool stored;
};

// Returns a whole archive: leading junk, blocks, registry, CRC and footer. In a record, byte 0 is
// the length of the name and the name follows from byte 1. The numbers from 512 on are the content
// size, block size, block offset and content CRC, then come a stored flag at 528 and one more byte
// at 529.
QByteArray foreignArchive(const QList<RawEntry>& entries, bool packedRegistry)
{
    // These 22 bytes keep the first block from offset 0, so a reader has to follow the offsets in
    // the records.
    QByteArray file = "junk before the blocks";
    QByteArray registry;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) { // blocks in reverse order
        const RawEntry& e = entries[i];
        const QByteArray block = e.stored ? e.content : zlibOf(e.content);
        QByteArray rec(532, '\0');
        rec[0] = char(e.name.size());
        std::copy(e.name.begin(), e.name.end(), rec.begin() + 1);
        rec.replace(512, 4, le32(quint32(e.content.size())));
        rec.replace(516, 4, le32(quint32(block.size())));
        // Taken before the block is appended, so it is where the block starts: 22 for the last
        // entry, which is written first.
        rec.replace(520, 4, le32(quint32(file.size())));
        rec.replace(524, 4, le32(crcOf(e.content)));
        rec[528] = e.stored ? 1 : 0;
        rec[529] = e.stored ? 0 : 3;
        // Prepending undoes the reversed loop. The records keep the order of the entries although
        // the blocks don't.
        registry.prepend(rec);
        file += block;
    }
    const quint32 registryOffset = quint32(file.size());
    const QByteArray packed = zlibOf(registry);
    file += packedRegistry ? packed : registry;
    // Four numbers, a flag byte and 15 zero bytes make 32 bytes, and the CRC in front of them
    // brings the footer to 36. A plain registry gives its packed size as 0.
    QByteArray footer = le32(quint32(entries.size())) + le32(1) +
                        le32(packedRegistry ? quint32(packed.size()) : 0) + le32(registryOffset) +
                        QByteArray(1, packedRegistry ? 1 : 0) + QByteArray(15, '\0');
    // The CRC covers the blocks and the registry but not the footer fields after it, so those can
    // be changed without touching it.
    return file + le32(crcOf(file)) + footer;
}

// Replaces the footer's CRC so that a deliberately damaged archive still opens.
QByteArray withFixedCrc(QByteArray archive)
{
    // The CRC is the first of the 36 footer bytes, and what lies before it is what it covers.
    const qsizetype end = archive.size() - 36;
    archive.replace(end, 4, le32(crcOf(archive.left(end))));
    return archive;
}

class ArchiveTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ArchiveTest, BackupOfFifteenEntriesRoundTripsAndKeepsTheLayout)
{
    QDir().mkpath(path("db"));
    QStringList names;
    QList<QByteArray> contents;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(42);
    for (const char* table : {"InfCadc", "InfEmpc", "InfRegc", "InfJust", "Infregc_Imp"}) {
        for (const char* ext : {".dat", ".json", ".idx"}) {
            const QString name = QStringLiteral("BkpRst") + table + ext;
            QByteArray content;
            // The name isn't in the list yet, so its size is the index of this entry. Entry 0 is
            // empty, entry 1 repeats a short text 50 times, entry 2 is 600 random bytes, and so
            // on.
            if (names.size() % 3 == 1) // compressible
                content = QByteArray("{ \"x\":[{}] } ").repeated(50 * names.size());
            else if (names.size() % 3 == 2) // incompressible
                for (int i = 0; i < 300 * names.size(); ++i)
                    content += char(random.generate());
            names << name;
            contents << content; // every third entry is empty
            writeAll(QDir(path("db")).filePath(name), content);
        }
    }
    const QString archivePath = path("BkpQovCom23_12345678.dat");
    {
        TZLBArchive archive;
        ASSERT_EQ(archive.createArchive(archivePath), QString());
        EXPECT_FALSE(QFile::exists(archivePath)) << "nothing is written before the first file";
        for (const QString& name : names)
            ASSERT_EQ(archive.addFile(QDir(path("db")).filePath(name)), QString());
    }

    // The layout, read here without the class.
    const QByteArray file = readAll(archivePath);
    // Offsets from here are the CRC at 0, the entry count at 4, a constant 1 at 8, the packed
    // registry size at 12, the registry offset at 16 and the packed flag at 20.
    const qsizetype end = file.size() - 36;
    EXPECT_EQ(u32(file, end), crcOf(file.left(end)));
    EXPECT_EQ(u32(file, end + 4), 15u);
    EXPECT_EQ(u32(file, end + 8), 1u);
    EXPECT_EQ(file.at(end + 20), 1);
    EXPECT_EQ(file.mid(end + 21), QByteArray(15, '\0'));
    const quint32 registryOffset = u32(file, end + 16);
    // The registry must end exactly where the CRC begins, with no gap.
    EXPECT_EQ(registryOffset + u32(file, end + 12), quint32(end));
    // Room for exactly 15 records. A longer registry makes uncompress fail, and a shorter one
    // shows in the size it reports.
    QByteArray registry(15 * 532, '\0');
    uLongf size = uLongf(registry.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(registry.data()), &size,
                         reinterpret_cast<const Bytef*>(file.constData() + registryOffset),
                         u32(file, end + 12)),
              Z_OK);
    ASSERT_EQ(size, uLongf(registry.size()));
    quint32 expectedOffset = 0;
    for (int i = 0; i < 15; ++i) {
        const QByteArray rec = registry.mid(i * 532, 532);
        EXPECT_EQ(rec.at(0), char(names[i].size()));
        EXPECT_EQ(rec.mid(1, names[i].size()), names[i].toLatin1());
        // The name field is 511 bytes after its length byte, and the part the name doesn't fill
        // must be zero.
        EXPECT_EQ(rec.mid(1 + names[i].size(), 511 - names[i].size()),
                  QByteArray(511 - names[i].size(), '\0'));
        EXPECT_EQ(u32(rec, 512), quint32(contents[i].size()));
        EXPECT_EQ(u32(rec, 520), expectedOffset);
        EXPECT_EQ(u32(rec, 524), crcOf(contents[i]));
        const bool stored = rec.at(528) == 1;
        // Just the repeated texts, at index 1, 4, 7 and so on, are worth compressing. Empty and
        // random contents would not shrink, so they are expected as they are.
        EXPECT_EQ(stored, i % 3 != 1) << names[i].toStdString();
        EXPECT_EQ(rec.at(529), stored ? 0 : 2);
        const QByteArray block = file.mid(u32(rec, 520), u32(rec, 516));
        // A compressed block isn't compared here, as its content is checked by the extraction
        // below.
        if (stored) {
            EXPECT_EQ(block, contents[i]);
        }
        // Blocks must follow one another from offset 0 in the order of the entries, and the last
        // must end where the registry starts.
        expectedOffset += u32(rec, 516);
    }
    EXPECT_EQ(expectedOffset, registryOffset);

    TZLBArchive reader;
    ASSERT_EQ(reader.openArchive(archivePath), QString());
    ASSERT_EQ(reader.entryCount(), 15);
    ASSERT_EQ(reader.extractAll(path("restored")), QString());
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(reader.entries()[i].name, names[i]);
        EXPECT_EQ(reader.entries()[i].size, quint32(contents[i].size()));
        EXPECT_EQ(reader.entries()[i].crc, crcOf(contents[i]));
        EXPECT_EQ(readAll(QDir(path("restored")).filePath(names[i])), contents[i]);
    }
}

TEST_F(ArchiveTest, ReadsArchivesOfAnotherWriterAndAddsToThem)
{
    const QByteArray text = QByteArray("abc").repeated(500);
    // Both registry forms must be readable, and the add must work from either.
    for (const bool packed : {true, false}) {
        const QString archivePath = path(packed ? "packed.dat" : "plain.dat");
        writeAll(archivePath, foreignArchive({{"one.txt", "stored bytes", true},
                                              {"Tw\xF3.json", text, false},
                                              {"empty", "", true}},
                                             packed));
        TZLBArchive archive;
        ASSERT_EQ(archive.openArchive(archivePath), QString());
        // Byte F3 in the record is the letter ó, so names are read as single-byte text and not as
        // UTF-8.
        EXPECT_EQ(archive.entries()[1].name, QString::fromUtf8("Twó.json"));
        writeAll(path("three.txt"), "third");
        ASSERT_EQ(archive.addFile(path("three.txt")), QString());

        // A new object reads the file afresh, so what it extracts comes from disk and not from the
        // state of the writer.
        TZLBArchive again;
        ASSERT_EQ(again.openArchive(archivePath), QString());
        // Separate folders, so the second round can't pass on files left by the first.
        const QString out = path(packed ? "out1" : "out2");
        ASSERT_EQ(again.extractAll(out), QString());
        EXPECT_EQ(readAll(QDir(out).filePath("one.txt")), QByteArray("stored bytes"));
        EXPECT_EQ(readAll(QDir(out).filePath(QString::fromUtf8("Twó.json"))), text);
        EXPECT_EQ(readAll(QDir(out).filePath("empty")), QByteArray());
        EXPECT_EQ(readAll(QDir(out).filePath("three.txt")), QByteArray("third"));
    }
}

TEST_F(ArchiveTest, AnyChangedByteBeforeTheFooterIsCorruption)
{
    writeAll(path("a.txt"), QByteArray("aaaa").repeated(30));
    writeAll(path("b.txt"), "b");
    const QString archivePath = path("x.dat");
    TZLBArchive archive;
    ASSERT_EQ(archive.createArchive(archivePath), QString());
    ASSERT_EQ(archive.addFile(path("a.txt")), QString());
    ASSERT_EQ(archive.addFile(path("b.txt")), QString());
    const QByteArray good = readAll(archivePath);
    // The limit is the last byte of the CRC. The footer fields behind it are outside its cover,
    // and the next test deals with them.
    for (qsizetype i = 0; i < good.size() - 36 + 4; ++i) { // the footer's CRC too
        QByteArray bad = good;
        // Flips a single bit, a change that CRC-32 is certain to detect.
        bad[i] = char(bad[i] ^ 0x01);
        writeAll(archivePath, bad);
        TZLBArchive reader;
        ASSERT_EQ(reader.openArchive(archivePath), corrupted) << "byte " << i;
        EXPECT_FALSE(reader.isOpen());
    }
    // An empty file and one of 35 bytes, one short of a footer, must be refused in the same way.
    for (const QByteArray& tooShort : {QByteArray(), QByteArray(35, '\0')}) {
        writeAll(archivePath, tooShort);
        EXPECT_EQ(TZLBArchive().openArchive(archivePath), corrupted);
    }
}

TEST_F(ArchiveTest, DamageBehindAValidCrcIsReportedByItsOwnMessage)
{
    const QByteArray good = foreignArchive(
        {{"a.txt", "aaaa", true}, {"b.txt", QByteArray("b").repeated(100), false}}, true);
    const qsizetype end = good.size() - 36;
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* openError;
        const char* extractError;
    };
    // Counts no file of this length can hold: nothing is reserved for them.
    const auto withCount = [](QByteArray archive, quint32 count) {
        archive.replace(archive.size() - 36 + 4, 4, le32(count));
        return archive;
    };
    const QByteArray plain = foreignArchive({{"a.txt", "aaaa", true}}, false);
    QByteArray badRegistryOffset = good;
    // Points the registry at the CRC, where the packed bytes would run into the footer.
    badRegistryOffset.replace(end + 16, 4, le32(quint32(end)));
    QByteArray badBlock = good;
    // The stream starts at 22 and has a two-byte header, so 24 is its first byte of compressed
    // data. The error names file 1 because it goes by the registry, where b.txt is second.
    badBlock[24] = char(badBlock[24] ^ 0xFF); // inside b.txt's zlib stream (written first)
    QByteArray badStoredSize = plain;
    // The plain registry starts at 26, after 22 bytes of junk and the 4 of "aaaa". The record now
    // claims 5 bytes of content for a stored block of 4.
    badStoredSize.replace(4 + 22 + 512, 4, le32(5));
    QByteArray badEntryCrc = plain; // the record's CRC no longer matches the content
    badEntryCrc[4 + 22 + 524] = char(badEntryCrc[4 + 22 + 524] ^ 0x01);
    // A record takes at least one byte even when packed is the loosest bound a count can be held
    // to, so one more than this is used as a count below.
    const qint64 packedSize = u32(good, end + 12);
    // An empty openError means the archive opens and the damage must show on extraction. The
    // counts cover both sides of the signed 32-bit limit, and also near misses: 3 entries where
    // the stream holds 2, and 2 where the plain registry has 532 bytes.
    const Case cases[] = {
        {"2^31 entries", withCount(good, 0x80000000u), "Unable to read archive file list", ""},
        {"2^31 - 1 entries", withCount(good, 0x7FFFFFFF), "Unable to read archive file list", ""},
        {"more entries than registry bytes", withCount(good, quint32(packedSize + 1)),
         "Unable to read archive file list", ""},
        {"more entries than the stream holds", withCount(good, 3),
         "Unable to read archive file list", ""},
        {"plain registry past the footer", withCount(plain, 2), "Unable to read archive file list",
         ""},
        {"negative count", withCount(good, 0xFFFFFFFF), "Unable to read archive file list", ""},
        {"registry offset", withFixedCrc(badRegistryOffset), "Unable to read archive file list",
         ""},
        {"data block", withFixedCrc(badBlock), "", "File (1) is corrupt"},
        {"stored size", withFixedCrc(badStoredSize), "", "File (0) is corrupt"},
        {"entry CRC", withFixedCrc(badEntryCrc), "", "File (0) is corrupt"},
    };
    for (const Case& c : cases) {
        writeAll(path("x.dat"), c.bytes);
        TZLBArchive archive;
        EXPECT_EQ(archive.openArchive(path("x.dat")), QString::fromUtf8(c.openError)) << c.what;
        if (archive.isOpen()) {
            EXPECT_EQ(archive.extractAll(path("out")), QString::fromUtf8(c.extractError)) << c.what;
        }
    }
}

TEST_F(ArchiveTest, HostileNamesAreRefusedAndNothingIsExtracted)
{
    // The names try a parent folder, an absolute path, a subfolder, a backslash, a drive letter, a
    // bare ".." and no name at all.
    for (const QByteArray& name :
         {QByteArray("../up.txt"), QByteArray("/abs.txt"), QByteArray("sub/x.txt"),
          QByteArray("..\\up.txt"), QByteArray("C:up.txt"), QByteArray(".."), QByteArray()}) {
        // The good entry comes first, so a check made entry by entry during extraction would
        // already have written fine.txt.
        writeAll(path("x.dat"),
                 foreignArchive({{"fine.txt", "ok", true}, {name, "bad", true}}, true));
        TZLBArchive archive;
        // Such an archive still opens, and the refusal comes from extractAll.
        ASSERT_EQ(archive.openArchive(path("x.dat")), QString()) << name.constData();
        EXPECT_EQ(archive.extractAll(path("out/inner")), corrupted) << name.constData();
        // Not even the destination folder may have been created, so the names must be checked
        // before that step.
        EXPECT_FALSE(QFileInfo::exists(path("out"))) << name.constData();
    }
    EXPECT_FALSE(QFileInfo::exists(path("up.txt")));
}

TEST_F(ArchiveTest, RefusalsLeaveTheArchiveAsItWas)
{
    const QString archivePath = path("x.dat");
    TZLBArchive archive;
    QString error;
    EXPECT_EQ(archive.entryCount(&error), -1);
    EXPECT_EQ(error, QStringLiteral("No archive is currently open"));
    EXPECT_EQ(archive.addFile(path("a.txt")), QStringLiteral("No archive is currently open"));
    EXPECT_EQ(archive.extractAll(path("o")), QStringLiteral("No archive is currently open"));
    EXPECT_EQ(archive.openArchive(archivePath), QStringLiteral("Archive file not found"));

    writeAll(path("a.txt"), "a");
    ASSERT_EQ(archive.createArchive(archivePath), QString());
    ASSERT_EQ(archive.addFile(path("a.txt")), QString());
    // The state that the two refused adds below must leave byte for byte.
    const QByteArray before = readAll(archivePath);

    // A folder of its own, because a.txt and A.TXT would be one file on a file system that ignores
    // case. The archive treats the two names as the same entry.
    QDir().mkpath(path("other"));
    writeAll(path("other/A.TXT"), "A");
    EXPECT_EQ(archive.addFile(path("other/A.TXT")), QStringLiteral("File already exists"));
    EXPECT_EQ(archive.addFile(path("missing.txt")),
              QStringLiteral("Unable to open file (%1)")
                  .arg(QDir::toNativeSeparators(path("missing.txt"))));
    EXPECT_EQ(readAll(archivePath), before);
    EXPECT_EQ(archive.entryCount(), 1);
    // Creating over an existing archive is refused, so old backups can't be overwritten by
    // accident.
    EXPECT_EQ(TZLBArchive().createArchive(archivePath), QStringLiteral("File already exists"));

    // A file in the middle of the path makes it impossible to create the folder, whatever the
    // permissions are.
    writeAll(path("blocker"), "a file where a folder should go");
    EXPECT_EQ(archive.extractAll(path("blocker/sub")),
              QStringLiteral("Unable to create destination path"));
    archive.closeArchive();
    EXPECT_EQ(archive.entryCount(), -1);
}

// Each file added rewrites the archive beside it and moves it over the old one;
// Windows refuses that move while the rewritten file is still open.
TEST_F(ArchiveTest, EveryAddReplacesTheArchiveAndLeavesNothingBesideIt)
{
    const QString archivePath = path("BkpQovCom23_12345678.dat");
    TZLBArchive archive;
    ASSERT_EQ(archive.createArchive(archivePath), QString());
    // The source files go into a subfolder, so the listing of the top folder below shows nothing
    // but the archive and any leftovers.
    QDir().mkpath(path("in"));
    for (const char* name : {"one.dat", "two.dat", "three.dat"}) {
        writeAll(QDir(path("in")).filePath(name), QByteArray(name).repeated(100));
        ASSERT_EQ(archive.addFile(QDir(path("in")).filePath(name)), QString()) << name;
    }
    // Entry by entry the archive was rewritten three times, and any temporary file still beside it
    // would appear in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"BkpQovCom23_12345678.dat"});

    TZLBArchive reader;
    ASSERT_EQ(reader.openArchive(archivePath), QString());
    ASSERT_EQ(reader.extractAll(path("out")), QString());
    for (const char* name : {"one.dat", "two.dat", "three.dat"})
        EXPECT_EQ(readAll(QDir(path("out")).filePath(name)), QByteArray(name).repeated(100));
}
