#pragma once

#include "core/backup/ArchivePlan.h"
#include "core/store/door/CompanyRecords.h"
#include "core/store/door/HistoryEntry.h"

#include <QList>
#include <QString>

// What a restore and last year's import copy of one company from the
// archive's tables: the columns of its new registration row and of its other
// tables, the message a failure of each gives, whether the justifications
// come along and the history row that tells it.
struct CopyRecipe {
    struct Pass {
        QString table;
        QString archiveTable;
        QList<CompanyRecords::CopiedColumn> columns;
        QString failure;
    };

    QList<CompanyRecords::CopiedColumn> registration;
    QList<Pass> passes;
    bool copiesJustifications = false;
    HistoryEntry::Kind history = HistoryEntry::Kind::Restore;

    // A returning company of last year's import keeps its responder.
    static CopyRecipe of(const ArchivePlan& plan, const CnpjRoot& root, bool overwritten);

    static QString registrationFailure(ArchivePlan::Kind kind);
    static const QString& justificationFailure();
};
