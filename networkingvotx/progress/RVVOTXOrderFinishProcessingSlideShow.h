#pragma once

#include "networkingvotx/progress/RVVOTXOrderProcessingSlideShow.h"
#include "rvnetworkingvotx_export.h"

/// The wait messages of the order finish, with its apologies at 15 and 20 minutes.
class RVNETWORKINGVOTX_EXPORT RVVOTXOrderFinishProcessingSlideShow : public RVVOTXOrderProcessingSlideShow
{
    Q_OBJECT

public:
    explicit RVVOTXOrderFinishProcessingSlideShow(QObject *theParent);

protected:
    void initMessageMap() override;
};
