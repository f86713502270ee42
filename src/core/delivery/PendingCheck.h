#pragma once

#include "formats/common/Cnpj.h"

#include <QString>

class Interaction;
class TDmquestionario;

// A company refused for its error mark (a restore or an import leaves the
// mark, and so does a closing that found errors) need not be opened and
// closed again to be delivered: the delivery offers the closing critique
// here, with its mark, over the company's stored rows.
class PendingCheck
{
public:
    PendingCheck(TDmquestionario& dm, Interaction& interaction, const QString& machineIdentity);

    // Asks whether to check now; on Yes runs the critique of closing the
    // questionnaire and leaves its mark. True when no error remains and the
    // delivery may go on; with errors it says how many remain.
    bool offer(const CnpjRoot& root);

    static QString question(const CnpjRoot& root);
    static QString remaining(const CnpjRoot& root, qsizetype errors);

private:
    bool openRows(const CnpjRoot& root);

    TDmquestionario& m_dm;
    Interaction& m_interaction;
    QString m_machine;
};
