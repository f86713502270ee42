/*
 * Loads a query's rows into memory and writes changes back one row at a time, finding the row by
 * the fields of the table's first unique index. open() fills m_rows and m_storedKeys in step; the
 * two vectors keep the same length and m_current indexes both. A change runs from Browse through
 * edit() or append() and setValue() to post() or cancel(), while a caller with its own transaction
 * uses write() and, once committed, written(). Stored keys are kept apart from the rows, so a row
 * is still found after its key fields are retyped.
 */
#include "core/store/sql/DataSet.h"

// The connection is held by reference and must outlive this object. The schema is copied, so the
// pointers key() returns stay valid for the object's lifetime.
DataSet::DataSet(const QString& name, SqlDatabase& db, const TableSchema& schema, QObject* parent)
    : QObject(parent), m_db(db), m_schema(schema)
{
    setObjectName(name);
}

void DataSet::setParam(const QString& name, const QVariant& value)
{
    // Lowercased, so setting the same name in another case replaces the earlier value. Values
    // survive close(), and a later open() binds them again.
    m_params.insert(name.toLower(), value);
}

StoreResult DataSet::open()
{
    // Reopening drops the old rows first, so a failure below leaves the set empty and Inactive,
    // and unposted changes are lost.
    close();
    SqlStatement statement = m_db.prepare(m_sql);
    if (!statement.isValid())
        return statement.failure();
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        statement.bind(it.key(), it.value());
    // Maps each result column to its schema position once, before the rows are read. A column the
    // schema lacks is skipped, and a field the query does not select stays null.
    std::vector<int> columnToField;
    for (int c = 0; c < statement.columnCount(); ++c)
        columnToField.push_back(m_schema.indexOf(statement.columnName(c)));
    for (;;) {
        const SqlStatement::Step step = statement.step();
        if (step == SqlStatement::Step::Done)
            break;
        if (step == SqlStatement::Step::Error) {
            // An error midway discards the rows already read: callers get the whole result or none
            // of it.
            m_rows.clear();
            m_storedKeys.clear();
            return statement.failure();
        }
        QVariantList row(m_schema.fields.size());
        for (int c = 0; c < int(columnToField.size()); ++c) {
            if (columnToField[c] >= 0)
                row[columnToField[c]] = normalized(columnToField[c], statement.value(c));
        }
        // The key is taken after normalizing and before the row is moved from on the next line.
        m_storedKeys.push_back(keyValues(row));
        m_rows.push_back(std::move(row));
    }
    m_current = m_rows.empty() ? -1 : 0;
    setState(State::Browse);
    return StoreResult::success();
}

void DataSet::close()
{
    m_rows.clear();
    m_storedKeys.clear();
    m_current = -1;
    setState(State::Inactive);
}

bool DataSet::next()
{
    // Stops one past the last row: with three rows, index 2 becomes 3 and further calls leave it
    // there. open() already stands on the first row, so a loop reads before it calls this.
    if (m_current < rowCount())
        ++m_current;
    return !atEnd();
}

void DataSet::setCurrentRow(int row)
{
    // An index out of range becomes -1, which atEnd() reports as no current row; first() on an
    // empty set ends up here too.
    m_current = (row >= 0 && row < rowCount()) ? row : -1;
}

QVariant DataSet::value(int field) const
{
    if (atEnd() || field < 0 || field >= m_schema.fields.size())
        return QVariant();
    return m_rows[m_current][field];
}

// Brings a value to its field's type, whether it was read from a statement or assigned, so that
// later comparisons are between like values. What does not convert, such as "abc" in a number
// field, becomes null instead of an error.
QVariant DataSet::normalized(int field, const QVariant& value) const
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    const FieldDef& def = m_schema.fields[field];
    switch (def.type) {
    case FieldType::Text:
        return QVariant(value.toString().left(def.size));
    case FieldType::Number: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case FieldType::Integer: {
        bool ok = false;
        const int number = value.toInt(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    }
    return QVariant();
}

bool DataSet::setValue(int field, const QVariant& value)
{
    if (!isEditing() || atEnd() || field < 0 || field >= m_schema.fields.size())
        return false;
    m_rows[m_current][field] = normalized(field, value);
    // Sent after the row holds the value, so a handler can read it back, and sent even when the
    // value is unchanged.
    Q_EMIT fieldChanged(field);
    return true;
}

bool DataSet::edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return true;
    if (m_state != State::Browse || atEnd())
        return false;
    // This copy is what cancel() restores and what unsavedFields() and isModified() compare with.
    m_rowBeforeEdit = m_rows[m_current];
    setState(State::Edit);
    return true;
}

bool DataSet::append()
{
    if (m_state != State::Browse)
        return false;
    m_rows.push_back(QVariantList(m_schema.fields.size()));
    // The new row has no key in the table yet; the empty entry keeps both vectors the same length
    // until post() or written() fills it.
    m_storedKeys.push_back({});
    m_current = rowCount() - 1;
    setState(State::Insert);
    return true;
}

const IndexDef* DataSet::key() const
{
    for (const IndexDef& index : m_schema.indexes) {
        if (index.unique)
            return &index;
    }
    return nullptr;
}

QVariantList DataSet::keyValues(const QVariantList& row) const
{
    QVariantList values;
    if (const IndexDef* k = key()) {
        for (const QString& field : k->fields)
            values << row[m_schema.indexOf(field)];
    }
    return values;
}

StoreResult DataSet::post()
{
    if (!isEditing() || atEnd())
        return StoreResult::success();
    if (StoreResult r = write(); !r)
        return r; // the row stays as typed, still being edited
    // The row may have been saved under a new key, and the next update or delete must look for
    // that one.
    m_storedKeys[m_current] = keyValues(m_rows[m_current]);
    setState(State::Browse);
    return StoreResult::success();
}

StoreResult DataSet::write()
{
    if (!isEditing() || atEnd())
        return StoreResult::success();
    const IndexDef* k = key();
    if (!k)
        return StoreResult::failure(
            QStringLiteral("A tabela %1 não pode ser alterada").arg(m_schema.name));
    const QStringList names = m_schema.fieldNames();
    // Values go by position (1..n), the stored key after them: a row of
    // InfEmpc has some two hundred fields, and every field left writes it.
    QStringList placeholders;
    for (int i = 0; i < names.size(); ++i)
        placeholders << QStringLiteral("?%1").arg(i + 1);
    QString sql;
    if (m_state == State::Insert) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_schema.name, names.join(u','), placeholders.join(u','));
    } else {
        // SET takes the new values and WHERE the stored key, so key fields can change too. With
        // fields a, b, c and key a: SET a=?1,b=?2,c=?3 WHERE a=?4.
        QStringList assignments;
        for (int i = 0; i < names.size(); ++i)
            assignments << names[i] + u'=' + placeholders[i];
        QStringList conditions;
        for (int i = 0; i < k->fields.size(); ++i)
            conditions << k->fields[i] + QStringLiteral("=?%1").arg(names.size() + i + 1);
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(m_schema.name, assignments.join(u','),
                       conditions.join(QStringLiteral(" AND ")));
    }
    SqlStatement statement = m_db.prepare(sql);
    if (!statement.isValid())
        return statement.failure();
    const QVariantList& row = m_rows[m_current];
    for (int i = 0; i < names.size(); ++i)
        statement.bindAt(i + 1, row[i]);
    if (m_state == State::Edit) {
        const QVariantList& storedKey = m_storedKeys[m_current];
        for (int i = 0; i < storedKey.size(); ++i)
            statement.bindAt(int(names.size()) + i + 1, storedKey[i]);
    }
    return statement.run();
}

void DataSet::written()
{
    if (!isEditing() || atEnd())
        return;
    // The current row becomes the new baseline. After an insert the state turns to Edit, so the
    // next write() is an UPDATE by this key and not a second INSERT.
    m_storedKeys[m_current] = keyValues(m_rows[m_current]);
    m_rowBeforeEdit = m_rows[m_current];
    setState(State::Edit);
}

void DataSet::takeStoredValue(int field, const QVariant& value)
{
    if (atEnd() || m_state == State::Inactive || field < 0 || field >= m_schema.fields.size())
        return;
    const QVariant stored = normalized(field, value);
    m_rows[m_current][field] = stored;
    // The baseline takes the value as well, so the field does not count as unsaved and cancel()
    // does not bring the old value back.
    if (m_state == State::Edit && field < m_rowBeforeEdit.size())
        m_rowBeforeEdit[field] = stored;
    Q_EMIT fieldChanged(field);
}

void DataSet::cancel()
{
    if (m_state == State::Insert) {
        // An appended row exists only in memory, so cancelling removes it with its key entry and
        // returns to the first row, or to -1 when none is left.
        m_rows.erase(m_rows.begin() + m_current);
        m_storedKeys.erase(m_storedKeys.begin() + m_current);
        m_current = m_rows.empty() ? -1 : 0;
    } else if (m_state == State::Edit) {
        m_rows[m_current] = m_rowBeforeEdit;
    } else {
        return;
    }
    setState(State::Browse);
}

StoreResult DataSet::deleteCurrent()
{
    if (atEnd() || m_state == State::Inactive)
        return StoreResult::failure(QStringLiteral("Nenhum registro para excluir"));
    // A row never posted has nothing to delete in the table, so dropping it is enough.
    if (m_state == State::Insert) {
        cancel();
        return StoreResult::success();
    }
    const IndexDef* k = key();
    if (!k)
        return StoreResult::failure(
            QStringLiteral("A tabela %1 não pode ser alterada").arg(m_schema.name));
    QStringList conditions;
    for (int i = 0; i < k->fields.size(); ++i)
        conditions << k->fields[i] + QStringLiteral("=:k%1").arg(i);
    SqlStatement statement =
        m_db.prepare(QStringLiteral("DELETE FROM %1 WHERE %2")
                         .arg(m_schema.name, conditions.join(QStringLiteral(" AND "))));
    // The key as stored, not as typed, since the row may be in the middle of an edit.
    const QVariantList& storedKey = m_storedKeys[m_current];
    for (int i = 0; i < storedKey.size(); ++i)
        statement.bind(QStringLiteral("k%1").arg(i), storedKey[i]);
    if (StoreResult r = statement.run(); !r)
        return r;
    m_rows.erase(m_rows.begin() + m_current);
    m_storedKeys.erase(m_storedKeys.begin() + m_current);
    // The following row moves into the gap. Deleting the last of three rows moves the index from 2
    // to 1; deleting the only row gives -1.
    if (m_current >= rowCount())
        m_current = rowCount() - 1;
    setState(State::Browse);
    return StoreResult::success();
}

void DataSet::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

QStringList DataSet::unsavedFields() const
{
    QStringList fields;
    if (!isEditing() || m_current < 0 || m_current >= rowCount())
        return fields;
    const QVariantList& row = m_rows[m_current];
    const QStringList names = m_schema.fieldNames();
    for (qsizetype i = 0; i < row.size() && i < names.size(); ++i) {
        // A new row is compared with null, so only its filled fields are listed. m_rowBeforeEdit
        // may still hold an earlier row then and is not consulted.
        const QVariant before = m_state == State::Insert || i >= m_rowBeforeEdit.size()
                                    ? QVariant()
                                    : m_rowBeforeEdit[i];
        if (row[i] != before)
            fields << names[i];
    }
    return fields;
}

QVariant DataSet::savedValue(int field) const
{
    if (m_state != State::Edit || field < 0 || field >= m_rowBeforeEdit.size())
        return QVariant();
    return m_rowBeforeEdit[field];
}

bool DataSet::isModified() const
{
    if (m_state == State::Insert)
        return true;
    return m_state == State::Edit && !atEnd() && m_rows[m_current] != m_rowBeforeEdit;
}
