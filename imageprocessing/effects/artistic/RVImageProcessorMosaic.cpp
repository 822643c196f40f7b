/*
 * Wires the block mosaic to its working half: construction creates the implementation and sets the
 * display properties, and the setter forwards to it.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"

#include "imageprocessing/effects/artistic/RVImageProcessorMosaicImpl.h"

// The implementation registers, writes and reads the block size under this one key, so they must
// keep sharing it.
const QString RVImageProcessorMosaic::ourBlockSizeParameter = QStringLiteral("ABlockSize");

RVImageProcessorMosaic::RVImageProcessorMosaic()
    : RVImageProcessorMosaic(QImage())
{
}

RVImageProcessorMosaic::RVImageProcessorMosaic(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorMosaicImpl(theSource))
{
    setProperty("ToolTip", tr("Blöcke"));
    setProperty("IconName", QStringLiteral("ico_tiles"));
}

RVImageProcessorMosaic::~RVImageProcessorMosaic() = default;

void RVImageProcessorMosaic::setBlockParameters(int theBlockSize)
{
    implementation<RVImageProcessorMosaicImpl>()->setBlockParameters(theBlockSize);
}
