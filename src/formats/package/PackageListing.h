#pragma once

#include "formats/package/TPacker.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a delivery package holds, as the command line lists it and the window
// shows it: its verification, its entries and its header.
struct PackageListing {
    struct Entry {
        QString name; // with its folder, when it has one
        qint64 size = 0;
        int ratio = 0;
    };

    int verification = TCustomPacker::FileMissing;
    // Why the entries could not be read, in the program's words; empty when they were.
    QString error;
    QList<Entry> entries;
    QStringList header;

    // The packer names the file and holds the installation's tag key.
    static PackageListing of(TPacker& packer);
};
