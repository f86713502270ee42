// Layout import reader and value check: any bytes give lines and values, and
// every value's check ends with a value that fits its field and a log line.
#include "formats/layout/LayoutFile.h"
#include "formats/layout/LayoutReference.h"
#include "formats/layout/LayoutValueCheck.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <cstdlib>

namespace
{

// The shipped layout (positions 1 to 307) followed by a row for every other
// code and type, and a few answers of the reference tables.
class FuzzReference : public LayoutReference
{
public:
    // Fills the table in two steps, the rows of the file first and the extra rows directly after
    // them. It aborts on an unreadable file, so no input is ever tried against an empty table.
    FuzzReference()
    {
        QFile layout(QStringLiteral(QOV_LAYOUT_TSV));
        if (!layout.open(QIODevice::ReadOnly))
            std::abort();
        for (const QByteArray& line : layout.readAll().split('\n')) {
            const QList<QByteArray> cells = line.split('\t');
            // A line whose first cell is no number, or that has fewer than six cells, is passed
            // over; this covers the empty piece after a final newline.
            bool ok = false;
            const int position = cells.value(0).toInt(&ok);
            if (ok && cells.size() >= 6)
                m_definitions.insert(position,
                                     {QString::fromUtf8(cells[1]), QString::fromUtf8(cells[2]),
                                      cells[3].toInt(), cells[4].toInt() == 1,
                                      QString::fromUtf8(cells[5])});
        }
        // The hash keeps one entry per position, so a skipped row or a repeated number that leaves
        // a gap shows up here as a wrong count.
        if (m_definitions.size() != LayoutFile::positionCount)
            std::abort();
        const QStringList extra =
            QStringLiteral("IGNORAR ULUNICA SUFIXOPRD SITCADPIA ESTRUTPIAS FAIXA_0-1 CLASCOM "
                           "SITCADUL OUTRASSIT DSCTIPOUL CONSORCIO SITCADPRD UNKNOWN")
                .split(u' ');
        // The increment comes before each insert: with 307 rows in the file, IGNORAR lands on 308
        // and UNKNOWN, the thirteenth code, on 320.
        int position = LayoutFile::positionCount;
        for (const QString& code : extra)
            m_definitions.insert(++position, {code, QStringLiteral("S"), 3, false, code});
        // The last three rows are combinations the loop above does not make: type F with IGNORAR,
        // a type that is just a question mark with no validation, and a text field of size 0.
        m_definitions.insert(++position, {QStringLiteral("FIGNORAR"), QStringLiteral("F"), 0, false,
                                          QStringLiteral("IGNORAR")});
        m_definitions.insert(++position,
                             {QStringLiteral("OTHER"), QStringLiteral("?"), 0, false, QString()});
        m_definitions.insert(++position, {QStringLiteral("ZERO"), QStringLiteral("S"), 0, true,
                                          QStringLiteral("DVCNPJ")});
    }
    // Positions run from 1 without a gap.
    int lastPosition() const { return int(m_definitions.size()); }

    // The pointer leads into the hash itself. It stays valid because nothing is inserted after the
    // constructor; a position outside the table gives nullptr.
    const LayoutDefinition* definition(int position) override
    {
        const auto found = m_definitions.constFind(position);
        return found == m_definitions.cend() ? nullptr : &*found;
    }
    bool cnaeExists(const QString& cnae) override { return cnae == u"4711" || cnae == u"4639"; }
    bool cnaeCheckDigitIs(const QString& cnae, const QString& digit) override
    {
        // Each digit belongs to one code: 4711 with 3 holds, 4711 with 7 does not, so an input can
        // meet a known code with a wrong digit.
        return (cnae == u"4711" && digit == u"3") || (cnae == u"4639" && digit == u"7");
    }
    std::optional<QString> municipality(const QString& ufCode, const QString& name) override
    {
        // Case is ignored in the comparison but the answer has a fixed spelling, so "são paulo"
        // under 35 comes back as "São Paulo".
        if (ufCode == u"35" && name.toUpper() == QStringLiteral("SÃO PAULO"))
            return QStringLiteral("São Paulo");
        return std::nullopt;
    }
    std::optional<QString> district(const QString&, const QString&, const QString& name) override
    {
        return name.toUpper() == QStringLiteral("SÉ") ? std::optional<QString>(QStringLiteral("Sé"))
                                                      : std::nullopt;
    }
    bool streetType(const QString& name, bool federalDistrict) override
    {
        // Here case matters, and the second name counts only when federalDistrict is set.
        return name == u"Rua" || (federalDistrict && name == u"Superquadra Sul");
    }
    int localUnitCount(const CnpjRoot& root) override
    {
        // Spreads roots over the counts 0, 1 and 2 by their last digit: 9 gives 0, 7 gives 1, 8
        // gives 2.
        return int(root.text().back().digitValue() % 3);
    }
    bool localUnitExists(const CnpjRoot&, const QString& suffix) override
    {
        return suffix == u"0002";
    }

private:
    QHash<int, LayoutDefinition> m_definitions;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first call and kept for all later inputs, so the layout file is read once per
    // process; the check object below is new for each input.
    static FuzzReference reference;
    static const int last = reference.lastPosition();
    LayoutValueCheck check(reference, QStringLiteral("2023"));
    const QString text =
        LayoutFile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& line : LayoutFile::lines(text)) {
        const QStringList values = LayoutFile::values(line);
        for (const QString& value : values) {
            for (const QChar c : value) {
                // Splitting has to consume the separators, and no control character may survive
                // decoding and splitting into a value.
                if (c == u';' || c.unicode() < 32)
                    std::abort();
            }
        }
        check.startLine();
        // Runs over the defined positions, not the values present, so a line with too few values
        // is still checked up to the last position.
        for (int position = 1; position <= last; ++position) {
            const QString value = LayoutFile::value(values, position);
            const LayoutValueCheck::Result result = check.check(position, value);
            // The limit is never below two characters: the ZERO row of size 0 may end with two, a
            // field of size 3 with three. Types other than S and rows validated as IGNORAR are
            // exempt.
            const LayoutDefinition* def = reference.definition(position);
            // A checked text never outgrows its field, "null" aside.
            if (def && def->type == u"S" && def->validation != u"IGNORAR" &&
                result.value != LayoutValueCheck::nullText &&
                result.value.size() > qMax(def->size, 2))
                std::abort();
            if (result.logLine().isEmpty())
                std::abort();
        }
    }
    return 0;
}
