/*
 * Checks the tables behind the address fields: municipalities, their districts, neighbourhoods and
 * street types. A municipality is identified by a seven-character key, two for the state and five
 * for the municipality, which the tests split for parameters or build in SQL with UF || CODMUNIC.
 * Most rules are written as queries for offending rows, which must find none. The neighbourhood
 * tests build on the district ones, because a neighbourhood must name a district that exists in
 * its own municipality.
 */
#include "ReferenceFixture.h"

using AddressTables = ReferenceFixture;

namespace
{

// The municipalities whose users choose a district before the neighbourhood.
const QStringList byDistrict{QStringLiteral("3550308"), QStringLiteral("5300108"),
                             QStringLiteral("5208707")};

// State code and municipality code of the twelve municipalities with a
// neighbourhood list, as chapter 03A tests them.
QStringList withNeighbourhoods()
{
    // The two lists are joined by position, so they must keep the same length and order: the first
    // entries, "15" and "01402", give the key "1501402".
    const QStringList states = QStringLiteral("15_23_25_26_29_31_33_35_41_43_52_53").split(u'_');
    const QStringList municipalities =
        QStringLiteral("01402_04400_07507_11606_27408_06200_04557_50308_06902_14902_08707_00108")
            .split(u'_');
    QStringList keys;
    for (int i = 0; i < states.size(); ++i)
        keys << states[i] + municipalities[i];
    return keys;
}

} // namespace

TEST_F(AddressTables, EveryMunicipalityOfTheCountryIsListedOnce)
{
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM MUNICIPIOS")).toInt(), 5570);
    // With the row count above, equal totals prove that no key occurs twice. The state has to be
    // part of the key, because the five-digit code is only looked up together with its state.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(DISTINCT UF || CODMUNIC) FROM MUNICIPIOS")).toInt(),
        5570);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT UF) FROM MUNICIPIOS")).toInt(), 27);
    // The name is compared in upper case. This one has no accented letter, so the result does not
    // depend on how UPPER treats those.
    EXPECT_EQ(
        scalar(
            QStringLiteral(
                "SELECT CODMUNIC FROM MUNICIPIOS WHERE UF = :UF AND UPPER(DSCMUNIC) = :DSCMUNIC "),
            {{QStringLiteral("UF"), QStringLiteral("43")},
             {QStringLiteral("DSCMUNIC"), QStringLiteral("PORTO ALEGRE")}}),
        QVariant(QStringLiteral("14902")));
}

TEST_F(AddressTables, EveryMunicipalityHasItsSeatDistrictNamedAfterIt)
{
    // The seat has district code '05' and must carry exactly the same name as the municipality,
    // accents and case included.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT count(*) FROM MUNICIPIOS m WHERE NOT EXISTS (SELECT 1 FROM DISTRITOS d "
                   "WHERE d.UF = m.UF AND d.CODMUNIC = m.CODMUNIC AND d.CODDISTRITO = '05' AND "
                   "d.DSCDISTRITO = m.DSCMUNIC)"))
            .toInt(),
        0);
    // No district without a municipality, and no district code twice in one municipality.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT count(*) FROM DISTRITOS d WHERE NOT EXISTS "
                   "(SELECT 1 FROM MUNICIPIOS m WHERE m.UF = d.UF AND m.CODMUNIC = d.CODMUNIC)"))
            .toInt(),
        0);
    // A code may recur in different municipalities, as '05' does, so the grouping takes all three
    // columns.
    EXPECT_EQ(rows(QStringLiteral("SELECT UF, CODMUNIC, CODDISTRITO FROM DISTRITOS "
                                  "GROUP BY UF, CODMUNIC, CODDISTRITO HAVING count(*) > 1")),
              QList<QVariantList>());
    // Only the three municipalities chosen by district have more than their seat.
    QStringList many;
    // Sorted by the joined key, so the expected list below is in ascending order and not in the
    // order of byDistrict.
    for (const QVariantList& row :
         rows(QStringLiteral("SELECT UF || CODMUNIC FROM DISTRITOS GROUP BY UF, CODMUNIC HAVING "
                             "count(*) > 1 ORDER BY 1")))
        many << row[0].toString();
    EXPECT_EQ(many, QStringList({QStringLiteral("3550308"), QStringLiteral("5208707"),
                                 QStringLiteral("5300108")}));
}

TEST_F(AddressTables, TheThreeCitiesChosenByDistrictHaveTheirRealDistricts)
{
    // The key is state plus municipality, districts is the exact number expected, and named holds
    // a few names that must be among them.
    struct Case {
        QString key;
        int districts;
        QStringList named;
    };
    const QList<Case> cases{
        {QStringLiteral("3550308"),
         97,
         {QStringLiteral("Sé"), QStringLiteral("Pinheiros"), QStringLiteral("Vila Mariana"),
          QStringLiteral("Água Rasa")}},
        {QStringLiteral("5300108"),
         35,
         {QStringLiteral("Taguatinga"), QStringLiteral("Ceilândia"),
          QStringLiteral("Águas Claras")}},
        {QStringLiteral("5208707"),
         13,
         {QStringLiteral("Campinas"), QStringLiteral("Sul"), QStringLiteral("Noroeste")}},
    };
    const QString lookup = QStringLiteral(
        "select * from distritos where uf=:puf and codmunic=:pcodmunic Order By dscdistrito");
    for (const Case& c : cases) {
        // The key is cut after the state: "3550308" binds "35" and "50308".
        const QList<QVariantList> found =
            rows(lookup, {{QStringLiteral("puf"), c.key.left(2)},
                          {QStringLiteral("pcodmunic"), c.key.mid(2)}});
        QStringList names;
        // The statement selects every column, so the name is taken by position and depends on the
        // column order of the table.
        for (const QVariantList& row : found)
            names << row[3].toString();
        EXPECT_EQ(found.size(), c.districts) << c.key.toStdString();
        for (const QString& name : c.named)
            EXPECT_TRUE(names.contains(name)) << c.key.toStdString() << ' ' << name.toStdString();
    }
}

TEST_F(AddressTables, TwelveMunicipalitiesHaveNeighbourhoodsWithThirteenCharacterCodes)
{
    const QString list = QStringLiteral(
        "Select * From v_bairro Where coduf = :pcoduf and codmunic = :pcodmunic order by bairro");
    for (const QString& key : withNeighbourhoods()) {
        const QList<QVariantList> found = rows(list, {{QStringLiteral("pcoduf"), key.left(2)},
                                                      {QStringLiteral("pcodmunic"), key.mid(2)}});
        // The minimum also catches a key that finds nothing, for which the inner loop would check
        // no row at all.
        EXPECT_GE(found.size(), 25) << key.toStdString();
        // Made anew for each municipality, since the same neighbourhood name may well occur in two
        // cities.
        QSet<QString> names;
        for (const QVariantList& row : found) {
            // The code is joined from the first four columns, with the third cut to its first two
            // characters. A part that is too short or too long shows up as a length other than 13.
            const QString code = row[0].toString() + row[1].toString() + row[2].toString().left(2) +
                                 row[3].toString();
            EXPECT_EQ(code.size(), 13)
                << key.toStdString() << ' ' << row[4].toString().toStdString();
            // The neighbourhood code takes the first row of a name: a name twice would be
            // ambiguous.
            EXPECT_FALSE(names.contains(row[4].toString())) << row[4].toString().toStdString();
            names << row[4].toString();
        }
    }
    // The loop proves that the twelve are there, and this count proves that there is no
    // thirteenth.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(DISTINCT CODUF || CODMUNIC) FROM V_BAIRRO")).toInt(),
        12);
}

TEST_F(AddressTables, EveryNeighbourhoodLiesInADistrictOfItsMunicipality)
{
    // The district is sought within the same state and municipality, so a code that exists only in
    // another city does not count.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT b.CODUF, b.CODMUNIC, b.BAIRRO FROM V_BAIRRO b WHERE NOT EXISTS "
                  "(SELECT 1 FROM DISTRITOS d WHERE d.UF = b.CODUF AND d.CODMUNIC = b.CODMUNIC "
                  "AND d.CODDISTRITO = b.DIST)")),
              QList<QVariantList>());
    // Outside the three cities every neighbourhood belongs to the seat, the only district offered
    // there.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT count(*) FROM V_BAIRRO WHERE DIST <> '05' AND CODUF || CODMUNIC NOT IN "
                   "('3550308', '5300108', '5208707')"))
            .toInt(),
        0);
    // In the three cities a district's list is not empty for the central districts.
    for (const QString& key : byDistrict) {
        // Counts the districts that have at least one neighbourhood. It sets a minimum of seven
        // for each city and does not say which districts they are.
        EXPECT_GE(
            scalar(QStringLiteral(
                       "SELECT count(DISTINCT DIST) FROM V_BAIRRO WHERE CODUF || CODMUNIC = :k"),
                   {{QStringLiteral("k"), key}})
                .toInt(),
            7)
            << key.toStdString();
    }
}

TEST_F(AddressTables, StreetTypeListsOfferOther)
{
    EXPECT_EQ(scalar(QStringLiteral("select desc_log from lograd where desc_log = 'Outro'")),
              QVariant(QStringLiteral("Outro")));
    EXPECT_GE(scalar(QStringLiteral("SELECT count(*) FROM lograd_DF")).toInt(), 10);
    // The import compares its title-case form with these names exactly.
    for (const QVariantList& row : rows(QStringLiteral(
             "select desc_log from lograd union all select desc_lograd from lograd_DF"))) {
        const QString name = row[0].toString();
        // "Outro" passes while "OUTRO" and "outro" fail. Words must be separated by single blanks,
        // because at(0) needs a word that is not empty.
        for (const QString& word : name.split(u' '))
            EXPECT_TRUE(word.at(0).isUpper() && word.mid(1) == word.mid(1).toLower())
                << name.toStdString();
    }
}
