/*
 * Checks or lists a package file from the command line. Both commands get their packer from
 * packerFor, which settles the arguments, the settings and the tag key and explains every refusal
 * itself. The commands therefore only turn a missing packer into 64, which keeps 1 for a problem
 * with the package.
 */
#include "cli/PackageCommands.h"

#include "cli/CliFileArgument.h"
#include "cli/CliFolders.h"
#include "cli/CliUsage.h"
#include "core/app/Settings.h"
#include "formats/package/PackageListing.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace
{

// "[--settings INI] FILE": a packer for FILE with the installation's tag key, or
// nothing after explaining why on err.
std::unique_ptr<TPacker> packerFor(const char* command, const QStringList& arguments,
                                   QTextStream& err)
{
    QStringList rest = arguments;
    std::optional<Settings> given;
    // The option counts only in front and with exactly one file after it. In any other position or
    // number it stays in rest, which then fails the size check below and is refused as a wrong
    // call.
    if (rest.size() == 3 && rest.first() == u"--settings") {
        if (!QFileInfo(rest.at(1)).isFile()) {
            err << QStringLiteral("O arquivo de configurações %1 não existe.")
                       .arg(QDir::toNativeSeparators(rest.at(1)))
                << '\n';
            return nullptr;
        }
        given = Settings::fromFile(rest.at(1));
        rest = rest.mid(2);
    }
    if (rest.size() != 1) {
        refuseCall(command, err);
        return nullptr;
    }
    if (const std::optional<QString> folder = folderInsteadOfFile(rest.first())) {
        err << *folder << '\n';
        return nullptr;
    }
    // The installation's settings are looked up only when no file was named, and err is passed
    // along for that lookup.
    const Settings settings = given ? *given : CliFolders::programSettings(err);
    // The key is checked before a packer is built from it, so neither command ever works with a
    // key of the wrong form.
    if (!TCustomPacker::isValidTagKey(settings.packageTagKey())) {
        err << CliFolders::tagKeyRefusal() << '\n';
        return nullptr;
    }
    auto packer = std::make_unique<TPacker>(settings.packageTagKey());
    packer->setFileName(rest.first());
    return packer;
}

} // namespace

int verifyPackageCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::unique_ptr<TPacker> packer = packerFor("verify-package", arguments, err);
    if (!packer)
        return 64;
    const int code = packer->verifyPackage();
    out << code << ' ' << TCustomPacker::verificationMeaning(code) << '\n';
    // The detailed code is on out already; the exit code only tells valid (0) from everything else
    // (1).
    return code == TCustomPacker::Valid ? 0 : 1;
}

int listPackageCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::unique_ptr<TPacker> packer = packerFor("list-package", arguments, err);
    if (!packer)
        return 64;
    const PackageListing listing = PackageListing::of(*packer);
    // An error is reported before any entry is printed, so a failed listing leaves out empty.
    if (!listing.error.isEmpty()) {
        err << listing.error << '\n';
        return 1;
    }
    for (const PackageListing::Entry& entry : listing.entries)
        out << entry.name << '\t' << entry.size << '\t' << entry.ratio << "%\n";
    out << "cabeçalho:\n";
    for (const QString& line : listing.header)
        out << "  " << line << '\n';
    return 0;
}
