#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QList>
#include <QPointF>

class QPainter;
class QPainterPath;

/// The working half of RVImageProcessorImageGrid: its parameters, image list and selection.
class RVImageProcessorImageGridImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    RVImageProcessorImageGridImpl(const QImage &theSource, const QList<QImage> &theImages);
    ~RVImageProcessorImageGridImpl() override;

    void setImages(const QList<QImage> &theImages);
    bool isHorizontal() const;
    bool showStrip() const;
    int normalizedCoordinatesToImageIndex(const QPointF &thePoint) const;

public slots:
    void setSelectedIndex(int theIndex);
    int selectedIndex() const;
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    /// False: the grid's preview has always shown the default grid.
    bool previewTakesParameters() const override;

private:
    // Sizes in pixels, as doubles: stored settings may ask for anything, and only a layout
    // within the limits is turned into a canvas.
    struct Layout
    {
        qint64 myColumns = 0;
        qint64 myRows = 0;
        double myCellWidth = 0.0;
        double myCellHeight = 0.0;
        double myDistance = 0.0;
        double myLeft = 0.0;
        double myRight = 0.0;
        double myTop = 0.0;
        double myBottom = 0.0;
        double myWidth = 0.0;
        double myHeight = 0.0;
    };

    void createParameterDescriptions();
    /// Columns and rows, the rows and columns of a horizontal layout for a vertical one.
    void gridSize(qint64 &theColumns, qint64 &theRows) const;
    Layout layout() const;
    /// "NumberOfHoles" within 1..10.
    int numberOfHoles() const;
    /// The sprocket holes in the margins along the strip, transparent and outlined.
    void cutHoles(QPainter &thePainter, const Layout &theLayout) const;
    void paintHoles(QPainter &thePainter, const QPainterPath &theHoles, double theCanvasHeight) const;

    QList<QImage> myImages;
    int mySelectedIndex = -1;
};
