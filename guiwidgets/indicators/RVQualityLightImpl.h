#pragma once

#include "RVQualityScale.h"

class RVQualityLight;

/// The state of an RVQualityLight.
struct RVQualityLightImpl
{
    RVQualityLight *myAction;
    RVQualityScale myQuality = QualityScaleUndefined;
};
