/*
 * Checks the lookups that read the reference tables, first on a store with the tables filled and
 * then on one that lacks nearly all of them. Municipalities and districts are opened into data
 * sets that the lookups object keeps and reuses; the other lookups return their values directly.
 * The tests separate finding nothing, which is silent and gives an empty result, from a failed
 * query, which gives no result and in some lookups also a message. The scripted interaction
 * records those messages, so an empty record shows that a lookup stayed quiet.
 */
#include "ReferenceFixture.h"

#include "TestRoots.h"
#include "core/store/reference/ReferenceLookups.h"

namespace
{

// Builds two rows for one company whose figures tell both column and year: V0123 is 1231 in 2021
// and 1232 in 2022. The header's range V0123..V0234 stands for 112 columns, and the loop from 123
// to 234 must write as many values, or obs would no longer fall under OBSGERAL.
QString regionalizationSource()
{
    QString text = QStringLiteral("ANOPESQ:t4!\tEMPRESA:t8!\tV0123..V0234\tOBSGERAL:t500\n");
    for (const char* year : {"2021", "2022"}) {
        QStringList row{QString::fromLatin1(year), QStringLiteral("12345678")};
        for (int v = 123; v <= 234; ++v)
            row << QString::number(v * 10 + (year[3] - '0'));
        row << QStringLiteral("obs");
        text += row.join(u'\t') + u'\n';
    }
    return text;
}

// Rows are deliberately out of order, so a sorted result cannot come from the table's own order,
// and names with an apostrophe or quotation marks test that they are taken as text.
const ReferenceFixture::Sources fullSources{
    {QStringLiteral("MUNICIPIOS"), QStringLiteral("UF:t2\tCODMUNIC:t5\tDSCMUNIC:t45\n"
                                                  "#index UF,DSCMUNIC\n"
                                                  "35\t50308\tSão Paulo\n"
                                                  "35\t00105\tAdamantina\n"
                                                  "35\t45803\tSanta Bárbara d'Oeste\n"
                                                  "35\t99999\tVila \"Aspas\"\n"
                                                  "35\t12345\tÁguas de Lindóia\n"
                                                  "33\t04557\tRio de Janeiro\n"
                                                  "53\t00108\tBrasília\n")},
    {QStringLiteral("DISTRITOS"),
     QStringLiteral("UF:t2\tCODMUNIC:t5\tCODDISTRITO:t2\tDSCDISTRITO:t45\n"
                    "35\t50308\t05\tButantã\n"
                    "35\t50308\t01\tÁgua Rasa\n"
                    "35\t50308\t09\tMooca\n"
                    "53\t00108\t05\tBrasília\n"
                    "33\t04557\t05\tRio de Janeiro\n")},
    {QStringLiteral("V_BAIRRO"),
     QStringLiteral("CODUF:t2\tCODMUNIC:t5\tDIST:t2\tSETOR:t4\tBAIRRO:t45\n"
                    "35\t50308\t05\t0001\tVila Sônia\n"
                    "35\t50308\t05\t0002\tButantã\n"
                    "35\t50308\t09\t0003\tBelém\n"
                    "35\t00105\t05\t0004\tCentro\n")},
    {QStringLiteral("LOGRAD"), QStringLiteral("DESC_LOG:t30\nRua\nAvenida\nOutro\n")},
    {QStringLiteral("LOGRAD_DF"), QStringLiteral("DESC_LOGRAD:t60\nSQS\nCLN\n")},
    {QStringLiteral("CNAE"), QStringLiteral("CNAE:t4\tDVCNAE:t1\tDSCCNAE:t100\n"
                                            "4711\t3\tVarejo de mercadorias\n"
                                            "4511\t1\tVeículos\n")},
    {QStringLiteral("cnaesel"),
     QStringLiteral("ANOPESQ:t4\tEMPRESA:t8\tCNAESEL:t4\tDVCNAESEL:t1\tDSCCNAESEL:t250\n"
                    "2023\t12345678\t4711\t3\tVarejo\n")},
    {QStringLiteral("Infregc_Imp_sel"), regionalizationSource()},
};

// Walks the set from the first row to the end and then returns to the first, so it moves the
// cursor: a test that cares about the current row has to check it before calling this.
QStringList column(DataSet& set, const QString& field)
{
    QStringList values;
    for (set.first(); !set.atEnd(); set.next())
        values << set.text(field);
    set.first();
    return values;
}

class ReferenceLookupsTest : public ReferenceFixture
{
public:
    static void SetUpTestSuite() { openStore(fullSources); }
};

using District = ReferenceLookups::DistrictList;

} // namespace

// The unit is given as SP and found as code 35. Águas de Lindóia comes last, after Vila, because
// the order puts Á behind the unaccented letters and not beside A.
TEST_F(ReferenceLookupsTest, MunicipalitiesOfAUnitByNameOnTheFirstRow)
{
    ReferenceLookups lookups(dm->companyRecords(), interaction);
    ASSERT_TRUE(lookups.openMunicipalities(QStringLiteral("SP")));
    DataSet& set = lookups.municipalities();
    EXPECT_EQ(set.currentRow(), 0);
    EXPECT_EQ(set.text(QStringLiteral("UF")), QStringLiteral("35"));
    EXPECT_EQ(column(set, QStringLiteral("DSCMUNIC")),
              QStringList({QStringLiteral("Adamantina"), QStringLiteral("Santa Bárbara d'Oeste"),
                           QStringLiteral("São Paulo"), QStringLiteral("Vila \"Aspas\""),
                           QStringLiteral("Águas de Lindóia")}));
    EXPECT_EQ(column(set, QStringLiteral("CODMUNIC")).first(), QStringLiteral("00105"));
    // The set is reused: another unit replaces the rows.
    ASSERT_TRUE(lookups.openMunicipalities(QStringLiteral("DF")));
    EXPECT_EQ(column(set, QStringLiteral("DSCMUNIC")), QStringList{QStringLiteral("Brasília")});
    // It is a list to read, not to write back.
    EXPECT_FALSE(set.edit() && set.post());
    EXPECT_TRUE(interaction.texts().isEmpty());
}

TEST_F(ReferenceLookupsTest, UnknownAbbreviationsFindNothingSilently)
{
    ReferenceLookups lookups(dm->companyRecords(), interaction);
    // Lower case, an unknown unit, an empty text and the numeric code all match nothing. The last
    // two would change a statement they were pasted into, so they must be compared as plain text.
    // Finding nothing still counts as success: the set is open and empty.
    for (const char* uf : {"sp", "XX", "", "35", "SP' OR '1'='1", "\"SP\""}) {
        ASSERT_TRUE(lookups.openMunicipalities(QString::fromUtf8(uf))) << uf;
        EXPECT_TRUE(lookups.municipalities().isEmpty()) << uf;
        EXPECT_TRUE(lookups.municipalities().isOpen()) << uf;
        ASSERT_TRUE(lookups.openDistricts(District::HeadOffice, QString::fromUtf8(uf),
                                          QStringLiteral("50308")));
        EXPECT_TRUE(lookups.districts(District::HeadOffice).isEmpty()) << uf;
        EXPECT_FALSE(lookups.hasDistricts(QString::fromUtf8(uf), QStringLiteral("50308"))) << uf;
    }
    EXPECT_TRUE(interaction.texts().isEmpty());
}

TEST_F(ReferenceLookupsTest, DistrictListsAreSeparateAndTheTestLeavesThemAlone)
{
    ReferenceLookups lookups(dm->companyRecords(), interaction);
    ASSERT_TRUE(
        lookups.openDistricts(District::HeadOffice, QStringLiteral("SP"), QStringLiteral("50308")));
    ASSERT_TRUE(lookups.openDistricts(District::CollectionUnit, QStringLiteral("DF"),
                                      QStringLiteral("00108")));
    // Moves the head office list off its first row, so that the check of row 2 further down shows
    // that neither hasDistricts() nor opening the other list touched it.
    lookups.districts(District::HeadOffice).setCurrentRow(2);

    EXPECT_TRUE(lookups.hasDistricts(QStringLiteral("RJ"), QStringLiteral("04557")));
    EXPECT_FALSE(lookups.hasDistricts(QStringLiteral("SP"), QStringLiteral("00105")));
    EXPECT_FALSE(lookups.hasDistricts(QStringLiteral("SP"), QStringLiteral("50308' --")));

    DataSet& headOffice = lookups.districts(District::HeadOffice);
    EXPECT_EQ(headOffice.currentRow(), 2);
    EXPECT_EQ(column(headOffice, QStringLiteral("DSCDISTRITO")),
              QStringList({QStringLiteral("Butantã"), QStringLiteral("Mooca"),
                           QStringLiteral("Água Rasa")}));
    // column() has gone back to the first row, Butantã, whose code is 05.
    EXPECT_EQ(headOffice.text(QStringLiteral("CODDISTRITO")), QStringLiteral("05"));
    EXPECT_EQ(column(lookups.districts(District::CollectionUnit), QStringLiteral("DSCDISTRITO")),
              QStringList{QStringLiteral("Brasília")});
    EXPECT_TRUE(interaction.texts().isEmpty());
}

// Here the unit is the table's code, such as 35, and not the abbreviation that
// openMunicipalities() takes. The name must match in full apart from case: a space at its end is
// enough to find nothing.
TEST_F(ReferenceLookupsTest, MunicipalityCodeByNameIgnoresCaseAndTakesQuotesAsText)
{
    ReferenceLookups lookups(dm->companyRecords(), interaction);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"35", "São Paulo", "50308"},
        {"35", "SÃO PAULO", "50308"}, // accented letters compare without case too
        {"35", "são paulo", "50308"},
        {"35", "Santa Bárbara d'Oeste", "45803"},
        {"35", "SANTA BÁRBARA D'OESTE", "45803"},
        {"35", "Vila \"Aspas\"", "99999"},
        {"53", "São Paulo", ""}, // another unit
        {"SP", "São Paulo", ""}, // the table holds codes, not abbreviations
        {"35", "São Paulo ", ""},
        {"35", "", ""},
        {"35", "x' OR '1'='1", ""},
        {"35", "São Paulo'; DROP TABLE MUNICIPIOS; --", ""},
    };
    for (const auto& [uf, name, code] : cases) {
        EXPECT_EQ(lookups.municipalityCode(QString::fromUtf8(uf), QString::fromUtf8(name)),
                  QString::fromUtf8(code))
            << uf << " " << name;
    }
    // The seven rows of the source are still there after the name that contains DROP TABLE. They
    // come in the order of the source, with São Paulo first, and not sorted by name.
    const auto all = lookups.allMunicipalities();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 7);
    EXPECT_EQ(all->first().uf, QStringLiteral("35"));
    EXPECT_EQ(all->first().code, QStringLiteral("50308"));
    EXPECT_EQ(all->first().name, QStringLiteral("São Paulo"));
}

TEST_F(ReferenceLookupsTest, OtherReferenceStatements)
{
    ReferenceLookups lookups(dm->companyRecords(), interaction);

    const auto cnae = lookups.cnaeList();
    ASSERT_TRUE(cnae);
    ASSERT_EQ(cnae->size(), 2);
    // Sorted by code: 4511 comes before 4711, although the source has them the other way round and
    // Varejo would precede Veículos by description.
    EXPECT_EQ(cnae->first().code, QStringLiteral("4511"));
    EXPECT_EQ(cnae->first().checkDigit, QStringLiteral("1"));
    EXPECT_EQ(cnae->first().description, QStringLiteral("Veículos"));

    const auto all = lookups.neighbourhoods(QStringLiteral("35"), QStringLiteral("50308"));
    ASSERT_TRUE(all);
    QStringList names;
    for (const auto& n : *all)
        names << n.name;
    EXPECT_EQ(names, QStringList({QStringLiteral("Belém"), QStringLiteral("Butantã"),
                                  QStringLiteral("Vila Sônia")}));
    EXPECT_EQ(all->first().district, QStringLiteral("09"));
    EXPECT_EQ(all->first().sector, QStringLiteral("0003"));
    // The third argument narrows the list to one district: two of the three names lie in 05, and
    // Belém, in 09, drops out.
    const auto ofDistrict =
        lookups.neighbourhoods(QStringLiteral("35"), QStringLiteral("50308"), QStringLiteral("05"));
    ASSERT_TRUE(ofDistrict);
    EXPECT_EQ(ofDistrict->size(), 2);
    // An abbreviation in place of the code matches no rows, but the result must still be present,
    // since it is used without a check.
    EXPECT_TRUE(lookups.neighbourhoods(QStringLiteral("SP"), QStringLiteral("50308"))->isEmpty());

    EXPECT_EQ(lookups.streetTypes(), QStringList({QStringLiteral("Avenida"),
                                                  QStringLiteral("Outro"), QStringLiteral("Rua")}));
    EXPECT_EQ(lookups.federalDistrictStreetTypes(),
              QStringList({QStringLiteral("CLN"), QStringLiteral("SQS")}));

    const auto selection = lookups.selectionCnae(cnpjRoot("12345678"), QStringLiteral("2023"));
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->code, QStringLiteral("4711"));
    EXPECT_EQ(selection->checkDigit, QStringLiteral("3"));
    EXPECT_EQ(selection->description, QStringLiteral("Varejo"));
    // Company and year must both match; the selection row is for 2023.
    EXPECT_FALSE(lookups.selectionCnae(cnpjRoot("12345678"), QStringLiteral("2022")));
    // A text that is no root never reaches the statement: it is refused where it enters.
    EXPECT_FALSE(CnpjRoot::parse(QStringLiteral("1234567'")));

    const auto previous =
        lookups.previousRegionalization(cnpjRoot("12345678"), QStringLiteral("2022"));
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->value(QStringLiteral("ANOPESQ")).toString(), QStringLiteral("2022"));
    // The 2022 row gives 123 * 10 + 2 = 1232; a value of 1231 would mean that the 2021 row was
    // read.
    EXPECT_EQ(previous->value(QStringLiteral("V0123")).toDouble(), 1232.0);
    EXPECT_EQ(previous->value(QStringLiteral("V0234")).toDouble(), 2342.0);
    // A company without a row gives a result that is present but empty, as opposed to the absent
    // result of a failed query in the suite below.
    const auto none = lookups.previousRegionalization(cnpjRoot("87654321"), QStringLiteral("2022"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(interaction.texts().isEmpty());
}

// A store whose reference file lacks the tables: the lists report their own
// message and stay closed, the district test says no, the others give nothing.
class MissingReferenceTables : public ReferenceFixture
{
public:
    // LOGRAD is the one reference table given, so the street types can still be read.
    static void SetUpTestSuite()
    {
        openStore({{QStringLiteral("LOGRAD"), QStringLiteral("DESC_LOG:t30\nRua\n")}});
    }
};

TEST_F(MissingReferenceTables, FailuresAreReportedAsSpecifiedAndTheSetsStayClosed)
{
    ReferenceLookups lookups(dm->companyRecords(), interaction);
    EXPECT_FALSE(lookups.openMunicipalities(QStringLiteral("SP")));
    EXPECT_FALSE(lookups.municipalities().isOpen());
    EXPECT_FALSE(
        lookups.openDistricts(District::HeadOffice, QStringLiteral("SP"), QStringLiteral("50308")));
    EXPECT_FALSE(lookups.openDistricts(District::CollectionUnit, QStringLiteral("SP"),
                                       QStringLiteral("50308")));
    EXPECT_FALSE(lookups.districts(District::CollectionUnit).isOpen());
    EXPECT_FALSE(lookups.hasDistricts(QStringLiteral("SP"), QStringLiteral("50308")));
    // One message for the municipalities and one for each of the two district lists.
    // hasDistricts() fails on the same missing table but adds none.
    ASSERT_EQ(interaction.messages().size(), 3);
    EXPECT_EQ(interaction.messages()[0].caption, QStringLiteral("Erro!"));
    EXPECT_EQ(interaction.texts(), QStringList({QStringLiteral("Erro na query de Municípios"),
                                                QStringLiteral("Erro na query de Distritos"),
                                                QStringLiteral("Erro na query de Distritos")}));

    // These report a failure through an absent result alone, without a message. The caller has to
    // test the result before using it.
    EXPECT_FALSE(lookups.cnaeList());
    EXPECT_FALSE(lookups.neighbourhoods(QStringLiteral("35"), QStringLiteral("50308")));
    EXPECT_FALSE(lookups.federalDistrictStreetTypes());
    EXPECT_FALSE(lookups.previousRegionalization(cnpjRoot("12345678"), QStringLiteral("2022")));
    EXPECT_FALSE(lookups.allMunicipalities());
    EXPECT_FALSE(lookups.selectionCnae(cnpjRoot("12345678"), QStringLiteral("2023")));
    // A failed query gives the same empty code as an unknown name, so the caller cannot tell the
    // two apart.
    EXPECT_EQ(lookups.municipalityCode(QStringLiteral("35"), QStringLiteral("São Paulo")),
              QString());
    // Shows that the store itself is open and readable, so the failures above come from the
    // missing tables. The message count after it is still 3, which confirms that the lookups since
    // then were silent.
    EXPECT_EQ(lookups.streetTypes(), QStringList{QStringLiteral("Rua")});
    EXPECT_EQ(interaction.messages().size(), 3);
}
