/*
 * Registers companies and checks the rows written, the refusals and what remains after a failure.
 * The helper builds a full CNPJ from root, suffix and check digits, runs the registration on the
 * open session and returns its outcome; the tests then count and read rows with SQL. The
 * registration row and its two companions succeed or fail together. The copy of last year's
 * regionalization comes on top: if it fails, a message is shown and the company stays registered.
 */
#include "core/company/QuestionnaireRegistration.h"
#include "CompanyStore.h"

#include <QFile>

namespace
{

const QString root = QStringLiteral("12345678");
const QString suffix = QStringLiteral("0001");
// This is the one message expected when the regionalization copy fails although the registration
// succeeds.
const QString regionalFailure =
    QStringLiteral("Não foi possível abrir a tabela de informações regionais");

class Registration : public CompanyStore
{
protected:
    QuestionnaireRegistration::Outcome create(const QString& company, const QString& sede = suffix)
    {
        interaction.clear();
        // Eight digits of root, four of suffix and two check digits make the 14 that Cnpj::parse
        // expects.
        const std::optional<Cnpj> cnpj = Cnpj::parse(company + sede + checkDigits(company, sede));
        if (!cnpj) {
            // ADD_FAILURE does not end the function, so the return is needed to keep the empty
            // optional from being dereferenced.
            ADD_FAILURE() << "not a CNPJ: " << company.toStdString();
            return QuestionnaireRegistration::Outcome::Invalid;
        }
        return QuestionnaireRegistration(*dm, interaction).create(*cnpj);
    }
    void expectNothingWritten(const QString& company)
    {
        for (const QString& table : {QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"),
                                     QStringLiteral("InfRegc"), QStringLiteral("InfRegc_Imp")})
            EXPECT_EQ(rows(table, company), 0) << table.toStdString();
    }
};

} // namespace

TEST_F(Registration, WritesOneRowPerTableWithTheStartValues)
{
    ASSERT_EQ(create(root), QuestionnaireRegistration::Outcome::Created);
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();

    const QVariantMap cad = row(QStringLiteral("InfCadc"), root);
    const QVariantMap expected{{QStringLiteral("ANOPESQ"), QStringLiteral("2023")},
                               {QStringLiteral("EMPRESA"), root},
                               {QStringLiteral("SEDE"), suffix},
                               {QStringLiteral("DVCNPJ"), checkDigits(root)},
                               {QStringLiteral("UTILCD"), QStringLiteral("0")},
                               {QStringLiteral("UTILDISK"), QStringLiteral("0")},
                               {QStringLiteral("UTILINTERNET"), QStringLiteral("0")},
                               {QStringLiteral("UTILEMAIL"), QStringLiteral("0")},
                               {QStringLiteral("MARCAERRO"), QStringLiteral("E")},
                               {QStringLiteral("IND_IMPORTADO"), 0}};
    // Going through the row's columns rather than the expected ones also catches a start value
    // nobody asked for: a column outside the map must be null or empty.
    for (auto it = cad.cbegin(); it != cad.cend(); ++it) {
        if (expected.contains(it.key()))
            EXPECT_EQ(it.value().toString(), expected.value(it.key()).toString())
                << it.key().toStdString();
        else
            EXPECT_TRUE(it.value().isNull() || it.value().toString().isEmpty())
                << it.key().toStdString();
    }
    // The loop compares text and skips columns the row lacks. This line demands that the 0 is
    // really stored, and it fails for an empty row too.
    EXPECT_TRUE(!cad.value(QStringLiteral("IND_IMPORTADO")).isNull());
    for (const QString& table :
         {QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"), QStringLiteral("InfRegc")}) {
        EXPECT_EQ(rows(table, root), 1) << table.toStdString();
        EXPECT_EQ(row(table, root).value(QStringLiteral("ANOPESQ")).toString(),
                  QStringLiteral("2023"));
    }
    // This company has no regionalization from the previous year, so there is nothing to copy.
    EXPECT_EQ(rows(QStringLiteral("InfRegc_Imp"), root), 0);
    // The new questionnaire is open for editing.
    for (DataSet* set : {&dm->QryCad(), &dm->QryEmp(), &dm->QryReg()}) {
        EXPECT_TRUE(set->isEditing()) << set->name().toStdString();
        EXPECT_EQ(set->text(QStringLiteral("EMPRESA")), root);
    }
}

TEST_F(Registration, ARegisteredCompanyIsLeftAsItWas)
{
    addCompany(root);
    ASSERT_EQ(create(root), QuestionnaireRegistration::Outcome::AlreadyRegistered);
    EXPECT_EQ(rows(QStringLiteral("InfCadc"), root), 1);
    // A new registration would have written "E" here, while addCompany leaves the mark null. Null
    // therefore proves that the existing row was not rewritten.
    EXPECT_TRUE(row(QStringLiteral("InfCadc"), root).value(QStringLiteral("MARCAERRO")).isNull());
    EXPECT_EQ(rows(QStringLiteral("InfEmpc"), root), 1);
}

// Two kinds of refusal are covered. The first text has wrong check digits, as 12345678 with 0001
// calls for 95, and the second is all zeros; parsing rejects both. The third CNPJ parses and is
// turned down later.
TEST_F(Registration, ACnpjThatCannotBeRegisteredWritesNothing)
{
    // Text that is no CNPJ never gets this far: where it is typed, it is parsed.
    for (const QString& text :
         {root + suffix + QStringLiteral("00"), QStringLiteral("00000000000000")})
        EXPECT_FALSE(Cnpj::parse(text).has_value()) << text.toStdString();
    // A CNPJ without a head office suffix is refused by the registration itself.
    const QString headOfficeless = QStringLiteral("0000");
    // The check digits are computed for suffix 0000, so the number is consistent and gets through
    // parsing.
    const std::optional<Cnpj> cnpj =
        Cnpj::parse(root + headOfficeless + checkDigits(root, headOfficeless));
    ASSERT_TRUE(cnpj.has_value());
    interaction.clear();
    // The registration is called directly because the create helper returns Invalid for an
    // unparsable number too, which would blur who refused.
    EXPECT_EQ(QuestionnaireRegistration(*dm, interaction).create(*cnpj),
              QuestionnaireRegistration::Outcome::Invalid);
    EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("CNPJ Inválido!!")});
    expectNothingWritten(root);
}

TEST_F(Registration, AFailureOnALaterRowTakesTheEarlierOnesBack)
{
    // A leftover row without its registration row makes that table's insert fail.
    for (const QString& table : {QStringLiteral("InfEmpc"), QStringLiteral("InfRegc")}) {
        SCOPED_TRACE(table.toStdString());
        // Each pass uses a company of its own, so rows left by the first cannot affect the second.
        const QString company = table == QStringLiteral("InfEmpc") ? QStringLiteral("11111111")
                                                                   : QStringLiteral("22222222");
        insert(table, company);
        EXPECT_EQ(create(company), QuestionnaireRegistration::Outcome::Failed);
        ASSERT_EQ(interaction.messages().size(), 1);
        EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
        // The registration row must be gone again, while the leftover inserted by the test
        // survives the rollback.
        EXPECT_EQ(rows(QStringLiteral("InfCadc"), company), 0);
        EXPECT_EQ(rows(table, company), 1);
        // The leftover accounts for the whole sum: for 22222222 that is one row in InfRegc and
        // none in InfEmpc.
        EXPECT_EQ(
            rows(QStringLiteral("InfRegc"), company) + rows(QStringLiteral("InfEmpc"), company), 1);
        EXPECT_FALSE(dm->QryCad().isOpen()); // no row the store does not hold
    }
}

TEST_F(Registration, CopiesThePreviousYearRegionalizationOfTheSample)
{
    const QString sampled = QStringLiteral("90123456");
    // An older copy for the survey year is replaced, another company's is kept.
    insert(QStringLiteral("InfRegc_Imp"), sampled);
    // Both inserted rows carry just year and company, so their figures are null until something is
    // copied over them.
    insert(QStringLiteral("InfRegc_Imp"), QStringLiteral("90234567"));
    ASSERT_EQ(create(sampled), QuestionnaireRegistration::Outcome::Created);
    EXPECT_TRUE(interaction.messages().isEmpty());

    // The survey year is 2023, so the source of the copy is the sample row of 2022.
    const QVariantMap previous =
        row(QStringLiteral("Infregc_Imp_sel"), sampled, QStringLiteral("and ANOPESQ = '2022'"));
    // An empty source row would let the comparison loop below pass without comparing anything.
    ASSERT_FALSE(previous.isEmpty());
    ASSERT_EQ(rows(QStringLiteral("InfRegc_Imp"), sampled), 1);
    const QVariantMap copy = row(QStringLiteral("InfRegc_Imp"), sampled);
    EXPECT_EQ(copy.value(QStringLiteral("ANOPESQ")).toString(), QStringLiteral("2023"));
    EXPECT_EQ(copy.value(QStringLiteral("V0139")).toDouble(), 160.0);
    for (auto it = previous.cbegin(); it != previous.cend(); ++it) {
        // The year is the one column meant to differ: the copy is filed under 2023.
        if (it.key() != QStringLiteral("ANOPESQ")) {
            EXPECT_EQ(copy.value(it.key()).toDouble(), it.value().toDouble())
                << it.key().toStdString();
        }
    }
    EXPECT_EQ(rows(QStringLiteral("InfRegc_Imp"), QStringLiteral("90234567")), 1);
    // V0135 was never set for the other company, so a null shows that its row received no figures.
    EXPECT_TRUE(row(QStringLiteral("InfRegc_Imp"), QStringLiteral("90234567"))
                    .value(QStringLiteral("V0135"))
                    .isNull());

    // A company without a row in the sample is registered all the same and gets no copy.
    ASSERT_EQ(create(QStringLiteral("90345678")), QuestionnaireRegistration::Outcome::Created);
    EXPECT_EQ(rows(QStringLiteral("InfRegc_Imp"), QStringLiteral("90345678")), 0);
}

TEST_F(Registration, AFailedCopyLeavesTheQuestionnaireRegistered)
{
    dm.reset(); // Windows removes no file that is open
    ASSERT_TRUE(QFile::remove(store.file(QStringLiteral("InfRegc_Imp.dat"))));
    open();
    const QString sampled = QStringLiteral("90123456");
    ASSERT_EQ(create(sampled), QuestionnaireRegistration::Outcome::Created);
    // Exactly one message is expected, although the outcome is still Created.
    EXPECT_EQ(interaction.texts(), QStringList{regionalFailure});
    for (const QString& table :
         {QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"), QStringLiteral("InfRegc")})
        EXPECT_EQ(rows(table, sampled), 1) << table.toStdString();
}
