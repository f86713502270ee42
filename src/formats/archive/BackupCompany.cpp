/*
 * Checks the five key fields in a fixed order and names the first faulty one, and hands out the
 * company root only when none is faulty.
 */
#include "formats/archive/BackupCompany.h"

#include "formats/common/Cnpj.h"
#include "formats/common/FederativeUnits.h"

namespace BackupCompany
{

namespace
{

bool digits(const QString& value, qsizetype count)
{
    // The length test also refuses the empty text, which allDigits accepts.
    return value.size() == count && Cnpj::allDigits(value);
}

} // namespace

QString faultyField(const Keys& keys)
{
    if (!digits(keys.year, 4))
        return QStringLiteral("ANOPESQ");
    if (!CnpjRoot::parse(keys.root))
        return QStringLiteral("EMPRESA");
    if (!digits(keys.suffix, 4))
        return QStringLiteral("SEDE");
    if (!digits(keys.checkDigits, 2))
        return QStringLiteral("DVCNPJ");
    // position returns 0 for an unknown abbreviation and compares case exactly, hence toUpper
    // first.
    if (!keys.collectionState.isEmpty() &&
        FederativeUnits::position(keys.collectionState.toUpper()) == 0)
        return QStringLiteral("SGLUFUC");
    return QString();
}

std::optional<CnpjRoot> root(const Keys& keys)
{
    return faultyField(keys).isEmpty() ? CnpjRoot::parse(keys.root) : std::nullopt;
}

} // namespace BackupCompany
