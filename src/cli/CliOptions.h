#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

// Options of one command: "--name VALUE" for the named values, "--name" alone
// for the switches, the rest positional, in any order.
struct CliOptions {
    QHash<QString, QString> values;
    QSet<QString> switches;
    QStringList positional;

    // Nothing when an option is unknown, repeated or lacks its value.
    static std::optional<CliOptions> parse(const QStringList& arguments,
                                           const QStringList& valueNames,
                                           const QStringList& switchNames)
    {
        CliOptions options;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& argument = arguments.at(i);
            if (!argument.startsWith(QStringLiteral("--"))) {
                options.positional << argument;
                continue;
            }
            const QString name = argument.mid(2);
            if (switchNames.contains(name) && !options.switches.contains(name)) {
                options.switches.insert(name);
            } else if (valueNames.contains(name) && !options.values.contains(name) &&
                       i + 1 < arguments.size()) {
                options.values.insert(name, arguments.at(++i));
            } else {
                return std::nullopt;
            }
        }
        return options;
    }
};
