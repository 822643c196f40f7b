/*
 * Places child items by rules that each item's info carries: a rectangle, an image size and
 * alignment flags. Items enter through addWidget, add or addItem and are owned by the layout until
 * takeAt hands them out. On setGeometry, placement turns each info into a pixel rectangle, in the
 * order of adding, because sequenced items continue from where the previous one ended. The scale
 * is static and so shared by all instances: a reference layout derives it from its own height, and
 * others see a new value only when they are next laid out.
 */
#include "startscreen/tiles/RVStartScreenTileLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>

namespace {

using Info = RVStartScreenObjectInfo;

// The height of the layout the start screen was drawn for: there the scale is 1.
constexpr double REFERENCE_HEIGHT = 953.0;
// Far beyond any screen, yet well inside int, so the conversions in truncated() and rounded()
// cannot overflow.
constexpr double COORDINATE_LIMIT = 1e6;
const QRectF DEFAULT_BOX(0, 0, 200, 200);

// Rejects NaN and infinity as well as zero and negatives, so the aspect divisions in placement()
// get a valid divisor.
bool usable(double theValue)
{
    return std::isfinite(theValue) && theValue > 0;
}

} // namespace

// Stays 1 until a reference layout receives its first geometry.
double RVStartScreenTileLayout::myScale = 1.0;
// Percentages, paired by index with myScaleThresholds; surplus entries of the longer list are
// ignored.
QVector<double> RVStartScreenTileLayout::myScalesteps;
QVector<double> RVStartScreenTileLayout::myScaleThresholds;

// The negative reference size switches the proportional flags off until a positive one is set.
RVStartScreenTileLayout::RVStartScreenTileLayout(QWidget *theParent)
    : QLayout(theParent)
    , myReferenceSize(-1, -1)
    , myIsReference(false)
{
}

RVStartScreenTileLayout::~RVStartScreenTileLayout()
{
    // Deleting a QWidgetItem leaves its widget alive; the widget belongs to its parent.
    for (ItemWrapper *wrapper : qAsConst(myItems)) {
        delete wrapper->item;
        delete wrapper;
    }
}

// Unlike QLayout::addWidget, this does not reparent the widget, which must already be a child of
// the widget being laid out.
void RVStartScreenTileLayout::addWidget(QWidget *theWidget, RVStartScreenObjectInfo &theInfo)
{
    add(new QWidgetItem(theWidget), theInfo);
}

void RVStartScreenTileLayout::add(QLayoutItem *theItem, RVStartScreenObjectInfo &theInfo)
{
    myItems.append(new ItemWrapper {theItem, theInfo});
    invalidate();
}

// Qt's generic entry point brings no placement info, so the item gets a 200 by 200 box at the
// origin.
void RVStartScreenTileLayout::addItem(QLayoutItem *theItem)
{
    RVStartScreenObjectInfo info;
    info.setRect(DEFAULT_BOX);
    add(theItem, info);
}

int RVStartScreenTileLayout::count() const
{
    return myItems.size();
}

// Qt walks a layout by raising the index until null comes back, so an index past the end must give
// null.
QLayoutItem *RVStartScreenTileLayout::itemAt(int theIndex) const
{
    return theIndex >= 0 && theIndex < myItems.size() ? myItems.at(theIndex)->item : nullptr;
}

// Ownership of the item passes to the caller; only the wrapper is destroyed. Later items move down
// one index.
QLayoutItem *RVStartScreenTileLayout::takeAt(int theIndex)
{
    if (theIndex < 0 || theIndex >= myItems.size())
        return nullptr;
    ItemWrapper *wrapper = myItems.takeAt(theIndex);
    QLayoutItem *item = wrapper->item;
    delete wrapper;
    return item;
}

QSize RVStartScreenTileLayout::sizeHint() const
{
    return calculateSize(SizeHint);
}

QSize RVStartScreenTileLayout::minimumSize() const
{
    return calculateSize(MinimumSize);
}

// Item sizes follow from the area given, not the reverse, so both size types report an invalid
// size, meaning no recommendation.
QSize RVStartScreenTileLayout::calculateSize(SizeType theType) const
{
    Q_UNUSED(theType)
    return QSize(-1, -1);
}

Qt::Orientations RVStartScreenTileLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

bool RVStartScreenTileLayout::hasHeightForWidth() const
{
    return false;
}

double RVStartScreenTileLayout::bounded(double theValue)
{
    // std::clamp would let NaN through, and converting NaN to int is undefined. Infinities end at
    // the limit.
    if (std::isnan(theValue))
        return 0;
    return std::clamp(theValue, -COORDINATE_LIMIT, COORDINATE_LIMIT);
}

int RVStartScreenTileLayout::truncated(double theValue)
{
    // Cuts toward zero: 7.9 gives 7 and -7.9 gives -7.
    return int(bounded(theValue));
}

int RVStartScreenTileLayout::rounded(double theValue)
{
    return int(std::lround(bounded(theValue)));
}

void RVStartScreenTileLayout::updateScale(int theHeight) const
{
    const double raw = theHeight / REFERENCE_HEIGHT;
    myScale = raw;
    const int steps = std::min(myScalesteps.size(), myScaleThresholds.size());
    // The first threshold below the raw scale wins, so thresholds must run from high to low. With
    // thresholds 150, 100 and steps 140, 90, a height of 1000 gives raw 1.049, passes 150, matches
    // 100 and yields 0.9. If none matches, the raw scale stays.
    for (int i = 0; i < steps; ++i) {
        if (myScaleThresholds.at(i) / 100 < raw) {
            myScale = myScalesteps.at(i) / 100;
            return;
        }
    }
}

void RVStartScreenTileLayout::setGeometry(const QRect &theRect)
{
    QLayout::setGeometry(theRect);
    // Must precede the loop, since placement() reads the scale for Scaled items.
    if (myIsReference)
        updateScale(theRect.height());
    double leftRun = 0;
    double rightRun = theRect.width();
    for (ItemWrapper *wrapper : qAsConst(myItems)) {
        const QRect geometry = placement(wrapper->info, theRect.size(), &leftRun, &rightRun);
        if (!wrapper->info.isMovable())
            continue;
        wrapper->item->setGeometry(geometry);
        // Here the rectangle's height is a percentage of the area: 40 in an area 500 high fixes
        // the widget at 200.
        if (wrapper->info.hasAlignment(Info::SetByCode))
            if (QWidget *widget = wrapper->item->widget())
                widget->setFixedHeight(std::max(0, truncated(theRect.height() * wrapper->info.rect().height() / 100)));
    }
}

QRect RVStartScreenTileLayout::placement(const RVStartScreenObjectInfo &theInfo, const QSize &theArea,
                                         double *theLeftRun, double *theRightRun) const
{
    const double areaWidth = theArea.width();
    const double areaHeight = theArea.height();
    const QRectF rect = theInfo.rect();
    const double imageWidth = theInfo.imageSize().width();
    const double imageHeight = theInfo.imageSize().height();
    const Info::Alignment flags = theInfo.alignment();
    // A proportional size without a usable reference reads as a plain one.
    const bool widthProportional = flags.testFlag(Info::WidthProportional) && myReferenceSize.width() > 0;
    const bool heightProportional = flags.testFlag(Info::HeightProportional) && myReferenceSize.height() > 0;

    double baseWidth = rect.width();
    double baseHeight = rect.height();
    if (baseWidth <= 0)
        baseWidth = imageWidth;
    // With HeightMinus a height of 0 is meaningful, giving the full area height; otherwise it
    // falls back to the image height.
    if (baseHeight < 0 || (baseHeight == 0 && !flags.testFlag(Info::HeightMinus)))
        baseHeight = imageHeight;

    // The first matching flag decides, Scaled before all others. A width of 25 in an 800 by 600
    // area becomes 200 with WidthPercent, 150 if WidthOfHeight is added, and 775 with WidthMinus.
    double width = baseWidth;
    if (flags.testFlag(Info::Scaled))
        width = baseWidth * myScale;
    else if (flags.testFlag(Info::WidthPercent))
        width = baseWidth * (flags.testFlag(Info::WidthOfHeight) ? areaHeight : areaWidth) / 100;
    else if (flags.testFlag(Info::WidthMinus))
        width = areaWidth - baseWidth;
    else if (widthProportional)
        width = areaWidth * baseWidth / myReferenceSize.width();
    else if (flags.testFlag(Info::WidthTimesImage)) {
        // The rectangle holds a factor here, not pixels, so the aspect must be taken from the
        // image: factor 1.5 on a 200 wide image gives 300.
        baseWidth = imageWidth;
        width = imageWidth * rect.width();
    }

    double height = baseHeight;
    if (flags.testFlag(Info::Scaled))
        height = baseHeight * myScale;
    else if (flags.testFlag(Info::HeightPercent))
        height = baseHeight * (flags.testFlag(Info::HeightOfWidth) ? areaWidth : areaHeight) / 100;
    else if (flags.testFlag(Info::HeightMinus))
        height = areaHeight - baseHeight;
    else if (heightProportional)
        height = areaHeight * baseHeight / myReferenceSize.height();
    else if (flags.testFlag(Info::HeightTimesImage)) {
        baseHeight = imageHeight;
        height = imageHeight * rect.height();
    }

    const bool widthPercent = flags.testFlag(Info::WidthPercent);
    const bool heightPercent = flags.testFlag(Info::HeightPercent);
    bool keep = theInfo.keepAspectRatio();
    // A size tied to the area on one axis alone, or by subtraction, is meant literally and would
    // be spoiled by aspect correction.
    if (widthPercent != heightPercent || flags.testFlag(Info::WidthMinus) || flags.testFlag(Info::HeightMinus))
        keep = false;
    // A percentage says nothing about the content's shape, so the image side replaces it; a
    // negative side means no image size.
    if (widthPercent && imageWidth >= 0)
        baseWidth = imageWidth;
    if (heightPercent && imageHeight >= 0)
        baseHeight = imageHeight;

    double finalWidth = width;
    double finalHeight = height;
    // Without four positive finite sides there is no aspect to keep: the box stays.
    if (keep && usable(baseWidth) && usable(baseHeight) && usable(width) && usable(height)) {
        const double content = baseWidth / baseHeight;
        const double box = width / height;
        switch (theInfo.scaleType()) {
        // Covers the box: square content in a 200 by 100 box grows to 200 by 200.
        case Info::ScaleFillIn:
            if (box > content)
                finalHeight = height * box / content;
            else
                finalWidth = width * content / box;
            break;
        case Info::ScaleFix:
            if (box > content)
                finalHeight = height * content / box;
            else
                finalWidth = width * box / content;
            break;
        // Stays inside the box: square content in a 200 by 100 box shrinks to 100 by 100.
        case Info::ScaleFit:
            if (box > content)
                finalWidth = width * content / box;
            else
                finalHeight = height * box / content;
            break;
        }
    }
    // Leaves before the runs are touched, so an immovable item takes no room in a sequence.
    if (!theInfo.isMovable())
        return QRect();

    // Percent is resolved before the origin is switched: 10 with XPercent and XFromRight in a
    // width of 800 becomes 80, then 720.
    double x = rect.x();
    if (flags.testFlag(Info::XPercent))
        x = areaWidth * x / 100;
    if (flags.testFlag(Info::XFromRight))
        x = areaWidth - x;
    if (flags.testFlag(Info::XFromCenter))
        x = theArea.width() / 2 + x;
    double y = rect.y();
    if (flags.testFlag(Info::YPercent))
        y = areaHeight * y / 100;
    if (flags.testFlag(Info::YFromBottom))
        y = areaHeight - y;
    if (flags.testFlag(Info::YFromCenter))
        y = theArea.height() / 2 + y;

    // Subtracts the same truncated size that is returned, so the bottom edge lands exactly on y:
    // 100 less 30.7 starts at 70 and is 30 high.
    if (flags.testFlag(Info::YBottom))
        y -= truncated(finalHeight);
    else if (flags.testFlag(Info::YCenter))
        y -= truncated(0.5 * finalHeight);
    if (flags.testFlag(Info::XRight))
        x -= truncated(finalWidth);
    else if (flags.testFlag(Info::XCenter))
        x -= truncated(0.5 * finalWidth);

    // A lone anchor flag also takes up the slack that keeping the aspect left.
    if (flags == Info::XRight)
        x += truncated(width - finalWidth);
    else if (flags == Info::YBottom)
        y += truncated(height - finalHeight);
    else if (flags == Info::XCenter)
        x += truncated(width - finalWidth) / 2;
    else if (flags == Info::YCenter)
        y += truncated(height - finalHeight) / 2;

    // Replaces the x worked out above. With offset 10 and width 100, the first item starts at 10
    // and the next at 120.
    if (flags.testFlag(Info::XSequenceLeft)) {
        x = *theLeftRun + rect.x();
        *theLeftRun = truncated(x + finalWidth);
    }
    int left = truncated(x);
    // Mirrors this from the right edge: in a width of 800 the same items start at 690 and 580.
    if (flags.testFlag(Info::XSequenceRight)) {
        left = truncated(*theRightRun - rect.x() - finalWidth);
        *theRightRun = left;
    }
    return QRect(left, truncated(y), truncated(finalWidth), truncated(finalHeight));
}
