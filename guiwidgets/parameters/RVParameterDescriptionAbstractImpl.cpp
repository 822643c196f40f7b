/*
 * Decides who owns a parameter body: the pointer constructor adopts the one it is given, the other
 * two clone theirs, so copies of this object never share a body.
 */
#include "guiwidgets/parameters/RVParameterDescriptionAbstractImpl.h"

RVParameterDescriptionAbstractImpl::RVParameterDescriptionAbstractImpl(RVParameterDescriptionImpl *theBody)
    : myBody(theBody)
{
}

RVParameterDescriptionAbstractImpl::RVParameterDescriptionAbstractImpl(const RVParameterDescriptionImpl &theBody)
    : myBody(theBody.clone())
{
}

RVParameterDescriptionAbstractImpl::RVParameterDescriptionAbstractImpl(
    const RVParameterDescriptionAbstractImpl &theOther)
    : QSharedData(theOther)
    , myBody(theOther.myBody->clone())
{
}

RVParameterDescriptionAbstractImpl::~RVParameterDescriptionAbstractImpl() = default;

RVParameterDescriptionImpl *RVParameterDescriptionAbstractImpl::parameterData() const
{
    // The const stops at the pointer: the body it gives out can be changed.
    return myBody.get();
}
