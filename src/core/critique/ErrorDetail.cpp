#include "core/critique/ErrorDetail.h"

#include "core/critique/CritiqueEnvironment.h"
#include "core/critique/DetailedInformation.h"
#include "core/critique/TCriticaCQOVINF.h"

namespace
{

// Building the catalogue reads nothing, and no rule runs on this engine, so
// nothing is ever asked of its environment.
class CatalogueOnly : public CritiqueEnvironment
{
public:
    bool verifyJustification(const QString&, bool) override { return true; }
    std::optional<QString> postalCodeMunicipality(const QString&) override { return std::nullopt; }
    std::optional<QString> cnaeWithCheckDigit(const QString&) override { return std::nullopt; }
    void showError(const QString&) override {}
};

} // namespace

QString errorDetail(const QString& code, const QString& referenceYear)
{
    bool numeric = false;
    const int number = code.toInt(&numeric);
    if (!numeric)
        return QString();
    CatalogueOnly environment;
    const TCriticaCQOVINF critique(environment, referenceYear);
    return detailedInformation(critique, number);
}
