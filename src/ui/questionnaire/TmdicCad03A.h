#pragma once

#include "core/questionnaire/AddressCodes.h"
#include "ui/questionnaire/RegistrationChapter.h"

class ActivityDescription;
class AddressBlock;
class QGroupBox;
class QLabel;
class ReferenceLookups;

// Chapter 03A, the head office: the CNPJ suffix and its check digits, the
// names, the address with its look-ups and derived codes, the main activity.
class TmdicCad03A : public RegistrationChapter
{
    Q_OBJECT
public:
    TmdicCad03A(const OutlineLine& line, const ChapterContext& context, QWidget* parent = nullptr);
    ~TmdicCad03A() override;

    void opened() override;
    AddressBlock& address() const { return *m_address; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHead();
    QWidget* buildNames();
    QGroupBox* buildAddress();
    QWidget* buildActivity();
    void showSelectionCnae();

    void suffixChanged(const QString& text);
    void suffixLeft();
    void setSuffixLock(bool locked);
    void siteLeft();
    void previousNameChosen(const QString& answer);
    void showPreviousName(bool shown);
    void addressChangeChosen(const QString& answer);

    ReferenceLookups* m_lookups;
    AddressCodes m_codes;
    AddressBlock* m_address = nullptr;
    ActivityDescription* m_activity = nullptr;
    QLabel* m_suffixNote = nullptr;
    QWidget* m_selectionCnae = nullptr;
};
