/*
 * Checks how AddressCodes turns the names of a neighbourhood, district and municipality into
 * codes, and which neighbourhoods it offers for choice. The suite opens one store built from two
 * small tables, and the tests share it because they do not write to it. The rows are chosen so
 * that a neighbourhood and a district point to different codes; the expected code then shows which
 * of the two was tried first. The municipality decides that order, whether a list exists and
 * whether the district narrows it.
 */
#include "ReferenceFixture.h"

#include "core/questionnaire/AddressCodes.h"

namespace
{

// São Paulo keeps neighbourhoods by district, Recife by municipality; the
// district "Boa Vista" of Recife shares its name with a neighbourhood of the seat.
const ReferenceFixture::Sources addressSources{
    {QStringLiteral("DISTRITOS"),
     QStringLiteral("UF:t2\tCODMUNIC:t5\tCODDISTRITO:t2\tDSCDISTRITO:t45\n"
                    "35\t50308\t01\tÁgua Rasa\n"
                    "35\t50308\t05\tSão Paulo\n"
                    "35\t50308\t09\tMooca\n"
                    "26\t11606\t05\tRecife\n"
                    "26\t11606\t07\tBoa Vista\n")},
    {QStringLiteral("V_BAIRRO"),
     QStringLiteral("CODUF:t2\tCODMUNIC:t5\tDIST:t2\tSETOR:t4\tBAIRRO:t45\n"
                    "35\t50308\t09\t0001\tMooca\n"
                    "35\t50308\t09\t0002\tParque da Mooca\n"
                    "35\t50308\t01\t0003\tVila Bertioga\n"
                    "26\t11606\t05\t0001\tAflitos\n"
                    "26\t11606\t05\t0002\tBoa Vista\n")},
};

// GoogleTest runs SetUpTestSuite before it builds the first fixture object, which matters here
// because codes is initialised from the shared dm during construction.
class AddressCodesTest : public ReferenceFixture
{
public:
    static void SetUpTestSuite() { openStore(addressSources); }

protected:
    AddressCodes codes{NeighbourhoodTables(dm->companyRecords())};
};

// The texts are UTF-8 and are converted in the loop; an empty expected means that no code is
// found.
struct DistrictCase {
    const char* neighbourhood;
    const char* district;
    const char* municipality;
    const char* uf;
    const char* expected;
};

TEST_F(AddressCodesTest, DistrictCodeFollowsTheMunicipalitysOrderOfFallBacks)
{
    // In São Paulo, Vila Bertioga lies in 01 and the district Mooca is 09: naming both gives 09,
    // and 01 comes out when the district is unknown. In Recife, Boa Vista is a neighbourhood in 05
    // and also the district 07: the neighbourhood gives 05, and 07 comes out when the
    // neighbourhood is unknown. Elsewhere the seat, 05, is given even for empty names.
    const DistrictCase cases[] = {
        // The neighbourhood lies in the district of that name (names ignore case).
        {"Mooca", "MOOCA", "50308", "35", "09"},
        // By district: the district named wins over the neighbourhood's own.
        {"Vila Bertioga", "Mooca", "50308", "35", "09"},
        {"Vila Bertioga", "Distrito Nenhum", "50308", "35", "01"},
        {"Bairro Nenhum", "Distrito Nenhum", "50308", "35", ""},
        // By neighbourhood: the neighbourhood's district wins over the one named.
        {"Boa Vista", "Boa Vista", "11606", "26", "05"},
        {"Bairro Nenhum", "Boa Vista", "11606", "26", "07"},
        {"Bairro Nenhum", "Distrito Nenhum", "11606", "26", ""},
        // Everywhere else the seat.
        {"Centro", "Adamantina", "00105", "35", "05"},
        {"", "", "", "", "05"},
    };
    for (const DistrictCase& c : cases) {
        EXPECT_EQ(codes.districtCode(QString::fromUtf8(c.neighbourhood),
                                     QString::fromUtf8(c.district),
                                     QString::fromUtf8(c.municipality), QString::fromUtf8(c.uf)),
                  QString::fromUtf8(c.expected))
            << c.neighbourhood << " / " << c.district << " / " << c.uf << c.municipality;
    }
}

// Every municipality with special address handling (state and municipality
// code), and one without: whether it has a neighbourhood list, whether the list
// keeps to the chosen district, and what the district code falls back to when
// neither its neighbourhood nor its district is known.
TEST_F(AddressCodesTest, EverySpecialMunicipalityHasItsOwnHandling)
{
    struct Case {
        const char* uf;
        const char* municipality;
        bool list;
        bool byDistrict;
        const char* unknownDistrict;
    };
    // Three rows keep neighbourhoods by district: 35 50308, 52 08707 and 53 00108. 25 07507 stands
    // apart: it has a list, yet falls back to the seat like 35 00105, which has none.
    const Case cases[] = {
        {"15", "01402", true, false, ""},    {"23", "04400", true, false, ""},
        {"25", "07507", true, false, "05"},  {"26", "11606", true, false, ""},
        {"29", "27408", true, false, ""},    {"31", "06200", true, false, ""},
        {"33", "04557", true, false, ""},    {"35", "50308", true, true, ""},
        {"41", "06902", true, false, ""},    {"43", "14902", true, false, ""},
        {"52", "08707", true, true, ""},     {"53", "00108", true, true, ""},
        {"35", "00105", false, false, "05"},
    };
    for (const Case& c : cases) {
        const QString uf = QString::fromLatin1(c.uf);
        const QString municipality = QString::fromLatin1(c.municipality);
        EXPECT_EQ(AddressCodes::hasNeighbourhoodList(uf, municipality), c.list)
            << c.uf << c.municipality;
        EXPECT_EQ(AddressCodes::keepsNeighbourhoodsByDistrict(uf, municipality), c.byDistrict)
            << c.uf << c.municipality;
        EXPECT_EQ(codes.districtCode(QStringLiteral("Bairro Nenhum"),
                                     QStringLiteral("Distrito Nenhum"), municipality, uf),
                  QString::fromLatin1(c.unknownDistrict))
            << c.uf << c.municipality;
    }
}

struct NeighbourhoodCase {
    const char* neighbourhood;
    const char* municipality;
    const char* uf;
    const char* district;
    const char* expected;
};

TEST_F(AddressCodesTest, NeighbourhoodCodeIsStateMunicipalityDistrictAndSector)
{
    // A code is 2 + 5 + 2 + 4 = 13 digits: 26, 11606, 05 and 0001 give 2611606050001. For São
    // Paulo the last four are expected as 0000, although Mooca's row has sector 0001. Case counts
    // here, while the district lookup ignores it.
    const NeighbourhoodCase cases[] = {
        {"Mooca", "50308", "35", "09", "3550308090000"},
        {"Mooca", "50308", "35", "01", ""}, // not in that district
        {"Aflitos", "11606", "26", "05", "2611606050001"},
        {"Aflitos", "11606", "26", "", "2611606050001"}, // the row's own district
        {"aflitos", "11606", "26", "05", ""},            // names as the list writes them
        {"", "11606", "26", "05", ""},
    };
    // The order of the arguments differs from districtCode(), which takes the district second, and
    // from neighbourhoodList(), which starts with the state. They are all passed as QString, so a
    // swapped pair still compiles.
    for (const NeighbourhoodCase& c : cases) {
        EXPECT_EQ(codes.neighbourhoodCode(QString::fromUtf8(c.neighbourhood),
                                          QString::fromUtf8(c.municipality),
                                          QString::fromUtf8(c.uf), QString::fromUtf8(c.district)),
                  QString::fromUtf8(c.expected))
            << c.neighbourhood << " / " << c.uf << c.municipality << " / " << c.district;
    }
}

TEST_F(AddressCodesTest, NeighbourhoodListStartsWithOtherAndKeepsToTheDistrictWhereItMust)
{
    const QString other = AddressCodes::otherNeighbourhood;
    // Vila Bertioga is left out because it lies in district 01. Without a district, the next call
    // finds no neighbourhood and just the "other" entry remains.
    EXPECT_EQ(codes.neighbourhoodList(QStringLiteral("35"), QStringLiteral("09"),
                                      QStringLiteral("50308")),
              (QStringList{other, QStringLiteral("Mooca"), QStringLiteral("Parque da Mooca")}));
    EXPECT_EQ(codes.neighbourhoodList(QStringLiteral("35"), QString(), QStringLiteral("50308")),
              QStringList{other});
    // Recife's list ignores the district: no neighbourhood row has 07, yet both names from 05 are
    // offered.
    EXPECT_EQ(codes.neighbourhoodList(QStringLiteral("26"), QStringLiteral("07"),
                                      QStringLiteral("11606")),
              (QStringList{other, QStringLiteral("Aflitos"), QStringLiteral("Boa Vista")}));
    // A municipality without a list gets no entries, not even "other".
    EXPECT_TRUE(
        codes.neighbourhoodList(QStringLiteral("35"), QStringLiteral("05"), QStringLiteral("00105"))
            .isEmpty());
    EXPECT_TRUE(codes.neighbourhoodList(QString(), QString(), QStringLiteral("50308")).isEmpty());
}

TEST_F(AddressCodesTest, StoredNameSelectsItsEntryOrOther)
{
    const QStringList list{AddressCodes::otherNeighbourhood, QStringLiteral("Aflitos"),
                           QStringLiteral("Boa Vista")};
    // The result is an index into the list, found without regard to case. A name that is not in
    // the list selects entry 0, "other", while an empty name selects nothing and gives -1.
    EXPECT_EQ(AddressCodes::neighbourhoodChoice(list, QStringLiteral("BOA VISTA")), 2);
    EXPECT_EQ(AddressCodes::neighbourhoodChoice(list, QStringLiteral("Casa Forte")), 0);
    EXPECT_EQ(AddressCodes::neighbourhoodChoice(list, QString()), -1);
}

} // namespace
