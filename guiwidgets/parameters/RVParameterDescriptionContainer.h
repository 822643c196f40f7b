#pragma once

#include "RVParameterDescriptionContainerUndefinedType.h"
