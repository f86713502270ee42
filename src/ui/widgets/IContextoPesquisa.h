#pragma once

#include "formats/common/Cnpj.h"

#include <QString>
#include <optional>

class QTreeWidget;

// What every window may ask of the survey: its year, the open company, the
// program title and the list that receives the critique's lines.
class IContextoPesquisa
{
public:
    virtual ~IContextoPesquisa() = default;

    virtual QString surveyYear() const = 0;
    virtual void setSurveyYear(const QString& year) = 0;
    virtual QTreeWidget* errorList() const = 0;
    virtual void setErrorList(QTreeWidget* list) = 0;
    // Nothing while no company is open.
    virtual std::optional<CnpjRoot> currentCompany() const = 0;
    virtual void setCurrentCompany(const std::optional<CnpjRoot>& root) = 0;
    virtual QString programTitle() const = 0;
    virtual void setProgramTitle(const QString& title) = 0;
};

// The main window while it exists, else nullptr.
IContextoPesquisa* contextoPesquisa();
void setContextoPesquisa(IContextoPesquisa* context);
