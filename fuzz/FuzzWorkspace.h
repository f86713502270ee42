#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// A scratch folder for one fuzz run: the input is written to a file in it and
// extraction goes to its "out" folder. Anything else appearing there means a
// reader wrote outside its target folder.
class FuzzWorkspace
{
public:
    QString root() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString out() const { return m_dir.filePath(QStringLiteral("out")); }

    void writeInput(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::abort();
    }

    // Clears the out folder and checks that nothing but the expected names exists.
    void checkAndReset(const QStringList& expected) const
    {
        QDir(out()).removeRecursively();
        QStringList found =
            QDir(m_dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& name : expected)
            found.removeAll(name);
        if (!found.isEmpty()) {
            std::fprintf(stderr, "written outside the target folder: %s\n",
                         qPrintable(found.join(u' ')));
            std::abort();
        }
    }

private:
    QTemporaryDir m_dir;
};
