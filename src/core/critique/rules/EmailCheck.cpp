/*
 * Runs a fixed series of tests over a lower-cased copy of the address and gathers the faults into
 * one report. No test stops the run, so a single mistake can add several phrases. The report keeps
 * its opening words even when nothing fails, so only the flag tells success.
 */
#include "core/critique/rules/EmailCheck.h"

namespace
{

bool isAllowedCharacter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' ||
           ch == u'@' || ch == u'.';
}

} // namespace

EmailCheckResult checkEmail(const QString& address)
{
    const QString email = address.toLower();
    EmailCheckResult result{true, QStringLiteral("Erros encontrados: ")};
    const auto fail = [&result](const QString& phrase) {
        result.valid = false;
        result.report += phrase;
    };

    const qsizetype firstAt = email.indexOf(u'@');
    const qsizetype lastDot = email.lastIndexOf(u'.');

    if (firstAt < 0)
        fail(QStringLiteral(" - não contém o símbolo @ obrigatório."));
    if (firstAt == 0)
        fail(QStringLiteral(" - não contém caracteres antes do @."));
    if (email.contains(u' '))
        fail(QStringLiteral(" - não pode conter espaços no e-mail."));
    // A character is reported once per occurrence, and a space, already noted above, gets a second
    // phrase here.
    for (const QChar ch : email) {
        if (!isAllowedCharacter(ch))
            fail(QStringLiteral(" - não pode conter caracteres inválidos \"") + ch +
                 QStringLiteral("\"."));
    }
    if (email.count(u'@') > 1)
        fail(QStringLiteral(" - não pode conter mais de um símbolo \"@\"."));
    if (lastDot < 0 || (firstAt >= 0 && lastDot < firstAt))
        fail(QStringLiteral(" - não possui o símbolo \".\" após o \"@\""));
    if (lastDot >= 0 && email.size() - lastDot - 1 < 2)
        fail(QStringLiteral(" - deve possuir no mínimo 2 caracteres após o último ponto."));
    if (email.contains(QStringLiteral(".@")) || email.contains(QStringLiteral("@.")))
        fail(QStringLiteral(" - não pode conter pontos próximos ao \"@\"."));
    if (email.contains(QStringLiteral("..")))
        fail(QStringLiteral(" - não pode conter pontos seguidos. Ex: \"..\""));
    if (email.startsWith(u'.'))
        fail(QStringLiteral(" - não pode iniciar com pontos."));
    // Only the last three characters count: ".bt" and "e.b" fail, while "biz" passes because its
    // dot falls outside them.
    const QString ending = email.right(3);
    if (ending.contains(QStringLiteral(".b")) && ending != QStringLiteral(".br"))
        fail(QStringLiteral(" - se deseja utilizar o domínio \".br\", verifique se está correto."));
    return result;
}
