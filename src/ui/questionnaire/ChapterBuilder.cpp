/*
 * Turns one line of the outline into a filled chapter form. The line's position selects the
 * catalogue variables and its table selects the data set; without either there is no form. Some
 * form classes lay themselves out, and the rest get a heading, notes and a grid here, as labelled
 * rows or as rows crossed with columns. Each field passes through addField, which creates the
 * control, ties it to the row and appends it to the form's entries, so the order of creation is
 * also the order of typing. Spoken names come last, because they are given to controls that
 * already exist.
 */
#include "ui/questionnaire/ChapterBuilder.h"

#include "core/app/ProgramConstants.h"
#include "core/questionnaire/ChapterNotes.h"
#include "core/questionnaire/FieldKeyHandling.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"
#include "formats/table/QuestionnaireTables.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/ChapterNaming.h"
#include "ui/questionnaire/FieldBinding.h"
#include "ui/questionnaire/FieldKeyController.h"
#include "ui/questionnaire/FieldLineEdit.h"
#include "ui/questionnaire/TmdicCad004.h"
#include "ui/questionnaire/TmdicCad03A.h"
#include "ui/questionnaire/TmdicCad03B.h"
#include "ui/widgets/StoredLengthLimit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ChapterBuilder
{

namespace
{

using Variables = QList<const CatalogueVariable*>;

// A caption over all the columns of a grid, where the printed form has one.
QString columnsCaption(const QString& chapterCode)
{
    // Empty for the other chapters, and layOut then adds no caption label.
    if (chapterCode == QStringLiteral("005"))
        return QStringLiteral("Ano de ") + Program::surveyYear;
    return {};
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* itemLabel(const QString& item, QWidget* parent)
{
    auto* label = new QLabel(item, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for four digits even when the code is shorter or empty, so the codes stay aligned from
    // row to row.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    return label;
}

QLabel* noteLabel(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* label = wrappedLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

class Builder
{
public:
    Builder(ChapterForm& form, const ChapterNotes& notes) : m_form(form), m_notes(notes) {}

    QWidget* field(const CatalogueVariable& variable)
    {
        QWidget* control = addField(m_form, variable);
        // Each field is chained to the one created before it, so Tab follows the order of the
        // calls and not the place in the grid. The first field has nothing to follow.
        if (m_previous)
            QWidget::setTabOrder(m_previous, control);
        m_previous = control;
        return control;
    }

    // One row per label; fields that share a label share its row, except that each
    // description (a text among numbers) begins a line of its own under the label.
    void list(const Variables& variables, QGridLayout* grid)
    {
        // Every use is a ++row, so whichever comes first, the column heading, a caption or a
        // field, lands on row 0.
        int row = -1;
        QHBoxLayout* fields = nullptr;
        QLabel* rowLabel = nullptr;
        QString lastLabel;
        if (!m_notes.valueColumn.isEmpty()) {
            auto* heading = noteLabel(m_notes.valueColumn, QStringLiteral("lblColuna"), &m_form);
            grid->addWidget(heading, ++row, 2);
        }
        for (const CatalogueVariable* variable : variables) {
            if (const QString caption = m_notes.captionBefore.value(variable->name);
                !caption.isEmpty())
                grid->addWidget(captionLabel(caption), ++row, 0, 1, 3);
            // A null fields, at the start or after a note, counts as a new label even if the text
            // repeats.
            const bool sameLabel = fields && variable->label == lastLabel;
            // Two numbers and then a text under one label: the first number opens the labelled
            // row, the second joins it, and the text opens a line below with columns 0 and 1 left
            // blank. A further number with that label would join the text's line.
            if (!sameLabel || (variable->kind == VariableKind::Text && fields->count() > 0)) {
                ++row;
                lastLabel = variable->label;
                if (!sameLabel) {
                    grid->addWidget(itemLabel(variable->item, &m_form), row, 0);
                    rowLabel = wrappedLabel(variable->label, &m_form);
                    grid->addWidget(rowLabel, row, 1);
                }
                fields = new QHBoxLayout;
                grid->addLayout(fields, row, 2, Qt::AlignLeft);
            }
            QWidget* control = field(*variable);
            fields->addWidget(control);
            // A row can hold several fields, and the label stays tied to the first of them.
            if (!rowLabel->buddy())
                rowLabel->setBuddy(control);
            if (!m_notes.valueSuffix.isEmpty() && variable->kind != VariableKind::Text)
                fields->addWidget(new QLabel(m_notes.valueSuffix, &m_form));
            if (const QString note = m_notes.noteAfter.value(variable->name); !note.isEmpty()) {
                grid->addWidget(
                    noteLabel(note, QStringLiteral("lblNota") + variable->name, &m_form), ++row, 1,
                    1, 2);
                // The row above the note is closed: a next variable with the same label gets a row
                // and label of its own below the note instead of joining the fields above it.
                fields = nullptr;
            }
        }
        // The labels take the width the fields leave.
        grid->setColumnMinimumWidth(1, m_form.fontMetrics().horizontalAdvance(u'0') * 20);
        grid->setColumnStretch(1, 1);
    }

    // Rows by label and columns by heading, both in the order they first appear;
    // a caption row goes over the row whose first variable has one.
    void table(const Variables& variables, QGridLayout* grid)
    {
        // The first pass only collects the distinct labels and headings, since the grid position
        // of a cell depends on all of them. A variable without a column heading falls under an
        // empty heading, which takes a column like the others.
        QStringList rows;
        QStringList columns;
        QHash<QString, QString> rowCaptions;
        for (const CatalogueVariable* variable : variables) {
            if (!rows.contains(variable->label)) {
                rows << variable->label;
                // Stored once per label, so a caption attached to a later variable of the same row
                // is not shown.
                rowCaptions.insert(variable->label, m_notes.captionBefore.value(variable->name));
            }
            if (!columns.contains(variable->column))
                columns << variable->column;
        }
        int headingRows = 1;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            auto* heading = wrappedLabel(columns[c], &m_form);
            heading->setAlignment(Qt::AlignCenter);
            // Grid column 0 holds the row labels, and each heading spans a pair: the code, then
            // the field. Heading 0 covers grid columns 1 and 2, heading 1 covers 3 and 4.
            grid->addWidget(heading, 0, int(c) * 2 + 1, 1, 2);
            // There may be fewer subheadings than columns; a single one is enough to move the
            // first data row from 1 to 2.
            if (c < m_notes.columnSubheadings.size()) {
                auto* subheading = noteLabel(m_notes.columnSubheadings[c],
                                             QStringLiteral("lblSubtitulo"), &m_form);
                subheading->setAlignment(Qt::AlignCenter);
                grid->addWidget(subheading, 1, int(c) * 2 + 1, 1, 2);
                headingRows = 2;
            }
        }
        QHash<QString, int> rowAt;
        QHash<QString, QLabel*> rowLabels;
        int next = headingRows;
        for (const QString& row : rows) {
            // A caption uses up a grid row, so with one heading row a captioned first label goes
            // to row 2, under its caption on row 1. With three columns the caption spans 3 * 2 + 1
            // = 7 grid columns.
            if (const QString caption = rowCaptions.value(row); !caption.isEmpty())
                grid->addWidget(captionLabel(caption), next++, 0, 1, int(columns.size()) * 2 + 1);
            QLabel* label = wrappedLabel(row, &m_form);
            grid->addWidget(label, next, 0);
            rowLabels.insert(row, label);
            rowAt.insert(row, next++);
        }
        // The fields are created in catalogue order, which the tab chain and the typing order take
        // over. The first field met in a row becomes its label's buddy.
        for (const CatalogueVariable* variable : variables) {
            const int row = rowAt.value(variable->label);
            const int column = int(columns.indexOf(variable->column)) * 2 + 1;
            // The totals carry their codes even where the cells do not: the chapter's note names
            // them.
            const QString item = variable->item.isEmpty() && variable->total
                                     ? VariableCatalogue::printedCode(variable->name)
                                     : variable->item;
            grid->addWidget(itemLabel(item, &m_form), row, column);
            QWidget* control = field(*variable);
            grid->addWidget(control, row, column + 1);
            if (QLabel* label = rowLabels.value(variable->label); !label->buddy())
                label->setBuddy(control);
        }
        grid->setColumnStretch(0, 1);
    }

private:
    QLabel* captionLabel(const QString& text)
    {
        auto* caption = noteLabel(text, QStringLiteral("lblGrupo"), &m_form);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        return caption;
    }

    // Both are held by reference and must outlive the builder, which layOut keeps only while it
    // fills the grid.
    ChapterForm& m_form;
    const ChapterNotes& m_notes;
    QWidget* m_previous = nullptr;
};

// One variable with a column heading is enough to make the whole chapter a grid.
bool isGrid(const Variables& variables)
{
    return std::any_of(variables.begin(), variables.end(),
                       [](const CatalogueVariable* v) { return !v->column.isEmpty(); });
}

} // namespace

// The form must already have its data set, and its key controller if the variable is typed,
// because both are used here without a check.
QWidget* addField(ChapterForm& form, const CatalogueVariable& variable)
{
    QWidget* control = nullptr;
    if (variable.chapterCode.isEmpty() && form.line().level == OutlineLevel::Top) {
        auto* lines = new QPlainTextEdit(&form);
        // Tab leaves the box as it leaves every field: a tab has no place in the delivered text.
        lines->setTabChangesFocus(true);
        lines->setContextMenuPolicy(Qt::PreventContextMenu);
        limitStoredLength(lines, variable.entryWidth, withCrLf);
        control = lines;
    } else {
        auto* edit = new FieldLineEdit(&form);
        if (variable.kind != VariableKind::Text)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two digits wider than the entry, and capped: a width of 10 gives 12 digits, 50 gives 34,
        // and an unset width gives 32.
        const int characters = variable.entryWidth > 0 ? qMin(variable.entryWidth, 32) : 30;
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u'0') * (characters + 2));
        control = edit;
    }
    // ChapterForm::findControl and ChapterNaming both find the control by this name.
    control->setObjectName(variable.controlName);
    if (auto* edit = qobject_cast<QLineEdit*>(control);
        edit && !variable.typed && variable.kind != VariableKind::Text) {
        // A total reads like a field and is reached by the keyboard, but is never typed in; as
        // its text changes, the box tells a screen reader by itself.
        edit->setReadOnly(true);
    } else {
        // Here an untyped text field, or an untyped multi-line box, is disabled, so unlike a total
        // it cannot be reached by the keyboard.
        control->setEnabled(variable.typed);
    }
    if (!variable.item.isEmpty())
        control->setToolTip(QStringLiteral("Código ") + variable.item);
    auto* binding = new FieldBinding(control, *form.dataSet(), variable, control);
    // Untyped fields are entries too; only typed ones get key handling below.
    form.addEntry(control, variable.name, binding);
    if (variable.typed)
        form.keys()->attach(control, fieldKeys(variable.chapterCode, variable.name));
    return control;
}

// The result points at a data set that dm hands out by reference, so the caller must not delete
// it.
DataSet* dataSetOf(const OutlineLine& line, TDmquestionario& dm)
{
    using namespace QuestionnaireTables;
    if (line.table == InfCadc)
        return &dm.QryCad();
    if (line.table == InfEmpc)
        return &dm.QryEmp();
    if (line.table == InfRegc)
        return &dm.QryReg();
    return nullptr;
}

namespace
{

ChapterForm* layOut(const OutlineLine& line, const Variables& variables,
                    const ChapterContext& context, DataSet* set, QWidget* parent)
{
    // These classes receive the context in place of the variables and the data set, and nothing
    // below this point is applied to them.
    if (line.form == QStringLiteral("TmdicCad03A"))
        return new TmdicCad03A(line, context, parent);
    if (line.form == QStringLiteral("TmdicCad03B"))
        return new TmdicCad03B(line, context, parent);
    if (line.form == QStringLiteral("TmdicCad004"))
        return new TmdicCad004(line, context, parent);

    auto* form = new ChapterForm(line, set, parent);
    // Has to come before the builder runs: addField attaches each typed field to this controller.
    form->setKeys(new FieldKeyController(*form, context.interaction));
    auto* layout = new QVBoxLayout(form);
    auto* heading = new QLabel(line.heading.isEmpty() ? line.text : line.heading, form);
    heading->setObjectName(QStringLiteral("lblTitulo"));
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    if (const QString caption = columnsCaption(line.chapterCode); !caption.isEmpty()) {
        auto* label = new QLabel(caption, form);
        label->setObjectName(QStringLiteral("lblAno"));
        label->setAlignment(Qt::AlignRight);
        layout->addWidget(label);
    }

    const ChapterNotes& notes = chapterNotes(line.chapterCode);
    for (const QString& text : notes.headingNotes)
        layout->addWidget(noteLabel(text, QStringLiteral("lblNota"), form));
    Builder builder(*form, notes);
    auto* grid = new QGridLayout;
    if (isGrid(variables))
        builder.table(variables, grid);
    else
        builder.list(variables, grid);
    layout->addLayout(grid);
    // Spare height gathers below the grid instead of spreading its rows apart.
    layout->addStretch(1);
    return form;
}

} // namespace

ChapterForm* build(const OutlineLine& line, const ChapterContext& context, QWidget* parent)
{
    const Variables variables = VariableCatalogue::variablesAt(line.position);
    DataSet* set = dataSetOf(line, context.dm);
    // Checked before any widget is created, so a line without a form leaves nothing behind in the
    // parent.
    if (variables.isEmpty() || !set)
        return nullptr;
    ChapterForm* form = layOut(line, variables, context, set, parent);
    // Runs on the hand-laid forms as well, but reaches only the controls that exist by now.
    ChapterNaming::nameControls(*form);
    return form;
}

} // namespace ChapterBuilder
