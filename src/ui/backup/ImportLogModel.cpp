/*
 * Holds log lines as a shared start plus the rest of the text, and joins the two again when a view
 * asks for a row. append() splits the input, appendLine() stores each piece, and line() rebuilds
 * it; the row number indexes both m_startOf and m_restBegin.
 */
#include "ImportLogModel.h"

#include <QRegularExpression>

namespace
{

// Where a line's shared start ends: after its last ": ", or the whole line
// (separators and fixed sentences repeat whole).
qsizetype startLength(const QString& line)
{
    // "Valor: 12" has its last colon at 5, so the cut is 7: start "Valor: ", rest "12".
    const qsizetype colon = line.lastIndexOf(QStringLiteral(": "));
    return colon < 0 ? line.size() : colon + 2;
}

} // namespace

ImportLogModel::ImportLogModel(QObject* parent) : QAbstractListModel(parent)
{
    // This first entry keeps m_restBegin one longer than the lines, so line() can read the end of
    // any row at row + 1.
    m_restBegin.push_back(0);
}

void ImportLogModel::append(const QStringList& lines)
{
    QStringList split;
    split.reserve(lines.size());
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n'))
            split += line.split(lineBreak);
        else
            split << line;
    }
    if (split.isEmpty())
        return;
    // Splitting is finished by now because beginInsertRows() needs the exact last row before the
    // data changes.
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(split.size()) - 1);
    for (const QString& line : std::as_const(split))
        appendLine(line);
    endInsertRows();
}

void ImportLogModel::appendLine(const QString& line)
{
    const qsizetype cut = startLength(line);
    const QByteArray start = line.left(cut).toUtf8();
    auto known = m_startIndex.constFind(start);
    if (known == m_startIndex.cend()) {
        known = m_startIndex.insert(start, quint32(m_starts.size()));
        m_starts << start;
    }
    m_startOf.push_back(*known);
    m_rests += QStringView(line).mid(cut).toUtf8();
    m_restBegin.push_back(quint64(m_rests.size()));
    // Among equally long lines the first stays. The initial -1 lets even an empty first line
    // count.
    if (line.size() > m_longestSize) {
        m_longestSize = line.size();
        m_longestRow = int(m_startOf.size()) - 1;
    }
}

int ImportLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_startOf.size());
}

QVariant ImportLogModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return QVariant();
    return line(index.row());
}

QString ImportLogModel::line(int row) const
{
    const std::size_t r = std::size_t(row);
    const qsizetype begin = qsizetype(m_restBegin[r]);
    return QString::fromUtf8(m_starts.at(m_startOf[r])) +
           QString::fromUtf8(m_rests.constData() + begin, qsizetype(m_restBegin[r + 1]) - begin);
}

QStringList ImportLogModel::lines() const
{
    QStringList all;
    all.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        all << line(row);
    return all;
}
