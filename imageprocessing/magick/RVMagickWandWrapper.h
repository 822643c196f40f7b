#pragma once

#include "rvimageprocessing_export.h"

#include <QImage>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <wand/MagickWand.h>

class QPixmap;
class RVProgressSignalizer;

/*
 * The one way by which images go to ImageMagick and back, and the fixed ImageMagick calls
 * of each effect operation. Made on the stack for one operation, bound to the progress
 * signalizer of the effect that runs it (not owned): ImageMagick's progress reports reach
 * the signalizer, and a cancelled signalizer makes ImageMagick stop at its next report.
 *
 * Pixels travel as straight-alpha "BGRA" bytes, the memory order of QImage::Format_ARGB32;
 * an input in ARGB32 or RGB32 (opaque) is read in place, any other is converted to ARGB32
 * first, and every result is ARGB32 of the wand's size.
 * Every ImageMagick result is checked: a failure (a policy limit, a bad size, an error half
 * way) logs ImageMagick's text and gives a null image; a cancel gives a null image without
 * a log. Every wand an operation makes is destroyed before it returns.
 *
 * ImageMagick is set up once per process on first use, with its thread limit lowered to
 * half the cores (or kept lower, as MAGICK_THREAD_LIMIT or the policy say), so that
 * several converters at once do not oversubscribe OpenMP, and with its aligned memory
 * from RVMagickLargeBlocks.
 */
class RVIMAGEPROCESSING_EXPORT RVMagickWandWrapper
{
public:
    explicit RVMagickWandWrapper(RVProgressSignalizer *theSignalizer);

    /// A new wand holding the image, with the progress monitor installed; null on failure.
    /// The caller owns it.
    MagickWand *createWand(const QImage &theImage) const;
    MagickWand *createWand(const QPixmap &thePixmap) const;
    /// Adds the image to theWand as its current image and installs the progress monitor.
    bool toMagickWand(const QImage &theImage, MagickWand *theWand) const;
    bool toMagickWand(const QPixmap &thePixmap, MagickWand *theWand) const;
    /// The wand's current image; the wand stays.
    QImage fromMagickWand(MagickWand *theWand) const;
    /// fromMagickWand(), then the wand is destroyed.
    QImage consumeWand(MagickWand *theWand) const;
    /// Null when the signalizer is cancelled, otherwise consumeWand(); destroys the wand.
    QImage getImageFromWand(MagickWand *theWand) const;

    QImage dropShadow(const QImage &theImage, double theOpacity, double theSigma, int theX, int theY) const;
    QImage equalize(const QImage &theImage) const;
    QImage gammaCorrection(const QImage &theImage, double theGamma) const;
    QImage adjustHSB(const QImage &theImage, double theHue, double theSaturation, double theBrightness) const;
    /// Sigmoidal contrast (sharpening when positive, factor contrast / 10, midpoint contrast
    /// / 20) unless the contrast is 0, then the gamma.
    QImage adjustContrast(const QImage &theImage, double theContrast, double theGamma) const;
    /// Two grey levels, dithered.
    QImage blackWhite(const QImage &theImage) const;
    /// Amplitude and wave length in pixels, transparent white outside the image.
    QImage wave(const QImage &theImage, double theWaveLength, double theAmplitude) const;
    QImage swirl(const QImage &theImage, double theDegrees) const;
    QImage shade(const QImage &theImage) const;
    QImage implode(const QImage &theImage, double theAmount) const;
    /// The same call as implode; the explosion passes a negative amount.
    QImage explode(const QImage &theImage, double theAmount) const;
    QImage grayscale(const QImage &theImage) const;
    QImage charcoal(const QImage &theImage, double theRadius, double theSigma) const;
    QImage emboss(const QImage &theImage, double theRadius, double theSigma) const;
    QImage oilPainting(const QImage &theImage, double theRadius) const;
    QImage posterize(const QImage &theImage, int theLevels, bool theDither) const;
    /// Angles in degrees (the arc at most 361); the radii as fractions of the smaller side,
    /// the inner one kept below the outer one.
    QImage arc(const QImage &theImage, double theArcAngle, double theRotation, double theTop, double theBottom) const;
    QImage motionBlur(const QImage &theImage, double theSigma, double theAngle) const;
    QImage sketch(const QImage &theImage, double theRadius, double theSigma, double theAngle) const;
    /// sketch() for a preview: one reduction to grey levels, then the strokes drawn in up to
    /// theBands horizontal bands at once (RVPoolBands), each with a halo of the strokes' reach
    /// from its neighbours and its own noise, where one call of ImageMagick's would keep to a
    /// single core. Fewer bands when the picture is too low for each to be twice its halo
    /// high; one band is sketch(). ImageMagick's noise differs in every call, so the bands
    /// show the same kind of strokes without a seam. No progress from the bands.
    QImage sketchInBands(const QImage &theImage, double theRadius, double theSigma, double theAngle,
                         int theBands) const;
    QImage sepia(const QImage &theImage, double thePercent) const;
    /// Blur and desaturation by ImageMagick, then a fade toward white by the white ratio
    /// (alpha 255 - 23 × ratio over opaque white).
    QImage blur(const QImage &theImage, int theWhiteRatio, int theBlurStrength, int theDesaturation) const;
    /// ImageMagick's difference image; the number of differing pixels and the normalised mean
    /// and peak absolute errors. Null and all three -1 for images of different sizes or when
    /// the comparison fails (both logged).
    QImage compare(const QImage &theFirst, const QImage &theSecond, double &theDistortion, double &theMeanAbsoluteError,
                   double &thePeakAbsoluteError) const;

    /// The threads ImageMagick may use for one call (see the class comment).
    static int threadLimit();

protected:
    /// Seam for tests: sees each ImageMagick call of an operation (its name and its arguments
    /// after the wand) before it is made; returning false skips the call as if it succeeded.
    /// Null in production.
    using CallHook = bool (*)(const char *theCall, const QVariantList &theArguments);
    static void setCallHook(CallHook theHook);

private:
    /// Whether theCall is to be made: false when the hook skips it.
    static bool callWanted(const char *theCall, const QVariantList &theArguments);
    /// One ImageMagick call of an operation, unless the hook skips it; false when it failed.
    template <typename Call>
    static bool step(const char *theCall, const QVariantList &theArguments, Call theMakeCall);
    /// Makes the wand, runs theSteps on it (false: failed) and reads the result back.
    template <typename Steps>
    QImage apply(const char *theOperation, const QImage &theImage, Steps theSteps) const;
    /// theColours grey levels, dithered, in one call for all images of the wand.
    static bool quantiseToGrey(MagickWand *theWand, size_t theColours);
    /// Sets the transparent white background and the constant virtual-pixel method.
    bool transparentWhiteBackground(MagickWand *theWand) const;
    bool cancelled() const;
    /// Logs the wand's exception (unless cancelled), destroys the wand, returns null.
    QImage fail(const char *theOperation, MagickWand *theWand) const;
    /// theCall (through theMakeCall, unless the hook skips it) on theCount horizontal bands of
    /// theWand's image at once, each with theHalo rows of its neighbours above and below; the
    /// bands' own rows make the result. Null on failure, logged as theOperation's (unless
    /// cancelled). theWand stays as it is.
    QImage drawInBands(const char *theOperation, MagickWand *theWand, int theCount, int theHalo, const char *theCall,
                       const QVariantList &theArguments,
                       const std::function<MagickBooleanType(MagickWand *)> &theMakeCall) const;

    static std::atomic<CallHook> ourCallHook;

    RVProgressSignalizer *mySignalizer;
};

/// ImageMagick's progress monitor of every wand the bridge makes, with the signalizer as
/// client data: reports (offset, extent) and the text without "/Image/" to it and stops
/// ImageMagick (false) when it is cancelled and cancelling is allowed.
RVIMAGEPROCESSING_EXPORT MagickBooleanType MarentaMagickProgressMonitor(const char *theText, MagickOffsetType theOffset,
                                                                        MagickSizeType theExtent, void *theClientData);
