#pragma once

#include "core/layoutimport/ImportLogLine.h"
#include "core/store/door/CompanyRecords.h"

#include <QString>
#include <QStringList>
#include <functional>

class Interaction;

// "Importar Questionário": every line of a layout file becomes a new
// company's InfCadc, InfEmpc and InfRegc rows, each value checked against
// T_DEF_INF and every decision written to the import log.
//
// Each line is all or nothing (a savepoint of its own), but lines are
// committed in batches (every batchLines lines or batchMilliseconds, and at
// the end): a commit per line would spend most of the run waiting for the
// disk. A crash loses at most the batch not yet committed, and the same file
// can be imported again, as the companies already stored are skipped. The log
// of a batch is handed over once the batch is committed, so "Dados gravados"
// is only ever said of rows that are in the store.
class LayoutImport
{
public:
    struct Observer {
        std::function<void(const ImportLogLines& lines)> log;
        std::function<void(int linesDone, int lineCount)> progress;
    };
    struct Result {
        int linesRead = 0;
        int imported = 0;
        bool restrictions = false;
        QList<CnpjRoot> importedRoots;
        // The run could not start (file or layout table unreadable); already shown.
        QString failure;
        bool stopped() const { return !failure.isEmpty(); }
        bool complete() const { return !stopped() && imported > 0 && imported == linesRead; }
    };

    static constexpr int batchLines = 500;
    static constexpr int batchMilliseconds = 250;

    // The machine identity is written into NOMEMAQ of every imported company.
    // The door may be over a connection of its own, for an import on a thread of its own.
    LayoutImport(const CompanyRecords& records, Interaction& interaction,
                 const QString& machineIdentity, Observer observer);
    ~LayoutImport();

    Result run(const QString& filePath);

private:
    class Run;

    CompanyRecords m_records;
    Interaction& m_interaction;
    QString m_machineIdentity;
    Observer m_observer;
};
