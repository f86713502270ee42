#include "core/store/door/StoreWorker.h"

#include "core/app/ForwardingInteraction.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/door/Store.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/StoreConnection.h"

#include <QThread>

StoreWorker::StoreWorker(Interaction& interaction, QObject& owner)
    : QObject(&owner), m_interaction(interaction)
{
}

StoreWorker::~StoreWorker()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void StoreWorker::start(Interaction& interaction, QObject& owner, const Store& store, Job job,
                        std::function<void()> finished)
{
    auto* worker = new StoreWorker(interaction, owner);
    worker->m_thread = QThread::create([worker, storeFolder = store.folder(),
                                        tablePassword = store.tablePassword(),
                                        job = std::move(job)] {
        ForwardingInteraction asked(worker->m_interaction, *worker);
        SqlDatabase db;
        if (StoreResult opened = StoreConnection::openEveryTable(db, storeFolder, tablePassword);
            !opened) {
            asked.error(opened.message);
            return;
        }
        CompanyRecords records(db);
        job(records, asked);
    });
    connect(worker->m_thread, &QThread::finished, worker, [worker, finished = std::move(finished)] {
        worker->m_thread->deleteLater();
        worker->m_thread = nullptr;
        if (finished)
            finished();
    });
    worker->m_thread->start();
}
