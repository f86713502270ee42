#pragma once

#include "../store/StoreFixture.h"
#include "CritiqueFixture.h"
#include "StoreRows.h"
#include "formats/common/Cnpj.h"

#include <QVariantMap>

// An opened store with the rows of companies read straight from the tables.
class CompanyStore : public StoreFixture
{
protected:
    int rows(const QString& table, const QString& root)
    {
        return StoreRows::count(dm->companyRecords().connection(), table, root);
    }

    // The company's row of the table (the first one), keyed by upper-case field name.
    QVariantMap row(const QString& table, const QString& root, const QString& condition = QString())
    {
        return StoreRows::first(dm->companyRecords().connection(), table, root, condition);
    }

    void insert(const QString& table, const QString& root,
                const QString& year = QStringLiteral("2023"))
    {
        SqlStatement q = dm->companyRecords().connection().prepare(
            QStringLiteral("insert into %1 (ANOPESQ, EMPRESA) values (:pAnoPesq, :pEmpresa)")
                .arg(table));
        q.bind(QStringLiteral("pAnoPesq"), year);
        q.bind(QStringLiteral("pEmpresa"), root);
        ASSERT_TRUE(q.run()) << table.toStdString();
    }

    // The questionnaire every rule passes, typed into the open company, marked as not yet checked.
    void typeCleanQuestionnaire(const QString& root)
    {
        const CritiqueFixture clean;
        addCompany(root);
        openForEditing(root);
        const QList<std::pair<DataSet*, const RowValues*>> typed{
            {&dm->QryCad(), &clean.cad}, {&dm->QryEmp(), &clean.emp}, {&dm->QryReg(), &clean.reg}};
        for (const auto& [set, values] : typed) {
            for (const QString& field : set->schema().fieldNames())
                set->setValue(field, values->value(field));
        }
        dm->QryCad().setValue(QStringLiteral("MARCAERRO"), QStringLiteral("E"));
        // The totals kept while typing move the calculated profit away from the
        // typed one; a justified error counts as none.
        addJustification(root, QStringLiteral("115"));
    }

    static QString checkDigits(const QString& root, const QString& suffix = QStringLiteral("0001"))
    {
        return Cnpj::checkDigits(root + suffix);
    }
};
