#include "core/printing/PrintRows.h"

#include "core/printing/ChapterSelection.h"
#include "core/store/ReferenceLookups.h"
#include "core/store/TDmquestionario.h"

using namespace Qt::StringLiterals;

namespace PrintRows
{

namespace
{

QVariantMap rowOf(const SqlStatement& statement)
{
    QVariantMap row;
    for (int c = 0; c < statement.columnCount(); ++c)
        row.insert(statement.columnName(c).toUpper(), statement.value(c));
    return row;
}

StoreResult read(SqlDatabase& db, const QString& sql, const QString& root, QList<QVariantMap>& rows)
{
    rows.clear();
    if (!readRows(db, sql, {{u"pEmpresa"_s, root}},
                  [&rows](const SqlStatement& statement) { rows << rowOf(statement); }))
        return StoreResult::failure(db.lastError());
    return StoreResult::success();
}

StoreResult readOne(SqlDatabase& db, const QString& sql, const QString& root, QVariantMap& row)
{
    QList<QVariantMap> rows;
    const StoreResult result = read(db, sql, root, rows);
    row = rows.value(0);
    return result;
}

} // namespace

StoreResult readCompany(SqlDatabase& db, const QString& root, QVariantMap& cad)
{
    return readOne(db, u"Select * from InfCadc Where Empresa=:pEmpresa"_s, root, cad);
}

StoreResult readQuestionnaire(TDmquestionario& dm, Interaction& interaction, const QString& root,
                              const QString& year, quint32 flags, QuestionnaireRows& rows)
{
    SqlDatabase& db = dm.dbQovCom();
    rows = {};
    const auto prints = [flags](std::initializer_list<int> sections) {
        for (int section : sections)
            if (ChapterSelection::printsSection(flags, section))
                return true;
        return false;
    };
    // The justifications' heading names the company too.
    if (prints({1, 8}))
        if (StoreResult r = readCompany(db, root, rows.cad); !r)
            return r;
    if (prints({1})) {
        if (!root.isEmpty())
            if (const auto cnae = ReferenceLookups(dm, interaction).selectionCnae(root, year))
                rows.selectionCnae = {cnae->code, cnae->checkDigit, cnae->description};
    }
    if (prints({2, 3, 4, 5}))
        if (StoreResult r =
                readOne(db, u"Select * from InfEmpc Where Empresa=:pEmpresa"_s, root, rows.emp);
            !r)
            return r;
    if (prints({6, 7}))
        if (StoreResult r =
                readOne(db, u"Select * from InfRegc Where Empresa=:pEmpresa"_s, root, rows.reg);
            !r)
            return r;
    if (prints({8}))
        return read(db,
                    u"Select J.CODERRO, J.JUSTERRO, C.EMPRESA, C.SEDE, C.DVCNPJ, C.RAZAO\n"
                    "From InfJust J Join InfCadc C On C.EMPRESA = J.EMPRESA\n"
                    "Where J.EMPRESA = :pEmpresa Order by J.CODERRO"_s,
                    root, rows.justifications);
    return StoreResult::success();
}

} // namespace PrintRows
