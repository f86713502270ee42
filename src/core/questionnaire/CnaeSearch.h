#pragma once

#include "core/questionnaire/CnaeDescriptionList.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The search of the description check over the CNAE description list: the
// words of the search text become expressions, and only the rows that every
// expression finds stay in view. The first search widens a word to its whole
// synonym group; later ones take the words as typed, in the chosen mode.
class CnaeSearch
{
public:
    inline static const QString synonymFileName = QStringLiteral("SrcSIN.dat");

    enum class Field { Code = 0, Description = 1 };
    enum class Mode { WordStart = 0, WholeWord = 1, WordEnd = 2, Anywhere = 3 };
    enum class Outcome { Searched, Unchanged, SynonymFileMissing };

    // A null list leaves nothing to find.
    CnaeSearch(QString storeFolder, std::shared_ptr<const CnaeDescriptionList> list);

    bool hasList() const { return m_list != nullptr; }

    Field field() const { return m_field; }
    // Orders the rows by the field searched.
    void setField(Field field);
    Mode mode() const { return m_mode; }
    // The next search runs whatever its text.
    void setMode(Mode mode);

    bool isFirstSearch() const { return m_firstSearch; }
    // Nothing after a change of mode.
    std::optional<QString> lastUserSearch() const { return m_lastUserSearch; }

    // Unchanged when the text is the last user search. SynonymFileMissing
    // leaves the rows in view as they were.
    Outcome search(const QString& text);

    // The rows in view, in the current order.
    int rowCount() const { return int(m_visible.size()); }
    const CnaeDescriptionList::Row& row(int index) const;

    static QString modeName(Mode mode);
    static QString prefix(Mode mode);
    static QString suffix(Mode mode);
    // The expressions of a search text; synonym groups (lines of the synonym
    // file) are given for the first search of a description only.
    static QStringList expressions(const QString& text, Field field, Mode mode,
                                   const std::optional<QStringList>& synonymGroups);

private:
    void sortBy(Field field);
    void applyFilter(const QStringList& expressions);
    void updateVisible();

    QString m_storeFolder;
    std::shared_ptr<const CnaeDescriptionList> m_list;
    std::vector<bool> m_filtro;
    std::vector<int> m_order;
    std::vector<int> m_visible;
    Field m_field = Field::Description;
    Mode m_mode = Mode::WholeWord;
    bool m_firstSearch = true;
    std::optional<QString> m_lastUserSearch = QString();
};
