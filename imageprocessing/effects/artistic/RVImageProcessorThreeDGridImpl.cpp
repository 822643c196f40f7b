/*
 * Draws bevelled tiles by brightening or darkening single pixel lines inside each grid cell. The
 * parameters are turned into myCellSize and myLineDepth by updateParameters(), and threeDGrid()
 * works from these two fields alone. result() therefore refreshes them before it starts the
 * drawing.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGridImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>

RVImageProcessorThreeDGridImpl::RVImageProcessorThreeDGridImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("3D Kacheln"))
{
    // Taken once before either parameter is added, so the line depth lands in the row directly
    // below the cell size.
    const int row = parameters().nextFreeRow();
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorThreeDGrid::ourCellSizeParameter, tr("Gittergröße"),
                                                  10, 1, 100),
                 row, 0);
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorThreeDGrid::ourLineDepthParameter, tr("Linientiefe"),
                                                  10, 0, 100),
                 row + 1, 0);
    updateParameters();
}

RVImageProcessorThreeDGridImpl::~RVImageProcessorThreeDGridImpl() = default;

void RVImageProcessorThreeDGridImpl::setCellParameters(int theCellSize, int theLineDepth)
{
    setParameterValue(RVImageProcessorThreeDGrid::ourCellSizeParameter, theCellSize);
    setParameterValue(RVImageProcessorThreeDGrid::ourLineDepthParameter, theLineDepth);
    // Runs after both values are stored, so the cached pair is derived from the new settings
    // together.
    updateParameters();
}

int RVImageProcessorThreeDGridImpl::cellSize() const
{
    return myCellSize;
}

void RVImageProcessorThreeDGridImpl::updateParameters()
{
    // The percentage refers to the shorter side: 25 percent of a 40 x 30 image is 7.5, truncated
    // to 7 pixels.
    const QImage source = sourceImage();
    const int shorter = std::min(source.width(), source.height());
    // Cells of 0 pixels would divide by zero; with 1 pixel only alpha changes.
    myCellSize =
        std::max(1,
                 RVMath::truncateToInt(parameterIntValue(RVImageProcessorThreeDGrid::ourCellSizeParameter, false) /
                                       100.0 * shorter));
    myLineDepth = parameterIntValue(RVImageProcessorThreeDGrid::ourLineDepthParameter, false);
}

QImage RVImageProcessorThreeDGridImpl::result()
{
    updateParameters();
    // The conversion comes first because threeDGrid() casts scan lines to QRgb and needs four
    // bytes per pixel.
    return threeDGrid(RVEffectImageTools::to32Bit(sourceImage()));
}

QImage RVImageProcessorThreeDGridImpl::threeDGrid(const QImage &theSource)
{
    QImage image = theSource.copy();
    const int s = myCellSize;
    // Beyond one full channel the clamping gives the same colours, and the sums stay in int.
    const int d = clamped(myLineDepth, -256, 256);
    const int height = image.height();
    const int width = image.width();
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        // False on the outermost rows of a cell, with s = 10 on rows 0, 9, 10 and 19, which keep
        // their colours.
        const bool rowInside = y % s != 0 && (y + 1) % s != 0;
        // With s = 10, rows 1 and 11 are darkened and rows 8 and 18 lightened. Row 0 gives -1 % 10
        // = -1, so it is no bevel line. With s = 3 both tests match the middle row, and darkening
        // wins.
        const int rowChange = (y - 1) % s == 0 ? -d : (y + 2) % s == 0 ? d : 0;
        for (int x = 0; x < width; ++x) {
            int change = 0;
            // Row lines take precedence over column lines. With s = 10 they cover columns 1 to 8,
            // corners included, which leaves rows 2 to 7 for the lightened column 1 and the
            // darkened column 8. With s = 1 or 2 no pixel passes the inside tests, so no lines
            // appear.
            if (rowChange != 0 && x % s != 0 && (x + 1) % s != 0)
                change = rowChange;
            else if (rowInside && (x - 1) % s == 0)
                change = d;
            else if (rowInside && (x + 2) % s == 0)
                change = -d;
            const QRgb pixel = row[x];
            // Each channel is limited on its own: 250 + 10 stays at 255 instead of spilling into
            // the neighbouring channel.
            row[x] = qRgb(clamped(qRed(pixel) + change, 0, 255), clamped(qGreen(pixel) + change, 0, 255),
                          clamped(qBlue(pixel) + change, 0, 255));
        }
        emit progress(QStringLiteral("3D Kacheln"), QString(), y, height - 1);
        // Checked once per row; a cancel discards the partly drawn copy and leaves before finished
        // is emitted.
        if (resetCancel())
            return sourceImage();
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorThreeDGridImpl::previewProcessor(const QImage &theSource) const
{
    // The percentage is handed on, so the cells keep their size relative to what is shown.
    return std::make_unique<RVImageProcessorThreeDGrid>(theSource);
}
