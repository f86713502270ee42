#include "core/critique/RowValues.h"

#include "core/store/sql/DataSet.h"
#include "formats/table/QuestionnaireTables.h"

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Field positions by name, without regard to case and without allocating. A
// run reads a few thousand names, nearly all string literals at the same few
// hundred addresses: a small cache by address answers those, checked against
// the name so that a reused address can never give a wrong field.
class RowValues::FieldIndex
{
public:
    explicit FieldIndex(const TableSchema& schema)
    {
        for (int i = 0; i < schema.fields.size(); ++i) {
            m_names.push_back(schema.fields[i].name.toUpper().toStdString());
            m_positions.emplace(m_names.back(), i);
        }
    }

    template <typename Text> int find(const Text& name, const void* address, qsizetype length) const
    {
        Slot& slot = m_cache[(reinterpret_cast<quintptr>(address) >> 3) % m_cache.size()];
        if (slot.address == address && slot.position >= 0 &&
            sameName(name, length, m_names[size_t(slot.position)]))
            return slot.position;
        const int position = lookUp(name, length);
        if (position >= 0)
            slot = {address, position};
        return position;
    }

private:
    struct Slot {
        const void* address = nullptr;
        int position = -1;
    };
    // FNV-1a: field names are a few characters long, so a byte loop beats a general hash.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const
        {
            size_t hash = 14695981039346656037ull;
            for (const char ch : name)
                hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
            return hash;
        }
    };
    static constexpr size_t longestName = 32;

    static char upper(char16_t ch)
    {
        return ch >= u'a' && ch <= u'z' ? char(ch - u'a' + u'A') : char(ch);
    }

    template <typename Text>
    static bool sameName(const Text& name, qsizetype length, const std::string& field)
    {
        if (size_t(length) != field.size())
            return false;
        for (qsizetype i = 0; i < length; ++i) {
            if (upper(char16_t(name[i])) != field[size_t(i)])
                return false;
        }
        return true;
    }

    template <typename Text> int lookUp(const Text& name, qsizetype length) const
    {
        if (length > qsizetype(longestName))
            return -1;
        std::array<char, longestName> key{};
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t ch = char16_t(name[i]);
            if (ch > 127)
                return -1; // field names are ASCII
            key[size_t(i)] = upper(ch);
        }
        const auto found = m_positions.find(std::string_view(key.data(), size_t(length)));
        return found == m_positions.end() ? -1 : found->second;
    }

    std::vector<std::string> m_names;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_positions;
    mutable std::array<Slot, 512> m_cache;
};

namespace
{

// One index per schema; std::map keeps each where it is, so rows may point at it.
const RowValues::FieldIndex& fieldIndex(const TableSchema* schema)
{
    static std::map<const TableSchema*, RowValues::FieldIndex> indexes;
    auto it = indexes.find(schema);
    if (it == indexes.end())
        it = indexes.emplace(schema, RowValues::FieldIndex(*schema)).first;
    return it->second;
}

} // namespace

RowValues::RowValues(const TableSchema& schema)
    : m_schema(&schema), m_index(&fieldIndex(&schema)), m_values(schema.fields.size())
{
}

RowValues RowValues::fromCurrentRow(const DataSet& set)
{
    // Point at the program-wide schema, which outlives any data set.
    const TableSchema* schema = QuestionnaireTables::schema(set.schema().name);
    RowValues row(schema ? *schema : set.schema());
    for (int i = 0; i < row.m_values.size(); ++i)
        row.m_values[i] = set.value(i);
    return row;
}

int RowValues::indexOf(const char* field) const
{
    return m_index ? m_index->find(reinterpret_cast<const unsigned char*>(field), field,
                                   qsizetype(strlen(field)))
                   : -1;
}

int RowValues::indexOf(QStringView field) const
{
    return m_index ? m_index->find(field.utf16(), field.utf16(), field.size()) : -1;
}

void RowValues::set(const QString& field, const QVariant& value)
{
    const int i = indexOf(QStringView(field));
    Q_ASSERT_X(i >= 0, "RowValues::set", qPrintable(field));
    if (i >= 0)
        m_values[i] = value;
}
