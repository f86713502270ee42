#pragma once

#include "core/store/door/CompanyRecords.h"

#include <QString>

// The stored justifications (InfJust) as the error list, the justification
// window and the justification chapter write them: texts cut to the field,
// the message taken from the list line. One row per company and code: the
// table's key refuses a second one.
class Justifications
{
public:
    explicit Justifications(CompanyRecords records) : m_records(records) {}

    using Lookup = CompanyRecords::JustificationLookup;

    // Whether the company has a justification of the code.
    Lookup exists(const CnpjRoot& company, const QString& code);

    // A justification typed by the user; `lineText` is the error list line.
    StoreResult insertJustification(const QString& referenceYear, const CnpjRoot& company,
                                    const QString& code, const QString& text,
                                    const QString& lineText);
    // The confirmation of a confirmable error, with its fixed text.
    StoreResult insertConfirmation(const QString& referenceYear, const CnpjRoot& company,
                                   const QString& code, const QString& lineText);
    StoreResult updateText(const CnpjRoot& company, const QString& code, const QString& text);
    StoreResult remove(const CnpjRoot& company, const QString& code);

    // What MSGERRO keeps of a list line: its message, from the 7th character, at most 250.
    static QString messageOfLine(const QString& lineText);
    static QString confirmationText(const QString& code);
    // A text box's lines as JUSTERRO keeps them, each followed by CR LF, and back.
    static QString storedForm(const QString& boxText);
    static QString boxForm(const QString& stored);

    // JUSTERRO holds this many characters; longer texts are cut, as a posted row would be.
    static constexpr int textSize = 200;

private:
    CompanyRecords m_records;
};
