/*
 * Pins down the questionnaire's variable catalogue by comparing what its lookups return with
 * values written out by hand. A variable can be reached by its own name, by the name of its input
 * control, by chapter code or by outline position, and the tests check that these routes agree
 * with each other and with the typing order. Control names get most of the attention, because the
 * one rule that derives them from chapter and variable has a small set of exceptions. The tests
 * share no state and only read the catalogue, so they can run in any order.
 */
#include "QtPrinters.h"
#include "core/questionnaire/VariableCatalogue.h"

#include <gtest/gtest.h>

using namespace VariableCatalogue;

namespace
{

// The grouped form is expected for display and the plain one for editing, so separators disappear
// while a value is typed. Twelve digit places match the entry width of most money variables, but
// the regional counts use the same pair with a width of only 5, so the format says nothing certain
// about the width.
const QString grouped = QStringLiteral("###,###,###,##0");
const QString plain = QStringLiteral("###########0");

// Also true for an empty prefix of a null text.
bool beginsWith(const QString& text, const char* prefix)
{
    // Decoded as UTF-8 because labels and headings hold accents and dashes. A text shorter than
    // the prefix is returned whole by left() and so compares unequal, which needs no length check.
    const QString p = QString::fromUtf8(prefix);
    return text.left(p.size()) == p;
}

} // namespace

// Takes samples from each group of chapters, chosen where the order, width or control name is
// least predictable, and checks every listed attribute of each. The rows are literal on purpose:
// deriving them from the catalogue's own rules would let a wrong rule confirm itself.
TEST(CatalogueEntries, SpotChecks)
{
    const struct {
        const char* name;
        // Empty both for the reserved variables and for SUGESTAO, which is typed but belongs to no
        // coded chapter. An empty code therefore does not mean that a variable is out of use.
        const char* chapter;
        // The table does not follow from the kind: InfRegc holds the regional figures but also the
        // text SUGESTAO.
        const char* table;
        VariableKind kind;
        // Not derivable from the kind either: V0091 is a money total with width 0, while the other
        // money totals listed here have 12.
        int width;
        // A QString, unlike the neighbouring fields, so that rows can name the shared format
        // constants. Text variables have neither a display nor an edit format.
        QString display;
        QString edit;
        // Counts from 1 within the variable's place in the outline; 0 marks a reserved variable
        // that is never reached by typing.
        int order;
        bool total;
        // Kept apart from the total flag because the two are not opposites: V030A and EMPRESA are
        // neither totals nor typed.
        bool typed;
        const char* control;
        const char* item;
        const char* label;  // start of the label
        const char* column; // start of the column heading
    } cases[] = {
        {"V0001", "005", "InfEmpc", VariableKind::Persons, 5, "##,##0", "####0", 1, false, true,
         "dbc005V0001", "", "Pessoal Assalariado — Ligado", "Em 31-03"},
        // 005 goes across each row.
        {"V0006", "005", "InfEmpc", VariableKind::Persons, 5, "##,##0", "####0", 2, false, true,
         "dbc005V0006", "", "Pessoal Assalariado — Ligado", "Em 30-06"},
        {"V0002", "005", "InfEmpc", VariableKind::Persons, 5, "##,##0", "####0", 5, false, true,
         "dbc005V0002", "", "Pessoal Assalariado — Não ligado", "Em 31-03"},
        {"V0020", "005", "InfEmpc", VariableKind::Persons, 5, "##,##0", "####0", 20, true, false,
         "dbc005V0020", "", "Total", "Em 31-12"},
        {"V021A", "006", "InfEmpc", VariableKind::Money, 12, grouped, plain, 2, false, true,
         "dbc006V0021A", "021A", "Comissões sobre vendas de representação", ""},
        {"V0030", "006", "InfEmpc", VariableKind::Money, 12, grouped, plain, 11, true, false,
         "dbc006V0030", "030", "Receita Líquida (021 + 021A", ""},
        {"V030A", "006", "InfEmpc", VariableKind::Money, 12, grouped, plain, 12, false, false,
         "dbc006V0030A", "030A", "Ano de 2022", ""},
        {"V0041", "009", "InfEmpc", VariableKind::Percentage, 3, "##0", "##0", 1, false, true,
         "dbc009V0041", "041", "Exportação direta", ""},
        // 011 goes down the first column, then the second.
        {"V0054", "011", "InfEmpc", VariableKind::Money, 12, grouped, plain, 5, true, false,
         "dbc011V0054", "054", "Total", "Em 31/12/2022"},
        {"V0055", "011", "InfEmpc", VariableKind::Money, 12, grouped, plain, 6, false, true,
         "dbc011V0055", "055", "Mercadorias para revenda", "Em 31/12/2023"},
        {"V0060", "013", "InfEmpc", VariableKind::Money, 12, grouped, plain, 1, false, true,
         "dbc013V0060", "060", "Custo das mercadorias revendidas", ""},
        {"V0068A", "014", "InfEmpc", VariableKind::Money, 12, grouped, plain, 9, false, true,
         "dbc014V0068A", "068A", "PIS sobre folha", ""},
        // Each description line of 015 is typed before its value.
        {"V0090", "015", "InfEmpc", VariableKind::Money, 12, grouped, plain, 23, false, true,
         "dbc015V0090", "090", "Demais despesas operacionais", ""},
        {"V0090A1", "015", "InfEmpc", VariableKind::Text, 50, "", "", 24, false, true,
         "dbc015V0090A1", "", "Discrimine os principais valores", ""},
        {"V0090B1", "015", "InfEmpc", VariableKind::Money, 12, grouped, plain, 25, false, true,
         "dbc015V0090B1", "", "Discrimine os principais valores", ""},
        {"V0090B3", "015", "InfEmpc", VariableKind::Money, 12, grouped, plain, 29, false, true,
         "dbc015V0090B3", "", "Discrimine", ""},
        {"V0091", "015", "InfEmpc", VariableKind::Money, 0, grouped, plain, 30, true, false,
         "dbc015V0091", "091", "Total", ""},
        // 019 goes down each column; the dashes of the second column hold no variable.
        {"V105A", "019", "InfEmpc", VariableKind::Money, 12, grouped, plain, 2, false, true,
         "dbc019V0105A", "105A", "Edificações", "Aquisições de Terceiros"},
        {"V0248", "019", "InfEmpc", VariableKind::Money, 12, grouped, plain, 8, false, true,
         "dbc019V0248", "248", "Edificações", "Produção Própria"},
        {"V0259", "019", "InfEmpc", VariableKind::Money, 12, grouped, plain, 19, true, false,
         "dbc019V0259", "259", "Total", "Melhorias"},
        {"V111A", "19A", "InfEmpc", VariableKind::Money, 12, grouped, plain, 4, false, true,
         "dbc19AV0111A", "111A", "Microcomputadores", ""},
        {"V0261", "19B", "InfEmpc", VariableKind::Money, 12, grouped, plain, 2, false, true,
         "dbc19BV0261", "261", "Total do Ativo Imobilizado", "Valor em Reais \n\r2023"},
        {"V0121A1", "020", "InfEmpc", VariableKind::Text, 50, "", "", 7, false, true,
         "dbc020V0121A1", "121", "Outros (ex.: licitação", ""},
        {"V0121", "020", "InfEmpc", VariableKind::Percentage, 3, "##0", "##0", 8, false, true,
         "dbc020V0121", "121", "Outros (ex.: licitação", ""},
        // 021 and 022 go across each federative unit's row.
        {"V0123", "021", "InfRegc", VariableKind::RegionalCount, 5, grouped, plain, 1, false, true,
         "dbc021V0123", "", "Rondônia", "Pessoal Ocupado em 31/12/2023"},
        {"V0151", "021", "InfRegc", VariableKind::RegionalMoney, 12, grouped, plain, 2, false, true,
         "dbc021V0151", "", "Rondônia", "Salários, Retiradas"},
        {"V0149", "021", "InfRegc", VariableKind::RegionalCount, 5, grouped, plain, 53, false, true,
         "dbc021V0149", "", "Distrito Federal", "Pessoal Ocupado"},
        {"V0178", "021", "InfRegc", VariableKind::RegionalMoney, 12, grouped, plain, 56, true,
         false, "dbc021V0178", "", "Total", "Salários"},
        {"V0206", "022", "InfRegc", VariableKind::RegionalCount, 5, grouped, plain, 55, true, false,
         "dbc022V0206", "", "Total", "Unidades Locais"},
        {"V0234", "022", "InfRegc", VariableKind::RegionalMoney, 12, grouped, plain, 56, true,
         false, "dbc022V0234", "", "Total", "Receita Bruta de Revenda"},
        // Registration fields: own control names, width of the field.
        {"EMPRESA", "03A", "InfCadc", VariableKind::Text, 8, "", "", 1, false, false,
         "dbc03aEMPRESA", "", "CNPJ", ""},
        {"RAZAO", "03A", "InfCadc", VariableKind::Text, 55, "", "", 4, false, true, "dbc03aRAZAO",
         "01", "Razão Social", ""},
        {"SGLUFEMP", "03A", "InfCadc", VariableKind::Text, 2, "", "", 11, false, true,
         "dbc03ASIGLUFEMP", "12", "Sigla UF / Município", ""},
        {"MUDRAZAOEMP", "03A", "InfCadc", VariableKind::Text, 1, "", "", 7, false, true,
         "DBRadioGroup1", "", "A Razão Social informada", ""},
        {"DVUCALT", "03B", "InfCadc", VariableKind::Text, 2, "", "", 2, false, false,
         "dbc03bDVUCALT", "17", "Sufixo/DV", ""},
        {"NMUNUC", "03B", "InfCadc", VariableKind::Text, 45, "", "", 4, false, true, "dbC03BNMUNUC",
         "27", "Sigla UF / Município", ""},
        {"SITCAD", "004", "InfCadc", VariableKind::Text, 2, "", "", 1, false, true, "dbc004SITCAD",
         "01", " 01. Situação Cadastral em 31/12/23 ", ""},
        {"DVLIG2", "004", "InfCadc", VariableKind::Text, 2, "", "", 14, false, true, "dbc004DVLIG2",
         "03", "CNPJ de Ligação", ""},
        {"SUGESTAO", "", "InfRegc", VariableKind::Text, 500, "", "", 2, false, true, "dbedComent",
         "", "COMENTÁRIOS E/OU SUGESTÕES", ""},
        // Reserved: stored, formatted, offered by no chapter.
        {"V0235", "", "InfEmpc", VariableKind::Money, 12, grouped, plain, 0, false, false, "", "",
         "", ""},
        {"V246B", "", "InfEmpc", VariableKind::Money, 12, grouped, plain, 0, true, false, "", "",
         "", ""},
        {"V0059B1", "", "InfEmpc", VariableKind::Text, 30, "", "", 0, false, false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        // The expectations below are shared by every row, so a failure needs the variable's name
        // to be traceable.
        SCOPED_TRACE(c.name);
        const CatalogueVariable* v = variable(QString::fromLatin1(c.name));
        // Fatal because v is dereferenced from here on. It leaves the whole test, so the rows
        // after an unknown name are not checked in that run.
        ASSERT_NE(v, nullptr);
        // The lookup ignores letter case, so the stored spelling has to be checked separately.
        EXPECT_EQ(v->name, QString::fromLatin1(c.name));
        EXPECT_EQ(v->chapterCode, QString::fromLatin1(c.chapter));
        EXPECT_EQ(v->table, QString::fromLatin1(c.table));
        EXPECT_EQ(v->kind, c.kind);
        EXPECT_EQ(v->entryWidth, c.width);
        EXPECT_EQ(v->displayFormat, c.display);
        EXPECT_EQ(v->editFormat, c.edit);
        EXPECT_EQ(v->typingOrder, c.order);
        EXPECT_EQ(v->total, c.total);
        EXPECT_EQ(v->typed, c.typed);
        // Control names and items are plain ASCII, so Latin-1 decoding is enough here; the labels
        // below need UTF-8.
        EXPECT_EQ(v->controlName, QString::fromLatin1(c.control));
        EXPECT_EQ(v->item, QString::fromLatin1(c.item));
        EXPECT_TRUE(beginsWith(v->label, c.label)) << v->label.toStdString();
        // Line breaks count too: the heading of V0261 is expected to contain "\n\r" in exactly
        // that order.
        EXPECT_TRUE(beginsWith(v->column, c.column)) << v->column.toStdString();
        // Reserved variables have order 0, which would give index -1 below.
        if (v->typingOrder > 0) {
            // Ties the stored order to the real position in the list: V0090B3 has order 29 and
            // must sit at index 28. value() yields a null pointer when the index is out of range,
            // so a short list fails instead of crashing. Pointers are compared, so both lookups
            // must hand out the same object, not equal copies.
            EXPECT_EQ(variablesAt(v->outlinePosition).value(v->typingOrder - 1), v);
        }
    }
}

// Checks the exceptions from both sides: first that each of the six gets its padded control name,
// then, by going through the whole catalogue, that no other numbered variable departs from the
// plain rule.
TEST(CatalogueEntries, ColumnsWithAShortCodeGetPaddedControlNames)
{
    // These names have three digits where the others have four. The control gets the missing zero,
    // the stored name does not: V021A in chapter 006 becomes dbc006V0021A.
    const struct {
        const char* column;
        const char* control;
    } padded[] = {
        {"V021A", "dbc006V0021A"}, {"V030A", "dbc006V0030A"}, {"V105A", "dbc019V0105A"},
        {"V106A", "dbc019V0106A"}, {"V110A", "dbc19AV0110A"}, {"V111A", "dbc19AV0111A"},
    };
    for (const auto& c : padded)
        EXPECT_EQ(controlName(QString::fromLatin1(c.column)), QString::fromLatin1(c.control))
            << c.column;

    // Every other numbered variable's control is "dbc" + chapter code + its own name.
    QStringList differing;
    for (const CatalogueVariable& v : variables()) {
        // Registration fields such as RAZAO do not start with V and have control names of their
        // own; reserved variables have no control. Both would otherwise be reported as differing.
        if (v.name.startsWith(u'V') && !v.controlName.isEmpty() &&
            v.controlName != QStringLiteral("dbc") + v.chapterCode + v.name)
            differing << v.name;
    }
    // List comparison includes the order, so this also fixes the order in which variables() yields
    // these six.
    EXPECT_EQ(differing, (QStringList{"V021A", "V030A", "V105A", "V106A", "V110A", "V111A"}));
}

// Covers the way back from a control to its variable. The entire control name must match apart
// from letter case, chapter code included: V0060 belongs to chapter 013, so dbc012V0060 finds
// nothing.
TEST(CatalogueEntries, ControlNamesFindTheirVariableInAnyLetterCase)
{
    // DESC_LOG_EMP and MUDLOGUC are each reached by two control names that differ in more than
    // case, so comparing against a single stored control name per variable would not be enough.
    const struct {
        const char* control;
        const char* variable; // empty: not found
    } cases[] = {
        {"dbc019V0105A", "V105A"},
        {"DBC019V0105A", "V105A"},
        {"dbc015v0090b1", "V0090B1"},
        {"DBC03ASIGLUFEMP", "SGLUFEMP"},
        {"dbradiogroup1", "MUDRAZAOEMP"},
        // Both street-type lists and both address questions find their field.
        {"DBC03ADESC_LOGDF_EMP", "DESC_LOG_EMP"},
        {"dbc03adesc_log_emp", "DESC_LOG_EMP"},
        {"DBC03BMudLogUC1", "MUDLOGUC"},
        {"DBC03BMUDLOGUC", "MUDLOGUC"},
        {"DBEDOBSGERAL", "OBSGERAL"},
        {"dbc022V0234", "V0234"},
        // The stored name is not a control, and no control uses an unpadded code.
        {"dbc019V105A", ""},
        {"V0001", ""},
        {"dbc012V0060", ""},
        {"dbc006V0001", ""},
        {"", ""},
        {"cbxBairros", ""},
    };
    for (const auto& c : cases) {
        const CatalogueVariable* v = variableByControlName(QString::fromLatin1(c.control));
        // A failed lookup becomes a null string, which Qt treats as equal to the empty expected
        // text; found and not found rows can thus share one check.
        EXPECT_EQ(v ? v->name : QString(), QString::fromLatin1(c.variable)) << c.control;
    }
}

TEST(CatalogueEntries, VariableNamesAreLookedUpIgnoringCase)
{
    // Fatal because the next line dereferences the same lookup.
    ASSERT_NE(variable(QStringLiteral("v021a")), nullptr);
    EXPECT_EQ(variable(QStringLiteral("v021a"))->name, QStringLiteral("V021A"));
    EXPECT_EQ(variable(QStringLiteral("razao"))->controlName, QStringLiteral("dbc03aRAZAO"));
    // Digits are not padded when looking up a variable: V21A does not find V021A.
    for (const char* unknown : {"", "V0000", "V0262", "V21A", "ANOPESQ", "MARCAERRO", "CODERRO"})
        EXPECT_EQ(variable(QString::fromLatin1(unknown)), nullptr) << unknown;
    // An unknown name and a known variable without a control give the same empty answer, so
    // callers cannot tell the two apart by controlName() alone.
    EXPECT_EQ(controlName(QStringLiteral("V0262")), QString());
    EXPECT_EQ(controlName(QStringLiteral("V0247")), QString()); // reserved: no control
}

// Exercises the derivation rule by itself, from a chapter code and a name. Only the digits
// directly after the V are filled up to four: 021 becomes 0021 and the A stays, while V0121A1
// already has four, so the 1 after its A is left alone.
TEST(CatalogueEntries, NumberedControlNamePadsTheCodeAndKeepsTheSuffix)
{
    EXPECT_EQ(numberedControlName(QStringLiteral("006"), QStringLiteral("V021A")),
              QStringLiteral("dbc006V0021A"));
    EXPECT_EQ(numberedControlName(QStringLiteral("020"), QStringLiteral("V0121A1")),
              QStringLiteral("dbc020V0121A1"));
    EXPECT_EQ(numberedControlName(QStringLiteral("19B"), QStringLiteral("V0261")),
              QStringLiteral("dbc19BV0261"));
    // A name without the V-and-digits form, or with more than four digits, has no numbered
    // control; the result is empty rather than a malformed name.
    EXPECT_EQ(numberedControlName(QStringLiteral("03A"), QStringLiteral("RAZAO")), QString());
    EXPECT_EQ(numberedControlName(QStringLiteral("005"), QStringLiteral("V12345")), QString());
}

// Compares whole lists, or their tails, where SpotChecks looks at single positions, so an extra,
// missing or swapped variable shows up. The typing order often departs from numerical order, as in
// 015 and 021.
TEST(CatalogueEntries, ChaptersListTheirVariablesInTypingOrder)
{
    // Reduces the pointers to names so that a failing comparison prints something readable.
    auto names = [](const QList<const CatalogueVariable*>& list) {
        QStringList n;
        for (const CatalogueVariable* v : list)
            n << v->name;
        return n;
    };
    // The chapter is stored as 19A; the lower-case code shows that chapter lookups ignore case as
    // well.
    EXPECT_EQ(names(chapterVariables(QStringLiteral("19a"))),
              (QStringList{"V0110", "V110A", "V0111", "V111A", "V0112", "V0113", "V0114"}));
    EXPECT_EQ(names(chapterVariables(QStringLiteral("011"))),
              (QStringList{"V0050", "V0051", "V0052", "V0053", "V0054", "V0055", "V0056", "V0057",
                           "V0058", "V0059"}));
    // Seven variables in the first column put V0248, the first of the second column, in eighth
    // place.
    EXPECT_EQ(names(chapterVariables(QStringLiteral("019"))),
              (QStringList{"V0105", "V105A", "V0106", "V106A", "V0107", "V0108", "V0109", "V0248",
                           "V0249", "V0250", "V0251", "V0252", "V0253", "V0254", "V0255", "V0256",
                           "V0257", "V0258", "V0259"}));
    // Skipping 22 entries starts at typing order 23, V0090. As mid() runs to the end, the eight
    // names also fix the chapter's length at 30.
    EXPECT_EQ(names(chapterVariables(QStringLiteral("015"))).mid(22),
              (QStringList{"V0090", "V0090A1", "V0090B1", "V0090A2", "V0090B2", "V0090A3",
                           "V0090B3", "V0091"}));
    // Two variables per row make index 50 the start of the 26th row. The six names left bring the
    // chapter to 56 entries, with the total row last.
    EXPECT_EQ(names(chapterVariables(QStringLiteral("021"))).mid(50),
              (QStringList{"V0148", "V0176", "V0149", "V0177", "V0150", "V0178"}));
    // These two have no chapter code to ask for, so the outline position is the way to list them.
    EXPECT_EQ(names(variablesAt(26)), (QStringList{"OBSGERAL", "SUGESTAO"}));
    // For the long registration chapters only the number of variables is fixed here; adding or
    // dropping a field must change these counts.
    EXPECT_EQ(chapterVariables(QStringLiteral("03A")).size(), 27);
    EXPECT_EQ(chapterVariables(QStringLiteral("03B")).size(), 21);
    EXPECT_EQ(chapterVariables(QStringLiteral("004")).size(), 18);
    // Positions without variables answer with an empty list, so callers can loop over the result
    // without a check.
    for (int position : {0, 1, 5, 23, 27, 28})
        EXPECT_TRUE(variablesAt(position).isEmpty()) << position;
    EXPECT_TRUE(chapterVariables(QStringLiteral("012")).isEmpty());
}
