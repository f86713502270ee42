/*
 * Lists, position by position, which column an import line fills and how its value is treated. The
 * table is written as runs of neighbouring fields that share a table and a treatment, and append
 * opens each run into single positions. The list is built on the first call to positions() and
 * then shared by all callers.
 */
#include "core/layoutimport/LayoutPositions.h"

#include "formats/table/QuestionnaireTables.h"

namespace LayoutPositions
{

namespace
{

// One stretch of neighbouring positions; a new one starts wherever the table or the treatment
// changes.
struct Run {
    const char* fields; // names, or "V0001..V0004" for every number in between
    // A reference, so it must name a string that outlives the run, as the table name constants do.
    const QString& table;
    Treatment treatment;
};

// Adds one position per field in the order of the text, so "V0001..V0004" takes four positions in
// a row. The table name is copied into each position, which therefore does not depend on the run.
void append(QList<Position>& positions, const Run& run)
{
    // The field-list reader of the table structures expands the ranges.
    const TableSchema expanded =
        QuestionnaireTables::schemaFromFieldList(run.table, QString::fromLatin1(run.fields), {});
    for (const FieldDef& field : expanded.fields)
        positions.append({field.name, run.table, run.treatment});
}

} // namespace

const QList<Position>& positions()
{
    static const QList<Position> all = [] {
        using QuestionnaireTables::InfCadc;
        using QuestionnaireTables::InfEmpc;
        using QuestionnaireTables::InfRegc;
        using T = Treatment;
        // The order here is the order of the values in the file, and no position is numbered:
        // EMPRESA, SEDE and DVCNPJ are 1 to 3, RAZAO and NFANTEMP 4 and 5, SITE 6. Adding,
        // removing or moving a field shifts every position after it. This is why OUTFORMASLIG
        // stands last, away from the other InfCadc fields.
        const QList<Run> runs{
            {"EMPRESA SEDE DVCNPJ", InfCadc, T::AsRead},
            {"RAZAO NFANTEMP", InfCadc, T::Upper},
            {"SITE", InfCadc, T::AsRead},
            {"SGLUFEMP", InfCadc, T::Nullable},
            {"NMUNEMP NDISTREMP", InfCadc, T::AsRead},
            {"DESC_LOG_EMP", InfCadc, T::Nullable},
            {"NOMLOGEMP", InfCadc, T::Upper},
            {"NUMLOGEMP", InfCadc, T::Numbering},
            {"COMPLEMP BAIRROEMP", InfCadc, T::Upper},
            {"CEPEMP DDDEMP", InfCadc, T::Nullable},
            {"TELEMP RAMALEMP EMAILEMP", InfCadc, T::AsRead},
            {"DATIVEMP", InfCadc, T::Upper},
            {"CNAE DVCNAE", InfCadc, T::Nullable},
            {"UCALT DVUCALT", InfCadc, T::AsRead},
            {"SGLUFUC", InfCadc, T::Nullable},
            {"NMUNUC NDISTRUC", InfCadc, T::AsRead},
            {"DESC_LOG_UC", InfCadc, T::Nullable},
            {"NOMLOGUC", InfCadc, T::Upper},
            {"NUMLOGUC", InfCadc, T::Numbering},
            {"COMPLUC BAIRROUC", InfCadc, T::Upper},
            {"CEPUC DDDUC", InfCadc, T::Nullable},
            {"TELUC RAMALUC", InfCadc, T::AsRead},
            {"NRESPUC CARGORESPUC", InfCadc, T::Upper},
            {"DDDRESPUC", InfCadc, T::Nullable},
            {"TELRESPUC RAMALRESPUC EMAILUC", InfCadc, T::AsRead},
            {"SITCAD MUDESTR DATMES DATANO", InfCadc, T::Nullable},
            {"RAIZLIG SUFLIG DVLIG RAIZLIG1 SUFLIG1 DVLIG1 RAIZLIG2 SUFLIG2 DVLIG2", InfCadc,
             T::AsRead},
            {"MERCADO1 MERCADO2 MERCADO3", InfCadc, T::Upper},
            {"SIMPLES MUDLOGUC MUDLOGEMP MUDRAZAOEMP", InfCadc, T::Nullable},
            {"RAZAO_ANT DRAZAO_ANT DATIVEMP_ANT", InfCadc, T::Upper},
            {"V0001..V0004 V0006..V0009 V0011..V0014 V0016..V0019 V0021 V021A V0022..V0029 "
             "V0031..V0036 V0038 V0039 V0041..V0044 V0046..V0048 V0050..V0053 V0055..V0058",
             InfEmpc, T::Number},
            {"V0059A1", InfEmpc, T::Nullable},
            {"V0059B1", InfEmpc, T::AsRead},
            {"V0060..V0068 V0068A V0070 V0070A V0071..V0089 V0089B V0090", InfEmpc, T::Number},
            {"V0090A1", InfEmpc, T::AsRead},
            {"V0090B1", InfEmpc, T::Number},
            {"V0090A2", InfEmpc, T::AsRead},
            {"V0090B2", InfEmpc, T::Number},
            {"V0090A3", InfEmpc, T::AsRead},
            {"V0090B3 V0092..V0096 V0098..V0101 V0103 V0104 V0105 V105A V0106 V106A V0107 V0108 "
             "V0110 V110A V0111 V111A V0112 V0113 V0248..V0251 V0253..V0258 V0260 V0261 "
             "V0115..V0121",
             InfEmpc, T::Number},
            {"V0121A1", InfEmpc, T::AsRead},
            {"V0123..V0149 V0151..V0177 V0179..V0205 V0207..V0233", InfRegc, T::Number},
            {"OUTFORMASLIG", InfCadc, T::Nullable},
        };
        QList<Position> positions;
        for (const Run& run : runs)
            append(positions, run);
        return positions;
    }();
    return all;
}

} // namespace LayoutPositions
