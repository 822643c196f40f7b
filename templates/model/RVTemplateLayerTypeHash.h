#pragma once

#include "enums/RVTemplateLayerType.h"

#include <QHash>

class RVTemplate;

/// The template that supplies each layer set; the templates belong to the template registry.
/// A key may map to no template (a name that was not found).
using RVTemplateLayerTypeHash = QHash<RVTemplateLayerType, RVTemplate *>;
