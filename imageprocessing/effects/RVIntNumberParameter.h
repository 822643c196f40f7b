#pragma once

#include "RVParameterDescriptionNumber.h"

#include <QSharedPointer>
#include <QString>

/// An int parameter of an effect: value and default theDefault, range theMinimum to
/// theMaximum, enabled and visible, with no check box, unit or user-visible range.
inline QSharedPointer<RVParameterDescriptionNumber> rvIntNumberParameter(const QString &theName,
                                                                         const QString &theVisibleName, int theMinimum,
                                                                         int theMaximum, int theDefault)
{
    QSharedPointer<RVParameterDescriptionNumber> parameter(new RVParameterDescriptionNumber);
    parameter->setDefaultValue(theDefault);
    parameter->setValue(theDefault);
    parameter->setRange(theMinimum, theMaximum);
    parameter->setDefaultValue(theDefault);
    parameter->setParameterName(theName);
    parameter->setVisibleName(theVisibleName);
    return parameter;
}
