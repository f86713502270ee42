/*
 * Stores each log line as an interned start plus a slice of one UTF-8 buffer, and rebuilds its
 * text only when asked for it. A batch is stored whole first: appendLine uses a ready-made start
 * or leaves the cutting to appendWhole, and both end in appendRow. Only then are the new rows
 * announced, and rowCount answers from the announced counts, so a view cannot ask for rows it has
 * not been told of. The value filter changes only how logRow maps a shown row to a stored line.
 */
#include "ui/layoutimport/ImportLogModel.h"

#include <QColor>
#include <QFont>
#include <QRegularExpression>

namespace
{

const QString valuePrefix = QStringLiteral("   Dados na posição ");
const QString truncationPrefix = QStringLiteral(" - Valor truncado: ");

// Where a line's shared start ends: after its last ": ", or the whole line
// (separators and fixed sentences repeat whole).
qsizetype startLength(QStringView line)
{
    // "A: B: 7" has its last ": " at 4, so the start is the 6 characters "A: B: " and the rest is
    // "7".
    const qsizetype colon = line.lastIndexOf(u": ");
    return colon < 0 ? line.size() : colon + 2;
}

bool hasBreak(QStringView text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Whether start + rest begins with the prefix, without joining them.
bool joinedStartsWith(QStringView start, QStringView rest, QStringView prefix)
{
    if (start.size() >= prefix.size())
        return start.startsWith(prefix);
    // The prefix reaches past the start: the start must match its beginning and the rest must go
    // on with what is left. An empty start leaves the whole test to the rest.
    return prefix.startsWith(start) && rest.startsWith(prefix.mid(start.size()));
}

bool reportsValue(QStringView start, QStringView rest)
{
    return joinedStartsWith(start, rest, valuePrefix) ||
           joinedStartsWith(start, rest, truncationPrefix);
}

// The rests are mostly short ASCII values: those are copied byte by byte
// instead of through a converted copy of their own.
void appendUtf8(QByteArray& out, QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            // Nothing has been written yet at this point, so converting the whole text repeats no
            // byte.
            out += text.toUtf8();
            return;
        }
    }
    const qsizetype at = out.size();
    // Every character is below 0x80 here and takes exactly one byte. The pointer is taken after
    // the resize, which may move the buffer.
    out.resize(at + text.size());
    char* to = out.data() + at;
    for (const QChar c : text)
        *to++ = char(c.unicode());
}

} // namespace

ImportLogModel::ImportLogModel(QObject* parent) : QAbstractListModel(parent)
{
    // Line n's rest runs from entry n to entry n + 1, so there is one entry more than there are
    // lines, and the first line needs this 0.
    m_restBegin.push_back(0);
}

bool ImportLogModel::reportsValue(const QString& line)
{
    // Every message of the value check starts so; a truncation goes on with its cut value.
    return ::reportsValue(QStringView(), line);
}

void ImportLogModel::append(const ImportLogLines& lines)
{
    for (const ImportLogLine& line : lines)
        appendLine(line);
    // The announced counts are still the old ones here. With 10 rows known and 3 more stored, rows
    // 10 to 12 are inserted.
    const int before = rowCount();
    const int after = int(m_onlyValues ? m_valueRows.size() : m_startOf.size());
    if (after > before)
        beginInsertRows(QModelIndex(), before, after - 1);
    // Both counts move whichever is shown, so setOnlyValues can switch at any time. Under the
    // filter, a batch without value lines inserts no row but still counts its lines.
    m_announcedLines = m_startOf.size();
    m_announcedValues = m_valueRows.size();
    if (after > before)
        endInsertRows();
}

void ImportLogModel::appendLine(const ImportLogLine& line)
{
    if (line.start.isEmpty()) {
        appendWhole(line.rest);
        return;
    }
    // The address spares hashing the text of the start for each line; a miss goes on to the lookup
    // by text.
    auto known = m_startAt.constFind(line.start.constData());
    const quint32 start = known != m_startAt.cend() ? *known : sharedStart(line.start);
    // A row holds one line, so a break in either part sends the joined text to be split.
    if (start == quint32(-1) || hasBreak(line.rest)) {
        appendWhole(line.text());
        return;
    }
    appendRow(start, line.rest, ::reportsValue(line.start, line.rest),
              line.start.size() + line.rest.size());
}

// A start seen for the first time, or one not known by its address; -1 when
// the line must be cut at its line breaks instead.
quint32 ImportLogModel::sharedStart(const QString& start)
{
    if (hasBreak(start))
        return quint32(-1);
    // A start known by its text but arriving at another address is found here each time. That
    // address is not remembered, as nothing here would keep its text alive.
    auto known = m_startIndex.constFind(start);
    if (known != m_startIndex.cend())
        return *known;
    const quint32 id = quint32(m_starts.size());
    m_startIndex.insert(start, id);
    m_startAt.insert(start.constData(), id);
    m_starts << start.toUtf8();
    return id;
}

void ImportLogModel::appendWhole(const QString& line)
{
    if (hasBreak(line)) {
        // "\r\n" stands first, or the pair would count as two breaks with an empty line between
        // them. Empty parts are kept, so "a\n\nb" makes three rows.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        for (const QString& part : line.split(lineBreak))
            appendWhole(part);
        return;
    }
    const qsizetype cut = startLength(line);
    appendRow(wholeStart(QStringView(line).left(cut)), QStringView(line).mid(cut),
              ::reportsValue(QStringView(), line), line.size());
}

// Looked up in place: only a start not seen before is copied.
quint32 ImportLogModel::wholeStart(QStringView start)
{
    // Borrows the line's characters for the lookup alone; the key inserted below has to be a copy,
    // as it outlives the line.
    const QString view = QString::fromRawData(start.constData(), start.size());
    auto known = m_startIndex.constFind(view);
    if (known != m_startIndex.cend())
        return *known;
    const quint32 id = quint32(m_starts.size());
    m_startIndex.insert(start.toString(), id);
    m_starts << start.toUtf8();
    return id;
}

void ImportLogModel::appendRow(quint32 start, QStringView rest, bool value, qsizetype size)
{
    // Must come before the push to m_startOf, whose size is still the index of the line being
    // added.
    if (value)
        m_valueRows.push_back(quint32(m_startOf.size()));
    // The first of equally long lines is kept; starting from -1 lets even an empty first line
    // count.
    if (size > m_longestSize) {
        m_longestSize = size;
        m_longestRow = m_startOf.size();
    }
    m_startOf.push_back(start);
    appendUtf8(m_rests, rest);
    m_restBegin.push_back(quint64(m_rests.size()));
}

void ImportLogModel::setOnlyValues(bool only)
{
    if (only == m_onlyValues)
        return;
    // The filter changes which line each row number means, so views must drop all they hold.
    beginResetModel();
    m_onlyValues = only;
    endResetModel();
}

int ImportLogModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_onlyValues ? m_announcedValues : m_announcedLines);
}

QVariant ImportLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return line(logRow(index.row()));
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        const QString text = line(logRow(index.row()));
        if (!reportsValue(text))
            return QVariant();
        if (role == Qt::ForegroundRole)
            return QColor(0xb0, 0x10, 0x10);
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return QVariant();
    }
}

std::size_t ImportLogModel::logRow(int shownRow) const
{
    return m_onlyValues ? m_valueRows[std::size_t(shownRow)] : std::size_t(shownRow);
}

QString ImportLogModel::line(std::size_t logRow) const
{
    const qsizetype begin = qsizetype(m_restBegin[logRow]);
    return QString::fromUtf8(m_starts.at(m_startOf[logRow])) +
           QString::fromUtf8(m_rests.constData() + begin,
                             qsizetype(m_restBegin[logRow + 1]) - begin);
}

QStringList ImportLogModel::lines() const
{
    QStringList all;
    all.reserve(qsizetype(m_startOf.size()));
    for (std::size_t row = 0; row < m_startOf.size(); ++row)
        all << line(row);
    return all;
}

QString ImportLogModel::longestLine() const
{
    // Counts lines hidden by the filter too. m_longestRow is 0 before the first line, hence the
    // check.
    return m_startOf.empty() ? QString() : line(m_longestRow);
}
