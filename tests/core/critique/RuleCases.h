#pragma once

#include "CritiqueFixture.h"

#include <gtest/gtest.h>

// Table-driven rule tests: each case changes the passing fixture a little and
// expects one exact line of a code, or none.
namespace RuleCases
{

// One value of the registration row (cad), the economic row (emp), the
// regionalization (reg) or last year's regionalization (regBefore).
struct Edit {
    enum class Row { Cad, Emp, Reg, RegBefore };
    Row row;
    const char* field;
    QVariant value;
};
inline Edit cad(const char* field, const QVariant& value)
{
    return {Edit::Row::Cad, field, value};
}
inline Edit emp(const char* field, const QVariant& value)
{
    return {Edit::Row::Emp, field, value};
}
inline Edit reg(const char* field, const QVariant& value)
{
    return {Edit::Row::Reg, field, value};
}
// Last year's row starts as a copy of this year's as it stands.
inline Edit regBefore(const char* field, const QVariant& value)
{
    return {Edit::Row::RegBefore, field, value};
}

// The smallest change that makes a rule report (line given) or that keeps it
// silent at its boundary (no line).
struct Case {
    const char* name;
    QString code;
    QList<Edit> edits;
    QString line = {};
    ErrorKind kind = ErrorKind::Plain;
    QStringList fields = {};
};

inline void apply(CritiqueFixture& f, const QList<Edit>& edits)
{
    for (const Edit& e : edits) {
        if (e.row == Edit::Row::RegBefore && !f.regAnterior)
            f.regAnterior = f.reg;
        RowValues& row = e.row == Edit::Row::Cad   ? f.cad
                         : e.row == Edit::Row::Emp ? f.emp
                         : e.row == Edit::Row::Reg ? f.reg
                                                   : *f.regAnterior;
        row.set(QString::fromLatin1(e.field), e.value);
    }
}

inline QList<ErrorLine> linesOf(CritiqueFixture& f, const QString& code)
{
    QList<ErrorLine> result;
    for (const ErrorLine& line : f.run()) {
        if (line.code() == code)
            result << line;
    }
    return result;
}

inline void runCases(const QList<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CritiqueFixture f;
        apply(f, c.edits);
        const QList<ErrorLine> lines = linesOf(f, c.code);
        if (c.line.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << lines.value(0).text.toStdString();
            continue;
        }
        EXPECT_EQ(lines.size(), 1);
        if (lines.isEmpty())
            continue;
        EXPECT_EQ(lines[0].text, c.line);
        EXPECT_EQ(lines[0].kind, c.kind);
        EXPECT_EQ(lines[0].fields, c.fields);
    }
}

// A run with stored justifications of some codes: what it reports and which
// justifications it deletes as no longer needed.
struct JustifiedRun {
    QStringList codes;
    QStringList deleted;
};

inline JustifiedRun runJustified(const QStringList& justified, const QList<Edit>& edits)
{
    CritiqueFixture f;
    f.environment.justified = QSet<QString>(justified.begin(), justified.end());
    apply(f, edits);
    const QStringList codes = f.codes();
    return {codes, f.environment.deleted};
}

constexpr auto J = ErrorKind::Justifiable;
constexpr auto C = ErrorKind::Confirmable;
constexpr auto P = ErrorKind::Plain;

} // namespace RuleCases
