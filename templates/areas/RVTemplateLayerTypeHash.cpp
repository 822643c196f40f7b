/*
 * Defines the virtual destructor here, which places the class's vtable in this library.
 */
#include "templates/areas/RVTemplateLayerTypeHash.h"

RVTemplateLayerTypeHash::~RVTemplateLayerTypeHash() = default;
