#pragma once

#include <QString>

class CnpjRoot;
class Interaction;
class TDmquestionario;

// Deletes a registered company's questionnaire, chosen in the selection dialog.
class QuestionnaireDeletion
{
public:
    struct Outcome {
        bool deleted = false;
        // Drives "Abrir CNPJ", backup and the package commands: false only when
        // the company list was read again and is empty.
        bool companiesRegistered = true;
    };

    QuestionnaireDeletion(TDmquestionario& dm, Interaction& interaction);

    // Asks for confirmation, then deletes the company's rows from the five
    // tables it owns rows in, all or none, and reads the company list again
    // into QryCad. The other company sets are left closed.
    Outcome run(const CnpjRoot& root);

private:
    bool deleteRows(const CnpjRoot& root);

    TDmquestionario& m_dm;
    Interaction& m_interaction;
};
