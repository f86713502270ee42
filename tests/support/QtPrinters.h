/*
 * Teaches GoogleTest to print Qt values: it finds these PrintTo overloads through the argument's
 * type, so they must stay in the global namespace, where the Qt types are.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Readable Qt values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (const QString& text : list)
        *os << '"' << text.toStdString() << "\" ";
    *os << ']';
}

inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << (value.isNull() ? std::string("null") : value.toString().toStdString());
}
