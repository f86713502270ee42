#include "core/store/door/StoreWorker.h"

#include "core/app/ForwardingInteraction.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/StoreConnection.h"

#include <QThread>

StoreWorker::StoreWorker(Interaction& interaction, QObject* parent)
    : QObject(parent), m_interaction(interaction)
{
}

StoreWorker::~StoreWorker()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void StoreWorker::start(const QString& storeFolder, const QString& tablePassword, Job job)
{
    Q_ASSERT(!m_thread);
    m_thread = QThread::create([this, storeFolder, tablePassword, job = std::move(job)] {
        ForwardingInteraction interaction(m_interaction, *this);
        SqlDatabase db;
        if (StoreResult opened = StoreConnection::openEveryTable(db, storeFolder, tablePassword);
            !opened) {
            interaction.error(opened.message);
            return;
        }
        CompanyRecords records(db);
        job(records, interaction);
    });
    connect(m_thread, &QThread::finished, this, [this] {
        m_thread->deleteLater();
        m_thread = nullptr;
        emit finished();
    });
    m_thread->start();
}
