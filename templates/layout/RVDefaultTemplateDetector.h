#pragma once

#include "productproperties/context/RVProductContext.h"
#include "productproperties/pages/RVPageContext.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

#include <QString>

class RVTemplate;

/// The templates a product's page starts with, named by the product's default tables and
/// found in the template registry.
class RVTEMPLATES_EXPORT RVDefaultTemplateDetector
{
public:
    explicit RVDefaultTemplateDetector(const RVProductContext &theContext);
    RVDefaultTemplateDetector(const RVDefaultTemplateDetector &theOther) = default;
    virtual ~RVDefaultTemplateDetector();

    RVTemplate *findTemplateByName(const QString &theName) const;
    RVTemplate *defaultBackgroundTemplateForPage(const RVPageContext &thePage, bool theUseUserDefaults) const;
    /// Never a background from the user's defaults: then the product's own default.
    RVTemplate *defaultLayoutTemplateForPage(const RVPageContext &thePage, bool theUseUserDefaults) const;
    RVTemplateList defaultTemplatesForPage(const RVPageContext &thePage, bool theUseUserDefaults) const;

private:
    RVProductContext myContext;
};
