/*
 * Defines only the defaulted destructor, which deletes no template the hash points to.
 */
#include "templates/model/RVTemplateLayerTypeHash.h"

RVTemplateLayerTypeHash::~RVTemplateLayerTypeHash() = default;
