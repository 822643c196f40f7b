#pragma once

#include <QLatin1String>

/// The type name of a parameter description container that was given none.
constexpr QLatin1String RVParameterDescriptionContainerUndefinedTypeString("containerTypeUndefined");
