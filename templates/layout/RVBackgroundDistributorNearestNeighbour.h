#pragma once

#include "rvtemplates_export.h"
#include "templates/layout/RVBackgroundDistributorAbstract.h"

/// Picks the background whose colour is nearest to the photos' colour.
class RVTEMPLATES_EXPORT RVBackgroundDistributorNearestNeighbour : public RVBackgroundDistributorAbstract
{
public:
    using RVBackgroundDistributorAbstract::RVBackgroundDistributorAbstract;
    ~RVBackgroundDistributorNearestNeighbour() override;

    RVTemplate *selectTemplate(const RVFotoList &thePhotos) override;
    RVTemplate *bestMatchingTemplate(const RVFotoList &thePhotos);
    RVTemplate *findBestTemplate(const QColor &theColor);
    /// The first filled list from theHue outwards in steps of 30, the special lists after
    /// 60; null when every list is empty.
    RVTemplateList *findClosestTemplateList(int theHue);
};
