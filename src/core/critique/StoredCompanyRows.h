#pragma once

#include "core/critique/CompanyRows.h"

#include <QString>

class CompanyRecords;
class CnpjRoot;
class Interaction;

// A stored company's rows, read through the door as the open company's data
// sets read them, so that a run over them is the run the window makes.
struct StoredCompanyRows {
    // Each table that could not be read was told through the interaction.
    bool registered = false; // the company has its registration row
    CompanyRows rows;

    static StoredCompanyRows of(const CompanyRecords& door, const CnpjRoot& root,
                                Interaction& interaction);
};
