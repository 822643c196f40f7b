#pragma once

#include "modelbase/jigs/RVJigStatus.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateFilterAbstract.h"

/// Page layouts for a place: photo count, user status and clip art as asked.
class RVTEMPLATES_EXPORT RVTemplateFilterLayout : public RVTemplateFilterAbstract
{
public:
    RVTemplateFilterLayout(const RVTemplateConstraints &theConstraints, const RVCategorization &theCategorization,
                           bool theCheckNumberOfImages, int theNumberOfImages, const RVJigStatus &theStatus,
                           bool theClipartsAllowed);
    ~RVTemplateFilterLayout() override;

    bool accept(RVTemplate *theTemplate) const override;

    bool numberOfImagesOkay(RVTemplate *theTemplate) const;
    bool checkJigStatus(RVTemplate *theTemplate) const;
    /// Layouts the user saved keep their clip art even where none is allowed.
    bool checkCliparts(RVTemplate *theTemplate) const;

private:
    const bool myCheckNumberOfImages;
    const int myNumberOfImages;
    const RVJigStatus myStatus;
    const bool myClipartsAllowed;
};
