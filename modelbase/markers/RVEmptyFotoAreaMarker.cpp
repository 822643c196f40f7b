/*
 * Paints two placeholder pictures from plain shapes and gradients, without image files. The static
 * draw functions go through the shared instance to the mountains, which are laid out in a fixed
 * square of model units and scaled until they cover the target. The evening landscape is computed
 * directly in target coordinates and asks the clock once per painting for the sun's place. Both
 * restore the painter's state, except for the pen, brush and font that the landscape leaves
 * behind.
 */
#include "modelbase/markers/RVEmptyFotoAreaMarker.h"

#include "core/geometry/RVMath.h"
#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "modelbase/markers/RVEmptyAreaClip.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <utility>

namespace {

/// The mountains are drawn in a square of this many units, fitted over the target.
constexpr double MODEL_SIZE = 1024.0;
constexpr double HALF_MODEL = MODEL_SIZE / 2;
// In model units, so the line grows with the picture: 12 pixels on a target 512 pixels wide and
// high.
constexpr double BORDER_WIDTH = 24.0;
/// A mountain is a square turned by 45 degrees whose top corner is the peak.
constexpr double PEAK_ANGLE = 45.0;
constexpr double FIRST_PEAK_X = 210.0;
constexpr double PEAK_Y = 300.0;
// Puts the second peak at x = 210 + 420 = 630, level with the first.
constexpr double SECOND_PEAK_OFFSET = 420.0;
/// The flank of the second mountain that the first one hides in part.
constexpr double SECOND_LEFT_FLANK_END = -128.0;

/// The sun shows while the hour angle lies strictly between these (hours 7 to 17).
constexpr double SUNRISE_ANGLE = 90.0;
constexpr double SUNSET_ANGLE = 270.0;
constexpr double DEGREES_PER_HOUR = 15.0;
/// How far from the centre the sun's path runs, as a share of half the picture.
constexpr double SUN_PATH = 0.7;
// The frame takes this fraction of the width: 20 pixels at a width of 800.
constexpr double FRAME_SHARE = 40.0;
constexpr int BITMAP_FONT_PIXELS = 12;

/// The outline of the rocks along the horizon: shares of the width and of the horizon height.
constexpr std::pair<double, double> ROCK_POINTS[] = {
    {0, 0.1},      {0.1, 0.15},     {0.2, 0.17},  {0.25, 0.167}, {0.3, 0.16}, {0.4, 0.14},
    {0.5, 0.05},   {0.6, 0.054},    {0.625, 0.1}, {0.65, 0.12},  {0.7, 0.2},  {0.725, 0.21},
    {0.75, 0.205}, {0.775, 0.2175}, {0.8, 0.22},  {0.85, 0.24},  {0.9, 0.21}, {1, 0.15}};

QPen borderPen()
{
    return QPen(RVAppearanceConfig::instance()->brush(COLOR_ROLE_EMPTY_IMAGE_AREA_MARKER_MOUNTAIN_BORDER), BORDER_WIDTH,
                Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

// Both ends share theX, so the colours change only from top to bottom and the value of theX has no
// effect on them.
QLinearGradient verticalGradient(double theX, double theTop, double theBottom, const QColor &theTopColor,
                                 const QColor &theBottomColor)
{
    QLinearGradient gradient(theX, theTop, theX, theBottom);
    gradient.setColorAt(0, theTopColor);
    gradient.setColorAt(1, theBottomColor);
    return gradient;
}

// Starts on the row where the sky rectangle stops. The colours are translucent, so an overlap
// would show as a darker stripe.
void paintHorizon(QPainter *thePainter, const QSize &theSize, int theHorizon)
{
    const int centre = theSize.width() / 2;
    thePainter->setPen(Qt::NoPen);
    thePainter->setBrush(
        verticalGradient(centre, theHorizon, theSize.height(), QColor(139, 125, 158, 140), QColor(215, 166, 110, 140)));
    thePainter->drawRect(QRect(0, theHorizon, theSize.width(), theSize.height() - theHorizon));
}

void paintRocks(QPainter *thePainter, const QSize &theSize, int theHorizon)
{
    // One pixel below the horizon, so that the rocks overlap the ground instead of leaving a gap.
    const int base = theHorizon + 1;
    QPainterPath rocks(QPointF(0, base));
    for (const auto &point : ROCK_POINTS)
        rocks.lineTo(point.first * theSize.width(), base - theHorizon * point.second);
    rocks.lineTo(theSize.width(), base);
    rocks.closeSubpath();
    const int centre = theSize.width() / 2;
    thePainter->setPen(Qt::NoPen);
    // The gradient spans the whole sky, but the rocks rise at most 0.24 of the horizon height, so
    // only about its last quarter shows on them.
    thePainter->fillPath(rocks,
                         verticalGradient(centre, 0, theHorizon, QColor(89, 75, 98, 140), QColor(139, 125, 158, 140)));
}

// Places the sun on an ellipse around the centre. At noon the angle is 180 degrees, which puts it
// at half the width and 0.15 of the height; morning hours lie to the left and afternoon hours to
// the right.
void paintSun(QPainter *thePainter, const QSize &theSize, double theHourAngle)
{
    const double width = theSize.width();
    const double height = theSize.height();
    // The lower limit of 1 keeps the gradient's radius positive on tiny targets. A target of 600 x
    // 400 gives min(100, 200) = 100.
    const double radius = qMax(qMin(height / 4, width / 3), 1.0);
    const double radians = theHourAngle * RVMath::ourDegreeToRadiant;
    const QPointF centre(width / 2 + SUN_PATH * (width / 2) * std::sin(-radians),
                         height / 2 + SUN_PATH * (height / 2) * std::cos(radians));
    const int side = RVMath::truncateToInt(2 * radius);

    // A pale disc up to 0.4 of the radius, a narrow yellow rim at 0.43, then a faint halo out to
    // the edge.
    QRadialGradient glow(centre, radius, centre);
    glow.setColorAt(0, QColor(255, 245, 200, 140));
    glow.setColorAt(0.4, QColor(255, 245, 200, 140));
    glow.setColorAt(0.43, QColor(255, 213, 75, 140));
    glow.setColorAt(0.6, QColor(255, 213, 75, 25));
    glow.setColorAt(1, QColor(255, 213, 75, 15));
    thePainter->setPen(Qt::NoPen);
    thePainter->setBrush(glow);
    thePainter->drawEllipse(QRectF(centre.x() - side / 2.0, centre.y() - side / 2.0, side, side));
}

} // namespace

// Protected, so only this class and subclasses can supply another clock, for instance one with a
// fixed hour.
RVEmptyFotoAreaMarker::RVEmptyFotoAreaMarker(Clock theClock)
    : myBackgroundBrush(RVAppearanceConfig::instance()->brush(COLOR_ROLE_EMPTY_IMAGE_AREA_MARKER_MOUNTAIN_BACKGROUND))
    , myMountainBrush(RVAppearanceConfig::instance()->brush(COLOR_ROLE_EMPTY_IMAGE_AREA_MARKER_MOUNTAIN))
    , myBorderPen(borderPen())
    , myClock(std::move(theClock))
{
}

// C++ makes simultaneous first calls wait until the object is built. It is never deleted, so no
// destructor can run under a painting thread at exit.
const RVEmptyFotoAreaMarker *RVEmptyFotoAreaMarker::instance()
{
    // Thumbnail jobs may still paint while the process ends.
    static const RVEmptyFotoAreaMarker *theInstance = new RVEmptyFotoAreaMarker();
    return theInstance;
}

void RVEmptyFotoAreaMarker::draw(QPainter *thePainter, const QSize &theSize, RVRenderingRule)
{
    instance()->paintMountains(thePainter, theSize);
}

void RVEmptyFotoAreaMarker::draw(QImage *theImage, RVRenderingRule theRule)
{
    // QPainter cannot begin on a null image.
    if (theImage->isNull())
        return;
    QPainter painter(theImage);
    draw(&painter, theImage->size(), theRule);
    painter.end();
}

// Scales the model square by the longer side, so it covers the target and overhangs the shorter
// side equally at both ends.
void RVEmptyFotoAreaMarker::paintMountains(QPainter *thePainter, const QSize &theSize) const
{
    // An area whose rectangle could not be read has no size; the fit would divide by it.
    if (theSize.isEmpty())
        return;
    thePainter->save();
    // On a target that is not square the overhang would otherwise be painted beyond its edges.
    RVEmptyAreaClip::clipToTarget(thePainter, theSize);

    const double width = theSize.width();
    const double height = theSize.height();
    if (width >= height) {
        const double scale = width / MODEL_SIZE;
        thePainter->scale(scale, scale);
        // The painter is already scaled, so the shift is divided back into model units. For 800 x
        // 400 the scale is 0.78125 and the shift -256, which shows model rows 256 to 768.
        thePainter->translate(0, -(width - height) / scale / 2);
    } else {
        const double scale = height / MODEL_SIZE;
        thePainter->scale(scale, scale);
        thePainter->translate(-(height - width) / scale / 2, 0);
    }

    thePainter->setPen(Qt::NoPen);
    thePainter->fillRect(QRectF(0, 0, MODEL_SIZE, MODEL_SIZE), myBackgroundBrush);

    const QRectF mountain(-HALF_MODEL, -HALF_MODEL, MODEL_SIZE, MODEL_SIZE);
    const QPointF peak(-HALF_MODEL, -HALF_MODEL);
    // The turned square's top corner lies half a diagonal, 512 * sqrt(2) or about 724, above its
    // centre. Moving the centre down by that much puts the peak exactly at (210, 300).
    thePainter->translate(FIRST_PEAK_X, PEAK_Y + HALF_MODEL * std::sqrt(2.0));
    thePainter->rotate(PEAK_ANGLE);
    thePainter->fillRect(mountain, myMountainBrush);
    thePainter->setPen(myBorderPen);
    thePainter->drawLine(QPointF(-HALF_MODEL, 0), peak);
    thePainter->drawLine(peak, QPointF(0, -HALF_MODEL));

    // Turned back first, because a translation follows the rotated axes and would move the second
    // peak diagonally instead of sideways.
    thePainter->rotate(-PEAK_ANGLE);
    thePainter->translate(SECOND_PEAK_OFFSET, 0);
    thePainter->rotate(PEAK_ANGLE);
    // Filled after the first mountain, so it lies over the first one's right flank where the two
    // overlap.
    thePainter->fillRect(mountain, myMountainBrush);
    thePainter->drawLine(QPointF(-HALF_MODEL, SECOND_LEFT_FLANK_END), peak);
    thePainter->drawLine(peak, QPointF(HALF_MODEL, -HALF_MODEL));

    thePainter->restore();
}

void RVEmptyFotoAreaMarker::paintSunset(QPainter *thePainter, const QSize &theSize, bool theShowSun) const
{
    const double width = theSize.width();
    const double height = theSize.height();
    // A pen of width 0 would be cosmetic in Qt, so widths under 40 still get a frame of 1.
    const double frameWidth = qMax(width / FRAME_SHARE, 1.0);
    // A pen is centred on its outline; the inset of half its width keeps the frame inside the
    // picture.
    const QRectF frame(frameWidth / 2, frameWidth / 2, width - frameWidth, height - frameWidth);

    // Left on the painter on purpose: callers write their labels with them afterwards.
    thePainter->setPen(Qt::black);
    QFont font = thePainter->font();
    font.setStyleStrategy(QFont::PreferBitmap);
    font.setPixelSize(BITMAP_FONT_PIXELS);
    thePainter->setFont(font);
    thePainter->setBrush(QBrush(Qt::black, Qt::SolidPattern));

    // The frame rectangle of an empty target would be negative.
    if (theSize.isEmpty())
        return;

    // Three quarters of the height: 300 for a height of 400.
    const int horizon = RVMath::truncateToInt((height / 2 + 0) * 1.5);
    // Saved only after the label settings above, so the restore at the end brings those back and
    // not the caller's.
    thePainter->save();

    thePainter->setPen(Qt::NoPen);
    thePainter->setBrush(
        verticalGradient(width / 2, 0, horizon, QColor(122, 113, 153, 140), QColor(209, 194, 235, 140)));
    thePainter->drawRect(QRect(0, 0, theSize.width(), horizon));

    // Only the full hour counts, so the sun jumps by 15 degrees once an hour. An invalid time has
    // hour -1, which gives -15 and no sun.
    const double hourAngle = myClock().hour() * DEGREES_PER_HOUR;
    paintHorizon(thePainter, theSize, horizon);
    paintRocks(thePainter, theSize, horizon);
    if (theShowSun && hourAngle > SUNRISE_ANGLE && hourAngle < SUNSET_ANGLE)
        paintSun(thePainter, theSize, hourAngle);

    QLinearGradient frameGradient(0, 0, width, height);
    frameGradient.setColorAt(0, QColor(255, 255, 255, 200));
    frameGradient.setColorAt(1, QColor(30, 30, 30, 150));
    thePainter->setBrush(Qt::NoBrush);
    thePainter->setPen(QPen(frameGradient, frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    thePainter->drawRect(frame);

    thePainter->restore();
}
