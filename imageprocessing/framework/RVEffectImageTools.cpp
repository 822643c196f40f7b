#include "RVEffectImageTools.h"

#include "RVParameterDescriptionNumber.h"

#include <cmath>
#include <cstdlib>
#include <limits>

QImage RVEffectImageTools::to32Bit(const QImage &theImage)
{
    if (theImage.isNull() || theImage.format() == QImage::Format_ARGB32 || theImage.format() == QImage::Format_RGB32)
        return theImage;
    return theImage.convertToFormat(QImage::Format_ARGB32);
}

int RVEffectImageTools::truncatedToInt(double theValue)
{
    // Converting a double outside the int range is undefined, so the bounds are tested in doubles.
    if (std::isnan(theValue))
        return 0;
    const double truncated = std::trunc(theValue);
    if (truncated <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (truncated >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(truncated);
}

double RVEffectImageTools::unitRandom()
{
    // rand() yields 0 to 2^31 - 1 here.
    return std::rand() * (1.0 / 2147483648.0);
}

QSharedPointer<RVParameterDescriptionAbstract> RVEffectImageTools::intParameter(const QString &theName,
                                                                                const QString &theVisibleName,
                                                                                int theStart, int theMinimum,
                                                                                int theMaximum)
{
    QSharedPointer<RVParameterDescriptionNumber> parameter(new RVParameterDescriptionNumber);
    parameter->setParameterName(theName);
    parameter->setVisibleName(theVisibleName);
    parameter->setDefaultValue(theStart);
    parameter->setValue(theStart);
    parameter->setRange(theMinimum, theMaximum);
    return parameter;
}
