#pragma once

#include <QString>

class Interaction;
class TDmquestionario;

// "Reparar Banco de Dados": rebuilds and compacts the four questionnaire
// tables of the store folder, one after the other, and tells the user how it went.
class StoreRepair
{
public:
    StoreRepair(TDmquestionario& dm, Interaction& interaction);

    // True when every table was there and was repaired. The company data sets
    // are left closed; the next command that needs them opens them.
    bool run(const QString& storeFolder);

private:
    bool repairTable(const QString& storeFolder, const QString& table);

    TDmquestionario& m_dm;
    Interaction& m_interaction;
};
