/*
 * Presents the tile effect to callers: it creates the implementation, sets the display properties
 * and passes cell size and line depth on as a pair.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"

#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGridImpl.h"

// The implementation registers and reads both values under these keys, so setter, parameters and
// computation meet only through them.
const QString RVImageProcessorThreeDGrid::ourCellSizeParameter = QStringLiteral("ACellSize");
const QString RVImageProcessorThreeDGrid::ourLineDepthParameter = QStringLiteral("BLineDepth");

RVImageProcessorThreeDGrid::RVImageProcessorThreeDGrid()
    : RVImageProcessorThreeDGrid(QImage())
{
}

RVImageProcessorThreeDGrid::RVImageProcessorThreeDGrid(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorThreeDGridImpl(theSource))
{
    setProperty("ToolTip", tr("3D Gitter"));
    setProperty("IconName", QStringLiteral("ico_3d_tiles"));
}

RVImageProcessorThreeDGrid::~RVImageProcessorThreeDGrid() = default;

void RVImageProcessorThreeDGrid::setCellParameters(int theCellSize, int theLineDepth)
{
    implementation<RVImageProcessorThreeDGridImpl>()->setCellParameters(theCellSize, theLineDepth);
}
