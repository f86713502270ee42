#include "ui/layoutimport/ImportLogModel.h"

#include <QColor>
#include <QFont>
#include <QRegularExpression>

namespace
{

// Where a line's shared start ends: after its last ": ", or the whole line
// (separators and fixed sentences repeat whole).
qsizetype startLength(const QString& line)
{
    const qsizetype colon = line.lastIndexOf(QStringLiteral(": "));
    return colon < 0 ? line.size() : colon + 2;
}

} // namespace

ImportLogModel::ImportLogModel(QObject* parent) : QAbstractListModel(parent)
{
    m_restBegin.push_back(0);
}

bool ImportLogModel::reportsValue(const QString& line)
{
    // Every message of the value check starts so; a truncation goes on with its cut value.
    return line.startsWith(QStringLiteral("   Dados na posição ")) ||
           line.startsWith(QStringLiteral(" - Valor truncado: "));
}

void ImportLogModel::append(const QStringList& lines)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const auto hasBreak = [](const QString& line) {
        return line.contains(u'\r') || line.contains(u'\n');
    };
    const auto shownOf = [this](const QString& line) {
        return !m_onlyValues || reportsValue(line) ? 1 : 0;
    };
    qsizetype shown = 0;
    for (const QString& line : lines) {
        if (!hasBreak(line)) {
            shown += shownOf(line);
            continue;
        }
        for (const QString& part : line.split(lineBreak))
            shown += shownOf(part);
    }
    if (shown > 0)
        beginInsertRows(QModelIndex(), rowCount(), rowCount() + int(shown) - 1);
    for (const QString& line : lines) {
        if (!hasBreak(line)) {
            appendLine(line);
            continue;
        }
        for (const QString& part : line.split(lineBreak))
            appendLine(part);
    }
    if (shown > 0)
        endInsertRows();
}

void ImportLogModel::appendLine(const QString& line)
{
    const qsizetype cut = startLength(line);
    // Looked up in place: only a start not seen before is copied.
    const QString start = QString::fromRawData(line.constData(), cut);
    auto known = m_startIndex.constFind(start);
    if (known == m_startIndex.cend()) {
        known = m_startIndex.insert(QString(start.constData(), cut), quint32(m_starts.size()));
        m_starts << start.toUtf8();
    }
    if (reportsValue(line))
        m_valueRows.push_back(quint32(m_startOf.size()));
    if (line.size() > m_longestSize) {
        m_longestSize = line.size();
        m_longestRow = m_startOf.size();
    }
    m_startOf.push_back(*known);
    appendUtf8(QStringView(line).mid(cut));
    m_restBegin.push_back(quint64(m_rests.size()));
}

// The rests are mostly short ASCII values: those are copied byte by byte
// instead of through a converted copy of their own.
void ImportLogModel::appendUtf8(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            m_rests += text.toUtf8();
            return;
        }
    }
    const qsizetype at = m_rests.size();
    m_rests.resize(at + text.size());
    char* out = m_rests.data() + at;
    for (const QChar c : text)
        *out++ = char(c.unicode());
}

void ImportLogModel::setOnlyValues(bool only)
{
    if (only == m_onlyValues)
        return;
    beginResetModel();
    m_onlyValues = only;
    endResetModel();
}

int ImportLogModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_onlyValues ? m_valueRows.size() : m_startOf.size());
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
    return m_startOf.empty() ? QString() : line(m_longestRow);
}
