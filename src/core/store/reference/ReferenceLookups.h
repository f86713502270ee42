#pragma once

#include "core/store/sql/DataSet.h"
#include "formats/common/Cnpj.h"

#include <QObject>
#include <QVariantMap>
#include <array>
#include <optional>

class Interaction;
class CompanyRecords;
class SqlDatabase;

// The statements over the read-only reference tables.
// The municipality and district lists are data sets that stay open for the
// window that shows them; the other look-ups return plain rows, or nothing
// when the statement fails. Abbreviations are turned into the two-digit
// codes the tables hold; every value is a bound parameter.
class ReferenceLookups : public QObject
{
    Q_OBJECT
public:
    // Separate sets, so the head office's and the collection unit's lists can
    // be open together.
    enum class DistrictList { HeadOffice, CollectionUnit };

    struct Municipality {
        QString uf; // two-digit code
        QString code;
        QString name;
    };
    struct Cnae {
        QString code;
        QString checkDigit;
        QString description;
    };
    struct Neighbourhood {
        QString uf; // two-digit code
        QString municipality;
        QString district;
        QString sector;
        QString name;
    };
    struct SelectionCnae {
        QString code;
        QString checkDigit;
        QString description;
    };

    // Reads the reference tables on the door's connection.
    ReferenceLookups(const CompanyRecords& door, Interaction& interaction,
                     QObject* parent = nullptr);

    // Reopens the set (UF, CODMUNIC, DSCMUNIC ordered by name) on its first
    // row; "Erro na query de Municípios" and a closed set on failure.
    bool openMunicipalities(const QString& ufAbbreviation);
    DataSet& municipalities() { return *m_municipalities; }

    // Reopens the district list of the municipality ordered by name;
    // "Erro na query de Distritos" and a closed set on failure.
    bool openDistricts(DistrictList list, const QString& ufAbbreviation,
                       const QString& municipalityCode);
    DataSet& districts(DistrictList list) { return *m_districts[std::size_t(list)]; }
    // True when the municipality has at least one district; false, silently,
    // when it has none or the statement fails. Leaves both lists alone.
    bool hasDistricts(const QString& ufAbbreviation, const QString& municipalityCode);

    std::optional<QList<Cnae>> cnaeList();
    // Neighbourhoods of a municipality by name; with a district, only those of
    // the district (the capitals whose neighbourhoods are kept per district).
    std::optional<QList<Neighbourhood>> neighbourhoods(const QString& ufCode,
                                                       const QString& municipalityCode,
                                                       const QString& district = QString());
    std::optional<QStringList> streetTypes();
    std::optional<QStringList> federalDistrictStreetTypes();
    // The activity the company was selected under in the year; nothing when
    // it has none or the table cannot be read (the callers show nothing either way).
    std::optional<SelectionCnae> selectionCnae(const CnpjRoot& root, const QString& year);
    // The company's regionalization of the year, keyed by upper-case column
    // name; an empty map when the sample has none.
    std::optional<QVariantMap> previousRegionalization(const CnpjRoot& root, const QString& year);
    std::optional<QList<Municipality>> allMunicipalities();
    // CODMUNIC of the first municipality of the unit (two-digit code) whose
    // name matches without regard to case; empty when none matches.
    QString municipalityCode(const QString& ufCode, const QString& name);

private:
    bool openList(DataSet& set, const QVariantMap& params, const QString& failure);

    SqlDatabase& m_db;
    Interaction& m_interaction;
    DataSet* m_municipalities;
    std::array<DataSet*, 3> m_districts; // head office, collection unit, the district test
};
