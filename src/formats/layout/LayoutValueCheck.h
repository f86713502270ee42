#pragma once

#include "formats/common/Cnpj.h"

#include <QString>
#include <optional>
#include <vector>

class LayoutReference;

// The check of one value of the import file against its T_DEF_INF row, with
// the context the earlier positions of the same line set: the company root,
// the current state, municipality and suffix and the activity code.
class LayoutValueCheck
{
public:
    struct Result {
        QString value; // the checked value
        QString field; // CAMPO
        bool accepted = true;
        QString message;        // when not accepted
        bool nullified = false; // a validation failed and left the text "null"
        QString acceptedStart;  // the log line of an accepted value, up to the value
        // The import log's line for this value.
        QString logLine() const { return accepted ? acceptedStart + value : message; }
    };

    inline static const QString nullText = QStringLiteral("null");

    LayoutValueCheck(LayoutReference& reference, const QString& surveyYear);

    // Forgets the context of the previous line.
    void startLine();
    // Checks the value of the position and takes it into the context.
    Result check(int position, const QString& value);

    // Without the blanks and control characters (up to 32) at both ends.
    static QString trimmed(const QString& text);
    // Letter by letter, where the upper-case letter is a Windows-1252 character
    // too: "ß" and "µ" stay as they are.
    static QString upperCase(const QString& text);
    // Apostrophes become acute accents; the first letter and every one after a
    // blank, apostrophe, "(", "-", "." or acute accent upper case, the rest lower.
    static QString titleCase(const QString& text);

private:
    bool validate(const QString& code, QString& value);
    void failValidation(const QString& code, int position, const QString& asRead, Result& result);
    void remember(int position, const QString& value);

    const QString& acceptedStart(int position, const QString& field);
    // Rows of T_CADUL for the line's company; none when its root is no root.
    int localUnitCount();

    LayoutReference& m_reference;
    std::vector<QString> m_acceptedStarts; // by position, made once per run
    QString m_year;
    QString m_root;                    // as the line holds it, for its check digits
    std::optional<CnpjRoot> m_company; // the root, when the text is one
    QString m_state;
    QString m_municipality;
    QString m_suffix;
    QString m_cnae;
};
