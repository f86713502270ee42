#pragma once

#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

// Recognises activity descriptions that are too vague: a description is
// refused when, once normalised, one rule pattern covers all of it.
class TValidText : public QObject
{
    Q_OBJECT
public:
    inline static const QString ruleFileName = QStringLiteral("SrcReg.dat");

    explicit TValidText(QObject* parent = nullptr);

    // Rule lines: "pattern;note…", "//" comments and blank lines skipped.
    void setRules(const QStringList& lines);
    // Reads the rule file of the store folder; false when it cannot be read.
    bool loadRules(const QString& storeFolder);

    // Rule lines whose pattern is no valid expression; they never apply.
    const QStringList& invalidRules() const { return m_invalidRules; }

    // True when a rule applies; then ruleMatched has been emitted.
    bool check(const QString& text);

    // Accent folding, stop words out, punctuation to blanks, single blanks.
    static QString normalise(const QString& text);
    // The search expression of a rule pattern: "*" and "'" match the rest of a word.
    static QString patternExpression(const QString& pattern);

Q_SIGNALS:
    // `position` counts from 1 in the normalised text.
    void ruleMatched(const QString& text, int length, int position);

private:
    QList<QRegularExpression> m_rules;
    QStringList m_invalidRules;
};
