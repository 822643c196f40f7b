#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

#include <QColor>
#include <QList>
#include <QPointF>

/*
 * Lays a list of images out in a grid of equal cells (the largest width by the largest
 * height) and, when "ShowStrip" is on, paints it as a film strip: margins along the strip
 * with rounded transparent sprocket holes outlined in white, and gaps between the frames.
 * It works on its own image list, not on the source image; the source only feeds the
 * previews, which lay it out alone with default parameters.
 *
 * The parameter container's XML tag is "RVImageProcessorImageGridParameters" and its
 * parameter names are the keys of stored film-strip configurations. "RightMargin" starts at
 * 8 although its default is 2.
 *
 * Stored values are bounded when read: "NumberOfHoles" is taken within 1..10, and a layout
 * beyond 400 cells or 200 megapixels gives a null image with a warning. The layout runs to
 * its end whatever cancels; result() may run in the GUI thread.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorImageGrid : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourGridDistanceParameter;
    static const QString ourBackgroundColorParameter;
    static const QString ourRoundnessParameter;
    static const QString ourHoleRatioParameter;
    static const QString ourHoleHeightParameter;
    static const QString ourNumberOfHolesParameter;
    static const QString ourLeftMarginParameter;
    static const QString ourRightMarginParameter;
    static const QString ourBottomMarginParameter;
    static const QString ourTopMarginParameter;
    static const QString ourHorizontalParameter;
    static const QString ourShowStripParameter;
    static const QString ourGridSizeParameter;

    RVImageProcessorImageGrid();
    explicit RVImageProcessorImageGrid(const QList<QImage> &theImages);
    /// theImage is the source image and the one image of the list.
    explicit RVImageProcessorImageGrid(const QImage &theImage);
    ~RVImageProcessorImageGrid() override;

    void setImages(const QList<QImage> &theImages);
    /// The image framed in red on the next result(); -1 for none.
    void setSelectedIndex(int theIndex);
    int selectedIndex() const;
    void setHorizontalFilmStrip(bool theHorizontalFlag);
    bool stripIsHorizontal() const;
    void setPaintFilmStrip(bool thePaintFlag);
    /// "ShowStrip"; false when its value does not convert to bool.
    bool showStrip() const;
    /// Columns and rows of a horizontal layout; a side below 1 puts every image in one row.
    void setGridSize(const QSize &theSize);
    /// The gap as a fraction of the larger of the largest width and the largest height.
    void setDistance(double theDistance);
    void setBackgroundColor(const QColor &theColor);
    /// Margins in percent of the first image's width.
    void setLeftMargin(int theMargin);
    void setRightMargin(int theMargin);
    void setTopMargin(int theMargin);
    void setBottomMargin(int theMargin);

    /// The list index of the cell at thePoint, given in 0..1 of the rendered canvas: the
    /// column along a horizontal strip, else the row.
    int normalizedCoordinatesToImageIndex(const QPointF &thePoint) const;
};
