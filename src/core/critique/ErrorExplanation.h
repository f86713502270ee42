#pragma once

#include "core/critique/CompanyRows.h"
#include "core/critique/ErrorLine.h"

// One field an error names, with its value as its chapter shows it.
struct ExplainedField {
    QString item;    // "061"; empty for fields without a printed code
    QString label;   // the text beside the field
    QString chapter; // the number the user sees ("14")
    QString value;   // empty when never typed
};

// The numbers behind an error: its fields with their stored values and the
// figures its rule compared.
struct ErrorExplanation {
    QList<ExplainedField> fields;
    QString compared; // empty for a rule that compares no amounts

    // One line per field, then the compared figures.
    QStringList lines() const;
    // The same on one line, for a tooltip.
    QString oneLine() const;
};

ErrorExplanation explainLine(const ErrorLine& line, const CompanyRows& rows);
// One explanation per line, in the lines' order.
QList<ErrorExplanation> explainLines(const QList<ErrorLine>& lines, const CompanyRows& rows);
