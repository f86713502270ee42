/*
 * Chooses the filter, Enter route and street-name check of a field from its chapter code and name.
 * fieldKeys() takes one of two paths: a chapter named in the rule table is answered from that
 * table alone, and other chapters are answered from the variable catalogue. The table is built on
 * the first call and then shared read-only. A lookup that finds nothing returns default FieldKeys,
 * whose filter is None.
 */
#include "core/questionnaire/FieldKeyHandling.h"

#include "core/questionnaire/VariableCatalogue.h"

#include <QList>

#include <algorithm>

using KeyFilters::Filter;
using namespace Qt::StringLiterals;

namespace
{

struct Rule {
    QString chapter;
    QStringList fields;
    FieldKeys keys;
};

// The empty braces leave the route at its defaults: no targets and thenNext true, so Enter goes to
// the next field in typing order.
FieldKeys plain(Filter filter)
{
    return {filter, {}};
}
// With thenNext false, Enter has no fallback when no target can take the focus. With true, as for
// SGLUFUC, NMUNUC is tried, then EMAILUC, then the next field.
FieldKeys routed(Filter filter, QStringList targets, bool thenNext)
{
    return {filter, {std::move(targets), thenNext}};
}

const QList<Rule>& registrationRules()
{
    // Within a chapter a field name stands in one rule only, because the search stops at the first
    // match. NMUNUC spells out its route: no targets, no next field, and the form decides.
    static const QList<Rule> rules = {
        {u"03A"_s,
         {u"SEDE"_s, u"DVCNPJ"_s, u"EMPRESA"_s, u"CEPEMP"_s, u"TELEMP"_s, u"RAMALEMP"_s, u"CNAE"_s,
          u"DVCNAE"_s},
         plain(Filter::Numeric)},
        {u"03A"_s, {u"DDDEMP"_s}, plain(Filter::AreaCode)},
        {u"03A"_s, {u"NUMLOGEMP"_s}, plain(Filter::StreetNumber)},
        {u"03A"_s, {u"DATIVEMP"_s}, plain(Filter::ActivityDescription)},
        {u"03A"_s, {u"SGLUFEMP"_s}, routed(Filter::Letters, {u"NMUNEMP"_s, u"EMAILEMP"_s}, false)},
        {u"03A"_s, {u"EMAILEMP"_s}, routed(Filter::EnterOnly, {u"DATIVEMP"_s}, false)},
        {u"03A"_s,
         {u"RAZAO"_s, u"NFANTEMP"_s, u"SITE"_s, u"COMPLEMP"_s, u"NOMLOGEMP"_s, u"BAIRROEMP"_s,
          u"NMUNEMP"_s, u"NDISTREMP"_s},
         plain(Filter::EnterOnly)},
        {u"03B"_s,
         {u"CEPUC"_s, u"TELUC"_s, u"RAMALUC"_s, u"UCALT"_s, u"DVUCALT"_s, u"TELRESPUC"_s,
          u"RAMALRESPUC"_s},
         plain(Filter::Numeric)},
        {u"03B"_s, {u"DDDUC"_s, u"DDDRESPUC"_s}, plain(Filter::AreaCode)},
        {u"03B"_s, {u"NRESPUC"_s, u"CARGORESPUC"_s}, plain(Filter::Letters)},
        {u"03B"_s, {u"NUMLOGUC"_s}, plain(Filter::StreetNumber)},
        {u"03B"_s, {u"SGLUFUC"_s}, routed(Filter::EnterOnly, {u"NMUNUC"_s, u"EMAILUC"_s}, true)},
        {u"03B"_s, {u"NMUNUC"_s}, {Filter::Letters, {{}, false, true}}},
        {u"03B"_s, {u"NDISTRUC"_s}, routed(Filter::Letters, {u"NOMLOGUC"_s, u"UCALT"_s}, false)},
        {u"03B"_s,
         {u"NOMLOGUC"_s, u"COMPLUC"_s, u"BAIRROUC"_s, u"EMAILUC"_s},
         plain(Filter::EnterOnly)},
        {u"004"_s,
         {u"RAIZLIG"_s, u"SUFLIG"_s, u"DVLIG"_s, u"RAIZLIG1"_s, u"SUFLIG1"_s, u"DVLIG1"_s,
          u"RAIZLIG2"_s, u"SUFLIG2"_s, u"DVLIG2"_s, u"DATANO"_s, u"DATMES"_s},
         plain(Filter::Numeric)},
        {u"004"_s,
         {u"MERCADO1"_s, u"MERCADO2"_s, u"MERCADO3"_s},
         plain(Filter::LettersClipboardGuard)},
    };
    return rules;
}

// The table itself defines which chapters count. Adding the first rule for a new chapter therefore
// takes all of that chapter's fields away from the catalogue path.
bool isRegistrationChapter(const QString& chapterCode)
{
    return std::any_of(registrationRules().begin(), registrationRules().end(),
                       [&](const Rule& rule) {
                           return rule.chapter.compare(chapterCode, Qt::CaseInsensitive) == 0;
                       });
}

FieldKeys economicKeys(const QString& chapterCode, const QString& fieldName)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(fieldName);
    // The null check has to come first, since an unknown name gives no variable. A known variable
    // asked for under another chapter is treated like an unknown one.
    if (!variable || !variable->typed || variable->total ||
        variable->chapterCode.compare(chapterCode, Qt::CaseInsensitive) != 0)
        return {};
    // The free-text items (goods named beside a value) must not take pasted numbers.
    if (variable->kind == VariableKind::Text)
        return plain(Filter::LettersClipboardGuard);
    FieldKeys keys = plain(Filter::Numeric);
    // The exemption needs both the chapter and the variable to match.
    keys.keepsKeyboardPaste =
        chapterCode == u"021"_s && fieldName.compare(u"V0169"_s, Qt::CaseInsensitive) == 0;
    return keys;
}

} // namespace

FieldKeys fieldKeys(const QString& chapterCode, const QString& fieldName)
{
    // Without this check an empty code would go on to the catalogue and equal any variable whose
    // own chapter code is empty.
    if (chapterCode.isEmpty())
        return {};
    if (!isRegistrationChapter(chapterCode))
        return economicKeys(chapterCode, fieldName);
    static const QStringList streetNames{u"NOMLOGEMP"_s, u"NOMLOGUC"_s};
    // A field of these chapters without a rule, such as SITCAD in 004, falls through to the empty
    // result and is not looked up in the catalogue.
    for (const Rule& rule : registrationRules()) {
        if (rule.chapter.compare(chapterCode, Qt::CaseInsensitive) == 0 &&
            rule.fields.contains(fieldName, Qt::CaseInsensitive)) {
            // Work on a copy, as the rule belongs to the shared table.
            FieldKeys keys = rule.keys;
            keys.streetName = streetNames.contains(fieldName, Qt::CaseInsensitive);
            return keys;
        }
    }
    return {};
}
