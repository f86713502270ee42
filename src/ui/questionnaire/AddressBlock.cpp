/*
 * Keeps the place and street fields of one address consistent between a data row and its controls.
 * The row is the shared state: handlers write a choice into it, clear what depended on the old
 * choice, derive the codes, and then refill the lists from the row. Choices run from state to
 * municipality to district to neighbourhood, so a change high up resets what lies below it. While
 * the block itself fills the lists, m_filling and signal blockers keep the handlers from taking
 * this for a choice of the user. load must run to show what the row holds.
 */
#include "ui/questionnaire/AddressBlock.h"

#include "core/questionnaire/AddressCodes.h"
#include "core/store/sql/DataSet.h"
#include "formats/common/FederativeUnits.h"
#include "ui/questionnaire/FocusLeave.h"
#include "ui/questionnaire/TSelectComboBox.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace
{

const QString federalDistrict = QStringLiteral("DF");
const QString otherStreetType = QStringLiteral("Outro");

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Builds the column names of one address by adding the suffix to each base name: with suffix "X",
// "SGLUF" becomes "SGLUFX" and "DESC_LOG_" becomes "DESC_LOG_X". The values are given by position,
// so their order must match the members of Fields.
AddressBlock::Fields AddressBlock::Fields::of(const QString& suffix, const QStringList& address,
                                              ReferenceLookups::DistrictList list)
{
    const auto name = [&suffix](const char* field) { return QString::fromLatin1(field) + suffix; };
    return {name("SGLUF"),
            name("CODUF"),
            name("NMUN"),
            name("CODMUN"),
            name("NDISTR"),
            name("CODDISTR"),
            name("BAIRRO"),
            name("CODBAIRRO"),
            name("DESC_LOG_"),
            address,
            list};
}

AddressBlock::AddressBlock(const Fields& fields, const Controls& controls, DataSet& row,
                           ReferenceLookups& lookups, AddressCodes& codes, QObject* parent)
    : QObject(parent), m_fields(fields), m_controls(controls), m_row(row), m_lookups(lookups),
      m_codes(codes)
{
    // The blank first entry stands for no state; showStored falls back to it.
    m_controls.uf->addItem(QString());
    QStringList abbreviations = FederativeUnits::abbreviations();
    abbreviations.sort();
    m_controls.uf->addItems(abbreviations);
    m_controls.otherStreetNote->hide();
    // Connected last: adding the first entry to an empty combo box changes its current index, and
    // chooseUf would answer that by clearing the row's address.
    connectControls();
}

QString AddressBlock::value(const QString& field) const
{
    return m_row.text(field);
}

// The writes of this block to the row pass through here. The row is put into edit mode first, and
// if that fails the value is not written; empty text is stored as null.
void AddressBlock::setValue(const QString& field, const QString& text)
{
    if (!m_row.isEditing() && !m_row.edit())
        return;
    m_row.setValue(field, text.isEmpty() ? QVariant() : QVariant(text));
}

void AddressBlock::clear(const QStringList& fields)
{
    for (const QString& field : fields)
        setValue(field, QString());
}

void AddressBlock::connectControls()
{
    const Controls& c = m_controls;
    connect(c.uf, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            chooseUf(m_controls.uf->currentText());
    });
    connect(c.municipality, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling)
            chooseMunicipality(index);
    });
    connect(c.district, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            chooseDistrict();
    });
    connect(c.neighbourhoods, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            applyNeighbourhoodChoice();
    });
    // textEdited reports typing but not setText, so only the user's input derives codes here. This
    // handler writes the two codes, not the name.
    connect(c.neighbourhoodText, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            deriveCodes(text);
    });
    for (TSelectComboBox* list : {c.streetTypes, c.federalDistrictStreetTypes}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list](int index) {
            // Index -1 means that no entry is selected; it must not overwrite the stored street
            // type.
            if (m_filling || index < 0)
                return;
            setValue(m_fields.streetType, list->itemText(index));
            // Both lists edit the one field: the other list shows the choice too.
            showStreetType();
        });
        // A street type picked from the open list, by mouse or keyboard, is a choice made: on to
        // the street's name.
        connect(list, &QComboBox::activated, this, &AddressBlock::moveToStreetName);
        list->installEventFilter(this);
    }
    c.municipality->installEventFilter(this);
    c.district->installEventFilter(this);
    c.neighbourhoods->installEventFilter(this);
}

bool AddressBlock::eventFilter(QObject* watched, QEvent* event)
{
    const Controls& c = m_controls;
    // Enter is consumed here, so the combo box does not handle it as well, and the focus moves on
    // instead.
    if ((watched == c.streetTypes || watched == c.federalDistrictStreetTypes) && isEnter(event)) {
        moveToStreetName();
        return true;
    }
    // The note is refreshed only on leaving the list, and from the stored type, not from the text
    // on display.
    if (watched == c.streetTypes && leftByUser(event))
        c.otherStreetNote->setVisible(value(m_fields.streetType) == otherStreetType);
    // Leaving the list applies the district again even if the index did not change; a disabled
    // list is passed over because it offers no choice.
    if (watched == c.district && leftByUser(event) && c.district->isEnabled())
        chooseDistrict();
    if (watched == c.municipality && leftByUser(event))
        Q_EMIT municipalityLeft();
    if (watched == c.neighbourhoods && isEnter(event)) {
        QWidget* text = c.neighbourhoodText;
        // With a listed neighbourhood chosen the free text is hidden, so the focus goes straight
        // to the postal code.
        QWidget* next = text->isEnabled() && text->isVisible() ? text : c.postalCode;
        QPointer<QWidget> guarded(next);
        QMetaObject::invokeMethod(
            this,
            [guarded] {
                if (guarded)
                    guarded->setFocus(Qt::TabFocusReason);
            },
            Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The move waits in the event queue until the current event is finished. By then the field may be
// gone or disabled, so both are tested when the call runs, not now.
void AddressBlock::moveToStreetName()
{
    QPointer<QWidget> next(m_controls.streetName);
    QMetaObject::invokeMethod(
        this,
        [next] {
            if (next && next->isEnabled())
                next->setFocus(Qt::TabFocusReason);
        },
        Qt::QueuedConnection);
}

// Shows the row's address from the top down. Each list is enabled or disabled before it is loaded,
// because loadDistricts and loadStreetTypes leave a disabled list empty. The row may be written
// too: when the stored neighbourhood matches a list entry, fillNeighbourhoods stores its name and
// codes again.
void AddressBlock::load()
{
    const QString uf = value(m_fields.uf).trimmed();
    m_controls.municipality->setEnabled(!uf.isEmpty());
    loadMunicipalities();
    m_controls.district->setEnabled(m_lookups.hasDistricts(uf, value(m_fields.municipalityCode)));
    loadDistricts();
    fillNeighbourhoods();
    m_controls.federalDistrictStreetTypes->setEnabled(uf == federalDistrict);
    loadStreetTypes();
    showStored();
}

void AddressBlock::showStored()
{
    const QSignalBlocker blockUf(m_controls.uf);
    m_filling = true;
    // findText gives -1 for a state that is not in the list, and qMax turns that into 0, the blank
    // entry.
    m_controls.uf->setCurrentIndex(qMax(0, m_controls.uf->findText(value(m_fields.uf))));
    showInList(m_controls.municipality, value(m_fields.municipality));
    showInList(m_controls.district, value(m_fields.district));
    showStreetType();
    m_filling = false;
}

// Selects the entry that matches the text without regard to case, and shows it in the list's
// spelling: a stored "recife" appears as "Recife" if the list has it so. A text without a match
// stays visible with index -1, so a stored name is not lost from view. The edit text is set last
// because a change of index replaces it.
void AddressBlock::showInList(TSelectComboBox* list, const QString& text)
{
    const QSignalBlocker block(list);
    const int index = text.isEmpty() ? -1 : list->findText(text, Qt::MatchFixedString);
    list->setCurrentIndex(index);
    list->setEditText(index >= 0 ? list->itemText(index) : text);
}

void AddressBlock::loadMunicipalities()
{
    TSelectComboBox* list = m_controls.municipality;
    const QSignalBlocker block(list);
    list->clear();
    const QString uf = value(m_fields.uf).trimmed();
    if (uf.isEmpty() || !m_lookups.openMunicipalities(uf))
        return;
    DataSet& rows = m_lookups.municipalities();
    // The code travels with each name as item data; chooseMunicipality reads it from there.
    for (rows.first(); !rows.atEnd(); rows.next())
        list->addItem(rows.text(QStringLiteral("DSCMUNIC")), rows.text(QStringLiteral("CODMUNIC")));
    showInList(list, value(m_fields.municipality));
}

void AddressBlock::loadDistricts()
{
    TSelectComboBox* list = m_controls.district;
    const QSignalBlocker block(list);
    list->clear();
    const QString municipality = value(m_fields.municipalityCode);
    // A disabled list stays empty, so callers must set its enabled state before they call this.
    if (municipality.isEmpty() || !list->isEnabled() ||
        !m_lookups.openDistricts(m_fields.districtList, value(m_fields.uf).trimmed(), municipality))
        return;
    DataSet& rows = m_lookups.districts(m_fields.districtList);
    for (rows.first(); !rows.atEnd(); rows.next())
        list->addItem(rows.text(QStringLiteral("DSCDISTRITO")),
                      rows.text(QStringLiteral("CODDISTRITO")));
    showInList(list, value(m_fields.district));
}

void AddressBlock::loadStreetTypes()
{
    {
        const QSignalBlocker block(m_controls.streetTypes);
        m_controls.streetTypes->clear();
        // If the lookup yields no list, the entries stay empty, but showStreetType still shows the
        // stored type as plain text.
        m_controls.streetTypes->addItems(m_lookups.streetTypes().value_or(QStringList()));
    }
    {
        const QSignalBlocker block(m_controls.federalDistrictStreetTypes);
        m_controls.federalDistrictStreetTypes->clear();
        if (m_controls.federalDistrictStreetTypes->isEnabled())
            m_controls.federalDistrictStreetTypes->addItems(
                m_lookups.federalDistrictStreetTypes().value_or(QStringList()));
    }
    showStreetType();
}

// The Federal District's list speaks only for an address in the Federal District.
void AddressBlock::showStreetType()
{
    const QString streetType = value(m_fields.streetType);
    showInList(m_controls.streetTypes, streetType);
    showInList(m_controls.federalDistrictStreetTypes,
               value(m_fields.uf) == federalDistrict ? streetType : QString());
}

// A new state invalidates everything below it, so names and codes are cleared before the new state
// and its code are written. A blank state leaves the code null.
void AddressBlock::chooseUf(const QString& abbreviation)
{
    const Fields& f = m_fields;
    clear({f.municipality, f.district, f.neighbourhood, f.streetType, f.municipalityCode,
           f.districtCode, f.neighbourhoodCode, f.ufCode});
    setValue(f.uf, abbreviation);
    if (!abbreviation.isEmpty())
        setValue(f.ufCode, FederativeUnits::code(abbreviation));
    loadMunicipalities();
    // The codes were cleared above, so the old municipality's neighbourhoods cannot come back.
    fillNeighbourhoods();
    m_controls.municipality->setEnabled(!abbreviation.isEmpty());
    // A district list of the municipality left behind offers no valid choice.
    m_controls.district->setEnabled(false);
    loadDistricts();
    m_controls.federalDistrictStreetTypes->setEnabled(abbreviation == federalDistrict);
    loadStreetTypes();
    // Closed until a municipality is chosen; chooseMunicipality opens it again through
    // updateAddressGroup.
    m_controls.addressGroup->setEnabled(false);
    clear(f.address);
    showStored();
}

// Stores the municipality with its code and rebuilds what depends on it. The neighbourhood's name
// is kept, and its codes are derived anew for the new place.
void AddressBlock::chooseMunicipality(int index)
{
    const Fields& f = m_fields;
    clear({f.district, f.districtCode, f.neighbourhoodCode, f.municipalityCode});
    const QString uf = m_controls.uf->currentText();
    setValue(f.ufCode, FederativeUnits::code(uf));
    setValue(f.uf, uf);
    if (index >= 0) {
        setValue(f.municipality, m_controls.municipality->itemText(index));
        setValue(f.municipalityCode, m_controls.municipality->itemData(index).toString());
        // Must come before loadDistricts, which fills only an enabled list.
        m_controls.district->setEnabled(m_lookups.hasDistricts(uf, value(f.municipalityCode)));
        loadDistricts();
    }
    clearNeighbourhoodList();
    updateAddressGroup();
    // The codes have to be in the row before the next call, which asks for the neighbourhoods by
    // state, district and municipality code.
    deriveCodes(value(f.neighbourhood));
    fillNeighbourhoods();
    clear(f.address);
    showStored();
}

// Drops the old neighbourhood and derives both codes with an empty name. With no entry selected,
// the district is stored as null. The district code is written first because the neighbourhood
// code is looked up with it.
void AddressBlock::chooseDistrict()
{
    const Fields& f = m_fields;
    clear({f.neighbourhood, f.neighbourhoodCode});
    const int index = m_controls.district->currentIndex();
    setValue(f.district, index >= 0 ? m_controls.district->itemText(index) : QString());
    setValue(f.districtCode, m_codes.districtCode(QString(), value(f.district),
                                                  value(f.municipalityCode), value(f.ufCode)));
    setValue(f.neighbourhoodCode,
             m_codes.neighbourhoodCode(QString(), value(f.municipalityCode), value(f.ufCode),
                                       value(f.districtCode)));
    fillNeighbourhoods();
}

void AddressBlock::fillNeighbourhoods()
{
    TSelectComboBox* list = m_controls.neighbourhoods;
    const QStringList entries = m_codes.neighbourhoodList(
        value(m_fields.ufCode), value(m_fields.districtCode), value(m_fields.municipalityCode));
    {
        // Signals are blocked only while the list is rebuilt; the choice is then applied once, by
        // the call after this block.
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(entries);
        const int index = AddressCodes::neighbourhoodChoice(entries, value(m_fields.neighbourhood));
        list->setCurrentIndex(index);
        if (index < 0)
            list->setEditText(QString());
    }
    applyNeighbourhoodChoice();
}

void AddressBlock::clearNeighbourhoodList()
{
    {
        const QSignalBlocker block(m_controls.neighbourhoods);
        m_controls.neighbourhoods->clear();
    }
    applyNeighbourhoodChoice();
}

// Decides whether the neighbourhood is picked from the list or typed. The list appears only with
// more than one entry, and entry 0 stands for typing. With three entries, index 0 shows list and
// text field, index 2 shows the list alone and stores that entry with its codes, and index -1
// shows the list and stores nothing. With one entry or none, only the text field is shown.
void AddressBlock::applyNeighbourhoodChoice()
{
    const Controls& c = m_controls;
    const bool listShown = c.neighbourhoods->count() > 1;
    const int index = c.neighbourhoods->currentIndex();
    const bool textShown = !listShown || index == 0;
    c.neighbourhoods->setVisible(listShown);
    placeNeighbourhoodText(listShown);
    c.neighbourhoodText->setVisible(textShown);
    c.neighbourhoodCaption->setVisible(listShown && textShown);
    c.neighbourhoodMarker->setVisible(listShown && textShown);
    if (index >= 1) {
        const QString name = c.neighbourhoods->itemText(index);
        setValue(m_fields.neighbourhood, name);
        deriveCodes(name);
    }
}

// Moves marker, caption and text field together between the two rows, and does nothing if they are
// already in the wanted one. Both rows must end in a stretch: with three items the first part goes
// to position 2, the next to 3, so the parts keep their order and the stretch stays last.
void AddressBlock::placeNeighbourhoodText(bool besidePostalCode)
{
    const Controls& c = m_controls;
    QBoxLayout* row = besidePostalCode ? c.postalCodeRow : c.neighbourhoodRow;
    if (row->indexOf(c.neighbourhoodText) >= 0)
        return;
    QBoxLayout* from = besidePostalCode ? c.neighbourhoodRow : c.postalCodeRow;
    for (QWidget* part : {static_cast<QWidget*>(c.neighbourhoodMarker),
                          static_cast<QWidget*>(c.neighbourhoodCaption),
                          static_cast<QWidget*>(c.neighbourhoodText)}) {
        from->removeWidget(part);
        // Before the row's closing stretch.
        row->insertWidget(row->count() - 1, part);
    }
}

// The order matters: the neighbourhood code is looked up with the district code that the first
// call has just stored in the row.
void AddressBlock::deriveCodes(const QString& neighbourhood)
{
    const Fields& f = m_fields;
    setValue(f.districtCode, m_codes.districtCode(neighbourhood, value(f.district),
                                                  value(f.municipalityCode), value(f.ufCode)));
    setValue(f.neighbourhoodCode,
             m_codes.neighbourhoodCode(neighbourhood, value(f.municipalityCode), value(f.ufCode),
                                       value(f.districtCode)));
}

// Street details can be entered only when both state and municipality hold more than spaces.
void AddressBlock::updateAddressGroup()
{
    m_controls.addressGroup->setEnabled(!value(m_fields.uf).trimmed().isEmpty() &&
                                        !value(m_fields.municipality).trimmed().isEmpty());
}

// Sets all six controls alike and so replaces the enabled states that load and the choose methods
// derive from the address; whichever runs last decides.
void AddressBlock::setPlaceEditable(bool editable)
{
    const Controls& c = m_controls;
    for (QWidget* control :
         {static_cast<QWidget*>(c.uf), static_cast<QWidget*>(c.municipality),
          static_cast<QWidget*>(c.district), static_cast<QWidget*>(c.neighbourhoods),
          static_cast<QWidget*>(c.streetTypes),
          static_cast<QWidget*>(c.federalDistrictStreetTypes)})
        control->setEnabled(editable);
}
