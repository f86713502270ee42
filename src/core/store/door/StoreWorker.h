#pragma once

#include <QObject>
#include <QString>
#include <functional>

class CompanyRecords;
class Interaction;
class QThread;
class Store;

// Runs work on the store on a thread of its own, over a connection of its own
// to the same store, so the windows stay responsive while it runs. The work
// asks nothing: its questions were asked before it started.
class StoreWorker : public QObject
{
public:
    using Job = std::function<void(CompanyRecords& records)>;

    // Every worker starts here: it opens the store's folder with the store's
    // password on a connection of its own, every table attached, and runs the
    // job there; a store that does not open is told through the interaction,
    // on the owner's thread, and the job is not run. The worker belongs to the owner, and
    // `finished` runs on the owner's thread once the work is over, in either case.
    static void start(Interaction& interaction, QObject& owner, const Store& store, Job job,
                      std::function<void()> finished);

    // Waits for a job still running.
    ~StoreWorker() override;

private:
    explicit StoreWorker(QObject& owner);

    QThread* m_thread = nullptr;
};
