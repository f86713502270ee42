#pragma once

#include <QList>
#include <QVariantMap>
#include <optional>

class Interaction;
class CompanyRecords;
struct StoreResult;

// The rows a printout reads, keyed by upper-case column name. A company
// without a row (the blank questionnaire passes no company) reads empty rows.
struct QuestionnaireRows {
    QVariantMap cad; // InfCadc
    QVariantMap emp; // InfEmpc
    QVariantMap reg; // InfRegc
    // InfJust rows joined with the company's InfCadc row, by error code.
    QList<QVariantMap> justifications;
    struct SelectionCnae {
        QString code;
        QString checkDigit;
        QString description;
    };
    std::optional<SelectionCnae> selectionCnae; // the cnaesel row of the company and year
};

namespace PrintRows
{

// Reads only what the flags' sections need, each table selected by the root;
// a text that is no root (the blank questionnaire's) reads empty rows.
StoreResult readQuestionnaire(const CompanyRecords& records, Interaction& interaction,
                              const QString& root, const QString& year, quint32 flags,
                              QuestionnaireRows& rows);
// The company's InfCadc row; empty when it has none.
StoreResult readCompany(const CompanyRecords& records, const QString& root, QVariantMap& cad);

} // namespace PrintRows
