#include "core/questionnaire/VariableFormat.h"

#include "core/app/NumberFormat.h"

#include <cmath>

namespace VariableFormat
{

using namespace Qt::StringLiterals;

KindFormat ofKind(VariableKind kind)
{
    const QString grouped = u"###,###,###,##0"_s;
    const QString plain = u"###########0"_s;
    switch (kind) {
    case VariableKind::Persons:
        return {5, u"##,##0"_s, u"####0"_s};
    case VariableKind::Money:
        return {12, grouped, plain};
    case VariableKind::Percentage:
        return {3, u"##0"_s, u"##0"_s};
    case VariableKind::RegionalCount:
        return {5, grouped, plain};
    case VariableKind::RegionalMoney:
        return {12, grouped, plain};
    case VariableKind::Text:
        break;
    }
    return {0, {}, {}};
}

QString formatValue(const QVariant& stored, const QString& pattern)
{
    if (stored.isNull() || !stored.isValid())
        return {};
    if (pattern.isEmpty())
        return stored.toString();
    bool ok = false;
    const double value = stored.toDouble(&ok);
    if (!ok)
        return stored.toString(); // not a number: shown as it is rather than hidden
    // Half away from zero, whatever the conversion library would do with x.5.
    return NumberFormat::formatNumber(std::round(value), 0, pattern.contains(u','));
}

} // namespace VariableFormat
