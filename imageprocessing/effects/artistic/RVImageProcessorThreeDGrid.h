#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * 3D tiles: a grid of square cells ("ACellSize", percent of the shorter side, 1 to 100,
 * default 10; at least one pixel) whose bevel lines, one pixel inside each cell edge, are
 * darkened at the top and right and lightened at the bottom and left by "BLineDepth" (0 to
 * 100, default 10). Every pixel becomes opaque. A cancel returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorThreeDGrid : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourCellSizeParameter;
    static const QString ourLineDepthParameter;

    RVImageProcessorThreeDGrid();
    explicit RVImageProcessorThreeDGrid(const QImage &theSource);
    ~RVImageProcessorThreeDGrid() override;

    void setCellParameters(int theCellSize, int theLineDepth);
};
