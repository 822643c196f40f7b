#pragma once

#include "productproperties/context/RVProductContext.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

class RVPageContext;

/// The templates a product's page starts with: its default background and its default layout.
class RVTEMPLATES_EXPORT RVDefaultTemplateDetector
{
public:
    explicit RVDefaultTemplateDetector(const RVProductContext &theContext);
    RVDefaultTemplateDetector(const RVDefaultTemplateDetector &) = default;
    virtual ~RVDefaultTemplateDetector();

    RVTemplate *findTemplateByName(const QString &theName) const;
    RVTemplate *defaultBackgroundTemplateForPage(const RVPageContext &thePage, bool theUseUserDefaults) const;
    /// Never a background: a user default naming one gives way to the product's own default.
    RVTemplate *defaultLayoutTemplateForPage(const RVPageContext &thePage, bool theUseUserDefaults) const;
    /// The background, then the layout, each when found.
    RVTemplateList defaultTemplatesForPage(const RVPageContext &thePage, bool theUseUserDefaults) const;

private:
    RVProductContext myContext;
};
