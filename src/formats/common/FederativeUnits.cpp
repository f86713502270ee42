/*
 * Answers questions about federative units from one constant table. A unit is known by its
 * position, counted from 1 in table order, with 0 for unknown. position turns an abbreviation into
 * that number, and the two membership tests take it and compare codes as fixed-width text cut from
 * the unit's row.
 */
#include "formats/common/FederativeUnits.h"

#include <algorithm>
#include <array>

namespace FederativeUnits
{

namespace
{

// Each string packs fields of equal width without separators, so every place must be filled, with
// zeros where there is no value, or the later ones shift.
struct Unit {
    const char* abbreviation;
    const char* code;
    // lo1 hi1 lo2 hi2: first three digits of the postal code; "000999" as the
    // second range means there is only one.
    const char* postalPrefixes;
    // Three single area codes, then the first and last of a range; "00" is an empty place.
    const char* areaCodes;
};

// The order of the rows is the numbering that position returns, so moving a row changes the
// numbers of the units.
constexpr std::array<Unit, count> units{{
    {"RO", "11", "768769000999", "6900000000"}, {"AC", "12", "699699000999", "6800000000"},
    {"AM", "13", "690692694698", "9297000000"}, {"RR", "14", "693693000999", "9500000000"},
    {"PA", "15", "660688000999", "9100009394"}, {"AP", "16", "689689000999", "9600000000"},
    {"TO", "17", "770779000999", "6300000000"}, {"MA", "21", "650659000999", "9899000000"},
    {"PI", "22", "640649000999", "8689000000"}, {"CE", "23", "600639000999", "8588000000"},
    {"RN", "24", "590599000999", "8400000000"}, {"PB", "25", "580589000999", "8300000000"},
    {"PE", "26", "500569000999", "8187000000"}, {"AL", "27", "570579000999", "8200000000"},
    {"SE", "28", "490499000999", "7900000000"}, {"BA", "29", "400489000999", "7177007375"},
    {"MG", "31", "300399000999", "3738003135"}, {"ES", "32", "290299000999", "2728000000"},
    {"RJ", "33", "200289000999", "2122240000"}, {"SP", "35", "010199000999", "0000001119"},
    {"PR", "41", "800879000999", "0000004146"}, {"SC", "42", "880899000999", "4200004749"},
    {"RS", "43", "900999000999", "5100005355"}, {"MS", "50", "790799000999", "6700000000"},
    {"MT", "51", "780788000999", "6566000000"}, {"GO", "52", "728729737767", "6162640000"},
    {"DF", "53", "700727730736", "6100000000"},
}};

const Unit* unitAt(int position)
{
    // Position 0, which stands for an unknown abbreviation, gives null here, and the callers test
    // for it.
    return position >= 1 && position <= count ? &units[std::size_t(position - 1)] : nullptr;
}

bool isDigits(const QString& text, qsizetype length)
{
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QLatin1StringView place(const char* entry, int index, int width)
{
    // Counts in fields and not characters: index 2 with width 3 in "690692694698" is "694".
    return QLatin1StringView(entry + index * width, width);
}

bool inPrefixRange(const QString& postalCode, QLatin1StringView lo, QLatin1StringView hi)
{
    // The three-digit bounds are widened to whole codes: 768 and 769 cover 76800000 to 76999999.
    // With equal lengths, text order is the same as numeric order.
    return postalCode >= lo + QLatin1StringView("00000") &&
           postalCode <= hi + QLatin1StringView("99999");
}

} // namespace

const QStringList& abbreviations()
{
    // Built once, on the first call, in table order; position relies on that order.
    static const QStringList list = [] {
        QStringList names;
        for (const Unit& unit : units)
            names << QLatin1StringView(unit.abbreviation);
        return names;
    }();
    return list;
}

int position(const QString& abbreviation)
{
    // The comparison is case-sensitive. indexOf gives -1 for a missing abbreviation, which becomes
    // 0.
    return int(abbreviations().indexOf(abbreviation)) + 1;
}

QString code(const QString& abbreviation)
{
    const Unit* unit = unitAt(position(abbreviation));
    return unit ? QString::fromLatin1(unit->code) : QString();
}

bool postalCodeBelongs(int position, const QString& postalCode)
{
    // Text comparison only works for eight digits: "100" would sort inside SP's range.
    const Unit* unit = unitAt(position);
    if (!unit || !isDigits(postalCode, 8))
        return false;
    const char* p = unit->postalPrefixes;
    if (inPrefixRange(postalCode, place(p, 0, 3), place(p, 1, 3)))
        return true;
    // For AM the second range, 694 to 698, is tried after 690 to 692, so 69300000 belongs to
    // neither. Without the "000" test, rows with one range would also accept 00000000 to 99999999.
    return place(p, 2, 3) != QLatin1StringView("000") &&
           inPrefixRange(postalCode, place(p, 2, 3), place(p, 3, 3));
}

bool areaCodeBelongs(int position, const QString& areaCode)
{
    const Unit* unit = unitAt(position);
    if (!unit || !isDigits(areaCode, 2))
        return false;
    const char* a = unit->areaCodes;
    const QLatin1StringView empty("00");
    // The single codes come first. Empty places are skipped, or the area code "00" would match
    // them.
    for (int i = 0; i < 3; ++i) {
        if (place(a, i, 2) != empty && areaCode == place(a, i, 2))
            return true;
    }
    // Places 3 and 4 are the ends of the range, both included: "9100009394" accepts 91, 93 and 94
    // but not 92.
    return place(a, 3, 2) != empty && areaCode >= place(a, 3, 2) && areaCode <= place(a, 4, 2);
}

// Tries the units in turn; text that is not two digits fails for each of them and gives false.
bool areaCodeExists(const QString& areaCode)
{
    for (int p = 1; p <= count; ++p) {
        if (areaCodeBelongs(p, areaCode))
            return true;
    }
    return false;
}

} // namespace FederativeUnits
