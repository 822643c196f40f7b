#pragma once

#include "rvmarentadll_export.h"

#include <QRect>
#include <QSharedPointer>
#include <QString>

class RVImageProcessor;

/*
 * The preset effects of the editors' commands that have no catalogue entry of their own (red
 * eyes in a region or at a point, the background image), so that the editor component's
 * image editor and the viewer's editing run the same effect for the same command. Each call
 * makes a new processor.
 */
class RVMARENTADLL_EXPORT RVEffectCommandProcessors
{
public:
    /// Red-eye removal in theRect, in image pixels; the null rectangle asks for detection
    /// over the whole image, thePointFlag for a correction around a one-pixel rectangle.
    static QSharedPointer<RVImageProcessor> redEyeRemoval(const QRect &theRect, bool thePointFlag);
    /// The blur with the background image's fixed strengths, under theName.
    static QSharedPointer<RVImageProcessor> backgroundImage(const QString &theName);
};
