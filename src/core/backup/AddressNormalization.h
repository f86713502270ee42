#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Interaction;
class CompanyRecords;

// Brings a restored or imported registration row to the reference tables'
// spellings and codes: state, municipality, street type and district of the
// head office and the collection unit, then the district codes and the
// neighbourhoods that need a code. Names compare with Unicode letter case
// ("são paulo" finds "São Paulo") and the acute accent counts as an
// apostrophe; a name the tables do not hold comes out empty.
class AddressNormalization
{
public:
    AddressNormalization(const CompanyRecords& records, Interaction& interaction);

    // The steps on a row keyed by upper-case field name, before it is
    // written; MARCAERRO becomes "E".
    void apply(QVariantMap& row);

    // The changed fields, in the order the steps touch them.
    static const QStringList& fields();

private:
    void place(QVariantMap& row, const QString& unit);
    QString municipality(const QString& ufCode, const QString& name, QString* code);
    QString streetType(const QString& ufAbbreviation, const QString& name);
    QString districtName(const QString& ufAbbreviation, const QString& municipalityName,
                         const QString& name);

    const CompanyRecords& m_records;
    Interaction& m_interaction;
};
