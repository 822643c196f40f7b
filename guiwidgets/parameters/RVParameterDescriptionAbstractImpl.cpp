#include "guiwidgets/parameters/RVParameterDescriptionAbstractData.h"

RVParameterDescriptionAbstractData::RVParameterDescriptionAbstractData(RVParameterDescriptionImpl *theBody)
    : myBody(theBody)
{
}

RVParameterDescriptionAbstractData::RVParameterDescriptionAbstractData(const RVParameterDescriptionImpl &theBody)
    : myBody(theBody.clone())
{
}

RVParameterDescriptionAbstractData::RVParameterDescriptionAbstractData(
    const RVParameterDescriptionAbstractData &theOther)
    : QSharedData(theOther)
    , myBody(theOther.myBody->clone())
{
}

RVParameterDescriptionAbstractData::~RVParameterDescriptionAbstractData() = default;

RVParameterDescriptionImpl *RVParameterDescriptionAbstractData::parameterData() const
{
    return myBody.get();
}
