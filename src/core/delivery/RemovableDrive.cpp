#include "core/delivery/RemovableDrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace RemovableDrive
{

namespace
{

#ifdef Q_OS_WIN
bool isRemovable(const QStorageInfo& volume)
{
    const std::wstring root = QDir::toNativeSeparators(volume.rootPath()).toStdWString();
    return GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE;
}
#else
// Linux keeps the flag per disk: /sys/class/block/<dev>/removable holds "1" for
// media that can be taken out (USB sticks, memory cards). A partition has no flag
// of its own, so it is read from the disk the partition belongs to. Devices that
// are not block devices under /dev (network shares, tmpfs, mapper devices without
// the file) count as fixed.
bool isRemovable(const QStorageInfo& volume)
{
    const QString device = QString::fromLocal8Bit(volume.device());
    if (!device.startsWith(QStringLiteral("/dev/")))
        return false;
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    QString sysEntry = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sysEntry.isEmpty())
        return false;
    if (QFileInfo::exists(sysEntry + QStringLiteral("/partition")))
        sysEntry = QFileInfo(sysEntry).path();
    QFile flag(sysEntry + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}
#endif

} // namespace

QString rootOf(const QString& folder)
{
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !isRemovable(volume))
        return QString();
    return volume.rootPath();
}

} // namespace RemovableDrive
