/*
 * Joins the chapter descriptions of CatalogueSource with the table schemas and display formats
 * into one read-only list of variables, and answers lookups by name, control name, chapter or
 * outline position. The first lookup that needs the list has Builder fill it along with its
 * indexes; later ones only read, so the pointers handed out stay valid while the program runs. The
 * indexes hold list positions, and names pass through key() both when stored and when sought.
 * Unknown names give null pointers, empty strings or empty lists.
 */
#include "core/questionnaire/VariableCatalogue.h"

#include "core/app/ProgramConstants.h"
#include "core/questionnaire/CatalogueSource.h"
#include "core/questionnaire/VariableFormat.h"
#include "formats/table/QuestionnaireTables.h"

#include <QHash>
#include <QRegularExpression>

namespace VariableCatalogue
{

using namespace Qt::StringLiterals;
using namespace CatalogueSource;

namespace
{

QString withYears(QString text)
{
    return text.replace(u"{ano-1}"_s, Program::previousSurveyYear())
        .replace(u"{ano}"_s, Program::surveyYear)
        .replace(u"{aa}"_s, Program::twoDigitYear());
}

// Every insert and lookup in byName and byControl has to use this, or names differing in case
// would miss each other.
QString key(const QString& name)
{
    return name.toCaseFolded();
}

// "V0050" → ("0050", ""), "V0090B1" → ("0090", "B1"); no match for other names.
QRegularExpressionMatch numberedParts(const QString& variableName)
{
    static const QRegularExpression pattern(u"^V(\\d{1,4})([A-Z]\\d*)?$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(variableName);
}

// The indexes store list positions instead of pointers, because appending to variables may move
// its elements.
struct Catalogue {
    QList<CatalogueVariable> variables;
    QHash<QString, int> byName;
    QHash<QString, int> byControl;
    // One slot more than the outline has lines, so that positions counted from 1 serve as indexes
    // directly; variablesAt does not give out slot 0.
    QList<QList<int>> byPosition = QList<QList<int>>(outlineSize + 1);
};

// Fills the catalogue one variable at a time through add. The reference add returns is good only
// until the next add, so each caller completes its variable and indexes its controls first.
class Builder
{
public:
    Catalogue build()
    {
        // Chapters first, in outline order, so that variables() reads like the questionnaire.
        for (const OutlineLine& line : CatalogueSource::outline()) {
            for (const FieldChapter& chapter : fieldChapters())
                if (chapter.form == line.form)
                    addFields(line, chapter);
            for (const ListChapter& chapter : listChapters())
                if (chapter.form == line.form)
                    addList(line, chapter);
            for (const GridChapter& chapter : gridChapters())
                if (chapter.form == line.form)
                    addGrid(line, chapter);
        }
        const OutlineLine none{};
        for (const ReservedVariable& r : reservedVariables())
            add(none, QuestionnaireTables::InfEmpc, r.variable, {}, {}, {}, r.kind, r.mark);
        // A member is not moved out implicitly; this leaves the builder empty, so build is meant
        // for a single call.
        return std::move(m_catalogue);
    }

private:
    // These fields carry their own control names, and often none could be derived, since
    // numberedControlName only handles names such as "V0050".
    void addFields(const OutlineLine& line, const FieldChapter& chapter)
    {
        for (const FieldEntry& e : chapter.entries) {
            CatalogueVariable& v =
                add(line, line.table, e.field, e.item, e.label, {}, VariableKind::Text, e.mark);
            v.controlName = e.control;
            v.alternateControlName = e.alternateControl;
            indexControls(v);
        }
    }

    void addList(const OutlineLine& line, const ListChapter& chapter)
    {
        for (const ListEntry& e : chapter.entries) {
            // The descriptions among a chapter's numbers are texts of the store.
            const FieldDef* field = fieldOf(line.table, e.variable);
            const VariableKind kind =
                field && field->type == FieldType::Text ? VariableKind::Text : chapter.kind;
            CatalogueVariable& v =
                add(line, line.table, e.variable, e.item, e.label, {}, kind, e.mark);
            // A negative width means that the list gives none, and the width chosen by add stays.
            if (e.entryWidth >= 0)
                v.entryWidth = e.entryWidth;
            numberedControl(v);
        }
    }

    void addGrid(const OutlineLine& line, const GridChapter& grid)
    {
        const int columns = int(grid.columns.size());
        const int cells = columns * int(grid.rows.size());
        // The order of this walk becomes the typing order. With 2 rows and 3 columns, i = 4 is row
        // 1, column 1 when going across rows, and row 0, column 2 otherwise, both counted from 0.
        for (int i = 0; i < cells; ++i) {
            const int row =
                grid.order == GridOrder::AcrossRows ? i / columns : i % int(grid.rows.size());
            const int column =
                grid.order == GridOrder::AcrossRows ? i % columns : i / int(grid.rows.size());
            const GridRow& r = grid.rows[row];
            // value() gives an empty name for a row with fewer cells than there are columns, so
            // short rows are skipped like gaps.
            const QString name = r.cells.value(column);
            if (name.isEmpty())
                continue; // no such cell
            const GridColumn& c = grid.columns[column];
            CatalogueVariable& v =
                add(line, line.table, name, grid.itemCodes ? printedCode(name) : QString(), r.label,
                    c.heading, c.kind, r.mark);
            numberedControl(v);
        }
    }

    CatalogueVariable& add(const OutlineLine& line, const QString& table, const QString& name,
                           const QString& item, const QString& label, const QString& column,
                           VariableKind kind, Mark mark)
    {
        const VariableFormat::KindFormat format = VariableFormat::ofKind(kind);
        CatalogueVariable v;
        v.name = name;
        v.table = table;
        v.outlinePosition = line.position;
        v.chapterCode = line.chapterCode;
        v.item = item;
        v.label = withYears(label);
        v.column = withYears(column);
        v.part = fieldParts().value(name);
        v.kind = kind;
        const FieldDef* field = fieldOf(table, name);
        // Text takes its width from the field's size in the table, or 0 when the table has no such
        // field; other kinds take the width of their format.
        v.entryWidth = kind == VariableKind::Text ? (field ? field->size : 0) : format.entryWidth;
        v.displayFormat = format.displayFormat;
        v.editFormat = format.editFormat;
        v.total = mark == Mark::Total;
        v.typed = mark == Mark::Typed && line.position > 0;
        QList<int>& chapter = m_catalogue.byPosition[line.position];
        // Counted from 1 within the outline position and read before the append below. Totals take
        // a number too, so the typed variables of a chapter may have gaps in theirs.
        v.typingOrder = line.position > 0 ? int(chapter.size()) + 1 : 0;
        const int index = int(m_catalogue.variables.size());
        chapter.append(index);
        // A name added twice keeps both list entries, but lookups by name find the later one.
        m_catalogue.byName.insert(key(name), index);
        m_catalogue.variables.append(v);
        return m_catalogue.variables.last();
    }

    void numberedControl(CatalogueVariable& v)
    {
        v.controlName = numberedControlName(v.chapterCode, v.name);
        indexControls(v);
    }

    // Takes v to be the variable added last, since the index comes from the size of the list.
    // Called after a further add, it would tie the controls to the wrong variable.
    void indexControls(const CatalogueVariable& v)
    {
        const int index = int(m_catalogue.variables.size()) - 1;
        for (const QString& control : {v.controlName, v.alternateControlName})
            if (!control.isEmpty())
                m_catalogue.byControl.insert(key(control), index);
    }

    // Null when the table has no schema or the schema has no such field; callers have to allow for
    // both.
    static const FieldDef* fieldOf(const QString& table, const QString& name)
    {
        const TableSchema* schema = QuestionnaireTables::schema(table);
        const int index = schema ? schema->indexOf(name) : -1;
        return index >= 0 ? &schema->fields[index] : nullptr;
    }

    Catalogue m_catalogue;
};

const Catalogue& catalogue()
{
    // Built on first use and constant afterwards, which keeps the references and pointers returned
    // below valid.
    static const Catalogue built = Builder().build();
    return built;
}

} // namespace

const QList<OutlineLine>& outline()
{
    return CatalogueSource::outline();
}

const OutlineLine* outlineLine(int position)
{
    if (position < 1 || position > outline().size())
        return nullptr;
    return &outline()[position - 1];
}

QString chapterCodeAt(int position)
{
    const OutlineLine* line = outlineLine(position);
    return line ? line->chapterCode : QString();
}

int outlinePositionOf(const QString& chapterCode)
{
    // Lines without a code never match, not even an empty code.
    if (chapterCode.isEmpty())
        return 0;
    for (const OutlineLine& line : outline())
        if (line.chapterCode.compare(chapterCode, Qt::CaseInsensitive) == 0)
            return line.position;
    // 0 lies outside the positions variablesAt accepts, so chapterVariables returns an empty list
    // for an unknown chapter.
    return 0;
}

const QList<CatalogueVariable>& variables()
{
    return catalogue().variables;
}

// Pointers come in typing order, because byPosition was filled in the order of adding.
QList<const CatalogueVariable*> variablesAt(int position)
{
    QList<const CatalogueVariable*> result;
    if (position < 1 || position > outlineSize)
        return result;
    for (int index : catalogue().byPosition[position])
        result.append(&catalogue().variables[index]);
    return result;
}

QList<const CatalogueVariable*> chapterVariables(const QString& chapterCode)
{
    return variablesAt(outlinePositionOf(chapterCode));
}

const CatalogueVariable* variable(const QString& name)
{
    const auto found = catalogue().byName.constFind(key(name));
    return found == catalogue().byName.cend() ? nullptr : &catalogue().variables[*found];
}

const CatalogueVariable* variableByControlName(const QString& controlName)
{
    const auto found = catalogue().byControl.constFind(key(controlName));
    return found == catalogue().byControl.cend() ? nullptr : &catalogue().variables[*found];
}

QString controlName(const QString& variableName)
{
    const CatalogueVariable* v = variable(variableName);
    return v ? v->controlName : QString();
}

// The number is padded to four digits and the letter part kept as written: chapter code "05" with
// "V50" gives "dbc05V0050". Other names give an empty string, which indexControls leaves out.
QString numberedControlName(const QString& chapterCode, const QString& variableName)
{
    const auto parts = numberedParts(variableName);
    if (!parts.hasMatch())
        return {};
    return u"dbc%1V%2%3"_s.arg(chapterCode, parts.captured(1).rightJustified(4, u'0'),
                               parts.captured(2));
}

QString displayText(const CatalogueVariable& variable, const QVariant& stored)
{
    return VariableFormat::formatValue(stored, variable.displayFormat);
}

// Differs from displayText only in the format used, the one meant for a value being edited.
QString editText(const CatalogueVariable& variable, const QVariant& stored)
{
    return VariableFormat::formatValue(stored, variable.editFormat);
}

QString printedCode(const QString& variableName)
{
    const auto parts = numberedParts(variableName);
    // Going through a number drops the leading zeros before padding to at least three digits:
    // "V0090B1" gives "090B1", while "V1234" keeps all four. Expects a numbered name.
    return u"%1%2"_s.arg(parts.captured(1).toInt(), 3, 10, QLatin1Char('0')).arg(parts.captured(2));
}

} // namespace VariableCatalogue
