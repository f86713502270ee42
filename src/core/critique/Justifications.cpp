#include "core/critique/Justifications.h"

Justifications::Lookup Justifications::exists(const QString& companyRoot, const QString& code)
{
    SqlStatement query =
        m_db.prepare(QStringLiteral("select * from InfJust where empresa= :xempresa"));
    if (!query.isValid())
        return {StoreResult::failure(query.error())};
    query.bind(QStringLiteral("xempresa"), companyRoot);
    int codeColumn = 0;
    while (codeColumn < query.columnCount() &&
           query.columnName(codeColumn).compare(QStringLiteral("CODERRO"), Qt::CaseInsensitive) !=
               0)
        ++codeColumn;
    for (;;) {
        switch (query.step()) {
        case SqlStatement::Step::Row:
            if (query.value(codeColumn).toString() == code)
                return {StoreResult::success(), true};
            continue;
        case SqlStatement::Step::Done:
            return {StoreResult::success(), false};
        case SqlStatement::Step::Error:
            return {StoreResult::failure(query.error())};
        }
    }
}

StoreResult Justifications::insertJustification(const QString& referenceYear,
                                                const QString& companyRoot, const QString& code,
                                                const QString& text, const QString& lineText)
{
    SqlStatement insert =
        m_db.prepare(QStringLiteral("insert into InfJust(AnoPesq,Empresa,CodErro,JustErro,MsgErro) "
                                    "Values(:anopesq, :empresa, :coderro, :justerro, :msgerro)"));
    insert.bind(QStringLiteral("anopesq"), referenceYear);
    insert.bind(QStringLiteral("empresa"), companyRoot);
    insert.bind(QStringLiteral("coderro"), code);
    insert.bind(QStringLiteral("justerro"), text.left(textSize));
    insert.bind(QStringLiteral("msgerro"), messageOfLine(lineText));
    return insert.run();
}

StoreResult Justifications::insertConfirmation(const QString& referenceYear,
                                               const QString& companyRoot, const QString& code,
                                               const QString& lineText)
{
    SqlStatement insert =
        m_db.prepare(QStringLiteral("INSERT INTO INFJUST(ANOPESQ,EMPRESA,CODERRO,JUSTERRO,MsgErro) "
                                    "VALUES(:PANOPESQ,:PEMPRESA,:PCODERRO,:PJUSTERRO,:pMsgErro)"));
    insert.bind(QStringLiteral("PANOPESQ"), referenceYear);
    insert.bind(QStringLiteral("PEMPRESA"), companyRoot);
    insert.bind(QStringLiteral("PCODERRO"), code);
    insert.bind(QStringLiteral("PJUSTERRO"), confirmationText(code));
    insert.bind(QStringLiteral("pMsgErro"), messageOfLine(lineText));
    return insert.run();
}

StoreResult Justifications::updateText(const QString& companyRoot, const QString& code,
                                       const QString& text)
{
    SqlStatement update = m_db.prepare(QStringLiteral(
        "Update InfJust\nset Justerro =:pjust\nWhere empresa =:Pempresa\nAnd Coderro = :perro"));
    update.bind(QStringLiteral("pjust"), text.left(textSize));
    update.bind(QStringLiteral("Pempresa"), companyRoot);
    update.bind(QStringLiteral("perro"), code);
    return update.run();
}

StoreResult Justifications::remove(const QString& companyRoot, const QString& code)
{
    SqlStatement remove = m_db.prepare(
        QStringLiteral(" Delete From InfJust  Where coderro =:perro and empresa = :pempresa"));
    remove.bind(QStringLiteral("perro"), code);
    remove.bind(QStringLiteral("pempresa"), companyRoot);
    return remove.run();
}

QString Justifications::messageOfLine(const QString& lineText)
{
    return lineText.mid(6, 250);
}

QString Justifications::confirmationText(const QString& code)
{
    return QStringLiteral("Confirmação automática do erro :") + code;
}

QString Justifications::storedForm(const QString& boxText)
{
    if (boxText.isEmpty())
        return QString();
    QString text;
    for (const QString& line : boxText.split(u'\n'))
        text += line + QStringLiteral("\r\n");
    return text;
}

QString Justifications::boxForm(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}
