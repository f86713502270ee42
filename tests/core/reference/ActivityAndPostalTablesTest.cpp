/*
 * Compares the reference tables for activity classes and postal ranges with lists kept here, and
 * the sample tables with each other. The tests work in two ways: some look up a value for each
 * listed code, others count the rows that break a rule and expect zero. Each one reads through the
 * rows and scalar helpers of the fixture, which opens the store for every test. The postal test
 * joins the two halves, since the municipality of a range tells in which state's prefixes the
 * range must lie.
 */
#include "ReferenceFixture.h"

using ActivityAndPostalTables = ReferenceFixture;

namespace
{

// The classes of trade that the survey accepts, class and check digit.
const QString tradeClasses =
    QStringLiteral("45111 45129 45307 45412 45421 46117 46125 46133 46141 46150 46168 46176 46184 "
                   "46192 46214 46222 "
                   "46231 46311 46320 46338 46346 46354 46362 46371 46397 46419 46427 46435 46443 "
                   "46451 46460 46478 "
                   "46494 46516 46524 46613 46621 46630 46648 46656 46699 46711 46729 46737 46745 "
                   "46796 46818 46826 "
                   "46834 46842 46851 46869 46877 46893 46915 46923 46931 47113 47121 47130 47211 "
                   "47229 47237 47245 "
                   "47296 47318 47326 47415 47423 47431 47440 47512 47521 47539 47547 47555 47563 "
                   "47571 47598 47610 "
                   "47628 47636 47717 47725 47733 47741 47814 47822 47831 47849 47857 47890");
// The classes of divisions 45 to 47 outside that list: repair of vehicles and
// motorcycles, street vending.
const QString otherTradeSectionClasses = QStringLiteral("45200 45439 47903");

// First three digits of the postal codes of each state, by state code; a
// range lo-hi covers lo00000 to hi99999.
const QMap<QString, QList<QPair<QString, QString>>>& postalPrefixes()
{
    // Built on the first call and shared afterwards. Prefixes are kept as three-character text, so
    // "010" does not lose its leading zero. A state whose codes are not contiguous has several
    // pairs: state 13 has 690-692 and 694-698, which leaves 693 to state 14.
    static const QMap<QString, QList<QPair<QString, QString>>> prefixes{
        {"11", {{"768", "769"}}},
        {"12", {{"699", "699"}}},
        {"13", {{"690", "692"}, {"694", "698"}}},
        {"14", {{"693", "693"}}},
        {"15", {{"660", "688"}}},
        {"16", {{"689", "689"}}},
        {"17", {{"770", "779"}}},
        {"21", {{"650", "659"}}},
        {"22", {{"640", "649"}}},
        {"23", {{"600", "639"}}},
        {"24", {{"590", "599"}}},
        {"25", {{"580", "589"}}},
        {"26", {{"500", "569"}}},
        {"27", {{"570", "579"}}},
        {"28", {{"490", "499"}}},
        {"29", {{"400", "489"}}},
        {"31", {{"300", "399"}}},
        {"32", {{"290", "299"}}},
        {"33", {{"200", "289"}}},
        {"35", {{"010", "199"}}},
        {"41", {{"800", "879"}}},
        {"42", {{"880", "899"}}},
        {"43", {{"900", "999"}}},
        {"50", {{"790", "799"}}},
        {"51", {{"780", "788"}}},
        {"52", {{"728", "729"}, {"737", "767"}}},
        {"53", {{"700", "727"}, {"730", "736"}}},
    };
    return prefixes;
}

// Compares as text, which gives numeric order because both sides have eight digits. The range must
// fit inside one pair: for state 13, 69000000 to 69299999 passes, but 69200000 to 69400000 fails
// because it crosses 693. A state that is not in the map yields an empty list and so false.
bool insideState(const QString& state, const QString& first, const QString& last)
{
    for (const auto& [lo, hi] : postalPrefixes().value(state)) {
        if (first >= lo + QStringLiteral("00000") && last <= hi + QStringLiteral("99999"))
            return true;
    }
    return false;
}

} // namespace

TEST_F(ActivityAndPostalTables, TradeClassesCarryTheirCheckDigits)
{
    const QString lookup = QStringLiteral("SELECT DVCNAE FROM CNAE WHERE CNAE = :CNAE ");
    // Each entry is the four-digit class followed by its check digit, so "45111" is split below
    // into "4511" and "1".
    const QStringList classes = (tradeClasses + u' ' + otherTradeSectionClasses).split(u' ');
    // 92 accepted classes and 3 others. The same 95 is expected from the table further down, so a
    // class added to the table needs its entry in one of the lists too.
    ASSERT_EQ(classes.size(), 95);
    for (const QString& code : classes) {
        // A class that is absent gives a null QVariant, which differs from any digit, so this line
        // catches missing classes as well as wrong check digits.
        EXPECT_EQ(scalar(lookup, {{QStringLiteral("CNAE"), code.left(4)}}), QVariant(code.mid(4)))
            << code.toStdString();
    }
    // Nothing else in divisions 45 to 47, and every class is there once.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT count(*) FROM CNAE WHERE substr(CNAE, 1, 2) IN ('45', '46', '47')"))
            .toInt(),
        95);
    // Groups the whole table, so a class listed twice outside divisions 45 to 47 fails here too.
    EXPECT_EQ(rows(QStringLiteral("SELECT CNAE FROM CNAE GROUP BY CNAE HAVING count(*) > 1")),
              QList<QVariantList>());
}

TEST_F(ActivityAndPostalTables, ClassesOutsideTradeAreThereForTheOtherPaths)
{
    EXPECT_GE(
        scalar(QStringLiteral(
                   "SELECT count(*) FROM CNAE WHERE substr(CNAE, 1, 2) NOT IN ('45', '46', '47')"))
            .toInt(),
        5);
    // Every row is a four-digit class with one check digit and a description.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT count(*) FROM CNAE WHERE length(CNAE) <> 4 OR CNAE GLOB '*[^0-9]*' "
                   "OR length(DVCNAE) <> 1 OR DVCNAE GLOB '[^0-9]' OR trim(DSCCNAE) = ''"))
            .toInt(),
        0);
}

TEST_F(ActivityAndPostalTables, PostalRangesLieInTheirStateAndCoverEveryCapital)
{
    // The order by first code is what lets the loop find overlaps by comparing each range with the
    // one before it only.
    const QList<QVariantList> ranges =
        rows(QStringLiteral("SELECT cepini, cepfin, munic FROM v_cep ORDER BY cepini"));
    ASSERT_FALSE(ranges.isEmpty());
    // Starts null, which sorts before any code, so the first range passes the overlap check.
    QString previousLast;
    for (const QVariantList& range : ranges) {
        const QString first = range[0].toString(), last = range[1].toString(),
                      munic = range[2].toString();
        EXPECT_TRUE(first.size() == 8 && last.size() == 8 && first <= last) << first.toStdString();
        // The municipality key begins with the two-digit state code: "3550308" belongs to state
        // 35.
        EXPECT_TRUE(insideState(munic.left(2), first, last))
            << first.toStdString() << ' ' << munic.toStdString();
        // The critique takes the first range that holds a code: ranges must not overlap.
        EXPECT_GT(first, previousLast) << first.toStdString();
        previousLast = last;
        // A count of exactly one rejects both an unknown municipality and one that is stored
        // twice.
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT count(*) FROM MUNICIPIOS WHERE UF || CODMUNIC = :m"),
                   {{QStringLiteral("m"), munic}})
                .toInt(),
            1)
            << munic.toStdString();
    }
    const QStringList capitals = QStringLiteral("1100205 1200401 1302603 1400100 1501402 1600303 "
                                                "1721000 2111300 2211001 2304400 2408102 "
                                                "2507507 2611606 2704302 2800308 2927408 3106200 "
                                                "3205309 3304557 3550308 4106902 4205407 "
                                                "4314902 5002704 5103403 5208707 5300108")
                                     .split(u' ');
    // The list holds 27 keys, one for each state in postalPrefixes. A capital may have several
    // ranges, so one or more is enough.
    for (const QString& capital : capitals) {
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM v_cep WHERE munic = :m"),
                         {{QStringLiteral("m"), capital}})
                          .toInt() > 0,
                  true)
            << capital.toStdString();
    }
}

TEST_F(ActivityAndPostalTables, SurveySamplesAgreeWithEachOther)
{
    // The selection activity of every sampled company is a known class.
    EXPECT_EQ(scalar(QStringLiteral(
                         "SELECT count(*) FROM cnaesel s WHERE NOT EXISTS (SELECT 1 FROM CNAE c "
                         "WHERE c.CNAE = s.CNAESEL AND c.DVCNAE = s.DVCNAESEL)"))
                  .toInt(),
              0);
    // Every registered local unit has its registration data.
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT count(*) FROM T_CADUL t WHERE NOT EXISTS (SELECT 1 FROM INFCADUL i "
                   "WHERE i.EMPRESA = t.EMPRESA AND i.SUFIXOUL = t.SUFIXOUL)"))
            .toInt(),
        0);
    // Previous-year regionalization: each block's total is the sum of its 27 states.
    const QList<QVariantList> previous = rows(QStringLiteral("select * from Infregc_Imp_sel"));
    ASSERT_FALSE(previous.isEmpty());
    for (const QVariantList& row : previous) {
        EXPECT_EQ(row[0], QVariant(QStringLiteral("2022")));
        // After two leading columns come four blocks of 28 columns, 27 states and then their
        // total. Block 1 starts at column 2 + 28 = 30, its states end at 56 and its total is in
        // 57. The statement selects every column, so these positions depend on the column order of
        // the table.
        for (int block = 0; block < 4; ++block) {
            double sum = 0;
            for (int state = 0; state < 27; ++state)
                sum += row[2 + block * 28 + state].toDouble();
            // Compared without a tolerance: the stored total must equal the sum exactly.
            EXPECT_EQ(row[2 + block * 28 + 27].toDouble(), sum)
                << row[1].toString().toStdString() << " block " << block;
        }
    }
}
