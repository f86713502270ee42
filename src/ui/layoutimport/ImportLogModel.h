#pragma once

#include "core/layoutimport/ImportLogLine.h"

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
//
// The lines that report a refused or changed value stand out, and the model
// can show them alone.
class ImportLogModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ImportLogModel(QObject* parent = nullptr);

    // True for a log line about a value that was refused or changed.
    static bool reportsValue(const QString& line);

    // Adds lines at the end; a line break inside a line starts a new one.
    void append(const ImportLogLines& lines);
    // Shows the value lines alone, or every line.
    void setOnlyValues(bool only);

    // The rows shown.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Every line of the log, shown or not.
    QStringList lines() const;
    // The line with the most characters; empty while there is none.
    QString longestLine() const;

private:
    void appendLine(const ImportLogLine& line);
    void appendWhole(const QString& line);
    void appendRow(quint32 start, QStringView rest, bool value, qsizetype size);
    quint32 sharedStart(const QString& start);
    quint32 wholeStart(QStringView start);
    QString line(std::size_t logRow) const;
    std::size_t logRow(int shownRow) const;

    QList<QByteArray> m_starts;
    QHash<QString, quint32> m_startIndex;
    // A shared start arrives as the same text every time: found by its address,
    // which stays its own while m_startIndex holds the text.
    QHash<const QChar*, quint32> m_startAt;
    QByteArray m_rests;
    std::vector<quint32> m_startOf;
    std::vector<quint64> m_restBegin; // one past the last line: the end of the last rest
    std::vector<quint32> m_valueRows;
    // The rows a view knows of; lines are stored before they are announced.
    std::size_t m_announcedLines = 0;
    std::size_t m_announcedValues = 0;
    std::size_t m_longestRow = 0;
    qsizetype m_longestSize = -1;
    bool m_onlyValues = false;
};
