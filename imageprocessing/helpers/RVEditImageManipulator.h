#pragma once

#include "imageprocessing/helpers/RVCropType.h"
#include "rvimageprocessing_export.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSizeF>

/*
 * Image helpers used across the system: quarter turns, desaturation, the test for
 * transparent pixels, the fading of a photo's alpha by a black-and-white mask, crop
 * previews of print formats, mirroring, morphing, filling and alpha masks made shadows.
 *
 * Everything is safe on any thread: no state is kept between calls but the mask table,
 * built once on first use. "Normalised" means: RGB32 and ARGB32 as they are, any other
 * format converted to RGB32.
 */
class RVIMAGEPROCESSING_EXPORT RVEditImageManipulator
{
public:
    /// 90 degrees clockwise: (x, y) goes to (H - 1 - y, x); null stays null.
    static QImage rotateCW(const QImage &theImage);
    /// 90 degrees counter-clockwise: (x, y) goes to (y, W - 1 - x).
    static QImage rotateCCW(const QImage &theImage);
    /// 76..134 degrees: clockwise; 135..225: half a turn; 226..284: counter-clockwise;
    /// otherwise unchanged.
    static QImage rotateNicely(const QImage &theImage, int theDegrees);
    /// Portrait images turned clockwise (*theTurned true), others as they are.
    QImage turnToHorizontal(const QImage &theImage, bool *theTurned) const;
    QImage turnToOriginal(const QImage &theImage, bool theTurned) const;

    static QImage mirrorHorizontal(const QImage &theImage);
    static QImage mirrorVertical(const QImage &theImage);

    static QImage crop(const QImage &theImage, const QRect &theRect);
    /// Centred crop to 3:2 or 4:3 (portrait images alike), dropping a one-pixel margin along
    /// the uncropped edges; other types unchanged.
    static QImage crop(const QImage &theImage, RVCropType theType);

    /// Every saturation times theFactor (at most 255), hue, value and alpha kept.
    static QImage changeSaturation(const QImage &theImage, double theFactor);
    /// Grey (11 R + 16 G + 5 B) / 32, opaque, in place; grey images stay as they are.
    static void toGrayscale(QImage *theImage);
    /// Scales the bytes of an 8-bit mask; other images stay as they are.
    static void applyAlpha(QImage &theImage, double theFactor);
    /// Mono, or only opaque black and opaque white pixels.
    static bool whouldMonoBePossible(const QImage &theImage);
    /// An alpha channel with at least one pixel below 255.
    static bool imageContainsAlphaInformation(const QImage &theImage);
    /// Every pixel of a 32-bit image to the colour at alpha 128.
    static void fillImage(QImage *theImage, const QColor &theColour);
    /// a and b mixed step / steps of the way, opaque; a copy of a for images of different
    /// sizes, a step outside 0..steps or steps 0.
    static QImage morph(const QImage &theA, const QImage &theB, int theStep, int theSteps);

    /// A three-pixel frame in the colour around the area of the type's ratio.
    QImage paintBorder(const QImage &theImage, const QColor &theColour, RVCropType theType) const;
    /// The parts outside the centred area of the ratio hatched red, red lines at the cut.
    QImage paintRedLines(const QImage &theImage, double theRatio) const;
    /// The type's ratio (type 4: the size's); type 1 unchanged.
    QImage paintRedLines(const QImage &theImage, RVCropType theType, const QSizeF &theSize) const;
    /// Type 1: the image padded with the colour (white when invalid) to the ratio
    /// theMaxProductWidth : product height; other types unchanged.
    QImage scaleToMaxProductWidth(const QImage &theImage, const QColor &theColour, RVCropType theType,
                                  const QSizeF &theProductSize, int theMaxProductWidth) const;

    /// The image's alpha times (255 - mask) / 255, the mask's value read from its blue byte:
    /// black keeps, white clears. Both ARGB32 of one size, else a warning and no change.
    static void combineBlackWhiteAlphaImageWithRGBAImage(const QImage *theMask, QImage *theImage);
    /// Every pixel of an ARGB32 image becomes black with alpha times theFactor.
    static void convertAlphamask2ShadowImage(QImage *theImage, double theFactor);
};
