#pragma once

#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "rvmarentadll_export.h"

#include <QRect>
#include <QSharedPointer>
#include <QString>

class RVImageProcessor;

/*
 * The processors the editors' effect commands run, so that the editor component's image
 * editor and the viewer's editing run the same effect for the same command: a catalogue
 * effect with what its command presets, and the preset forms that have no entry of their
 * own (red eyes in a region or at a point, the background image). Each call makes a new
 * processor.
 */
class RVMARENTADLL_EXPORT RVEffectCommandProcessors
{
public:
    /// theEffect with the catalogue's defaults; the blur starts from neutral strengths.
    static QSharedPointer<RVImageProcessor> forEffect(RVEffectCatalogue::Effect theEffect);
    /// Red-eye removal in theRect, in image pixels; the null rectangle asks for detection
    /// over the whole image, thePointFlag for a correction around a one-pixel rectangle.
    static QSharedPointer<RVImageProcessor> redEyeRemoval(const QRect &theRect, bool thePointFlag);
    /// The blur with the background image's fixed strengths, under theName.
    static QSharedPointer<RVImageProcessor> backgroundImage(const QString &theName);
};
