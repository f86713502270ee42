/*
 * Builds, on first use, one table from exact field name to the words that set the field apart, and
 * hands it out by reference from then on. Fixed names come first, then loops join name stems with
 * suffixes for the repeated groups. VariableCatalogue looks up each variable it adds here, and a
 * name that is absent yields an empty part.
 */
#include "core/questionnaire/CatalogueSource.h"

namespace CatalogueSource
{

using namespace Qt::StringLiterals;

// Where several fields share one label, each is told apart by the part it
// holds, so that "DDD/Telefone/Ramal" reads as three different fields.
const QHash<QString, QString>& fieldParts()
{
    static const QHash<QString, QString> parts = [] {
        QHash<QString, QString> all{
            {u"EMPRESA"_s, u"raiz"_s},
            {u"SEDE"_s, u"sufixo"_s},
            {u"DVCNPJ"_s, u"dígitos verificadores"_s},
            {u"CNAE"_s, u"código"_s},
            {u"DVCNAE"_s, u"dígito verificador"_s},
            {u"UCALT"_s, u"sufixo"_s},
            {u"DVUCALT"_s, u"dígitos verificadores"_s},
            {u"DATMES"_s, u"Mês"_s},
            {u"DATANO"_s, u"Ano"_s},
            {u"V0121A1"_s, u"descrição"_s},
            {u"V0121"_s, u"percentual"_s},
        };
        for (const QString& suffix : {u"EMP"_s, u"UC"_s}) {
            all.insert(u"SGLUF"_s + suffix, u"Sigla UF"_s);
            all.insert(u"NMUN"_s + suffix, u"Município"_s);
            all.insert(u"DESC_LOG_"_s + suffix, u"Tipo de Logradouro"_s);
            all.insert(u"NOMLOG"_s + suffix, u"Nome do Logradouro"_s);
        }
        for (const QString& suffix : {u"EMP"_s, u"UC"_s, u"RESPUC"_s}) {
            all.insert(u"DDD"_s + suffix, u"DDD"_s);
            all.insert(u"TEL"_s + suffix, u"Telefone"_s);
            all.insert(u"RAMAL"_s + suffix, u"Ramal"_s);
        }
        // The first stem has no suffix, so the printed number runs one ahead of the name: RAIZLIG
        // gives "1º CNPJ - raiz", RAIZLIG1 gives "2º CNPJ - raiz" and RAIZLIG2 gives "3º CNPJ -
        // raiz".
        const QStringList linked{QString(), u"1"_s, u"2"_s};
        for (qsizetype n = 0; n < linked.size(); ++n) {
            const QString which = QString::number(n + 1) + u"º CNPJ - "_s;
            all.insert(u"RAIZLIG"_s + linked[n], which + u"raiz"_s);
            all.insert(u"SUFLIG"_s + linked[n], which + u"sufixo"_s);
            all.insert(u"DVLIG"_s + linked[n], which + u"dígitos verificadores"_s);
        }
        // Here name and text carry the same number: n = 2 adds MERCADO2, V0090A2 and V0090B2 as
        // "2ª mercadoria", "descrição 2" and "valor 2".
        for (int n = 1; n <= 3; ++n) {
            all.insert(u"MERCADO%1"_s.arg(n), u"%1ª mercadoria"_s.arg(n));
            all.insert(u"V0090A%1"_s.arg(n), u"descrição %1"_s.arg(n));
            all.insert(u"V0090B%1"_s.arg(n), u"valor %1"_s.arg(n));
        }
        return all;
    }();
    return parts;
}

} // namespace CatalogueSource
