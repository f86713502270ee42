/*
 * Turns table rows into the one-line JSON text and back. Writing runs from write through toBytes,
 * which takes each value's text from valueText, escapes it and encodes the finished line. Reading
 * runs from read through fromBytes to Parser, which walks the decoded text once and converts each
 * member by its field's type. The parser's steps share one position and one error text, and the
 * first step that fails ends the run.
 */
#include "formats/table/TableJson.h"

#include "formats/common/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <cmath>

namespace TableJson
{

namespace
{

// General format with 15 significant digits: plain unless the exponent is 15 or
// more or the value is below 0.00001, no trailing zeros, decimal comma.
QString numberText(double value)
{
    // NaN and the infinities leave first, because the steps below cut the text at its exponent and
    // these have none.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Negative zero compares equal to 0 as well, so it is written without a sign.
    if (value == 0)
        return QStringLiteral("0");
    // "-d.dddddddddddddde+XX": the 15 rounded digits and the exponent after rounding.
    const QString e = QString::number(value, 'e', 14);
    const qsizetype ePos = e.indexOf(u'e');
    const bool negative = e.startsWith(u'-');
    QString digits = e.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0)).remove(u'.');
    // Taking the exponent after rounding matters at the limit: 999999999999999.9 rounds to
    // 1.00000000000000e+15 and so becomes "1E15".
    const int exponent = e.mid(ePos + 1).toInt();
    // 1234.5 arrives here as "123450000000000" and leaves as "12345"; one digit is kept in any
    // case.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text;
    // Exponent form has no plus sign and no padding: 1e20 gives "1E20" and 1.5e-7 gives "1,5E-7".
    if (exponent >= 15 || exponent < -5) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += u',' + digits.mid(1);
        text += u'E' + QString::number(exponent);
    } else if (exponent >= 0) {
        // Puts back the zeros that were cut before the decimal place: 1200 has digits "12" and
        // exponent 3, so it is padded to "1200". For 1234.5 the first four digits are the whole
        // part and "5" follows the comma.
        digits = digits.leftJustified(exponent + 1, u'0');
        text = digits.left(exponent + 1);
        if (digits.size() > exponent + 1)
            text += u',' + digits.mid(exponent + 1);
    } else {
        // 0.00123 has digits "123" and exponent -3, so two zeros go in between and the result is
        // "0,00123".
        text = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    }
    return negative ? u'-' + text : text;
}

// Reverses numberText: the three special words are matched exactly, anything else must be a
// complete number, and nullopt tells convert to report the value.
std::optional<double> parseNumberText(const QString& text)
{
    if (text == u"NAN")
        return std::nan("");
    if (text == u"INF")
        return HUGE_VAL;
    if (text == u"-INF")
        return -HUGE_VAL;
    QString c = text;
    // A decimal point is accepted too, but "1.234,5" becomes "1.234.5" and is refused, so
    // thousands separators cannot be used.
    c.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(c, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString escaped(QString text)
{
    // Backslashes must be doubled before the quotes are escaped, otherwise the backslashes added
    // for the quotes would be doubled too.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'"', QStringLiteral("\\\""));
    return text;
}

// Reads the form the writer produces, one token at a time.
class Parser
{
public:
    // Only references are kept, so the text and the field list must outlive the parser.
    Parser(const QString& text, const QList<FieldDef>& fields) : m_text(text), m_fields(fields) {}

    ReadResult run()
    {
        ReadResult result;
        if (!expect(u'{') || !readString(result.tableName) || !expect(u':') || !expect(u'['))
            return fail();
        // The comparison below looks at the raw position, so blanks have to be passed first. Only
        // "{}" without a blank inside and in first place means no rows; "{ }" or a later "{}" is
        // read as a row of nulls.
        skipBlanks();
        // "{}" alone is the empty table.
        if (m_text.mid(m_pos, 2) == u"{}") {
            m_pos += 2;
        } else {
            // A comma promises another object, so a trailing comma before the closing bracket is
            // an error.
            do {
                QVariantList row;
                if (!readObject(row))
                    return fail();
                result.rows.append(row);
            } while (accept(u','));
        }
        if (!expect(u']') || !expect(u'}'))
            return fail();
        skipBlanks();
        if (m_pos != m_text.size()) {
            m_error = QStringLiteral("texto após o fim da tabela");
            return fail();
        }
        return result;
    }

private:
    // Starts from a new result, so rows read before the failure are not handed out. The position
    // is a zero-based character index into the decoded text.
    ReadResult fail() const
    {
        ReadResult r;
        r.error = QStringLiteral("Arquivo JSON inválido na posição %1: %2").arg(m_pos).arg(m_error);
        return r;
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    // Consumes the character only on a match; blanks before it stay skipped either way, which does
    // no harm between tokens.
    bool accept(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool expect(QChar c)
    {
        if (accept(c))
            return true;
        m_error = QStringLiteral("esperado '%1'").arg(c);
        return false;
    }

    // Blanks are skipped only before the opening quote; those inside the string belong to the
    // value. A backslash must be followed by a backslash or a quote, so other JSON escapes such as
    // "\n" are refused.
    bool readString(QString& out)
    {
        if (!expect(u'"'))
            return false;
        out.clear();
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos++);
            if (c == u'"')
                return true;
            if (c == u'\\') {
                if (m_pos < m_text.size() &&
                    (m_text.at(m_pos) == u'\\' || m_text.at(m_pos) == u'"')) {
                    out += m_text.at(m_pos++);
                    continue;
                }
                m_error = QStringLiteral("barra invertida sem par");
                return false;
            }
            out += c;
        }
        m_error = QStringLiteral("texto sem aspas finais");
        return false;
    }

    bool readObject(QVariantList& row)
    {
        if (!expect(u'{'))
            return false;
        // Starts with one null per field, so a member that is absent leaves its place null and the
        // row keeps its full length.
        row = QVariantList(m_fields.size());
        if (accept(u'}'))
            return true;
        do {
            QString name;
            QString value;
            if (!readString(name) || !expect(u':') || !readString(value))
                return false;
            const int index = fieldIndex(name);
            // A member of an unknown field has already been read as a string and is dropped here.
            // When a name occurs twice the later value replaces the earlier one, even if it is
            // empty.
            if (index >= 0 && !convert(value, m_fields.at(index), row[index]))
                return false;
        } while (accept(u','));
        return expect(u'}');
    }

    int fieldIndex(const QString& name) const
    {
        for (int i = 0; i < m_fields.size(); ++i) {
            if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    bool convert(const QString& text, const FieldDef& field, QVariant& out)
    {
        // Cleared first, so that an empty text gives null for each field type. The field's size
        // and required flag are not checked here.
        out = QVariant();
        if (text.isEmpty())
            return true;
        switch (field.type) {
        case FieldType::Text:
            out = text;
            return true;
        case FieldType::Number:
            if (const auto value = parseNumberText(text)) {
                out = *value;
                return true;
            }
            break;
        case FieldType::Integer: {
            bool ok = false;
            // toInt also refuses numbers outside the 32-bit range, such as "2147483648".
            const int value = text.toInt(&ok);
            if (ok) {
                out = value;
                return true;
            }
            break;
        }
        }
        // Both markers are replaced in one pass, so a value that itself holds "%2" is shown
        // unchanged.
        m_error = QStringLiteral("valor \"%1\" inválido para o campo %2").arg(text, field.name);
        return false;
    }

    const QString& m_text;
    const QList<FieldDef>& m_fields;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

QString valueText(const QVariant& value, FieldType type)
{
    // Must come before the conversions, which would turn a null number into "0" instead of "".
    if (value.isNull())
        return QString();
    switch (type) {
    case FieldType::Number:
        return numberText(value.toDouble());
    case FieldType::Integer:
        return QString::number(value.toLongLong());
    case FieldType::Text:
        break;
    }
    return value.toString();
}

QByteArray toBytes(const QString& tableName, const QList<FieldDef>& fields, const Rows& rows)
{
    QString text = QStringLiteral("{ \"") + tableName + QStringLiteral("\":[");
    // An empty table still gets one "{}", the mark that run recognises as no rows.
    if (rows.isEmpty())
        text += QStringLiteral("{}");
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0)
            text += QStringLiteral(", ");
        text += u'{';
        for (qsizetype f = 0; f < fields.size(); ++f) {
            if (f > 0)
                text += u',';
            // A row shorter than the field list is filled up with nulls, written as ""; values
            // beyond the last field are ignored.
            const QVariant value = f < rows.at(r).size() ? rows.at(r).at(f) : QVariant();
            text += u'"' + fields.at(f).name + QStringLiteral("\":\"") +
                    escaped(valueText(value, fields.at(f).type)) + u'"';
        }
        text += u'}';
    }
    text += QStringLiteral("] }");
    return Windows1252::encode(text);
}

QString write(const QString& folder, const QString& tableName, const QList<FieldDef>& fields,
              const Rows& rows)
{
    const QString path = QDir(folder).filePath(tableName + QStringLiteral(".json"));
    QSaveFile file(path);
    // The steps run in this order and stop at the first failure. The target is replaced only by
    // commit, so an earlier file stays as it was when something fails before that.
    if (!file.open(QIODevice::WriteOnly) || file.write(toBytes(tableName, fields, rows)) < 0 ||
        !file.commit())
        return QStringLiteral("Não foi possível gravar o arquivo %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return QString();
}

ReadResult fromBytes(const QByteArray& bytes, const QList<FieldDef>& fields)
{
    // Held in a local because the parser refers to it while it runs.
    const QString text = Windows1252::decode(bytes);
    return Parser(text, fields).run();
}

ReadResult read(const QString& path, const QList<FieldDef>& fields)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadResult r;
        r.error = QStringLiteral("Não foi possível ler o arquivo %1: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return r;
    }
    return fromBytes(file.readAll(), fields);
}

} // namespace TableJson
