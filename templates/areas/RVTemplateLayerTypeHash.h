#pragma once

#include "enums/RVTemplateLayerType.h"
#include "rvtemplates_export.h"

#include <QHash>

class RVTemplate;

/// The template that supplies each layer set; the templates belong to the template registry.
/// A key may map to no template (a name that was not found). Copies share until changed.
class RVTEMPLATES_EXPORT RVTemplateLayerTypeHash : public QHash<RVTemplateLayerType, RVTemplate *>
{
public:
    RVTemplateLayerTypeHash() = default;
    RVTemplateLayerTypeHash(const RVTemplateLayerTypeHash &theOther) = default;
    RVTemplateLayerTypeHash &operator=(const RVTemplateLayerTypeHash &theOther) = default;
    virtual ~RVTemplateLayerTypeHash();
};
