// The effect operations of the bridge: each one the fixed ImageMagick calls on a wand made
// from the image.
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/log/RVImageProcessingLog.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The hook sees a call by name and arguments before it is made. With no hook set, every call is
// wanted.
bool RVMagickWandWrapper::callWanted(const char *theCall, const QVariantList &theArguments)
{
    // Loaded once into a local, so that the null test and the call use the same pointer even if
    // setCallHook() stores another one in between.
    const CallHook hook = ourCallHook.load();
    return !hook || hook(theCall, theArguments);
}

// A skipped call counts as a success, because the || never reaches theMakeCall. theArguments go to
// the hook alone, while ImageMagick gets what the lambda captured; a value changed in one must be
// changed in the other too.
template <typename Call>
bool RVMagickWandWrapper::step(const char *theCall, const QVariantList &theArguments, Call theMakeCall)
{
    return !callWanted(theCall, theArguments) || theMakeCall() != MagickFalse;
}

// Owns the wand from createWand() on: fail() or getImageFromWand() destroys it, so theSteps must
// leave it alive. A cancel during a call makes that call fail, and fail() then stays silent; a
// cancel after the last call is caught by getImageFromWand() before any pixel is read back.
template <typename Steps>
QImage RVMagickWandWrapper::apply(const char *theOperation, const QImage &theImage, Steps theSteps) const
{
    // A cancel of the running effect that came before the image went to ImageMagick.
    if (cancelled())
        return QImage();
    MagickWand *wand = createWand(theImage);
    // createWand() has destroyed its wand and logged the reason where there is one, so there is
    // nothing left for fail() to do.
    if (!wand)
        return QImage();
    if (!theSteps(wand))
        return fail(theOperation, wand);
    return getImageFromWand(wand);
}

bool RVMagickWandWrapper::quantiseToGrey(MagickWand *theWand, size_t theColours)
{
    // The 0 leaves the depth of the colour tree to ImageMagick, and the last flag skips measuring
    // the quantisation error. The cast picks one QVariant constructor: size_t may be unsigned
    // long, which has none of its own.
    return step("MagickQuantizeImages", {qulonglong(theColours), int(GRAYColorspace), 0, true, false},
                [&] { return MagickQuantizeImages(theWand, theColours, GRAYColorspace, 0, MagickTrue, MagickFalse); });
}

// Meant to run before a distortion that reads or uncovers pixels outside the picture. The && keeps
// the order: colour first, and no change of method when the colour was refused.
bool RVMagickWandWrapper::transparentWhiteBackground(MagickWand *theWand) const
{
    PixelWand *white = NewPixelWand();
    PixelSetColor(white, "#ffffff");
    PixelSetAlpha(white, 0.0);
    const bool set = step("MagickSetImageBackgroundColor", {QStringLiteral("#ffffff"), 0.0},
                          [&] { return MagickSetImageBackgroundColor(theWand, white); }) &&
        step("MagickSetImageVirtualPixelMethod", {int(ConstantVirtualPixelMethod)}, [&] {
                         // This setter returns the previous method, not a status, so the lambda
                         // reports success itself.
                         MagickSetImageVirtualPixelMethod(theWand, ConstantVirtualPixelMethod);
                         return MagickTrue;
                     });
    // Reached on success and on failure alike; the lambda that captures the colour has run by now.
    DestroyPixelWand(white);
    return set;
}

QImage RVMagickWandWrapper::dropShadow(const QImage &theImage, double theOpacity, double theSigma, int theX,
                                       int theY) const
{
    // The wand then holds the shadow alone, not the picture over its shadow. The blur needs a
    // border, so the result is larger than theImage, and a caller must take the size from the
    // result.
    return apply("dropShadow", theImage, [&](MagickWand *theWand) {
        return step("MagickShadowImage", {theOpacity, theSigma, theX, theY},
                    [&] { return MagickShadowImage(theWand, theOpacity, theSigma, theX, theY); });
    });
}

QImage RVMagickWandWrapper::equalize(const QImage &theImage) const
{
    return apply("equalize", theImage, [&](MagickWand *theWand) {
        return step("MagickEqualizeImage", {}, [&] { return MagickEqualizeImage(theWand); });
    });
}

QImage RVMagickWandWrapper::gammaCorrection(const QImage &theImage, double theGamma) const
{
    return apply("gammaCorrection", theImage, [&](MagickWand *theWand) {
        return step("MagickGammaImage", {theGamma}, [&] { return MagickGammaImage(theWand, theGamma); });
    });
}

QImage RVMagickWandWrapper::adjustHSB(const QImage &theImage, double theHue, double theSaturation,
                                      double theBrightness) const
{
    return apply("adjustHSB", theImage, [&](MagickWand *theWand) {
        // ImageMagick wants brightness, saturation, hue, the reverse of this method's parameters.
        // All three are percentages, with 100 meaning no change.
        return step("MagickModulateImage", {theBrightness, theSaturation, theHue},
                    [&] { return MagickModulateImage(theWand, theBrightness, theSaturation, theHue); });
    });
}

QImage RVMagickWandWrapper::adjustContrast(const QImage &theImage, double theContrast, double theGamma) const
{
    return apply("adjustContrast", theImage, [&](MagickWand *theWand) {
        // Only an exact 0 skips the contrast call; the gamma call follows in either case, unless
        // the contrast call failed.
        if (theContrast != 0.0) {
            // ImageMagick ignores a negative alpha and takes the sign from the flag; a midpoint
            // at half the quantum range keeps the photo's brightness.
            const bool sharpen = theContrast > 0;
            // A contrast of -30 gives alpha 3.0 with sharpen false, which flattens the picture;
            // +30 gives the same alpha with sharpen true.
            const double alpha = std::abs(theContrast) / 10.0;
            // In quantum units, not 0 to 1: 32767.5 when QuantumRange is 65535.
            const double beta = QuantumRange / 2.0;
            if (!step("MagickSigmoidalContrastImage", {sharpen, alpha, beta}, [&] {
                    return MagickSigmoidalContrastImage(theWand, sharpen ? MagickTrue : MagickFalse, alpha, beta);
                }))
                return false;
        }
        return step("MagickGammaImage", {theGamma}, [&] { return MagickGammaImage(theWand, theGamma); });
    });
}

QImage RVMagickWandWrapper::blackWhite(const QImage &theImage) const
{
    return apply("blackWhite", theImage, [&](MagickWand *theWand) {
        // Dithering is on, so middle greys survive as patterns of the two levels instead of
        // turning into flat areas.
        return step("MagickQuantizeImage", {2ULL, int(GRAYColorspace), 0, true, false},
                    [&] { return MagickQuantizeImage(theWand, 2, GRAYColorspace, 0, MagickTrue, MagickFalse); });
    });
}

QImage RVMagickWandWrapper::wave(const QImage &theImage, double theWaveLength, double theAmplitude) const
{
    // ImageMagick takes the amplitude before the wave length, the other way round from the
    // parameters here. The result grows by twice the amplitude: 100 rows with amplitude 10 become
    // 120, and the transparent white background fills what the wave leaves free.
    return apply("wave", theImage, [&](MagickWand *theWand) {
        return transparentWhiteBackground(theWand) && step("MagickWaveImage", {theAmplitude, theWaveLength}, [&] {
                   return MagickWaveImage(theWand, theAmplitude, theWaveLength);
               });
    });
}

QImage RVMagickWandWrapper::swirl(const QImage &theImage, double theDegrees) const
{
    return apply("swirl", theImage, [&](MagickWand *theWand) {
        return step("MagickSwirlImage", {theDegrees}, [&] { return MagickSwirlImage(theWand, theDegrees); });
    });
}

QImage RVMagickWandWrapper::shade(const QImage &theImage) const
{
    return apply("shade", theImage, [&](MagickWand *theWand) {
        // True shades in grey instead of tinting the picture's colours; the light comes from
        // azimuth 45 degrees, 30 degrees above the image plane.
        return step("MagickShadeImage", {true, 45.0, 30.0},
                    [&] { return MagickShadeImage(theWand, MagickTrue, 45.0, 30.0); });
    });
}

QImage RVMagickWandWrapper::implode(const QImage &theImage, double theAmount) const
{
    return apply("implode", theImage, [&](MagickWand *theWand) {
        return step("MagickImplodeImage", {theAmount}, [&] { return MagickImplodeImage(theWand, theAmount); });
    });
}

QImage RVMagickWandWrapper::explode(const QImage &theImage, double theAmount) const
{
    // The amount is passed on without a change of sign, so a positive one would implode here as
    // well.
    return apply("explode", theImage, [&](MagickWand *theWand) {
        return step("MagickImplodeImage", {theAmount}, [&] { return MagickImplodeImage(theWand, theAmount); });
    });
}

QImage RVMagickWandWrapper::grayscale(const QImage &theImage) const
{
    // 256 levels are as many as the 8-bit channels of the result can tell apart.
    return apply("grayscale", theImage, [&](MagickWand *theWand) { return quantiseToGrey(theWand, 256); });
}

QImage RVMagickWandWrapper::charcoal(const QImage &theImage, double theRadius, double theSigma) const
{
    return apply("charcoal", theImage, [&](MagickWand *theWand) {
        // Only the sigma is scaled, so 1.0 reaches ImageMagick as 5.0; the radius goes through as
        // given.
        const double sigma = theSigma * 5.0;
        return step("MagickCharcoalImage", {theRadius, sigma},
                    [&] { return MagickCharcoalImage(theWand, theRadius, sigma); });
    });
}

QImage RVMagickWandWrapper::emboss(const QImage &theImage, double theRadius, double theSigma) const
{
    return apply("emboss", theImage, [&](MagickWand *theWand) {
        // The greys come first, so that the relief is computed on equal channels and has no
        // coloured edges.
        return quantiseToGrey(theWand, 256) && step("MagickEmbossImage", {theRadius, theSigma}, [&] {
                   return MagickEmbossImage(theWand, theRadius, theSigma);
               });
    });
}

QImage RVMagickWandWrapper::oilPainting(const QImage &theImage, double theRadius) const
{
    return apply("oilPainting", theImage, [&](MagickWand *theWand) {
        return step("MagickOilPaintImage", {theRadius}, [&] { return MagickOilPaintImage(theWand, theRadius); });
    });
}

QImage RVMagickWandWrapper::posterize(const QImage &theImage, int theLevels, bool theDither) const
{
    return apply("posterize", theImage, [&](MagickWand *theWand) {
        // ImageMagick takes the levels unsigned: a negative count is no count.
        const size_t levels = size_t(std::max(theLevels, 0));
        return step("MagickPosterizeImage", {qulonglong(levels), theDither},
                    [&] { return MagickPosterizeImage(theWand, levels, theDither ? MagickTrue : MagickFalse); });
    });
}

QImage RVMagickWandWrapper::arc(const QImage &theImage, double theArcAngle, double theRotation, double theTop,
                                double theBottom) const
{
    // Keeps the inner radius below the outer one: top and bottom both 0.8 give a bottom of 0.792,
    // which on a smaller side of 1000 means radii of 400 and 396 pixels.
    const double bottom = theBottom >= theTop ? theTop * 0.99 : theBottom;
    const int smallerSide = std::min(theImage.width(), theImage.height());
    // Only the upper end is limited; smaller and negative angles pass unchanged.
    const double arcAngle = theArcAngle >= 361.0 ? 361.0 : theArcAngle;
    return apply("arc", theImage, [&](MagickWand *theWand) {
        // The order is fixed by ArcDistortion: arc angle, rotation, outer radius, inner radius.
        // The factor 0.5 turns a fraction of the side into a radius. The best-fit flag below lets
        // ImageMagick size the canvas to the whole arc, so the result's size differs from the
        // input's.
        const double arguments[4] = {arcAngle, theRotation, smallerSide * theTop * 0.5, smallerSide * bottom * 0.5};
        return transparentWhiteBackground(theWand) &&
            step("MagickDistortImage",
                 {int(ArcDistortion), arguments[0], arguments[1], arguments[2], arguments[3], true},
                 [&] { return MagickDistortImage(theWand, ArcDistortion, 4, arguments, MagickTrue); });
    });
}

QImage RVMagickWandWrapper::motionBlur(const QImage &theImage, double theSigma, double theAngle) const
{
    return apply("motionBlur", theImage, [&](MagickWand *theWand) {
        // A radius of six sigmas, 12 for a sigma of 2, lets the Gaussian weights fade to almost
        // nothing before the kernel is cut off.
        const double radius = theSigma * 6.0;
        return step("MagickMotionBlurImage", {radius, theSigma, theAngle},
                    [&] { return MagickMotionBlurImage(theWand, radius, theSigma, theAngle); });
    });
}

QImage RVMagickWandWrapper::sketch(const QImage &theImage, double theRadius, double theSigma, double theAngle) const
{
    // sketchInBands() makes the same two calls with the same arguments; a change here belongs
    // there too, or the preview would differ from the final picture.
    return apply("sketch", theImage, [&](MagickWand *theWand) {
        return quantiseToGrey(theWand, 256) && step("MagickSketchImage", {theRadius, theSigma, theAngle}, [&] {
                   return MagickSketchImage(theWand, theRadius, theSigma, theAngle);
               });
    });
}

// Radius 2.5 gives a halo of 2 * 3 + 4 = 10 rows. With theBands 4, a height of 300 allows 300 / 20
// = 15 bands and is held to 4, a height of 50 gives 2, and one of 30 gives 1. The halo is at least
// 4, so the division is never by zero, and the cap of 1000 keeps the conversion to int in range.
QImage RVMagickWandWrapper::sketchInBands(const QImage &theImage, double theRadius, double theSigma, double theAngle,
                                          int theBands) const
{
    // Rows that the strokes reach beyond a pixel, with a margin: ImageMagick blurs noise of
    // twice the picture's size along 2 ceil(radius) + 1 taps, finds its edges and halves it,
    // and a band's own border changes its strokes up to 1.5 ceil(radius) + 3 rows deep.
    const int halo = 2 * int(theRadius > 0.0 ? std::ceil(std::min(theRadius, 1000.0)) : 0.0) + 4;
    // A band at least twice as high as its halo, or it would draw mostly halo.
    const int count = std::clamp(theImage.height() / (2 * halo), 1, std::max(theBands, 1));
    // A null image also ends up here, as its height of 0 is clamped to one band; sketch() then
    // deals with it.
    if (count == 1)
        return sketch(theImage, theRadius, theSigma, theAngle);
    if (cancelled())
        return QImage();
    MagickWand *wand = createWand(theImage);
    if (!wand)
        return QImage();
    // Reduced before the cut, so that all bands share one set of greys; a reduction per band could
    // choose different levels and show a seam.
    if (!quantiseToGrey(wand, 256))
        return fail("sketch", wand);
    // drawInBands() works on clones and logs its own failures, so a null image needs no fail()
    // here, and the wand is still this method's to destroy.
    const QImage image =
        drawInBands("sketch", wand, count, halo, "MagickSketchImage", {theRadius, theSigma, theAngle},
                    [&](MagickWand *theBand) { return MagickSketchImage(theBand, theRadius, theSigma, theAngle); });
    DestroyMagickWand(wand);
    // The bands run without a progress monitor, so a cancel cannot stop them; it is noticed here,
    // and the finished picture is dropped.
    return cancelled() ? QImage() : image;
}

QImage RVMagickWandWrapper::sepia(const QImage &theImage, double thePercent) const
{
    return apply("sepia", theImage, [&](MagickWand *theWand) {
        size_t depth = 0;
        // The depth ImageMagick was built with, not the 8 bits of the image: the threshold below
        // is in quantum units.
        MagickGetQuantumDepth(&depth);
        const size_t maxValue = size_t(std::pow(2.0, double(depth)) - 1.0);
        // At depth 16 maxValue is 65535, so 80 percent gives a threshold of 52428.
        const double threshold = double(maxValue) * (thePercent / 100.0);
        return quantiseToGrey(theWand, maxValue) &&
            step("MagickSepiaToneImage", {threshold}, [&] { return MagickSepiaToneImage(theWand, threshold); });
    });
}

// Both ImageMagick calls are optional, and the fade happens in Qt after the wand is gone. As in
// apply(), fail() and getImageFromWand() each destroy the wand, so no path may touch it after
// either of them.
QImage RVMagickWandWrapper::blur(const QImage &theImage, int theWhiteRatio, int theBlurStrength,
                                 int theDesaturation) const
{
    if (cancelled())
        return QImage();
    MagickWand *wand = createWand(theImage);
    if (!wand)
        return QImage();
    // Red, green, blue, opacity and black, each on its own.
    const ChannelType channels = ChannelType(0x3F);
    // Strength 4 blurs with radius 6 and sigma 4; at 0 or below the call is left out.
    const double radius = theBlurStrength * 1.5;
    const double sigma = theBlurStrength;
    if (theBlurStrength > 0 && !step("MagickBlurImageChannel", {int(channels), radius, sigma}, [&] {
            return MagickBlurImageChannel(wand, channels, radius, sigma);
        }))
        return fail("blur", wand);
    // Desaturation 3 leaves 70 percent of the saturation, and 10 leaves none. Brightness and hue
    // stay at 100, unchanged.
    const double saturation = 100.0 - 10.0 * theDesaturation;
    // After a cancel this call is skipped, and getImageFromWand() below destroys the wand and
    // returns null.
    if (theDesaturation > 0 && !cancelled() && !step("MagickModulateImage", {100.0, saturation, 100.0}, [&] {
            return MagickModulateImage(wand, 100.0, saturation, 100.0);
        }))
        return fail("blur", wand);
    QImage image = getImageFromWand(wand);
    // Without a fade the picture keeps its own alpha; with one the result is opaque.
    if (image.isNull() || theWhiteRatio <= 0)
        return image;

    // Faded toward white: every pixel at alpha level, painted over opaque white.
    const int level = int(std::max<qint64>(0, 255 - 23 * qint64(theWhiteRatio)));
    // Ratio 5 gives level 255 - 115 = 140, so black becomes grey 115 over white; from ratio 12 on
    // the level is 0 and the picture plain white. The level replaces the alpha instead of scaling
    // it, so a transparent pixel shows its stored colour.
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = (row[x] & 0x00FFFFFFu) | (QRgb(level) << 24);
    }
    QImage white(image.size(), QImage::Format_ARGB32);
    if (white.isNull())
        return QImage();
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    // Ended by hand, because the painter's destructor would run only after the return value is
    // made, with white still being painted on.
    painter.end();
    return white;
}

QImage RVMagickWandWrapper::compare(const QImage &theFirst, const QImage &theSecond, double &theDistortion,
                                    double &theMeanAbsoluteError, double &thePeakAbsoluteError) const
{
    // Set first, so that every early return leaves -1 in all three. ImageMagick writes into
    // locals, which are copied out only once the picture exists.
    theDistortion = theMeanAbsoluteError = thePeakAbsoluteError = -1.0;
    // ImageMagick would compare the overlap of images of different sizes.
    if (theFirst.size() != theSecond.size()) {
        qCWarning(rvImageProcessingLog).noquote()
            << QStringLiteral("RVMagickWandWrapper::compare -- images of different sizes: %1 x %2 and %3 x %4")
                   .arg(theFirst.width())
                   .arg(theFirst.height())
                   .arg(theSecond.width())
                   .arg(theSecond.height());
        return QImage();
    }
    MagickWand *first = createWand(theFirst);
    if (!first)
        return QImage();
    MagickWand *second = createWand(theSecond);
    if (!second) {
        // From here on two wands are held, and each return has to release both.
        DestroyMagickWand(first);
        return QImage();
    }

    double distortion = 0.0;
    double meanError = 0.0;
    double peakError = 0.0;
    MagickWand *difference = nullptr;
    const bool compared = step("MagickCompareImages", {int(AbsoluteErrorMetric)},
                               [&] {
                                   // Returns a new wand or null instead of a status, hence the
                                   // translation below. For this metric the distortion is a count
                                   // of pixels.
                                   difference = MagickCompareImages(first, second, AbsoluteErrorMetric, &distortion);
                                   return difference ? MagickTrue : MagickFalse;
                               }) &&
        step("MagickGetImageDistortion", {int(MeanAbsoluteErrorMetric)},
             [&] { return MagickGetImageDistortion(first, second, MeanAbsoluteErrorMetric, &meanError); }) &&
        step("MagickGetImageDistortion", {int(PeakAbsoluteErrorMetric)},
             [&] { return MagickGetImageDistortion(first, second, PeakAbsoluteErrorMetric, &peakError); });
    DestroyMagickWand(second);
    if (!compared) {
        // Set when the comparison itself worked but one of the two error measurements after it
        // failed.
        if (difference)
            DestroyMagickWand(difference);
        // The comparisons were called on first, so its exception is the one to log; fail() also
        // destroys it.
        return fail("compare", first);
    }
    // A comparison the hook skipped leaves the first image as the difference.
    const QImage image = difference ? consumeWand(difference) : fromMagickWand(first);
    // consumeWand() destroyed only the difference and fromMagickWand() destroys nothing, so first
    // is released here for both cases.
    DestroyMagickWand(first);
    if (image.isNull())
        return QImage();
    // Past the null check, so a null picture never comes with valid numbers. Calls skipped by the
    // hook leave 0 here, not -1.
    theDistortion = distortion;
    theMeanAbsoluteError = meanError;
    thePeakAbsoluteError = peakError;
    return image;
}
