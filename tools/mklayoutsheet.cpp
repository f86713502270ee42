// Writes the import layout spreadsheet of the help menu from the layout
// definition the store is built with, so the two can never disagree.
#include "core/questionnaire/VariableCatalogue.h"
#include "formats/package/ZipWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace
{

// The ampersand has to be replaced first. Done last, it would escape the entities just written:
// "<" would become "&lt;" and then "&amp;lt;".
QString xmlEscaped(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
}

// The text is stored inline, so the package needs no shared strings part. The cell carries no
// reference of its own and its column follows from its order in the row, so an empty value still
// needs a cell. Both arguments go into one arg() call, which fills the places in a single pass: a
// "%1" inside the text is left alone.
QString cell(const QString& text, bool bold = false)
{
    return QStringLiteral("<c t=\"inlineStr\"%1><is><t xml:space=\"preserve\">%2</t></is></c>")
        .arg(bold ? QStringLiteral(" s=\"1\"") : QString(), xmlEscaped(text));
}

// The layout's types: "F" a number, "S" a text.
QString typeName(const QString& type)
{
    // Every value other than "F" is shown as text, an unknown or empty one included.
    return type == u"F" ? QStringLiteral("Número") : QStringLiteral("Texto");
}

// The part names listed here must match the paths given to zip.add() in main(), or a spreadsheet
// program will not find the parts or their types.
const char* contentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>)";
// The entry point of the package: it leads a reader to the workbook part.
const char* rootRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
// The r:id of the sheet is looked up in the workbook's relations below, so "rId1" must stand for
// the worksheet there.
const char* workbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Layout 2023" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const char* workbookRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";
// A cell's style number is an index into cellXfs, counted from 0: 0 is the plain font and 1 the
// bold one that cell() asks for with s="1". A new format has to go at the end, or the header loses
// its bold.
const char* styles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts><fills count="1"><fill><patternFill patternType="none"/></fill></fills><borders count="1"><border/></borders><cellStyleXfs count="1"><xf/></cellStyleXfs><cellXfs count="2"><xf/><xf fontId="1" applyFont="1"/></cellXfs></styleSheet>)";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: qovinfc-mklayoutsheet T_DEF_INF.tsv TARGET.xlsx\n";
        return 64;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "qovinfc-mklayoutsheet: " << args[1] << ": " << source.errorString() << '\n';
        return 1;
    }
    QTextStream in(&source);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList header = in.readLine().split(u'\t');
    // Finds a column by name, so the order of columns in the source is free. A header may carry
    // more after a colon, which is cut off before comparing: "CAMPO:x" is found as "CAMPO". Gives
    // -1 when the name is absent.
    auto column = [&](const QString& name) {
        for (int i = 0; i < header.size(); ++i) {
            if (header[i].section(u':', 0, 0) == name)
                return i;
        }
        return -1;
    };
    const int position = column(QStringLiteral("POSICAO"));
    const int field = column(QStringLiteral("CAMPO"));
    const int type = column(QStringLiteral("TIPO"));
    const int size = column(QStringLiteral("TAMANHO"));
    const int digits = column(QStringLiteral("IND_SONUMEROS"));
    // The indexes are used below without another check, so a missing column has to stop the
    // program here.
    if (position < 0 || field < 0 || type < 0 || size < 0 || digits < 0) {
        err << "qovinfc-mklayoutsheet: " << args[1] << ": missing layout columns\n";
        return 1;
    }

    // The six headings fix the column order; the cells of each data row below must be written in
    // the same order.
    QString rows = QStringLiteral("<row r=\"1\">") + cell(QStringLiteral("Posição"), true) +
                   cell(QStringLiteral("Campo"), true) + cell(QStringLiteral("Descrição"), true) +
                   cell(QStringLiteral("Tipo"), true) + cell(QStringLiteral("Tamanho"), true) +
                   cell(QStringLiteral("Somente números"), true) + QStringLiteral("</row>");
    // The number of the last row written. The heading is row 1, and the count goes up before each
    // data row, so the first of those is row 2.
    int row = 1;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Skipped before the count goes up, so blank and comment lines leave no gaps in the
        // sheet's row numbers.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList values = line.split(u'\t');
        // Equal length keeps every column index within the line. Empty fields count, since split()
        // keeps them: a line with an empty last value must still have its tab.
        if (values.size() != header.size()) {
            err << "qovinfc-mklayoutsheet: " << args[1] << ": malformed line " << row + 1 << '\n';
            return 1;
        }
        // Null for a field the catalogue does not know; such a row is still written, with an empty
        // description.
        const CatalogueVariable* variable = VariableCatalogue::variable(values[field]);
        ++row;
        rows += QStringLiteral("<row r=\"%1\">").arg(row) + cell(values[position]) +
                cell(values[field]) + cell(variable ? variable->label : QString()) +
                cell(typeName(values[type])) + cell(values[size]) +
                cell(values[digits] == u"1" ? QStringLiteral("Sim") : QStringLiteral("Não")) +
                QStringLiteral("</row>");
    }
    const QString sheet =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<sheetData>%1</sheetData></worksheet>")
            .arg(rows);

    ZipWriter zip;
    const QDateTime now = QDateTime::currentDateTime();
    // The chain stops at the first part that fails, and finish() is then not called, so no
    // incomplete package is written.
    const bool added =
        zip.isValid() && zip.add(QStringLiteral("[Content_Types].xml"), contentTypes, now) &&
        zip.add(QStringLiteral("_rels/.rels"), rootRelations, now) &&
        zip.add(QStringLiteral("xl/workbook.xml"), workbook, now) &&
        zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelations, now) &&
        zip.add(QStringLiteral("xl/styles.xml"), styles, now) &&
        zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), sheet.toUtf8(), now);
    const std::optional<QByteArray> bytes = added ? zip.finish() : std::nullopt;
    // QSaveFile writes to a temporary file and puts it in place on commit(). On a failure before
    // that, an existing target stays as it was.
    QSaveFile target(args[2]);
    if (!bytes || !target.open(QIODevice::WriteOnly) || target.write(*bytes) != bytes->size() ||
        !target.commit()) {
        err << "qovinfc-mklayoutsheet: could not write " << args[2] << '\n';
        return 1;
    }
    return 0;
}
