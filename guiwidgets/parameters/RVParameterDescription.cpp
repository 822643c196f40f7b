/*
 * Supplies the concrete parameter, which hands a fresh RVParameterDescriptionImpl to its abstract
 * base and can copy itself through that base.
 */
#include "guiwidgets/parameters/RVParameterDescription.h"

#include "guiwidgets/parameters/RVParameterDescriptionImpl.h"

RVParameterDescription::RVParameterDescription()
    : RVParameterDescriptionAbstract(new RVParameterDescriptionImpl)
{
}

RVParameterDescription::RVParameterDescription(const RVParameterDescription &theOther) = default;

RVParameterDescription &RVParameterDescription::operator=(const RVParameterDescription &theOther) = default;

RVParameterDescription::~RVParameterDescription() = default;

// The copy is made with new and belongs to the caller.
RVParameterDescriptionAbstract *RVParameterDescription::clone() const
{
    return new RVParameterDescription(*this);
}
