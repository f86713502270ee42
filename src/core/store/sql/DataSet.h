#pragma once

#include "core/store/sql/SqlDatabase.h"
#include "formats/table/TableSchema.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

// A live set of rows of one table, read by a statement with named parameters.
// Rows can be edited, inserted and deleted; a change reaches the table when posted.
// Fields are typed and nullable, in schema order; every assignment is announced.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    DataSet(const QString& name, SqlDatabase& db, const TableSchema& schema,
            QObject* parent = nullptr);

    QString name() const { return objectName(); }
    const TableSchema& schema() const { return m_schema; }

    void setSql(const QString& sql) { m_sql = sql; }
    QString sql() const { return m_sql; }
    // Parameter names as in the statement, e.g. "pEmpresa"; case does not matter.
    void setParam(const QString& name, const QVariant& value);

    StoreResult open();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int currentRow() const { return m_current; }
    void first() { setCurrentRow(0); }
    bool next(); // false (and past the end) after the last row
    bool atEnd() const { return m_current < 0 || m_current >= rowCount(); }
    void setCurrentRow(int row);

    int fieldIndex(const QString& field) const { return m_schema.indexOf(field); }
    QVariant value(int field) const;
    QVariant value(const QString& field) const { return value(fieldIndex(field)); }
    // Null and empty read the same: "".
    QString text(const QString& field) const { return value(field).toString(); }
    // Null reads as 0.
    double number(int field) const { return value(field).toDouble(); }
    double number(const QString& field) const { return number(fieldIndex(field)); }
    bool isNull(const QString& field) const { return value(field).isNull(); }

    // Assigns a field of the current row; only while editing or inserting.
    // Texts longer than the field are cut to its size, as the table would store them.
    bool setValue(int field, const QVariant& value);
    bool setValue(const QString& field, const QVariant& value)
    {
        return setValue(fieldIndex(field), value);
    }

    bool edit();
    // While editing: the fields whose values differ from the row as it was read or last posted.
    QStringList unsavedFields() const;
    // While editing: the field's value as it was read or last posted (null for a new row).
    QVariant savedValue(int field) const;
    // While editing: the row differs from the one in the table (a new row always does).
    bool isModified() const;
    // A new row with every field null, made current.
    bool append();
    StoreResult post();
    // Writes the row being edited without leaving the editing state, inside
    // the caller's transaction; it counts as saved only after written().
    StoreResult write();
    // The caller's transaction committed: the row as it stands is the saved one
    // and is edited on.
    void written();
    void cancel();
    // Another statement wrote the field of the current row: the row takes the
    // value as stored, whether it is being edited or not.
    void takeStoredValue(int field, const QVariant& value);
    void takeStoredValue(const QString& field, const QVariant& value)
    {
        takeStoredValue(fieldIndex(field), value);
    }
    StoreResult deleteCurrent();

Q_SIGNALS:
    void fieldChanged(int field);
    void stateChanged(DataSet::State state);

private:
    QVariant normalized(int field, const QVariant& value) const;
    QVariantList keyValues(const QVariantList& row) const;
    const IndexDef* key() const;
    void setState(State state);

    SqlDatabase& m_db;
    TableSchema m_schema;
    QString m_sql;
    QVariantMap m_params;
    std::vector<QVariantList> m_rows;
    std::vector<QVariantList> m_storedKeys; // key values as read, to find the row when posting
    QVariantList m_rowBeforeEdit;
    int m_current = -1;
    State m_state = State::Inactive;
};
