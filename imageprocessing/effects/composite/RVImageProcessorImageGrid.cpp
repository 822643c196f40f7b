/*
 * Forwards each call on the film-strip effect to its RVImageProcessorImageGridImpl, which owns the
 * image list, the selection and the parameters. Images and selection go through methods of their
 * own there, while the appearance setters write by name into the parameter container. Nothing is
 * painted or range-checked in these setters. The stored values are read when result() or a query
 * such as stripIsHorizontal() runs, so the setters may be called in any order beforehand.
 */
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"

#include "imageprocessing/effects/composite/RVImageProcessorImageGridImpl.h"

// The implementation registers and reads its parameters under these constants, while the setters
// below spell the same text again as literals. A name changed in one place only would send the
// setter's value to a key nobody reads.
const QString RVImageProcessorImageGrid::ourGridDistanceParameter = QStringLiteral("GridDistance");
const QString RVImageProcessorImageGrid::ourBackgroundColorParameter = QStringLiteral("BackgroundColor");
const QString RVImageProcessorImageGrid::ourRoundnessParameter = QStringLiteral("RoundnessHole");
const QString RVImageProcessorImageGrid::ourHoleRatioParameter = QStringLiteral("HoleToDistanceRatio");
const QString RVImageProcessorImageGrid::ourHoleHeightParameter = QStringLiteral("HoleHeight");
const QString RVImageProcessorImageGrid::ourNumberOfHolesParameter = QStringLiteral("NumberOfHoles");
const QString RVImageProcessorImageGrid::ourLeftMarginParameter = QStringLiteral("LeftMargin");
const QString RVImageProcessorImageGrid::ourRightMarginParameter = QStringLiteral("RightMargin");
const QString RVImageProcessorImageGrid::ourBottomMarginParameter = QStringLiteral("BottomMargin");
const QString RVImageProcessorImageGrid::ourTopMarginParameter = QStringLiteral("TopMargin");
const QString RVImageProcessorImageGrid::ourHorizontalParameter = QStringLiteral("IsHorizontal");
const QString RVImageProcessorImageGrid::ourShowStripParameter = QStringLiteral("ShowStrip");
const QString RVImageProcessorImageGrid::ourGridSizeParameter = QStringLiteral("GridSize");

// Starts with an empty list, for which result() gives a null image until setImages() supplies
// something.
RVImageProcessorImageGrid::RVImageProcessorImageGrid()
    : RVImageProcessorImageGrid(QList<QImage>())
{
}

// The source image stays null here; the grid is painted from the list alone.
RVImageProcessorImageGrid::RVImageProcessorImageGrid(const QList<QImage> &theImages)
    : RVImageProcessor(new RVImageProcessorImageGridImpl(QImage(), theImages))
{
    setProperty("ToolTip", tr("Dieser Effekt reiht mehrere Fotos aneinander "));
}

RVImageProcessorImageGrid::RVImageProcessorImageGrid(const QImage &theImage)
    : RVImageProcessor(new RVImageProcessorImageGridImpl(theImage, {theImage}))
{
    setProperty("ToolTip", tr("Dieser Effekt reiht mehrere Fotos aneinander "));
}

RVImageProcessorImageGrid::~RVImageProcessorImageGrid() = default;

void RVImageProcessorImageGrid::setImages(const QList<QImage> &theImages)
{
    implementation<RVImageProcessorImageGridImpl>()->setImages(theImages);
}

void RVImageProcessorImageGrid::setSelectedIndex(int theIndex)
{
    implementation<RVImageProcessorImageGridImpl>()->setSelectedIndex(theIndex);
}

int RVImageProcessorImageGrid::selectedIndex() const
{
    return implementation<RVImageProcessorImageGridImpl>()->selectedIndex();
}

// Besides turning the strip, this swaps the meaning of "GridSize" and decides which margins carry
// the holes.
void RVImageProcessorImageGrid::setHorizontalFilmStrip(bool theHorizontalFlag)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("IsHorizontal"),
                                                                           theHorizontalFlag);
}

bool RVImageProcessorImageGrid::stripIsHorizontal() const
{
    return implementation<RVImageProcessorImageGridImpl>()->isHorizontal();
}

// Switching the strip off also drops the gap and all four margins from the layout, whatever values
// are stored for them.
void RVImageProcessorImageGrid::setPaintFilmStrip(bool thePaintFlag)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("ShowStrip"), thePaintFlag);
}

bool RVImageProcessorImageGrid::showStrip() const
{
    return implementation<RVImageProcessorImageGridImpl>()->showStrip();
}

// With QSize(3, 2) a horizontal strip has 3 columns and 2 rows, a vertical one 2 columns and 3
// rows.
void RVImageProcessorImageGrid::setGridSize(const QSize &theSize)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("GridSize"), theSize);
}

// A distance of 0.1 with cells of 1000 x 800 pixels gives a gap of 100 pixels, both between
// columns and between rows.
void RVImageProcessorImageGrid::setDistance(double theDistance)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("GridDistance"), theDistance);
}

void RVImageProcessorImageGrid::setBackgroundColor(const QColor &theColor)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("BackgroundColor"), theColor);
}

// With a first image 1000 pixels wide, a margin of 8 becomes 80 pixels. The top and bottom margins
// are also measured against that width, not against the height.
void RVImageProcessorImageGrid::setLeftMargin(int theMargin)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("LeftMargin"), theMargin);
}

void RVImageProcessorImageGrid::setRightMargin(int theMargin)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("RightMargin"), theMargin);
}

void RVImageProcessorImageGrid::setTopMargin(int theMargin)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("TopMargin"), theMargin);
}

void RVImageProcessorImageGrid::setBottomMargin(int theMargin)
{
    implementation<RVImageProcessorImageGridImpl>()->parameters().setValue(QStringLiteral("BottomMargin"), theMargin);
}

int RVImageProcessorImageGrid::normalizedCoordinatesToImageIndex(const QPointF &thePoint) const
{
    return implementation<RVImageProcessorImageGridImpl>()->normalizedCoordinatesToImageIndex(thePoint);
}
