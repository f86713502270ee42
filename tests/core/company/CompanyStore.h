#pragma once

#include "../store/StoreFixture.h"
#include "company/Cnpj.h"

#include <QVariantMap>

// An opened store with the rows of companies read straight from the tables.
class CompanyStore : public StoreFixture {
protected:
    int rows(const QString& table, const QString& root)
    {
        SqlStatement q = dm->dbQovCom().prepare(QStringLiteral("select count(*) from %1 where EMPRESA = :pEmpresa").arg(table));
        q.bind(QStringLiteral("pEmpresa"), root);
        return q.step() == SqlStatement::Step::Row ? q.value(0).toInt() : -1;
    }

    // The company's row of the table (the first one), keyed by upper-case field name.
    QVariantMap row(const QString& table, const QString& root, const QString& condition = QString())
    {
        SqlStatement q = dm->dbQovCom().prepare(
            QStringLiteral("select * from %1 where EMPRESA = :pEmpresa %2").arg(table, condition));
        q.bind(QStringLiteral("pEmpresa"), root);
        QVariantMap values;
        if (q.step() == SqlStatement::Step::Row) {
            for (int c = 0; c < q.columnCount(); ++c)
                values.insert(q.columnName(c).toUpper(), q.value(c));
        }
        return values;
    }

    void insert(const QString& table, const QString& root, const QString& year = QStringLiteral("2023"))
    {
        SqlStatement q = dm->dbQovCom().prepare(
            QStringLiteral("insert into %1 (ANOPESQ, EMPRESA) values (:pAnoPesq, :pEmpresa)").arg(table));
        q.bind(QStringLiteral("pAnoPesq"), year);
        q.bind(QStringLiteral("pEmpresa"), root);
        ASSERT_TRUE(q.run()) << table.toStdString();
    }

    static QString checkDigits(const QString& root, const QString& suffix = QStringLiteral("0001"))
    {
        return Cnpj::checkDigits(root + suffix);
    }
};
