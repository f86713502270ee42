/*
 * Judges a description by reducing it to plain lower-case words and looking for a rule expression
 * that matches the whole of it. setRules, directly or through loadRules, compiles the rule lines
 * and has to run before check, which finds nothing without rules. Lines that do not compile are
 * set aside in m_invalidRules. The first matching rule in list order is reported through
 * ruleMatched before check returns.
 */
#include "core/questionnaire/TValidText.h"

#include "core/questionnaire/AccentFolding.h"
#include "core/questionnaire/StoreTextFile.h"

namespace
{

// Written in lower case without accents, because normalise compares them after folding and
// lowering the text.
const QStringList& stopWords()
{
    static const QStringList words = {
        QStringLiteral("a"),         QStringLiteral("e"),         QStringLiteral("o"),
        QStringLiteral("c"),         QStringLiteral("c/"),        QStringLiteral("p"),
        QStringLiteral("p/"),        QStringLiteral("ao"),        QStringLiteral("os"),
        QStringLiteral("ou"),        QStringLiteral("aos"),       QStringLiteral("as"),
        QStringLiteral("na"),        QStringLiteral("no"),        QStringLiteral("da"),
        QStringLiteral("exclusive"), QStringLiteral("inclusive"), QStringLiteral("de"),
        QStringLiteral("do"),        QStringLiteral("das"),       QStringLiteral("dos"),
        QStringLiteral("como"),      QStringLiteral("em"),        QStringLiteral("se"),
        QStringLiteral("por"),       QStringLiteral("para"),      QStringLiteral("etc"),
        QStringLiteral("que"),       QStringLiteral("quando")};
    return words;
}

QString singleBlanks(QString text)
{
    // One pass only halves a long run, four blanks becoming two, hence the loop.
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

bool isComment(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("//"));
}

// First ";"-separated field of a rule line; a quoted field may hold ";" and "" for a quote.
QString firstField(const QString& line)
{
    const QString text = line.trimmed();
    if (!text.startsWith(u'"'))
        return text.section(u';', 0, 0).trimmed();
    // A quoted field ends at the first quote that is not doubled: "a;b ""c""";note gives a;b "c".
    // Without a closing quote the rest of the line is taken.
    QString field;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != u'"') {
            field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            field += u'"';
            ++i;
        } else {
            break;
        }
    }
    return field.trimmed();
}

bool isPlainLetterOrDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

TValidText::TValidText(QObject* parent) : QObject(parent) {}

QString TValidText::normalise(const QString& text)
{
    // The added blanks let a stop word at either end of the text match as an enclosed word.
    QString result = u' ' + foldAccents(text).toLower() + u' ';
    for (const QString& word : stopWords()) {
        const QString enclosed = u' ' + word + u' ';
        // Neighbouring stop words share a blank, so one pass misses the second: " de de " becomes
        // " de " and only then " ".
        while (result.contains(enclosed))
            result.replace(enclosed, QStringLiteral(" "));
    }
    result = result.mid(1, result.size() - 2);
    // Punctuation goes after the stop words, since "c/" and "p/" could not be found once the slash
    // was a blank.
    for (QChar& c : result) {
        if (!isPlainLetterOrDigit(c))
            c = u' ';
    }
    return singleBlanks(result).trimmed();
}

QString TValidText::patternExpression(const QString& pattern)
{
    // Other expression syntax in a pattern stays active, which is why setRules tests validity.
    // "serv* ger*" becomes \bserv[\w]*\b \bger[\w]*\b.
    QString expression = pattern;
    expression.replace(u'*', QStringLiteral("[\\w]*"));
    expression.replace(u'\'', QStringLiteral("[\\w]*"));
    QStringList words = singleBlanks(expression).split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        word = QStringLiteral("\\b") + word + QStringLiteral("\\b");
    return words.join(u' ');
}

void TValidText::setRules(const QStringList& lines)
{
    m_rules.clear();
    m_invalidRules.clear();
    for (const QString& line : lines) {
        if (isComment(line))
            continue;
        const QString pattern = firstField(foldAccents(line));
        // Case is ignored because patterns keep the case of the rule line while the checked text
        // is in lower case.
        QRegularExpression rule(patternExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption |
                                    QRegularExpression::MultilineOption);
        if (!rule.isValid()) {
            m_invalidRules << line;
            continue;
        }
        m_rules << rule;
    }
}

bool TValidText::loadRules(const QString& storeFolder)
{
    const std::optional<QStringList> lines = readStoreTextLines(storeFolder, ruleFileName);
    // The rules already in place stay when the file cannot be read.
    if (!lines)
        return false;
    setRules(*lines);
    return true;
}

bool TValidText::check(const QString& text)
{
    const QString normalised = normalise(text);
    for (const QRegularExpression& rule : m_rules) {
        const QRegularExpressionMatch match = rule.match(normalised);
        if (!match.hasMatch())
            continue;
        const QString matched = match.captured();
        QString rest = normalised;
        // Something is left over unless the match is the entire text: with the rule "serv*",
        // "servicos gerais" leaves " gerais" and the next rule is tried.
        rest.remove(rest.indexOf(matched), matched.size());
        if (!rest.isEmpty())
            continue;
        Q_EMIT ruleMatched(matched, int(matched.size()), int(match.capturedStart()) + 1);
        return true;
    }
    return false;
}
