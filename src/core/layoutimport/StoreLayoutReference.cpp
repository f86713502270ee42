#include "core/layoutimport/StoreLayoutReference.h"

namespace
{

const QChar acuteAccent(0x00B4);

QString asApostrophes(QString text)
{
    return text.replace(acuteAccent, u'\'');
}

// The first name equal to the wanted one, letter case aside (the engine's
// upper() folds plain letters only, so names are compared here).
std::optional<QString> sameName(const QStringList& names, const QString& wanted)
{
    const QString upper = wanted.toUpper();
    for (const QString& name : names) {
        if (name.toUpper() == upper)
            return name;
    }
    return std::nullopt;
}

} // namespace

StoreResult StoreLayoutReference::load(int last)
{
    m_definitions.assign(std::size_t(last + 1), std::nullopt);
    SqlStatement row =
        m_db.prepare(QStringLiteral("SELECT TIPO, TAMANHO, CAMPO, IND_SONUMEROS, IND_VALIDACAO "
                                    "FROM T_DEF_INF WHERE POSICAO = :POSICAO "));
    if (!row.isValid())
        return StoreResult::failure(row.error());
    for (int position = 1; position <= last; ++position) {
        row.reset();
        row.bind(QStringLiteral("POSICAO"), position);
        switch (row.step()) {
        case SqlStatement::Step::Row:
            m_definitions[std::size_t(position)] = LayoutDefinition{
                row.value(2).toString(), row.value(0).toString(), row.value(1).toInt(),
                row.value(3).toInt() == 1, row.value(4).toString()};
            break;
        case SqlStatement::Step::Done:
            break;
        case SqlStatement::Step::Error:
            return StoreResult::failure(row.error());
        }
    }
    return StoreResult::success();
}

const LayoutDefinition* StoreLayoutReference::definition(int position)
{
    if (position < 0 || std::size_t(position) >= m_definitions.size() ||
        !m_definitions[std::size_t(position)])
        return nullptr;
    return &*m_definitions[std::size_t(position)];
}

QStringList StoreLayoutReference::column(const QString& sql, const QVariantMap& params)
{
    QStringList values;
    readRows(m_db, sql, params,
             [&values](const SqlStatement& row) { values << row.value(0).toString(); });
    return values;
}

const QStringList& StoreLayoutReference::checkDigits(const QString& cnae)
{
    auto found = m_checkDigits.find(cnae);
    if (found == m_checkDigits.end())
        found = m_checkDigits.insert(
            cnae, column(QStringLiteral("SELECT DVCNAE FROM CNAE WHERE CNAE = :CNAE "),
                         {{QStringLiteral("CNAE"), cnae}}));
    return *found;
}

bool StoreLayoutReference::cnaeExists(const QString& cnae)
{
    // One row per activity code: the code is there exactly when its check digit is.
    return !checkDigits(cnae).isEmpty();
}

bool StoreLayoutReference::cnaeCheckDigitIs(const QString& cnae, const QString& checkDigit)
{
    return checkDigits(cnae).contains(checkDigit);
}

std::optional<QString> StoreLayoutReference::municipality(const QString& ufCode,
                                                          const QString& name)
{
    const QString key = QStringLiteral("M\n") + ufCode + u'\n' + name;
    if (const auto known = m_spellings.constFind(key); known != m_spellings.cend())
        return *known;
    auto names = m_municipalities.find(ufCode);
    if (names == m_municipalities.end())
        names = m_municipalities.insert(
            ufCode, column(QStringLiteral("SELECT DSCMUNIC FROM MUNICIPIOS WHERE UF = :CODUF"),
                           {{QStringLiteral("CODUF"), ufCode}}));
    std::optional<QString> spelling;
    if (sameName(*names, name)) {
        // The reference spelling: acute accents and apostrophes count as the same.
        QStringList spellings;
        for (const QString& reference : std::as_const(*names))
            spellings << asApostrophes(reference);
        spelling = sameName(spellings, asApostrophes(name));
    }
    m_spellings.insert(key, spelling);
    return spelling;
}

std::optional<QString> StoreLayoutReference::district(const QString& ufCode,
                                                      const QString& municipalityCode,
                                                      const QString& name)
{
    const QString key = QStringLiteral("D\n") + ufCode + u'\n' + municipalityCode + u'\n' + name;
    if (const auto known = m_spellings.constFind(key); known != m_spellings.cend())
        return *known;
    auto names = m_districts.find(ufCode + municipalityCode);
    if (names == m_districts.end())
        names = m_districts.insert(
            ufCode + municipalityCode,
            column(
                QStringLiteral(
                    "SELECT DSCDISTRITO FROM DISTRITOS WHERE UF = :CODUF and CODMUNIC = :CODMUNIC"),
                {{QStringLiteral("CODUF"), ufCode},
                 {QStringLiteral("CODMUNIC"), municipalityCode}}));
    const std::optional<QString> spelling = sameName(*names, name);
    m_spellings.insert(key, spelling);
    return spelling;
}

bool StoreLayoutReference::streetType(const QString& name, bool federalDistrict)
{
    if (!m_streetTypes) {
        const QStringList types = column(QStringLiteral("SELECT DESC_LOG FROM LOGRAD"), {});
        m_streetTypes = QSet<QString>(types.begin(), types.end());
        const QStringList federal = column(QStringLiteral("SELECT DESC_LOGRAD FROM LOGRAD_DF"), {});
        m_federalDistrictStreetTypes = QSet<QString>(federal.begin(), federal.end());
    }
    return m_streetTypes->contains(name) ||
           (federalDistrict && m_federalDistrictStreetTypes->contains(name));
}

int StoreLayoutReference::localUnitCount(const QString& root)
{
    auto count = m_localUnitCounts.find(root);
    if (count == m_localUnitCounts.end())
        count = m_localUnitCounts.insert(
            root,
            column(QStringLiteral("SELECT count(1) as QTDE FROM T_CADUL WHERE EMPRESA = :RAIZ "),
                   {{QStringLiteral("RAIZ"), root}})
                .value(0)
                .toInt());
    return *count;
}

bool StoreLayoutReference::localUnitExists(const QString& root, const QString& suffix)
{
    const QString key = root + u'/' + suffix;
    auto found = m_localUnits.find(key);
    if (found == m_localUnits.end())
        found = m_localUnits.insert(
            key,
            !column(QStringLiteral(
                        "SELECT SUFIXOUL FROM INFCADUL WHERE EMPRESA = :EMPRESA AND SUFIXOUL = "
                        ":SUFIXOUL"),
                    {{QStringLiteral("EMPRESA"), root}, {QStringLiteral("SUFIXOUL"), suffix}})
                 .isEmpty());
    return *found;
}
