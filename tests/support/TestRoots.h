#pragma once

#include "formats/common/Cnpj.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

// A root a test writes as text; a text that is no root fails the test where it is written.
inline CnpjRoot cnpjRoot(const QString& digits)
{
    const std::optional<CnpjRoot> root = CnpjRoot::parse(digits);
    if (!root)
        throw std::invalid_argument("not a root: " + digits.toStdString());
    return *root;
}

inline CnpjRoot cnpjRoot(const char* digits)
{
    return cnpjRoot(QString::fromLatin1(digits));
}

// The roots' texts, in order.
inline QStringList rootTexts(const QList<CnpjRoot>& roots)
{
    QStringList texts;
    for (const CnpjRoot& root : roots)
        texts << root.text();
    return texts;
}

// A root a signal carried, as a QSignalSpy keeps it.
inline CnpjRoot spiedRoot(const QVariant& argument)
{
    if (argument.metaType() != QMetaType::fromType<CnpjRoot>())
        throw std::invalid_argument("the argument is no root");
    return *static_cast<const CnpjRoot*>(argument.constData());
}
