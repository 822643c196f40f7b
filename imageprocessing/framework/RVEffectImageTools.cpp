/*
 * Gives effects an image with four bytes per pixel, random factors and ready-made number
 * parameters. The functions share no fields; unitRandom() only advances the C library's
 * process-wide generator.
 */
#include "imageprocessing/framework/RVEffectImageTools.h"

#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"

#include <cstdlib>

QImage RVEffectImageTools::to32Bit(const QImage &theImage)
{
    // The image returned here shares its pixels with theImage until one of the two is written to.
    if (theImage.isNull() || theImage.format() == QImage::Format_ARGB32 || theImage.format() == QImage::Format_RGB32)
        return theImage;
    return theImage.convertToFormat(QImage::Format_ARGB32);
}

// A rand() of 2^30 gives 0.5 and the largest gives just under 1, so int(unitRandom() * n) stays
// below a positive int n.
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
