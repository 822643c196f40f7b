#pragma once

#include "guiwidgets/indicators/RVQualityScale.h"

class RVQualityLight;

/// The state of an RVQualityLight.
struct RVQualityLightImpl
{
    RVQualityLight *myAction;
    RVQualityScale myQuality = QualityScaleUndefined;
};
