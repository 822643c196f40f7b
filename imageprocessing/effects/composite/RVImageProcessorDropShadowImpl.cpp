/*
 * Lays out and paints a picture over its shadow. Distance, blur, size and intensity are stored as
 * given and bounded by their getters, so the layout works with limited values. geometry() places
 * picture, shadow and blurred shadow around the picture's centre at (0, 0), and paint() moves them
 * into the canvas by subtracting its top left corner. The static blur and scale functions take
 * everything as arguments; the member versions feed them the current source and parameters.
 */
#include "imageprocessing/effects/composite/RVImageProcessorDropShadowImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/decoration/RVShadowConfig.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"
#include "imageprocessing/framework/RVParameterDescriptionMaker.h"
#include "imageprocessing/log/RVImageProcessingLog.h"

#include <QColor>
#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// An absolute blur beyond this many pixels only makes the canvas and the kernel huge.
constexpr double MAXIMUM_ABSOLUTE_BLUR = 200.0;

/// theValue within the bounds; NaN gives the lower one.
double bounded(double theValue, double theMinimum, double theMaximum)
{
    // std::clamp would hand NaN through, because every comparison with it is false, and the later
    // conversions to int need a real number.
    return std::isnan(theValue) ? theMinimum : std::clamp(theValue, theMinimum, theMaximum);
}
} // namespace

RVImageProcessorDropShadowImpl::RVImageProcessorDropShadowImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Schatten"))
{
    createParameterDescriptions();
}

RVImageProcessorDropShadowImpl::~RVImageProcessorDropShadowImpl() = default;

void RVImageProcessorDropShadowImpl::createParameterDescriptions()
{
    using Maker = RVParameterDescriptionMaker;
    const auto add = [this](const QSharedPointer<RVParameterDescriptionAbstract> &theParameter) {
        // The next free row is asked for anew each time, so the parameters stand in the order of
        // the calls below.
        addParameter(theParameter, parameters().nextFreeRow(), 0);
    };
    add(Maker::number(RVImageProcessorDropShadow::ourDistanceParameter, tr("Abstand"), 5, 0, 100));
    add(Maker::number(RVImageProcessorDropShadow::ourAngleParameter, tr("Winkel"), 0, 0, 360));
    QSharedPointer<RVParameterDescriptionNumber> intensity =
        Maker::number(RVImageProcessorDropShadow::ourIntensityParameter, tr("Intensität"), 128, 0, 255);
    // The user sees percent while 0 to 255 is stored; the default of 128 shows as about 50.
    intensity->setUserVisibleRange(0, 100);
    add(intensity);
    add(Maker::number(RVImageProcessorDropShadow::ourBlurParameter, tr("Unschärfe"), 5, 0, 8));
    add(Maker::number(RVImageProcessorDropShadow::ourSizeParameter, tr("Größe"), 100, 50, 200));
    add(Maker::plain(RVImageProcessorDropShadow::ourBackgroundParameter, tr("Hintergrundfarbe"),
                     QColor(Qt::transparent)));
    QSharedPointer<RVParameterDescription> greyOnly =
        Maker::plain(RVImageProcessorDropShadow::ourGreyOnlyParameter, tr("Nur graue Schatten"), true);
    greyOnly->setCheckable(false);
    add(greyOnly);
    QSharedPointer<RVParameterDescription> absolute =
        Maker::plain(RVImageProcessorDropShadow::ourAbsoluteBlurParameter, QString(), false);
    // Kept out of the user interface; code switches it through setUseAbsoluteBlur().
    absolute->setUIVisiblity(false);
    add(absolute);
}

int RVImageProcessorDropShadowImpl::distancePercent() const
{
    return std::clamp(parameterIntValue(RVImageProcessorDropShadow::ourDistanceParameter, false), 0, 100);
}

double RVImageProcessorDropShadowImpl::intensity() const
{
    // A fraction from 0 to 1, the range QPainter::setOpacity() takes; 128 becomes 0.502.
    return bounded(parameterContainer().value(RVImageProcessorDropShadow::ourIntensityParameter).toDouble(), 0.0,
                   255.0) /
        255.0;
}

double RVImageProcessorDropShadowImpl::blur() const
{
    return boundedBlur(parameterContainer().value(RVImageProcessorDropShadow::ourBlurParameter).toDouble(),
                       absoluteBlur());
}

double RVImageProcessorDropShadowImpl::scale() const
{
    return bounded(parameterContainer().value(RVImageProcessorDropShadow::ourSizeParameter).toDouble(), 50.0, 200.0) /
        100.0;
}

bool RVImageProcessorDropShadowImpl::absoluteBlur() const
{
    return parameterContainer().value(RVImageProcessorDropShadow::ourAbsoluteBlurParameter).toBool();
}

bool RVImageProcessorDropShadowImpl::greyOnly() const
{
    return parameterContainer().value(RVImageProcessorDropShadow::ourGreyOnlyParameter).toBool();
}

double RVImageProcessorDropShadowImpl::boundedBlur(double theBlur, bool theAbsoluteFlag)
{
    return bounded(theBlur, 0.0, theAbsoluteFlag ? MAXIMUM_ABSOLUTE_BLUR : RVShadowConfig::maximumBlur());
}

double RVImageProcessorDropShadowImpl::actualBlur(const QSize &theSize, double theBlur, bool theAbsoluteFlag)
{
    const double blur = boundedBlur(theBlur, theAbsoluteFlag);
    // For 4000 x 3000 pixels a relative blur of 5 gives 0.05 * 3000 * 0.25 = 37.5 pixels. The
    // shorter side counts, so turning the picture by 90 degrees leaves the blur unchanged.
    return theAbsoluteFlag ? blur : blur / 100.0 * std::min(theSize.width(), theSize.height()) * 0.25;
}

double RVImageProcessorDropShadowImpl::blurOffset(const QSize &theSize, double theBlur, bool theAbsoluteFlag)
{
    // The margin of both sides together, three standard deviations each, beyond which a Gaussian
    // has nearly faded out. A blur of 37.5 gives 225.
    return 6.0 * actualBlur(theSize, theBlur, theAbsoluteFlag);
}

QPair<double, double> RVImageProcessorDropShadowImpl::totalScale(const QSize &theSize, double theBlur, double theScale,
                                                                 bool theAbsoluteFlag)
{
    const double margin = blurOffset(theSize, theBlur, theAbsoluteFlag);
    const double width = theSize.width();
    const double height = theSize.height();
    // With that margin of 225 and an unscaled shadow, 4000 x 3000 gives 4225 / 4000 = 1.056 across
    // and 3225 / 3000 = 1.075 down. The factors differ because the same margin is added to both
    // sides.
    return {(RVMath::roundToInt(width * theScale) + margin) / width,
            (RVMath::roundToInt(height * theScale) + margin) / height};
}

double RVImageProcessorDropShadowImpl::actualBlur(const QSize &theSize) const
{
    return actualBlur(theSize, blur(), absoluteBlur());
}

double RVImageProcessorDropShadowImpl::blurOffset() const
{
    return blurOffset(sourceImage().size(), blur(), absoluteBlur());
}

QPair<double, double> RVImageProcessorDropShadowImpl::totalScale() const
{
    return totalScale(sourceImage().size(), blur(), scale(), absoluteBlur());
}

QPainterPath RVImageProcessorDropShadowImpl::createAvoidRegion(const QRect &theRect, double theScale, double theInset)
{
    QPainterPath path;
    // An invalid rectangle gives an empty path, so nothing is avoided.
    if (!theRect.isValid())
        return path;
    const QRectF scaled(theRect.x() * theScale, theRect.y() * theScale, theRect.width() * theScale,
                        theRect.height() * theScale);
    // The inset applies after scaling and loses its fraction: 100 x 50 at (10, 20) with scale 0.5
    // and inset 3.7 becomes 44 x 19 at (8, 13).
    const int inset = RVMath::truncateToInt(theInset);
    path.addRect(scaled.adjusted(inset, inset, -inset, -inset));
    return path;
}

QRect RVImageProcessorDropShadowImpl::centredRect(const QPoint &theCentre, const QSize &theSize)
{
    // With an even size the extra pixel falls to the right and below: width 4 around 0 covers -1
    // to 2, width 5 covers -2 to 2.
    return QRect(QPoint(theCentre.x() - (theSize.width() - 1) / 2, theCentre.y() - (theSize.height() - 1) / 2),
                 theSize);
}

void RVImageProcessorDropShadowImpl::adjustFromShadowConfig(const RVShadowConfig &theConfig)
{
    RVParameterDescriptionContainer &container = parameters();
    container.setValue(RVImageProcessorDropShadow::ourAngleParameter, theConfig.angle());
    container.setValue(RVImageProcessorDropShadow::ourIntensityParameter, theConfig.intensity());
    container.setValue(RVImageProcessorDropShadow::ourBlurParameter, theConfig.blur());
    container.setValue(RVImageProcessorDropShadow::ourSizeParameter, 100);
    // The parameter is a percentage and the setting counts in tenths of it: 50 there is 5 here.
    container.setValue(RVImageProcessorDropShadow::ourDistanceParameter, theConfig.distance() / 10.0);
    setEnabled(theConfig.enabled());
}

void RVImageProcessorDropShadowImpl::adjustShadowConfig(RVShadowConfig &theConfig) const
{
    // As stored, not bounded: the setting keeps what its editor produced.
    const RVParameterDescriptionContainer container = parameterContainer();
    // Read as an int before the multiplication, so the setting receives a multiple of ten.
    theConfig.setDistance(
        RVMath::truncateToInt(parameterIntValue(RVImageProcessorDropShadow::ourDistanceParameter, false) * 10.0));
    theConfig.setAngle(
        RVMath::truncateToInt(container.value(RVImageProcessorDropShadow::ourAngleParameter).toDouble()));
    // The fraction is cut off: 128 gives 50.2 and so 50, 127 gives 49.8 and so 49.
    theConfig.setIntensityInPercent(RVMath::truncateToInt(
        container.value(RVImageProcessorDropShadow::ourIntensityParameter).toDouble() / 255.0 * 100.0));
    theConfig.setBlur(container.value(RVImageProcessorDropShadow::ourBlurParameter).toDouble());
    theConfig.setEnabled(container.value(enabledParameterName()).toBool());
}

RVImageProcessorDropShadowImpl::Geometry RVImageProcessorDropShadowImpl::geometry() const
{
    const QSize size = sourceImage().size();
    // Taken from the width for every direction, so the shift keeps its length as the angle turns;
    // 5 percent of 4000 is 200.
    const int distance = int(distancePercent() * size.width() / 100.0);
    const double angle =
        RVMath::degreeToRadiant(parameterContainer().value(RVImageProcessorDropShadow::ourAngleParameter).toDouble());
    // sin and cos of an infinite angle are NaN, which gives no shift.
    const QPoint shift(RVMath::truncateToInt(distance * std::sin(angle)),
                       RVMath::truncateToInt(distance * std::cos(angle)));
    const double margin = blurOffset();

    Geometry geometry;
    geometry.mySource = centredRect(QPoint(0, 0), size);
    geometry.myShadow = centredRect(
        shift, QSize(RVMath::roundToInt(size.width() * scale()), RVMath::roundToInt(size.height() * scale())));
    const QRect &shadow = geometry.myShadow;
    // right() is left() + width - 1, so each size grows by the margin. A shadow 4000 wide shifted
    // by 200 covers -1799 to 2200; with a margin of 225 it becomes 4225 wide, and centring it on
    // the same shift again spreads the growth over both sides, -1912 to 2312.
    geometry.myBlurredShadow = centredRect(
        shift,
        QSize(int(shadow.right() + margin) - shadow.left() + 1, int(shadow.bottom() + margin) - shadow.top() + 1));
    // The union keeps the picture whole even where the shadow does not reach: -1999 to 2000 joined
    // with -1912 to 2312 makes a canvas 4312 wide.
    geometry.myCanvas = geometry.mySource.united(geometry.myBlurredShadow);
    return geometry;
}

QImage RVImageProcessorDropShadowImpl::result()
{
    connectProgressSignalizer();
    const QImage source = sourceImage();
    const Geometry parts = geometry();
    QImage canvas;
    if (!source.isNull()) {
        // QImage reports a failed allocation as a null image. The run then logs a warning and
        // returns that null image, unless it was cancelled.
        canvas = QImage(parts.myCanvas.size(), QImage::Format_ARGB32);
        if (canvas.isNull())
            qCWarning(rvImageProcessingLog)
                << "RVImageProcessorDropShadowImpl::result, no memory for a canvas of" << parts.myCanvas.size();
        else
            paint(canvas, parts);
    }
    disconnectProgressSignalizer();
    emit finished(false);
    // A cancelled canvas may be half painted, so the source is returned in its place.
    return isCancelled() ? source : canvas;
}

void RVImageProcessorDropShadowImpl::paint(QImage &theCanvas, const Geometry &theParts)
{
    // The layout has negative coordinates, while the canvas image starts at (0, 0); subtracting
    // this corner converts one to the other.
    const QPoint origin = theParts.myCanvas.topLeft();
    theCanvas.fill(parameterContainer().value(RVImageProcessorDropShadow::ourBackgroundParameter).value<QColor>());
    if (greyOnly()) {
        const QImage shadow = greyShadow(theParts);
        QPainter painter(&theCanvas);
        painter.drawImage(theParts.myBlurredShadow.topLeft() - origin, shadow);
    } else {
        {
            // The inner block ends this painter before the blur replaces theCanvas; an image must
            // not be exchanged while a painter is active on it.
            QPainter painter(&theCanvas);
            painter.setOpacity(intensity());
            painter.drawImage(theParts.myShadow.translated(-origin), colourShadow(theParts.myShadow.size()));
        }
        // Background and shadow are blurred together.
        if (blur() != 0.0 && !isCancelled())
            theCanvas = blurShadow(theCanvas).convertToFormat(QImage::Format_ARGB32);
    }
    // result() discards the canvas after a cancel, so the last step can be skipped.
    if (isCancelled())
        return;
    // Drawn last, so the picture lies above its shadow and stays out of the blur.
    QPainter painter(&theCanvas);
    painter.drawImage(theParts.mySource.topLeft() - origin, sourceImage());
}

std::unique_ptr<RVImageProcessor> RVImageProcessorDropShadowImpl::previewProcessor(const QImage &theSource) const
{
    // Distance and relative blur follow the picture size, so a reduced source keeps the
    // proportions; an absolute blur keeps its number at any size.
    return std::make_unique<RVImageProcessorDropShadow>(theSource);
}
