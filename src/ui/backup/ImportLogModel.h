#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <vector>

// The import log, kept compactly: a branch network's file makes millions of
// log lines, nearly all of them a handful of starts ("   Posição: 12 -
// Variável: V0012 - Valor: ") followed by a short value. Each line is held as
// its start, interned once, and the rest in UTF-8 in one buffer, about a dozen
// bytes a line; a view asks only for the lines it shows.
class ImportLogModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ImportLogModel(QObject* parent = nullptr);

    // Adds lines at the end; a line break inside a line starts a new one.
    void append(const QStringList& lines);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QString line(int row) const;
    QStringList lines() const;
    // The row of the line with the most characters, or -1 while empty.
    int longestRow() const { return m_longestRow; }

private:
    void appendLine(const QString& line);

    QList<QByteArray> m_starts;
    QHash<QByteArray, quint32> m_startIndex;
    QByteArray m_rests;
    std::vector<quint32> m_startOf;
    std::vector<quint64> m_restBegin; // one past the last line: the end of the last rest
    int m_longestRow = -1;
    qsizetype m_longestSize = -1;
};
