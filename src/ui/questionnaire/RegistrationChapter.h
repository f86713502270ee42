#pragma once

#include "ui/questionnaire/AddressBlock.h"
#include "ui/questionnaire/ChapterContext.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/ChoiceGroup.h"

#include <QList>
#include <QPointer>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class TSelectComboBox;

// What the registration chapters share: their fields come from the catalogue
// but are laid out by hand, some are choices or look-up lists, and typing
// moves the focus on by itself once a field is complete. Every value lives in
// the company's InfCadc row.
class RegistrationChapter : public ChapterForm
{
    Q_OBJECT
public:
    RegistrationChapter(const OutlineLine& line, const ChapterContext& context,
                        QWidget* parent = nullptr);

protected:
    const ChapterContext& context() const { return m_context; }
    DataSet& row() const;
    QString value(const QString& field) const;
    // Empty texts are stored as null, as an emptied field is.
    void setValue(const QString& field, const QString& text);
    void clearValues(const QStringList& fields);

    enum class Casing { AsTyped, Upper, Lower };
    // The catalogue field as a text box, in the typing order.
    QLineEdit* lineField(const QString& field, Casing casing = Casing::AsTyped);
    // The catalogue's control name unless another is given (a field with two groups).
    ChoiceGroup* choiceGroup(const QString& field, const QList<ChoiceGroup::Option>& options,
                             Qt::Orientation orientation = Qt::Horizontal,
                             const QString& controlName = {});
    // A fixed list: each item's data is the value it stores.
    QComboBox* choiceList(const QString& field, const QList<ChoiceGroup::Option>& options);
    // A fixed list the chapter fills and stores itself, in the typing order.
    QComboBox* entryList(const QString& field);
    // A fixed list whose value the mouse wheel must not turn while it has the focus.
    void keepFromWheel(QComboBox* list);
    // A look-up list of the field; the chapter fills it and stores the choice.
    TSelectComboBox* lookupList(const QString& field, const QString& controlName);
    QLineEdit* edit(const QString& field) const;

    QLabel* headingLabel(const QString& text);
    // A block of rows without margins of its own.
    QWidget* section(QGridLayout*& grid);
    // The rows of the place (unit, municipality, district) over the fields
    // ending in `suffix`, the first numbered `item`.
    QWidget* placeRows(const QString& suffix, const QString& item);
    // The rows of an address group, from the street types to the telephone,
    // over the fields ending in `suffix` ("EMP", "UC"), the rows numbered
    // from `firstItem`; the place lists must exist already.
    AddressBlock::Controls addressRows(QGridLayout* grid, const QString& suffix, int firstItem);

    // Item code, label and fields on one line of a grid; the fields' row.
    QHBoxLayout* addRow(QGridLayout* grid, const QString& item, const QString& label,
                        const QList<QWidget*>& fields);
    QLabel* noteLabel(const QString& text, const QString& objectName);

    // Typing the field up to that length moves the focus to the target (only
    // when it can take it, if so asked), while the chapter is ready.
    void addAutoMove(const QString& field, int length, const QString& target, bool onlyIfFocusable);
    // After the current event, as a typed key must land first.
    void focusLater(QWidget* target);
    void focusField(const QString& field);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChapterContext m_context;
    QList<QObject*> m_wheelProof;
};
