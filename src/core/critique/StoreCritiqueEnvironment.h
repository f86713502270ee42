#pragma once

#include "core/critique/LookupEnvironment.h"
#include "core/store/door/CompanyRecords.h"

#include <QSet>
#include <optional>

// The environment of a run on a company of the store, through the door: its
// justifications are read once and read again after one is deleted.
class StoreCritiqueEnvironment : public LookupEnvironment
{
public:
    StoreCritiqueEnvironment(const CompanyRecords& door, const CnpjRoot& root,
                             Interaction& interaction);

    bool verifyJustification(const QString& code, bool condition) override;

private:
    CompanyRecords m_door;
    CnpjRoot m_root;
    std::optional<QSet<QString>> m_justified;
};
