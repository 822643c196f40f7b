/*
 * Builds parameter objects and hands them out in shared pointers, each given its two names first
 * and then one value used both as default and as current value. A number parameter also receives
 * its bounds.
 */
#include "imageprocessing/framework/RVParameterDescriptionMaker.h"

QSharedPointer<RVParameterDescriptionNumber>
RVParameterDescriptionMaker::number(const QString &theName, const QString &theVisibleName, const QVariant &theDefault,
                                    const QVariant &theMinimum, const QVariant &theMaximum)
{
    QSharedPointer<RVParameterDescriptionNumber> parameter(new RVParameterDescriptionNumber);
    parameter->setParameterName(theName);
    parameter->setVisibleName(theVisibleName);
    parameter->setDefaultValue(theDefault);
    parameter->setValue(theDefault);
    // Both bounds go on as given: nothing here checks that the default lies between them or that
    // the minimum is the smaller.
    parameter->setRange(theMinimum, theMaximum);
    return parameter;
}

QSharedPointer<RVParameterDescription>
RVParameterDescriptionMaker::plain(const QString &theName, const QString &theVisibleName, const QVariant &theDefault)
{
    QSharedPointer<RVParameterDescription> parameter(new RVParameterDescription);
    parameter->setParameterName(theName);
    parameter->setVisibleName(theVisibleName);
    parameter->setDefaultValue(theDefault);
    parameter->setValue(theDefault);
    return parameter;
}
