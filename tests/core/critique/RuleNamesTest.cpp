#include "core/questionnaire/VariableCatalogue.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The names the rules write down, read from their sources: the rule tests
// catch those of the branches their cases reach, these reach every branch.
namespace
{

struct NamedInRule {
    QString source;
    QString name;
};

// Every whole string literal of the rule sources that the pattern matches.
QList<NamedInRule> namedInRules(const QString& pattern)
{
    const QDir rules(QStringLiteral(QOV_SOURCE_DIR "/src/core/critique/rules"));
    const QRegularExpression literal(QStringLiteral("\"(%1)\"").arg(pattern));
    QList<NamedInRule> named;
    for (const QString& source : rules.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(rules.filePath(source));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << source.toStdString();
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : literal.globalMatch(text))
            named.append({source, match.captured(1)});
    }
    return named;
}

// The start of a numbered name that the rule completes with a number or a
// variable ("dbC021V0" + 123, "dbC015" + "V0090", "V0090A" + 1).
bool startsOneOf(const QString& prefix, const QStringList& names, Qt::CaseSensitivity cs)
{
    for (const QString& name : names) {
        if (name.size() > prefix.size() && name.startsWith(prefix, cs)) {
            const QChar next = name.at(prefix.size());
            if (next.isDigit() || next.toUpper() == u'V')
                return true;
        }
    }
    return false;
}

} // namespace

// A control name is matched as the chapters' look-ups match it, ignoring case.
TEST(RuleNames, EveryControlNamedInARuleIsTheControlOfAField)
{
    QStringList controls;
    for (const CatalogueVariable& variable : VariableCatalogue::variables()) {
        if (!variable.controlName.isEmpty())
            controls << variable.controlName;
        if (!variable.alternateControlName.isEmpty())
            controls << variable.alternateControlName;
    }
    const QList<NamedInRule> named = namedInRules(QStringLiteral("[dD][bB][A-Za-z0-9_]*"));
    EXPECT_FALSE(named.isEmpty());
    for (const auto& [source, name] : named)
        EXPECT_TRUE(VariableCatalogue::variableByControlName(name) ||
                    startsOneOf(name, controls, Qt::CaseInsensitive))
            << source.toStdString() << ": " << name.toStdString();
}

// A field a row does not have reads as null, so a misspelt one would pass as
// 0 or blank: every field a rule names is spelled as its table has it.
TEST(RuleNames, EveryFieldNamedInARuleIsAColumnOfTheQuestionnaire)
{
    QStringList columns;
    for (const QString& table : QuestionnaireTables::companyTables())
        columns << QuestionnaireTables::schema(table)->fieldNames();
    // Three characters at least: two-letter texts are states and answers ("SP", "S").
    const QList<NamedInRule> named = namedInRules(QStringLiteral("(?!DB)[A-Z][A-Z0-9_]{2,}"));
    EXPECT_FALSE(named.isEmpty());
    for (const auto& [source, name] : named)
        EXPECT_TRUE(columns.contains(name) || startsOneOf(name, columns, Qt::CaseSensitive))
            << source.toStdString() << ": " << name.toStdString();
}
