#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QPainterPath>
#include <QPair>
#include <QRect>

class RVShadowConfig;

/*
 * The working half of RVImageProcessorDropShadow.
 *
 * Geometry (w, h the source size; rectangles centred by the rule of centredRect): the source
 * S centred at (0, 0); the unblurred shadow U, the source size times "Size" / 100, centred
 * at the shift (D sin angle, D cos angle) with D = "Distance" percent of w; the blurred
 * shadow B, U grown by the blur margin (6 standard deviations of the source size); the
 * canvas, the union of S and B.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorDropShadowImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    /// The Gaussian kernel reaches this many standard deviations to each side.
    static constexpr double mySupportSizeFactor = 1.5;

    explicit RVImageProcessorDropShadowImpl(const QImage &theSource);
    ~RVImageProcessorDropShadowImpl() override;

    /// theBlur within 0..maximumBlur(), or 0..200 pixels when absolute; NaN gives 0.
    static double boundedBlur(double theBlur, bool theAbsoluteFlag);
    /// The standard deviation in pixels for a picture of theSize: the blur itself when
    /// absolute, else blur / 100 of a quarter of the smaller side.
    static double actualBlur(const QSize &theSize, double theBlur, bool theAbsoluteFlag);
    /// 6 times the actual blur: three standard deviations on each side.
    static double blurOffset(const QSize &theSize, double theBlur, bool theAbsoluteFlag);
    static QPair<double, double> totalScale(const QSize &theSize, double theBlur, double theScale,
                                            bool theAbsoluteFlag);
    double actualBlur(const QSize &theSize) const;
    /// The margin of the source size.
    double blurOffset() const;
    QPair<double, double> totalScale() const;

    /// theRect scaled by theScale, in the pixels' own coordinates, moved inward by
    /// theInset (truncated) on every side; empty for an invalid rectangle.
    static QPainterPath createAvoidRegion(const QRect &theRect, double theScale, double theInset);
    /// A rectangle of theSize whose centre is theCentre: left = cx - (W - 1) / 2, the
    /// division truncating.
    static QRect centredRect(const QPoint &theCentre, const QSize &theSize);

    void adjustFromShadowConfig(const RVShadowConfig &theConfig);
    void adjustShadowConfig(RVShadowConfig &theConfig) const;
    QImage shadowImage();

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    struct Geometry
    {
        QRect mySource;
        QRect myShadow;
        QRect myBlurredShadow;
        QRect myCanvas;
    };

    void createParameterDescriptions();

    // The parameters as the work uses them, bounded.
    int distancePercent() const;
    double intensity() const;
    double blur() const;
    double scale() const;
    bool absoluteBlur() const;
    bool greyOnly() const;

    Geometry geometry() const;
    /// Background, shadow and source onto theCanvas, of the canvas rectangle's size.
    void paint(QImage &theCanvas, const Geometry &theParts);
    /// The source scaled to theSize (aspect kept, smooth), as bytes 255 - alpha.
    QImage shadowMask(const QSize &theSize) const;
    /// The grey shadow of the size of B, the mask centred in it.
    QImage greyShadow(const Geometry &theGeometry);
    /// The source scaled to theSize, its opaque pixels black, the others as they are.
    QImage colourShadow(const QSize &theSize) const;
    /// Writes the mask at thePlace through the intensity table into an alpha image of
    /// theTarget's size, blurs it and makes it theTarget's alpha (not after a cancel).
    void setShadowAlphaMask(QImage &theTarget, const QImage &theMask, const QPoint &thePlace);
    /// The Gaussian blur on a working copy of about 10 / "Blur" of the size (at most 0.75,
    /// its smaller side at least 100); the source of the blur when cancelled.
    QImage blurShadow(const QImage &theImage);
};
