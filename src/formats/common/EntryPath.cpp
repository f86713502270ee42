/*
 * Judges entry names by their text alone, then joins an accepted name to a folder and confirms
 * that the cleaned path is still below it.
 */
#include "formats/common/EntryPath.h"

#include <QDir>

namespace EntryPath
{

bool isSafeRelative(const QString& name)
{
    QString path = name;
    // Only one slash is dropped: "a//" still has an empty last segment and is refused, as is a
    // leading slash.
    if (path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty())
        return false;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'\\' || c == u':')
            return false;
    }
    const QStringList segments = path.split(u'/');
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return false;
    }
    return true;
}

bool isSafeBareName(const QString& name)
{
    return !name.contains(u'/') && isSafeRelative(name);
}

QString resolveInside(const QString& folder, const QString& name)
{
    if (!isSafeRelative(name))
        return QString();
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(root + u'/' + name);
    // The added slash keeps "/data/out2" from passing as inside "/data/out". A root such as "/"
    // already ends in one.
    if (!path.startsWith(root.endsWith(u'/') ? root : root + u'/'))
        return QString();
    return path;
}

} // namespace EntryPath
