#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionAbstract.h"

/// The generic parameter: its value is edited as it is stored.
class RVGUIWIDGETS_EXPORT RVParameterDescription : public RVParameterDescriptionAbstract
{
public:
    RVParameterDescription();
    RVParameterDescription(const RVParameterDescription &theOther);
    RVParameterDescription &operator=(const RVParameterDescription &theOther);
    ~RVParameterDescription() override;

    RVParameterDescriptionAbstract *clone() const override;
};
