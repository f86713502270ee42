#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Companies written straight into a store's questionnaire tables, as the
// delivery finds them, and the store's table files for before/after checks.
namespace DeliveryCompanies
{

struct Company {
    explicit Company(QString companyRoot) : root(std::move(companyRoot)) {}

    QString root;
    QString razao = QStringLiteral("Comércio de Peças São João Ltda");
    QString errorMark;                     // MARCAERRO; empty: null
    QString year = QStringLiteral("2023"); // ANOPESQ of every row
    QString state = QStringLiteral("SP");  // SGLUFUC
    int justifications = 1;
    bool everyField = false; // every other field filled as well
};

// The 14-digit CNPJ with suffix 0001 and its check digits.
QString cnpj(const QString& root);
// Inserts the company's rows into InfCadc, InfEmpc, InfRegc and InfJust; false on any failure.
bool write(const QString& storeFolder, const QString& password, const Company& company);
// Every .dat and .idx file of the questionnaire tables, name -> bytes.
QMap<QString, QByteArray> tableFiles(const QString& storeFolder);

} // namespace DeliveryCompanies
