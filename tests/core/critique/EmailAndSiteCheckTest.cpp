/*
 * Feeds tables of addresses to checkEmail and isValidWebAddress and compares what comes back. For
 * e-mail the whole report is pinned, wording and order included, because one address may collect
 * several phrases; for sites only the yes or no counts. Inputs are UTF-8 literals decoded with
 * fromUtf8, and a failed expectation inside a loop prints its address.
 */
#include "QtPrinters.h"
#include "core/critique/rules/EmailCheck.h"
#include "core/critique/rules/WebAddressCheck.h"

#include <gtest/gtest.h>

TEST(EmailCheck, ListsEveryFaultInTheOrderOfTheTests)
{
    // A valid address still gets a report that consists of this heading alone, so callers must
    // look at valid and not at an empty report.
    const QString prefix = QStringLiteral("Erros encontrados: ");
    struct Case {
        const char* address;
        const char* phrases; // empty: valid
    };
    // Invalid characters are reported one by one: joão#@exemplo.com yields a phrase for ã and
    // another for #. The last two rows belong together: .bt draws the hint about .br, while .BR
    // passes, so case must not matter in the ending.
    const Case cases[] = {
        {"maria.silva@exemplo.com.br", ""},
        {"Maria_Silva-2@Exemplo.COM", ""},
        {"contato",
         " - não contém o símbolo @ obrigatório. - não possui o símbolo \".\" após o \"@\""},
        {"@exemplo.com", " - não contém caracteres antes do @."},
        {"@.exemplo.com",
         " - não contém caracteres antes do @. - não pode conter pontos próximos ao \"@\"."},
        {"maria silva@exemplo.com",
         " - não pode conter espaços no e-mail. - não pode conter caracteres inválidos \" \"."},
        {"joão#@exemplo.com", " - não pode conter caracteres inválidos \"ã\". - não pode conter "
                              "caracteres inválidos \"#\"."},
        {"a@b@exemplo.com", " - não pode conter mais de um símbolo \"@\"."},
        {"maria.silva@exemplo", " - não possui o símbolo \".\" após o \"@\""},
        {"maria@exemplo.c", " - deve possuir no mínimo 2 caracteres após o último ponto."},
        {"maria.@exemplo.com", " - não pode conter pontos próximos ao \"@\"."},
        {"maria@exemplo..com", " - não pode conter pontos seguidos. Ex: \"..\""},
        {".maria@exemplo.com", " - não pode iniciar com pontos."},
        {"maria@exemplo.com.bt",
         " - se deseja utilizar o domínio \".br\", verifique se está correto."},
        {"maria@exemplo.com.BR", ""},
    };
    for (const Case& c : cases) {
        const EmailCheckResult result = checkEmail(QString::fromUtf8(c.address));
        const QString phrases = QString::fromUtf8(c.phrases);
        EXPECT_EQ(result.valid, phrases.isEmpty()) << c.address;
        EXPECT_EQ(result.report, prefix + phrases) << c.address;
    }
}

TEST(WebAddressCheck, AcceptsTheKnownShapesOfAnAddress)
{
    const char* valid[] = {
        "www.exemplo.com.br",  "WWW.abcd",           "exemplo.com",
        "loja-exemplo.com.br", "news:www.exemplo",   "mailto:ana@www.exemplo",
        "ana@www.exemplo",     "http://www-exemplo", "HTTP://abc-def",
        "ftp://www-exemplo",   "192.168.0.1",        "exemplo.com/loja",
    };
    for (const char* site : valid)
        EXPECT_TRUE(isValidWebAddress(QString::fromUtf8(site))) << site;
}

TEST(WebAddressCheck, RejectsShortMalformedAndForbiddenCharacters)
{
    const char* invalid[] = {
        "abc.d",   // five characters are never enough
        "www.e",   // likewise
        "exemplo", // neither a dot nor a known prefix
        ".exemplo.com", "exemplo.com.",  "-exemplo.com",     "exemplo.com-",
        "exemplo..com", "exem--plo.com", "www.abc", // www. needs more than 7 characters
        "http://www",                               // no dot or hyphen after position 8
        "ftp://wwwabc", "news:wwwab",    "www.ex_emplo.com", "exemplo.com.br!",
        "exemplo®.com", "exemplo€.com",  "café.com´",
    };
    for (const char* site : invalid)
        EXPECT_FALSE(isValidWebAddress(QString::fromUtf8(site))) << site;
    // The control character 0x7F is inserted as a QChar because it could not be seen in a literal.
    EXPECT_FALSE(
        isValidWebAddress(QStringLiteral("exemplo") + QChar(0x7F) + QStringLiteral(".com")));
}
