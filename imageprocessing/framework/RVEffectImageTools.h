#pragma once

#include "rvimageprocessing_export.h"

#include <QImage>
#include <QSharedPointer>
#include <QString>

class RVParameterDescriptionAbstract;

/*
 * Small helpers of the effects that walk pixels themselves: the 32-bit form their loops
 * read and write, their random numbers and their int parameters.
 */
class RVIMAGEPROCESSING_EXPORT RVEffectImageTools
{
public:
    /// theImage itself when it is ARGB32 or RGB32 (or null), otherwise its ARGB32 conversion:
    /// palette, grey and 24-bit images would be read past their scan lines, and premultiplied
    /// pixels read as straight colour.
    static QImage to32Bit(const QImage &theImage);

    /// rand() scaled to [0, 1); the generator is not seeded here.
    static double unitRandom();

    /// A visible int parameter with theStart as its default and value and the range
    /// theMinimum to theMaximum.
    static QSharedPointer<RVParameterDescriptionAbstract>
    intParameter(const QString &theName, const QString &theVisibleName, int theStart, int theMinimum, int theMaximum);
};
