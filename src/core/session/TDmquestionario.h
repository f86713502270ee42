#pragma once

#include "core/questionnaire/AutomaticTotals.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/door/Store.h"
#include "core/store/sql/DataSet.h"

#include <QObject>
#include <memory>

class Interaction;

// The data module, the open company's session: the program's store and the
// data sets over the open company's rows, read and written through the door.
class TDmquestionario : public QObject
{
    Q_OBJECT
public:
    struct OpenOutcome {
        bool connected = false;
        // Drives "Abrir CNPJ", backup and the package commands: false only when
        // the company list was read and is empty.
        bool companiesRegistered = true;
    };

    TDmquestionario(Interaction& interaction, QObject* parent = nullptr);
    ~TDmquestionario() override;

    // Opens the store in the folder with the table password, after putting back
    // any repair that was cut short; failures are shown and the program goes on
    // without the tables that did not open. When not one file opens (a wrong
    // password, a store locked by another program) that is said once and the
    // store is left unconnected.
    OpenOutcome openStore(const QString& storeFolder, const QString& tablePassword);
    Store& store() { return m_store; }
    QString storeFolder() const { return m_store.folder(); }
    QString tablePassword() const { return m_store.tablePassword(); }
    // The door to the questionnaire tables over the program's connection.
    CompanyRecords companyRecords() { return m_store.records(); }

    // Reads every registered company into QryCad and leaves it there; the
    // statement is set back to the per-company one for the next open.
    StoreResult openCompanyList();

    // Closes and reopens QryCad, QryEmp, QryReg and QryJust for the root.
    void switchToCompany(const CnpjRoot& root);
    // The company of the registration row; nothing when none is open.
    std::optional<CnpjRoot> openRoot() const;
    // Posts a data set that is being edited and puts it back into edit mode.
    // A row that carries a value of the questionnaire is written together with
    // the error mark "E", written through the door in the same short
    // transaction: edited data never looks checked, not even after a crash.
    bool savePending(DataSet& set);
    // The save of a field that was left: every questionnaire row holding a
    // value not yet in its table is written as savePending writes it. Nothing
    // is told: a row that cannot be written keeps its values for the next
    // save, and leaving the chapter tells what stayed unsaved.
    bool saveEditedRows();
    // Writes a critique's verdict on the open company through the door; the
    // registration row takes it as saved and is left in edit mode. False, told
    // as a failed save of the row, when it could not be written.
    bool writeErrorMark(bool marked);
    // For the writers of InfJust, whose statements do not pass through here.
    void justificationsWritten() { Q_EMIT dataWritten(); }

    // The saves of one user action whose failures are told once, together,
    // naming the typed values that stayed unsaved (a store that cannot be
    // written would otherwise answer every save of a close with its own box).
    class SaveBatch
    {
    public:
        explicit SaveBatch(TDmquestionario& dm);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        TDmquestionario& m_dm;
        bool m_outer;
    };
    // Posts without re-entering edit mode and without a message.
    void postIfEditing(DataSet& set);
    // True when the error is not justified. In check-only mode a stored
    // justification makes it false; otherwise the justification is deleted.
    bool checkJustification(const QString& errorCode, bool checkOnly);
    void recomputeAllTotals() { m_totals->recomputeAll(); }

    DataSet& QryCad() { return *m_qryCad; }
    DataSet& QryEmp() { return *m_qryEmp; }
    DataSet& QryReg() { return *m_qryReg; }
    DataSet& QryJust() { return *m_qryJust; }
    DataSet& qryReg_Imp() { return *m_qryRegImp; }

    // The four data sets a company switch reopens, in that order.
    QList<DataSet*> companyDataSets();
    // Closes those and last year's regionalization, before other work writes
    // or copies the company's rows.
    void closeCompanySets();

    // What a failed save of the set tells the user.
    static QString saveFailureText(const QString& set, const QString& table,
                                   const StoreResult& failure);

Q_SIGNALS:
    // The open company's rows or justifications reached their tables.
    void dataWritten();

private:
    struct SaveFailure {
        QString set;
        QString message;
        bool inUse = false;
        QStringList unsaved;
    };
    void reportSaveFailures();
    // Tells a failed save of the set, or keeps it for the batch to tell.
    void saveFailed(const DataSet& set, const StoreResult& failure);
    // Writes the rows in one transaction (or the caller's) and marks them saved.
    StoreResult writeRows(QList<DataSet*> sets);
    bool isQuestionnaireRow(const DataSet& set) const;
    static QStringList typedUnsaved(const DataSet& set);
    static void removeTotals(QStringList& fields);
    QList<HistoryEntry> recordedChanges(const DataSet& set) const;

    bool reopenJustifications();

    Interaction& m_interaction;
    Store m_store;
    bool m_batchingSaves = false;
    QList<SaveFailure> m_saveFailures;
    DataSet* m_qryCad;
    DataSet* m_qryEmp;
    DataSet* m_qryReg;
    DataSet* m_qryJust;
    DataSet* m_qryRegImp;
    AutomaticTotals* m_totals;
};
