#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class CnpjRoot;
class Cnpj;
class CompanyRecords;
class DataSet;
class Interaction;
class TDmquestionario;

// Creates a company's empty questionnaire once the registration dialog has
// accepted its CNPJ and the user declined the previous-year recovery.
class QuestionnaireRegistration
{
public:
    enum class Outcome {
        Created,           // the company's sets are open on its new rows, in edit mode
        AlreadyRegistered, // nothing written; the dialog shows alreadyRegisteredStatus
        Invalid,           // a CNPJ without a head office suffix; nothing written
        Failed,            // the failure was shown; nothing written
    };

    static inline const QString alreadyRegisteredStatus =
        QStringLiteral("Questionário já existente");

    QuestionnaireRegistration(TDmquestionario& dm, Interaction& interaction);

    // Writes the rows of InfCadc, InfEmpc and InfRegc and the copy of the
    // previous-year regionalization in one transaction, then recomputes the
    // totals. A failed copy is shown and leaves the questionnaire registered.
    Outcome create(const Cnpj& cnpj);

private:
    bool appendRow(DataSet& set, const QList<std::pair<QString, QVariant>>& values);
    void copyPreviousRegionalization(CompanyRecords& records, const CnpjRoot& root);

    TDmquestionario& m_dm;
    Interaction& m_interaction;
};
