#pragma once

#include <QLatin1String>

/// The type name of a parameter description container that was given none. It is part of
/// the template vocabulary; libRVGUIWidgets re-exports it with the container class.
constexpr QLatin1String RVParameterDescriptionContainerUndefinedTypeString("containerTypeUndefined");
