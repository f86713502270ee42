#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

class DataSet;
class QWidget;
struct CatalogueVariable;

// Keeps an entry field (single- or multi-line) and one field of the open company's row in step: the
// stored value is shown formatted, the typed text reaches the row when the
// field is left (the row's totals follow at once), and a value the store
// assigns (a total) shows up immediately.
class FieldBinding : public QObject
{
    Q_OBJECT
public:
    FieldBinding(QWidget* edit, DataSet& set, const CatalogueVariable& variable,
                 QObject* parent = nullptr);

    QWidget* edit() const { return m_edit; }
    const CatalogueVariable& variable() const { return m_variable; }
    // Shows the stored value.
    void refresh();
    // Puts the typed text into the row; nothing happens when it is unchanged.
    void commit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString fieldText() const;
    void setFieldText(const QString& text);
    // nullopt: the text cannot be read as the field's number.
    std::optional<QVariant> typedValue() const;
    void show(bool editing);

    QPointer<QWidget> m_edit;
    QPointer<DataSet> m_set; // the data module may go first when the program ends
    const CatalogueVariable& m_variable;
    int m_field;
    QString m_shownText;    // what the field held when it was last filled from the row
    bool m_editing = false; // entered and not left: the field shows its value for editing
};
