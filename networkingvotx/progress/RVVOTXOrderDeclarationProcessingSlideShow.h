#pragma once

#include "networkingvotx/progress/RVVOTXOrderProcessingSlideShow.h"
#include "rvnetworkingvotx_export.h"

/// The wait messages of the transfer of the order declaration, which the host sends itself, with its apologies at 15
/// and 20 minutes.
class RVNETWORKINGVOTX_EXPORT RVVOTXOrderDeclarationProcessingSlideShow : public RVVOTXOrderProcessingSlideShow
{
    Q_OBJECT

public:
    explicit RVVOTXOrderDeclarationProcessingSlideShow(QObject *theParent);

protected:
    void initMessageMap() override;
};
