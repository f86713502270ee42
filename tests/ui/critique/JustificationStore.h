/*
 * Gives the justification tests a common starting state and direct access to the table. Rows are
 * read and written with plain SQL on the company connection, so a test compares what InfJust holds
 * rather than what a window shows. SetUp must have run before rows() or store(), since both go
 * through dm.
 */
#pragma once

#include "../../core/store/StoreFixture.h"

#include <QStringList>

// An opened store with one registered company, and its InfJust rows read
// straight from the table.
class JustificationStore : public StoreFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the company is registered, and only then does dm
        // switch to it.
        StoreFixture::SetUp();
        addCompany(company);
        dm->switchToCompany(*CnpjRoot::parse(company));
    }

    // "code|text|message" of the company's rows, by code.
    QStringList rows()
    {
        SqlStatement query = dm->companyRecords().connection().prepare(QStringLiteral(
            "select CODERRO, JUSTERRO, MSGERRO from InfJust where EMPRESA = :p order by CODERRO"));
        query.bind(QStringLiteral("p"), company);
        QStringList list;
        while (query.step() == SqlStatement::Step::Row)
            list << query.value(0).toString() + u'|' + query.value(1).toString() + u'|' +
                        query.value(2).toString();
        return list;
    }

    void store(const QString& code, const QString& text)
    {
        SqlStatement insert = dm->companyRecords().connection().prepare(
            QStringLiteral("insert into InfJust(ANOPESQ, EMPRESA, CODERRO, JUSTERRO, MSGERRO) "
                           "values('2023', :e, :c, :j, :m)"));
        insert.bind(QStringLiteral("e"), company);
        insert.bind(QStringLiteral("c"), code);
        insert.bind(QStringLiteral("j"), text);
        insert.bind(QStringLiteral("m"), QStringLiteral("Mensagem ") + code);
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(insert.run());
    }

    const QString company = QStringLiteral("11111111");
    // The tests expect the stored message without the leading " 077: ".
    const QString line =
        QStringLiteral(" 077: Pessoal ocupado sem salários. Favor retificar ou justificar.");
};
