/*
 * Paints the source through ImageMagick with a brush radius held in the parameter container.
 * result() uses that radius as it stands, while generatePreview() builds a second processor on a
 * scaled source and gives it a smaller brush.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorOilPaintingImpl.h"

#include "imageprocessing/effects/RVPreviewPixelSize.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorOilPaintingImpl::RVImageProcessorOilPaintingImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Ölgemälde"))
{
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorOilPainting::ourBrushParameter, tr("Pinselradius"), 1, 1, 100),
        parameters().nextFreeRow(), 0);
}

RVImageProcessorOilPaintingImpl::~RVImageProcessorOilPaintingImpl() = default;

void RVImageProcessorOilPaintingImpl::setBrushSize(double theBrushSize)
{
    parameters().setValue(RVImageProcessorOilPainting::ourBrushParameter, theBrushSize);
}

int RVImageProcessorOilPaintingImpl::brushSize() const
{
    // The stored value may be a double, and QVariant rounds it here: 2.6 is read as 3.
    return parameterContainer().value(RVImageProcessorOilPainting::ourBrushParameter).toInt();
}

QImage RVImageProcessorOilPaintingImpl::result()
{
    connectProgressSignalizer();
    progressSignalizer()->start();
    const QImage image = createMagickWandWrapper().oilPainting(sourceImage(), brushSize());
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

QImage RVImageProcessorOilPaintingImpl::generatePreview(QSize theTargetSize)
{
    // The radius counts in pixels, so an unchanged one would look too coarse on the reduced copy.
    // From 4000 to 1000 pixels in width, a brush of 8 becomes 2. It must be set before the run, as
    // a new processor starts with 1.
    auto processor = std::make_unique<RVImageProcessorOilPainting>(sourceImageScaled(theTargetSize));
    processor->setBrushSize(rvPreviewPixelSize(brushSize(), sourceImage().width(), theTargetSize.width()));
    return runPreview(*processor);
}

std::unique_ptr<RVImageProcessor> RVImageProcessorOilPaintingImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorOilPainting>(theSource);
}

QString RVImageProcessorOilPaintingImpl::progressLabel() const
{
    return tr("Ölgemälde");
}
