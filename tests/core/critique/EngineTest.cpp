/*
 * Drives the reporting core of TCustomCritica through a small subclass with four catalogue
 * entries, so no real questionnaire rule takes part. Report calls turn a failed condition into an
 * ErrorLine, whose text comes from the catalogue or from the caller, and append it to lines().
 * MemoryCritiqueEnvironment supplies stored justifications and look-up tables and records what the
 * engine deleted or showed. The engine keeps using it by reference, so it must outlive the engine
 * and is declared first.
 */
#include "MemoryCritiqueEnvironment.h"
#include "QtPrinters.h"
#include "core/critique/TCustomCritica.h"

#include <gtest/gtest.h>

namespace
{

// The machinery alone, with a catalogue of its own.
class Engine : public TCustomCritica
{
public:
    explicit Engine(CritiqueEnvironment& environment) : TCustomCritica(environment)
    {
        // Called here and not in the base constructor: virtual calls made while the base is under
        // construction would not reach the two overrides below.
        buildCatalogue();
    }

protected:
    void RegistraErros() override
    {
        AdicionaErro(2, QStringLiteral("CNPJ da Empresa inválido"), QStringLiteral("ajuda 2"));
        AdicionaErro(4, QStringLiteral("Nome Fantasia em branco"), QStringLiteral("ajuda 4"));
        AdicionaErro(20, QStringLiteral("Código CNAE incompatível"), QStringLiteral("ajuda 20"));
    }
    // Registered after the main entries, which is why 331 is expected last in the catalogue.
    void RegistraErrosComplementares() override
    {
        AdicionaErro(331, QStringLiteral("Complementar"), {});
    }
};

QStringList texts(const QList<ErrorLine>& lines)
{
    QStringList result;
    for (const ErrorLine& line : lines)
        result << line.text;
    return result;
}

} // namespace

TEST(CritiqueEngine, ReportingOperationsDecorateAndFormatLines)
{
    MemoryCritiqueEnvironment env;
    Engine e(env);
    const QStringList f{QStringLiteral("dbC03ASede")};
    // An empty text argument falls back to the catalogue title. Of the three numbers, 13 digits
    // are too short, 15 too long and 14 silent, as both limits are 14 and inclusive.
    e.ReportaTamanho(2, QStringLiteral("1122233300018"), 14, 14, {}, f);
    e.ReportaTamanho(2, QStringLiteral("112223330001811"), 14, 14, QStringLiteral("Longo"), f);
    e.ReportaTamanho(2, QStringLiteral("11222333000181"), 14, 14, {}, f);
    e.ReportaConfirmacao(4, true,
                         QStringLiteral("Nome Fantasia em branco (Menor que 3 caracteres)"), f);
    e.ReportaJustificativa(20, true, {}, f);
    // Three blanks count as not filled in.
    e.ReportaObrigatorio(4, QStringLiteral("   "), {}, f);
    e.ReportaObrigatorio(4, QStringLiteral("x"), {}, f);
    // An empty value is reported as missing, 0000 as zero, and 0001 adds no line.
    e.ReportaDiferenteZero(2, QString(), QStringLiteral("Sufixo"), f);
    e.ReportaDiferenteZero(2, QStringLiteral("0000"), QStringLiteral("Sufixo"), f);
    e.ReportaDiferenteZero(2, QStringLiteral("0001"), QStringLiteral("Sufixo"), f);
    e.ReportaInvalido(2, QStringLiteral("Telefone da Empresa"), 0, f);
    e.ReportaInvalido(2, QStringLiteral("Telefone da Empresa"), 5, f);
    e.ReportaErro(2, false, {}, f);
    e.ReportaErro(2, true, {}, f);
    // Fourteen calls leave nine lines, in call order; the other five found nothing to report.
    EXPECT_EQ(texts(e.lines()),
              (QStringList{
                  " 002: CNPJ da Empresa inválido. Campo menor que 14 caracteres.",
                  " 002: Longo. Campo maior que 14 caracteres.",
                  " 004: Nome Fantasia em branco (Menor que 3 caracteres). Confirme ou Retifique.",
                  " 020: Código CNAE incompatível. Favor retificar ou justificar.",
                  " 004: Nome Fantasia em branco. Campo requerido, porém não foi preenchido.",
                  " 002: Sufixo. Campo requerido, porém não foi preenchido.",
                  " 002: Sufixo. Campo deve ser diferente de ZERO.",
                  " 002: Telefone da Empresa inválido. Campo deve ser diferente de ZERO.",
                  " 002: CNPJ da Empresa inválido."}));
    EXPECT_EQ(e.lines()[2].kind, ErrorKind::Confirmable);
    EXPECT_EQ(e.lines()[3].kind, ErrorKind::Justifiable);
    EXPECT_EQ(e.lines()[4].kind, ErrorKind::Plain);
    // The sequence counts from 0 over reported lines only, so silent calls leave no gap.
    EXPECT_EQ(e.lines()[8].sequence, 8);
    EXPECT_EQ(e.lines()[0].code(), QStringLiteral("002"));
}

TEST(CritiqueEngine, StoredJustificationSilencesUntilNoLongerNeeded)
{
    MemoryCritiqueEnvironment env;
    env.justified = {QStringLiteral("020"), QStringLiteral("002")};
    Engine e(env);
    e.ReportaJustificativa(20, true, {}, {});
    EXPECT_TRUE(e.lines().isEmpty());
    EXPECT_TRUE(env.deleted.isEmpty());
    // A plain error is never silenced and never consults the justifications.
    e.ReportaErro(2, true, {}, {});
    EXPECT_EQ(e.lines().size(), 1);
    EXPECT_TRUE(env.justified.contains(QStringLiteral("002")));
    // The first check that no longer fires deletes the justification.
    e.ReportaJustificativa(20, false, {}, {});
    EXPECT_EQ(env.deleted, QStringList{"020"});
    e.ReportaJustificativa(20, true, {}, {});
    // With its justification gone, 020 is now reported beside the plain 002 line from above.
    EXPECT_EQ(e.lines().size(), 2);
}

TEST(CritiqueEngine, CatalogueReplacesAndLooksUp)
{
    MemoryCritiqueEnvironment env;
    Engine e(env);
    EXPECT_EQ(e.catalogue().size(), 4);
    EXPECT_EQ(e.catalogue().entries().last().code, 331);
    e.AdicionaErro(4, QStringLiteral("Novo"), QStringLiteral("nova ajuda"));
    EXPECT_EQ(e.catalogue().size(), 4);
    // Adding a known code moves its entry to the end instead of changing it in place.
    EXPECT_EQ(e.catalogue().entries().last().code, 4);
    EXPECT_EQ(e.TituloErro(4), QStringLiteral("Novo"));
    EXPECT_EQ(e.AjudaErro(4), QStringLiteral("nova ajuda"));
    e.RemoveErro(4);
    EXPECT_FALSE(e.ExisteErro(4));
    EXPECT_EQ(e.TituloErro(999), QString());
    EXPECT_EQ(e.AjudaErro(999), QString());
}

TEST(CritiqueEngine, LookUpsAndTheirFailures)
{
    MemoryCritiqueEnvironment env;
    env.cepMunicipality.insert(QStringLiteral("01001000"), QStringLiteral("3550308"));
    env.cnaeDigit.insert(QStringLiteral("4781"), QStringLiteral("47814"));
    Engine e(env);
    EXPECT_EQ(e.VerificaCEP(QStringLiteral("01001000"), QStringLiteral("3550308")),
              QStringLiteral("1"));
    // Known postal code, other municipality: 2 sets this apart from 0, where the code is not in
    // the table.
    EXPECT_EQ(e.VerificaCEP(QStringLiteral("01001000"), QStringLiteral("3304557")),
              QStringLiteral("2"));
    EXPECT_EQ(e.VerificaCEP(QStringLiteral("99999999"), QStringLiteral("3550308")),
              QStringLiteral("0"));
    EXPECT_EQ(e.CNAEComDigito(QStringLiteral("4781")), QStringLiteral("47814"));
    // An unknown CNAE is an ordinary empty answer; an unreadable table, as below, throws Abandoned
    // instead.
    EXPECT_EQ(e.CNAEComDigito(QStringLiteral("9999")), QString());

    env.tablesReadable = false;
    EXPECT_THROW(e.VerificaCEP(QStringLiteral("01001000"), {}), TCustomCritica::Abandoned);
    EXPECT_THROW(e.CNAEComDigito(QStringLiteral("4781")), TCustomCritica::Abandoned);
    EXPECT_EQ(env.shownErrors, (QStringList{"Erro na Abertura da tabela de CEP",
                                            "Erro na Abertura da tabela CNAE"}));
}

TEST(CritiqueEngine, OrderingKeepsEachLinesFields)
{
    MemoryCritiqueEnvironment env;
    Engine e(env);
    e.ReportaErro(20, true, {}, {QStringLiteral("dbC008V0038")});
    e.ReportaErro(2, true, {}, {QStringLiteral("dbC03ASede"), QStringLiteral("dbC03ADvCnpj")});
    QList<ErrorLine> lines = e.lines();
    // Code 20 was reported first, so the sort has to move whole lines: 002 comes to the front with
    // its sequence 1 and both fields.
    sortErrorLines(lines);
    EXPECT_EQ(lines.first().code(), QStringLiteral("002"));
    EXPECT_EQ(lines.first().sequence, 1);
    EXPECT_EQ(lines.first().fields, (QStringList{"dbC03ASede", "dbC03ADvCnpj"}));
}
