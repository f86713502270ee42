#pragma once

#include "core/store/reference/ReferenceLookups.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class AddressCodes;
class QBoxLayout;
class DataSet;
class QComboBox;
class QLabel;
class QLineEdit;
class TSelectComboBox;

// The address of a registration chapter: federative unit, municipality,
// district and neighbourhood chosen in cascade, the codes derived from them,
// and the two street-type lists. The head office and the collection unit
// each have one, over their own fields.
class AddressBlock : public QObject
{
    Q_OBJECT
public:
    struct Fields {
        QString uf, ufCode;
        QString municipality, municipalityCode;
        QString district, districtCode;
        QString neighbourhood, neighbourhoodCode;
        QString streetType;
        QStringList address; // emptied when the place changes
        ReferenceLookups::DistrictList districtList;

        // The place fields ending in `suffix` ("EMP", "UC").
        static Fields of(const QString& suffix, const QStringList& address,
                         ReferenceLookups::DistrictList list);
    };
    struct Controls {
        QComboBox* uf;
        TSelectComboBox* municipality;
        TSelectComboBox* district;
        TSelectComboBox* neighbourhoods;
        QLineEdit* neighbourhoodText;
        QLabel* neighbourhoodCaption; // "(Nome do Bairro)" and the marker, shown beside the text
        QLabel* neighbourhoodMarker;
        TSelectComboBox* streetTypes;
        TSelectComboBox* federalDistrictStreetTypes;
        QLabel* otherStreetNote;
        QWidget* addressGroup;
        QWidget* streetName; // where a chosen street type sends the focus
        QWidget*
            postalCode; // where Enter in the neighbourhood list goes when the text cannot take it
        // The free text (with its caption and marker) stands in the list's row, or beside the
        // postal code while the list shows.
        QBoxLayout* neighbourhoodRow;
        QBoxLayout* postalCodeRow;
    };

    AddressBlock(const Fields& fields, const Controls& controls, DataSet& row,
                 ReferenceLookups& lookups, AddressCodes& codes, QObject* parent = nullptr);

    // The lists and their states as the stored row says (a chapter opening).
    void load();
    // The controls show the stored values again, as after the program filled them.
    void showStored();

    // The cascade, as the user's choices in the lists run it.
    void chooseUf(const QString& abbreviation);
    void chooseMunicipality(int index);
    void chooseDistrict();

    void loadMunicipalities();
    void loadDistricts();
    void fillNeighbourhoods();
    void applyNeighbourhoodChoice();
    void clearNeighbourhoodList();
    void loadStreetTypes();
    // Enabled only while unit and municipality are both set.
    void updateAddressGroup();
    // The controls of the place (unit, municipality, district, neighbourhood, street types).
    void setPlaceEditable(bool editable);

    // Recomputed from a neighbourhood name.
    void deriveCodes(const QString& neighbourhood);

    const Fields& fields() const { return m_fields; }
    const Controls& controls() const { return m_controls; }

Q_SIGNALS:
    void municipalityLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString value(const QString& field) const;
    void setValue(const QString& field, const QString& text);
    void clear(const QStringList& fields);
    void showInList(TSelectComboBox* list, const QString& text);
    void showStreetType();
    void moveToStreetName();
    void placeNeighbourhoodText(bool besidePostalCode);
    void connectControls();

    Fields m_fields;
    Controls m_controls;
    DataSet& m_row;
    ReferenceLookups& m_lookups;
    AddressCodes& m_codes;
    bool m_filling = false; // the program is filling or showing: no choice is being made
};
