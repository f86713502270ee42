#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Interaction;
class QThread;
class CompanyRecords;

// Runs work on the store on a thread of its own, over a connection of its own
// to the same store, so the windows stay responsive while it runs. Questions
// the work asks are answered by the interaction on this object's thread.
class StoreWorker : public QObject
{
    Q_OBJECT
public:
    using Job = std::function<void(CompanyRecords& records, Interaction& interaction)>;

    explicit StoreWorker(Interaction& interaction, QObject* parent = nullptr);
    // Waits for a job still running.
    ~StoreWorker() override;

    // Opens the store on the worker's connection and runs the job there; a
    // store that does not open is told through the interaction and the job is
    // not run. finished() follows in either case, on this object's thread.
    void start(const QString& storeFolder, const QString& tablePassword, Job job);
    bool isRunning() const { return m_thread != nullptr; }

signals:
    void finished();

private:
    Interaction& m_interaction;
    QThread* m_thread = nullptr;
};
