/*
 * Computes a film-strip layout from the images and the stored parameters, paints it and cuts the
 * sprocket holes. result() asks layout() for all sizes as doubles, refuses what exceeds the
 * limits, and only then allocates a canvas. It paints background, border and frames in that order,
 * and cutHoles() comes last because it erases what lies beneath. gridSize() is shared by the
 * layout and by the lookup of a clicked cell, so both agree on columns and rows. Parameters are
 * read afresh from the container on each run, and bad values are caught at that point.
 */
#include "imageprocessing/effects/composite/RVImageProcessorImageGridImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"
#include "imageprocessing/framework/RVParameterDescriptionMaker.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/log/RVImageProcessingLog.h"

#include <QColor>
#include <QDebug>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace {

// Far above any real strip (20 full-HD frames are about 41 megapixels).
constexpr qint64 MAXIMUM_CELLS = 400;
// A double, because it is compared with a product of doubles that may be far beyond any integer
// range. At four bytes per pixel it allows a canvas of about 800 MB.
constexpr double MAXIMUM_PIXELS = 200e6;

QSharedPointer<RVParameterDescriptionNumber> fraction(const QString &theName, const QString &theVisibleName,
                                                      double theDefault)
{
    QSharedPointer<RVParameterDescriptionNumber> parameter =
        RVParameterDescriptionMaker::number(theName, theVisibleName, theDefault, 0.0, 1.0);
    parameter->setUserVisibleRange(0, 100);
    return parameter;
}

// The width is a share of the canvas height, at least one pixel: 600 pixels at 0.005 give 3, while
// 100 pixels give 0.5, which truncates to 0 and is raised to 1.
QPen whitePen(double theCanvasHeight, double theShare)
{
    return QPen(Qt::white, std::max(1, int(theCanvasHeight * theShare)), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

/// One hole per pitch plus the one that starts half outside: what in-range ratios give.
qint64 maximumHoleCount(double theStripLength, double thePitch)
{
    // A strip of 1000 pixels with a pitch of 100 allows 12 holes. The division needs a pitch above
    // zero, which cutHoles() ensures before it calls.
    return qint64(theStripLength / thePitch) + 2;
}

/*
 * The holes of one strip along one axis: from theStart on, one every theStep while the
 * position is below theEnd, each theLength long, in two rows across given by their position
 * and thickness. At most theMaximumCount holes per row, so that no stored ratio keeps the
 * loop going.
 */
void addHoleRows(QPainterPath &thePath, bool theAlongX, double theStart, double theStep, double theLength,
                 double theEnd, qint64 theMaximumCount, const QPointF &theFirstRow, const QPointF &theSecondRow,
                 double theRoundness)
{
    // The position keeps its fraction from hole to hole and only the drawn coordinates are
    // truncated. Steps of 71.4 from 0 thus land on 0, 71, 142 and 214; truncating the position
    // itself would let the error grow along the strip.
    double position = theStart;
    for (qint64 count = 0; position < theEnd && count < theMaximumCount; ++count) {
        // Each row is a pair of numbers, not a point: x is the offset across the strip and y the
        // thickness of the hole.
        for (const QPointF &row : {theFirstRow, theSecondRow}) {
            const double along = std::trunc(position);
            const double length = std::trunc(theLength);
            const double across = std::trunc(row.x());
            const double thickness = std::trunc(row.y());
            const QRectF hole =
                theAlongX ? QRectF(along, across, length, thickness) : QRectF(across, along, thickness, length);
            // Relative radii are percentages of half the rectangle's sides, so a roundness of 25
            // gives a 40 x 20 hole corner radii of 5 and 2.5.
            thePath.addRoundedRect(hole, theRoundness, theRoundness, Qt::RelativeSize);
        }
        position += theStep;
    }
}
} // namespace

RVImageProcessorImageGridImpl::RVImageProcessorImageGridImpl(const QImage &theSource, const QList<QImage> &theImages)
    : RVImageProcessorImpl(theSource, tr("Filmstreifen"))
    , myImages(theImages)
{
    createParameterDescriptions();
}

RVImageProcessorImageGridImpl::~RVImageProcessorImageGridImpl() = default;

void RVImageProcessorImageGridImpl::createParameterDescriptions()
{
    using Maker = RVParameterDescriptionMaker;
    parameters().setXMLTagName(QStringLiteral("RVImageProcessorImageGridParameters"));
    // Read once, before anything is added, so that all positions below count from the same row.
    const int row = parameters().nextFreeRow();
    addParameter(fraction(RVImageProcessorImageGrid::ourGridDistanceParameter, tr("Gitterabstand"), 0.1), row, 0);
    addParameter(
        Maker::plain(RVImageProcessorImageGrid::ourBackgroundColorParameter, tr("Hintergrundfarbe"), QColor(Qt::black)),
        row + 1, 0);
    addParameter(
        Maker::number(RVImageProcessorImageGrid::ourRoundnessParameter, tr("Abrundung der Löcher"), 25, 0, 100), row,
        1);
    addParameter(fraction(RVImageProcessorImageGrid::ourHoleRatioParameter, tr("Loch/Streifen Verhältnis"), 0.44),
                 row + 1, 1);
    addParameter(fraction(RVImageProcessorImageGrid::ourHoleHeightParameter, tr("Höhe der Löcher"), 0.56), row, 2);
    addParameter(
        Maker::number(RVImageProcessorImageGrid::ourNumberOfHolesParameter, tr("Lochzahl pro Frame"), 7, 1, 10),
        row + 1, 2);
    addParameter(Maker::number(RVImageProcessorImageGrid::ourLeftMarginParameter, tr("Linker Rand"), 8, 0, 100), row,
                 3);
    QSharedPointer<RVParameterDescriptionNumber> right =
        Maker::number(RVImageProcessorImageGrid::ourRightMarginParameter, tr("Rechter Rand"), 2, 0, 100);
    // Stored configurations rely on this pair: a reset gives 2, a new grid 8.
    right->setValue(8);
    addParameter(right, row + 1, 3);
    addParameter(Maker::number(RVImageProcessorImageGrid::ourBottomMarginParameter, tr("Unterer Rand"), 15, 0, 100),
                 row, 4);
    addParameter(Maker::number(RVImageProcessorImageGrid::ourTopMarginParameter, tr("Oberer Rand"), 15, 0, 100),
                 row + 1, 4);
    addParameter(Maker::plain(RVImageProcessorImageGrid::ourHorizontalParameter, tr("Horizontal"), true), row + 2, 0);
    addParameter(Maker::plain(RVImageProcessorImageGrid::ourShowStripParameter, tr("Filmstreifen einzeichnen"), true),
                 row + 2, 1);
    // The default of 0 x 0 makes gridSize() fall back to one row holding every image. The
    // parameter is hidden and gets no place among the visible controls, but it is still held in
    // the container like the others.
    QSharedPointer<RVParameterDescription> gridSize =
        Maker::plain(RVImageProcessorImageGrid::ourGridSizeParameter, tr("Gittergröße"), QSize(0, 0));
    gridSize->setUIVisiblity(false);
    addParameter(gridSize, -1, -1);
}

// The selection is kept. An index beyond the new list simply matches no image when result()
// paints.
void RVImageProcessorImageGridImpl::setImages(const QList<QImage> &theImages)
{
    myImages = theImages;
}

void RVImageProcessorImageGridImpl::setSelectedIndex(int theIndex)
{
    mySelectedIndex = theIndex;
}

int RVImageProcessorImageGridImpl::selectedIndex() const
{
    return mySelectedIndex;
}

bool RVImageProcessorImageGridImpl::isHorizontal() const
{
    return parameterContainer().value(RVImageProcessorImageGrid::ourHorizontalParameter).toBool();
}

bool RVImageProcessorImageGridImpl::showStrip() const
{
    return parameterContainer().value(RVImageProcessorImageGrid::ourShowStripParameter).toBool();
}

// A value that does not convert to a number reads as 0 and is raised to 1, so cutHoles() can
// divide by the count.
int RVImageProcessorImageGridImpl::numberOfHoles() const
{
    return std::clamp(parameterContainer().value(RVImageProcessorImageGrid::ourNumberOfHolesParameter).toInt(), 1, 10);
}

// One side below 1 discards both: a stored 4 x 0 with five images becomes 5 x 1. An empty list
// without a stored size gives 0 columns.
void RVImageProcessorImageGridImpl::gridSize(qint64 &theColumns, qint64 &theRows) const
{
    const QSize size = parameterContainer().value(RVImageProcessorImageGrid::ourGridSizeParameter).toSize();
    theColumns = size.width();
    theRows = size.height();
    if (theColumns < 1 || theRows < 1) {
        theColumns = myImages.size();
        theRows = 1;
    }
    // The swap follows the fallback, so the default layout is turned too: five images become 1
    // column and 5 rows in a vertical strip.
    if (!isHorizontal())
        std::swap(theColumns, theRows);
}

int RVImageProcessorImageGridImpl::normalizedCoordinatesToImageIndex(const QPointF &thePoint) const
{
    qint64 columns = 0;
    qint64 rows = 0;
    gridSize(columns, rows);
    return isHorizontal() ? RVMath::truncateToInt(double(columns) * thePoint.x())
                          : RVMath::truncateToInt(double(rows) * thePoint.y());
}

// With the default settings, three images of 1000 x 800 give a gap of 100, side margins of 80 and
// top and bottom margins of 150. The canvas is then 80 + 80 + 3 * 1000 + 2 * 100 = 3360 wide and
// 150 + 150 + 800 = 1100 high.
RVImageProcessorImageGridImpl::Layout RVImageProcessorImageGridImpl::layout() const
{
    const RVParameterDescriptionContainer container = parameterContainer();
    Layout layout;
    gridSize(layout.myColumns, layout.myRows);
    // Width and height are maximised separately, so they may come from different images: 1000 x
    // 600 and 400 x 800 make a cell of 1000 x 800.
    for (const QImage &image : myImages) {
        layout.myCellWidth = std::max(layout.myCellWidth, double(image.width()));
        layout.myCellHeight = std::max(layout.myCellHeight, double(image.height()));
    }
    const bool strip = showStrip();
    const double distance =
        strip ? container.value(RVImageProcessorImageGrid::ourGridDistanceParameter).toDouble() : 0.0;
    // Truncated to whole pixels, like the margins, so that the frames start on pixel boundaries.
    layout.myDistance = std::trunc(distance * std::max(layout.myCellWidth, layout.myCellHeight));
    // Every margin is a share of the first image's width.
    const double firstWidth = myImages.isEmpty() ? 0.0 : myImages.first().width();
    const auto margin = [&](const QString &theName) {
        return strip ? std::trunc(firstWidth * 0.01 * container.value(theName).toInt()) : 0.0;
    };
    layout.myLeft = margin(RVImageProcessorImageGrid::ourLeftMarginParameter);
    layout.myRight = margin(RVImageProcessorImageGrid::ourRightMarginParameter);
    layout.myTop = margin(RVImageProcessorImageGrid::ourTopMarginParameter);
    layout.myBottom = margin(RVImageProcessorImageGrid::ourBottomMarginParameter);
    // There is one gap fewer than there are columns, since gaps lie only between frames; the rows
    // below follow the same rule.
    layout.myWidth = layout.myLeft + layout.myRight + double(layout.myColumns) * layout.myCellWidth +
        double(layout.myColumns - 1) * layout.myDistance;
    layout.myHeight = layout.myTop + layout.myBottom + double(layout.myRows) * layout.myCellHeight +
        double(layout.myRows - 1) * layout.myDistance;
    return layout;
}

// The early return for an empty list also protects the index % myImages.size() further down from
// dividing by zero.
QImage RVImageProcessorImageGridImpl::result()
{
    if (myImages.isEmpty())
        return QImage();
    connectProgressSignalizer();
    progressSignalizer()->start();

    const Layout cells = layout();
    QImage canvas;
    // The negated test also refuses NaN.
    if (cells.myColumns * cells.myRows > MAXIMUM_CELLS || !(cells.myWidth >= 1.0 && cells.myHeight >= 1.0) ||
        !(cells.myWidth * cells.myHeight <= MAXIMUM_PIXELS)) {
        // A refused layout leaves the canvas null. Painting is then skipped, but the run still
        // disconnects the signalizer and emits finished() below.
        qCWarning(rvImageProcessingLog) << "RVImageProcessorImageGridImpl::result, layout refused:" << cells.myColumns
                                        << "x" << cells.myRows << "cells," << cells.myWidth << "x" << cells.myHeight
                                        << "pixels";
    } else {
        // Both sides are at least 1 and their product is at most 200 million, so each fits an int.
        // The format needs an alpha channel because the holes are cut to transparency.
        canvas = QImage(int(cells.myWidth), int(cells.myHeight), QImage::Format_ARGB32);
        if (canvas.isNull())
            qCWarning(rvImageProcessingLog) << "RVImageProcessorImageGridImpl::result, no memory for" << cells.myWidth
                                            << "x" << cells.myHeight << "pixels";
    }
    if (!canvas.isNull()) {
        canvas.fill(parameterContainer().value(RVImageProcessorImageGrid::ourBackgroundColorParameter).value<QColor>());
        QPainter painter(&canvas);
        // The border is painted before the frames, so images cover it where the margins leave no
        // room.
        painter.setPen(whitePen(cells.myHeight, 0.01));
        painter.drawRect(canvas.rect());
        const QPen selectionPen(Qt::red, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        // Counts cells row by row, across all columns first, and may run past the end of the list.
        qint64 index = 0;
        for (qint64 row = 0; row < cells.myRows; ++row) {
            for (qint64 column = 0; column < cells.myColumns; ++column, ++index) {
                // Spare cells repeat the list from its start: six cells and four images show 0, 1,
                // 2, 3, 0, 1. A selected image that appears twice is framed twice.
                const int imageIndex = int(index % myImages.size());
                const QImage &image = myImages.at(imageIndex);
                const QPointF corner(cells.myLeft + double(column) * (cells.myDistance + cells.myCellWidth),
                                     cells.myTop + double(row) * (cells.myDistance + cells.myCellHeight));
                // Images are painted unscaled from the cell's top left corner; a smaller one
                // leaves background to its right and below.
                painter.drawImage(corner, image);
                if (imageIndex == mySelectedIndex) {
                    painter.setPen(selectionPen);
                    // The frame follows the image's own size, not that of the cell.
                    painter.drawRect(QRectF(corner, QSizeF(image.size())));
                }
            }
        }
        // The holes must come after everything else, or later painting would fill them again.
        if (showStrip())
            cutHoles(painter, cells);
    }

    disconnectProgressSignalizer();
    emit finished(false);
    return canvas;
}

// With a horizontal strip of 3360 pixels, 3 columns and 7 holes per frame, the pitch is 3360 / 21
// = 160. A ratio of 0.44 makes each hole 70.4 long, so the holes start at -35.2, 124.8, 284.8 and
// so on. A vertical strip 1000 high with 7 holes has a pitch of 142.
void RVImageProcessorImageGridImpl::cutHoles(QPainter &thePainter, const Layout &theLayout) const
{
    const bool horizontal = isHorizontal();
    const int count = numberOfHoles();
    const double stripLength = horizontal ? theLayout.myWidth : theLayout.myHeight;
    // Along a horizontal strip the count is per frame; along a vertical one it spans the
    // whole strip, in whole pixels.
    const double pitch =
        horizontal ? stripLength / double(theLayout.myColumns * count) : double(qint64(stripLength) / count);
    // Holes closer than a pixel cannot be drawn. The negated test also catches NaN, and it keeps
    // maximumHoleCount() from dividing by zero.
    if (!(pitch >= 1.0))
        return;
    const RVParameterDescriptionContainer container = parameterContainer();
    const double ratio = container.value(RVImageProcessorImageGrid::ourHoleRatioParameter).toDouble();
    const double holeShare = container.value(RVImageProcessorImageGrid::ourHoleHeightParameter).toDouble();
    const double length = ratio * pitch;
    // The holes sit centred across the margins on both sides of the strip.
    const double firstMargin = horizontal ? theLayout.myTop : theLayout.myLeft;
    const double secondMargin = horizontal ? theLayout.myBottom : theLayout.myRight;
    const double across = horizontal ? theLayout.myHeight : theLayout.myWidth;
    // A margin of 150 and a hole height of 0.5 give a thickness of 75 and an offset of 37.5, which
    // leaves the same space on either side of the hole.
    const QPointF first(0.5 * (firstMargin - holeShare * firstMargin), holeShare * firstMargin);
    // The second row is measured from the far edge: the start of that margin plus the same
    // centring offset.
    const QPointF second((across - secondMargin) + 0.5 * (secondMargin - holeShare * secondMargin),
                         holeShare * secondMargin);
    QPainterPath holes;
    // The step adds up to the pitch whatever the ratio is: 70.4 + 0.56 * 160 = 160. Starting half
    // a hole before the edge cuts the first hole in two. A huge stored ratio would push that start
    // far outside, and there the count limit ends the loop.
    addHoleRows(holes, horizontal, -0.5 * length, length + (1.0 - ratio) * pitch, length, stripLength,
                maximumHoleCount(stripLength, pitch), first, second,
                container.value(RVImageProcessorImageGrid::ourRoundnessParameter).toDouble());
    paintHoles(thePainter, holes, theLayout.myHeight);
}

// Fills before it strokes, because the outline is centred on the hole's edge and clearing
// afterwards would erase its inner half.
void RVImageProcessorImageGridImpl::paintHoles(QPainter &thePainter, const QPainterPath &theHoles,
                                               double theCanvasHeight) const
{
    thePainter.save();
    thePainter.setRenderHint(QPainter::Antialiasing);
    // Clear mode sets the covered pixels to transparent, whatever the brush holds.
    thePainter.setCompositionMode(QPainter::CompositionMode_Clear);
    thePainter.fillPath(theHoles, QBrush(Qt::transparent));
    // Without the switch back, the outline would erase pixels instead of painting them white.
    thePainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    thePainter.strokePath(theHoles, whitePen(theCanvasHeight, 0.005));
    thePainter.restore();
}

// The picture becomes both source and sole list entry of a new grid, so the preview has a single
// cell and leaves this object's list and selection alone.
std::unique_ptr<RVImageProcessor> RVImageProcessorImageGridImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorImageGrid>(theSource);
}

bool RVImageProcessorImageGridImpl::previewTakesParameters() const
{
    return false;
}
