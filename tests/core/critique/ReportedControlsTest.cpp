#include "core/questionnaire/VariableCatalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

QStringList catalogueControls()
{
    QStringList controls;
    for (const CatalogueVariable& variable : VariableCatalogue::variables()) {
        if (!variable.controlName.isEmpty())
            controls << variable.controlName;
        if (!variable.alternateControlName.isEmpty())
            controls << variable.alternateControlName;
    }
    return controls;
}

// The start of a numbered control ("dbC021V0" + 123, "dbC015" + "V0090"): a
// control continues it with the variable's number.
bool startsNumberedControl(const QString& prefix, const QStringList& controls)
{
    for (const QString& control : controls) {
        if (control.startsWith(prefix, Qt::CaseInsensitive) && control.size() > prefix.size()) {
            const QChar next = control.at(prefix.size());
            if (next.isDigit() || next.toUpper() == u'V')
                return true;
        }
    }
    return false;
}

} // namespace

// The rules run tests catch the controls of the lines they make; this one
// reaches the branches no case makes report. A control name is matched as
// the chapters' look-ups match it, ignoring letter case.
TEST(ReportedControls, EveryControlNamedInARuleIsTheControlOfAField)
{
    const QStringList controls = catalogueControls();
    const QDir rules(QStringLiteral(QOV_SOURCE_DIR "/src/core/critique/rules"));
    const QStringList sources = rules.entryList({QStringLiteral("*.cpp")}, QDir::Files);
    ASSERT_FALSE(sources.isEmpty());
    const QRegularExpression controlLiteral(QStringLiteral("\"(db[A-Za-z0-9_]*)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    int named = 0;
    for (const QString& source : sources) {
        QFile file(rules.filePath(source));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << source.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : controlLiteral.globalMatch(text)) {
            const QString name = match.captured(1);
            ++named;
            EXPECT_TRUE(VariableCatalogue::variableByControlName(name) ||
                        startsNumberedControl(name, controls))
                << source.toStdString() << ": " << name.toStdString();
        }
    }
    EXPECT_GT(named, 0);
}
