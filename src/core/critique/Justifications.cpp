/*
 * Fits justification texts to their fields and passes them to CompanyRecords, whose results go
 * back to the caller unchanged. Inserting and updating do not convert line ends: storedForm() has
 * to be applied before them and boxForm() after reading.
 */
#include "core/critique/Justifications.h"

Justifications::Lookup Justifications::exists(const CnpjRoot& companyRoot, const QString& code)
{
    return m_records.hasJustification(companyRoot, code);
}

StoreResult Justifications::insertJustification(const QString& referenceYear,
                                                const CnpjRoot& companyRoot, const QString& code,
                                                const QString& text, const QString& lineText)
{
    // The cut counts each CR LF in the text as two of the 200 characters.
    return m_records.insertJustification(referenceYear, companyRoot, code, text.left(textSize),
                                         messageOfLine(lineText));
}

StoreResult Justifications::insertConfirmation(const QString& referenceYear,
                                               const CnpjRoot& companyRoot, const QString& code,
                                               const QString& lineText)
{
    return m_records.insertJustification(referenceYear, companyRoot, code, confirmationText(code),
                                         messageOfLine(lineText));
}

StoreResult Justifications::updateText(const CnpjRoot& companyRoot, const QString& code,
                                       const QString& text)
{
    return m_records.updateJustification(companyRoot, code, text.left(textSize));
}

StoreResult Justifications::remove(const CnpjRoot& companyRoot, const QString& code)
{
    return m_records.deleteJustification(companyRoot, code);
}

QString Justifications::messageOfLine(const QString& lineText)
{
    // Skips the blank, the three-digit code, the colon and the next blank: " 077: message." gives
    // "message.".
    return lineText.mid(6, 250);
}

QString Justifications::confirmationText(const QString& code)
{
    return QStringLiteral("Confirmação automática do erro :") + code;
}

QString Justifications::storedForm(const QString& boxText)
{
    // Splitting an empty text yields one empty line, which would be stored as a lone CR LF.
    if (boxText.isEmpty())
        return QString();
    QString text;
    // "a\nb" becomes "a\r\nb\r\n", with the last line closed as well.
    for (const QString& line : boxText.split(u'\n'))
        text += line + QStringLiteral("\r\n");
    return text;
}

QString Justifications::boxForm(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Drops just the one line end storedForm() adds after the last line, so blank lines typed at
    // the end survive.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}
