/*
 * Builds the name and the file address of the help page.
 */
#include "core/app/Documents.h"

#include "core/app/ProgramConstants.h"

namespace Documents
{

QString helpPageName()
{
    return QStringLiteral("HelpQovComInfo") + Program::twoDigitYear() + QStringLiteral(".HTM");
}

QString helpAddress(const QString& executableFolder)
{
    QString folder = executableFolder;
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    QString path = folder + helpPageName();
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    return QStringLiteral("file:///") + path;
}

} // namespace Documents
