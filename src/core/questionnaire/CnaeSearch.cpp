/*
 * Filters and orders the description list through vectors of positions, leaving the shared rows
 * untouched. A search turns its text into regular expressions, applyFilter() records in m_filtro
 * which rows match them all, and updateVisible() walks m_order to collect those rows. Both
 * m_filtro and the values in m_order refer to positions in the list, so a new order keeps the last
 * filter and a new filter keeps the order. Whatever changes either of them must end in
 * updateVisible(), or the view goes stale.
 */
#include "core/questionnaire/CnaeSearch.h"

#include "core/questionnaire/StoreTextFile.h"
#include "core/questionnaire/TValidText.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <numeric>

namespace
{

// The synonym group of a word: the first line holding it as a whole word.
std::optional<QStringList> synonymGroup(const QString& word, const QStringList& groups)
{
    // Blanks around both sides turn a substring test into a whole-word one: " BAR " is found in "
    // BAR CAFE " but not in " BARCO ".
    const QString enclosedWord = u' ' + word + u' ';
    for (const QString& line : groups) {
        const QString normalised = TValidText::normalise(line);
        if ((u' ' + normalised + u' ').contains(enclosedWord))
            return normalised.split(u' ', Qt::SkipEmptyParts);
    }
    return std::nullopt;
}

} // namespace

CnaeSearch::CnaeSearch(QString storeFolder, std::shared_ptr<const CnaeDescriptionList> list)
    : m_storeFolder(std::move(storeFolder)), m_list(std::move(list))
{
    const std::size_t size = m_list ? m_list->rows().size() : 0;
    // Every row starts in view. The filter has to be filled before sortBy(), whose updateVisible()
    // reads it for each position in m_order.
    m_filtro.assign(size, true);
    m_order.resize(size);
    // Searched by description, shown in the order of the codes.
    sortBy(Field::Code);
}

void CnaeSearch::setField(Field field)
{
    m_field = field;
    sortBy(field);
}

void CnaeSearch::sortBy(Field field)
{
    // Starting again from file order makes the result independent of the previous sort: rows with
    // equal keys stay in file order.
    std::iota(m_order.begin(), m_order.end(), 0);
    if (m_list) {
        const auto& rows = m_list->rows();
        const auto key = [&](int index) -> const QString& {
            return field == Field::Code ? rows[std::size_t(index)].idCnae
                                        : rows[std::size_t(index)].foldedDesc;
        };
        std::stable_sort(m_order.begin(), m_order.end(), [&](int left, int right) {
            return key(left).compare(key(right), Qt::CaseInsensitive) < 0;
        });
    }
    updateVisible();
}

void CnaeSearch::setMode(Mode mode)
{
    // The rows in view stay as they are until the next search applies the new mode.
    m_mode = mode;
    m_lastUserSearch.reset();
}

QString CnaeSearch::modeName(Mode mode)
{
    switch (mode) {
    case Mode::WordStart:
        return QStringLiteral("Inicio da palavra");
    case Mode::WholeWord:
        return QStringLiteral("Palavra Completa");
    case Mode::WordEnd:
        return QStringLiteral("Fim da Palavra");
    case Mode::Anywhere:
        break;
    }
    return QStringLiteral("Qualquer lugar");
}

QString CnaeSearch::prefix(Mode mode)
{
    switch (mode) {
    case Mode::WordStart:
    case Mode::WholeWord:
        return QStringLiteral("\\b");
    case Mode::WordEnd:
        // The closing \b from suffix() pins the end of the word; this part only stretches the
        // match over the letters before it. "AR" finds "BAR" but not "BARCO".
        return QStringLiteral("[\\w]*");
    case Mode::Anywhere:
        break;
    }
    return QString();
}

QString CnaeSearch::suffix(Mode mode)
{
    switch (mode) {
    case Mode::WordStart:
        return QStringLiteral("[\\w]*");
    case Mode::WholeWord:
    case Mode::WordEnd:
        return QStringLiteral("\\b");
    case Mode::Anywhere:
        break;
    }
    return QString();
}

QStringList CnaeSearch::expressions(const QString& text, Field field, Mode mode,
                                    const std::optional<QStringList>& synonymGroups)
{
    // The normalised text holds only letters, digits and single blanks, so
    // its words need no escaping.
    const QString normalised = TValidText::normalise(text);
    // The anchor is added before the split, so it binds the first word only: "47 11" gives "^47"
    // and "11", and a code must match both. An empty text gives "^", which matches every row.
    if (field == Field::Code)
        return (u'^' + normalised).split(u' ', Qt::SkipEmptyParts);
    QStringList result;
    for (const QString& word : normalised.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<QStringList> group =
            synonymGroups ? synonymGroup(word, *synonymGroups) : std::nullopt;
        // A group replaces the word whatever the mode: a row passes when it holds one of the
        // group's words as a whole word.
        if (group)
            result << QStringLiteral("\\b(") + group->join(u'|') + QStringLiteral(")\\b");
        else
            result << prefix(mode) + word + suffix(mode);
    }
    return result;
}

CnaeSearch::Outcome CnaeSearch::search(const QString& text)
{
    // The last search starts as an empty text, not as nothing, so an empty text is Unchanged at
    // the start unless setMode() has cleared it.
    if (m_lastUserSearch && text == *m_lastUserSearch)
        return Outcome::Unchanged;
    std::optional<QStringList> synonymGroups;
    if (m_firstSearch && m_field == Field::Description) {
        synonymGroups = readStoreTextLines(m_storeFolder, synonymFileName);
        // Leaving here keeps m_firstSearch set, so the next search tries the synonym file again.
        if (!synonymGroups)
            return Outcome::SynonymFileMissing;
    }
    applyFilter(expressions(text, m_field, m_mode, synonymGroups));
    // The first search is not recorded, so repeating its text runs again, this time without
    // synonyms.
    if (!m_firstSearch)
        m_lastUserSearch = text;
    // A first search by code also ends the first-search state, and later description searches are
    // then not widened.
    m_firstSearch = false;
    return Outcome::Searched;
}

void CnaeSearch::applyFilter(const QStringList& expressions)
{
    std::vector<QRegularExpression> compiled;
    compiled.reserve(std::size_t(expressions.size()));
    for (const QString& expression : expressions) {
        compiled.emplace_back(expression, QRegularExpression::CaseInsensitiveOption);
        compiled.back().optimize();
    }
    if (m_list) {
        const auto& rows = m_list->rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString& text = m_field == Field::Code ? rows[i].foldedId : rows[i].foldedDesc;
            // With no expressions all_of is true, so a description search without words brings
            // every row into view.
            m_filtro[i] = std::all_of(compiled.cbegin(), compiled.cend(),
                                      [&text](const QRegularExpression& expression) {
                                          return expression.match(text).hasMatch();
                                      });
        }
    }
    updateVisible();
}

void CnaeSearch::updateVisible()
{
    m_visible.clear();
    std::copy_if(m_order.cbegin(), m_order.cend(), std::back_inserter(m_visible),
                 [this](int index) { return m_filtro[std::size_t(index)]; });
}

const CnaeDescriptionList::Row& CnaeSearch::row(int index) const
{
    // The index is a place in the view, from 0 to rowCount() - 1, which m_visible turns into a
    // position in the list. With a null list there is no valid index.
    return m_list->rows()[std::size_t(m_visible[std::size_t(index)])];
}
