#pragma once

#include "core/questionnaire/AddressCodes.h"
#include "ui/questionnaire/RegistrationChapter.h"

class AddressBlock;
class QCheckBox;
class QGroupBox;
class ReferenceLookups;

// Chapter 03B, the collection unit: its suffix and check digits, its address
// (or the head office's, copied), a business group's common address, and the
// person who fills in the questionnaire.
class TmdicCad03B : public RegistrationChapter
{
    Q_OBJECT
public:
    TmdicCad03B(const OutlineLine& line, const ChapterContext& context, QWidget* parent = nullptr);
    ~TmdicCad03B() override;

    void opened() override;
    void enterPressed(QWidget* control) override;
    AddressBlock& address() const { return *m_address; }
    QCheckBox* copyOption() const { return m_copy; }
    QCheckBox* groupOption() const { return m_group; }

private:
    QWidget* buildOptions();
    QGroupBox* buildAddress();
    QGroupBox* buildResponsible();

    // Every change of the suffix, typed or set by the group option.
    void suffixChanged(const QString& text);
    void copyToggled(bool ticked);
    void copyHeadOffice();
    void groupToggled(bool ticked);
    void setAddressChangeWritable(bool writable);
    void showThreeOptionChange(bool shown);
    void clearChangeAnswer();
    void rebuild();

    ReferenceLookups* m_lookups;
    AddressCodes m_codes;
    AddressBlock* m_address = nullptr;
    QCheckBox* m_copy = nullptr;
    QCheckBox* m_group = nullptr;
    ChoiceGroup* m_threeOptionChange = nullptr;
    ChoiceGroup* m_twoOptionChange = nullptr;
    QList<QWidget*> m_addressControls; // the collection unit's own address fields
};
