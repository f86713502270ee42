/*
 * Runs a job on a second connection in a separate thread, then reports back on the owner's thread.
 * The interaction is captured by reference and must outlive the work.
 */
#include "core/store/door/StoreWorker.h"

#include "core/app/Interaction.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/door/Store.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/StoreConnection.h"

#include <QThread>
#include <memory>

StoreWorker::StoreWorker(QObject& owner) : QObject(&owner) {}

StoreWorker::~StoreWorker()
{
    // The pointer is still set only if the finished handler has not run, so the thread is waited
    // for and deleted here.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void StoreWorker::start(Interaction& interaction, QObject& owner, const Store& store, Job job,
                        std::function<void()> finished)
{
    auto* worker = new StoreWorker(owner);
    // Shared by both lambdas without a lock: the thread writes it before it ends, and the handler
    // reads it afterwards.
    auto failure = std::make_shared<QString>();
    worker->m_thread = QThread::create([failure, storeFolder = store.folder(),
                                        tablePassword = store.tablePassword(),
                                        job = std::move(job)] {
        SqlDatabase db;
        if (StoreResult opened = StoreConnection::openEveryTable(db, storeFolder, tablePassword);
            !opened) {
            *failure = opened.message;
            return;
        }
        CompanyRecords records(db);
        job(records);
    });
    // With the worker as context, the handler runs on the worker's thread and is dropped if the
    // worker is destroyed first. Connecting before start() ensures that even a very short job is
    // noticed.
    connect(worker->m_thread, &QThread::finished, worker,
            [worker, &interaction, failure, finished = std::move(finished)] {
                worker->m_thread->deleteLater();
                // Cleared so that the destructor does not wait for or delete a thread already
                // handed to deleteLater().
                worker->m_thread = nullptr;
                if (!failure->isEmpty())
                    interaction.error(*failure);
                if (finished)
                    finished();
            });
    worker->m_thread->start();
}
