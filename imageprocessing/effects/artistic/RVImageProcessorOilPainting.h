#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// An oil painting: ImageMagick's oil paint with the radius "BrushSize" (1 to 100, default
/// 1). Previews of a reduced copy scale the brush with it. A cancel gives a null image.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorOilPainting : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourBrushParameter;

    RVImageProcessorOilPainting();
    explicit RVImageProcessorOilPainting(const QImage &theSource);
    ~RVImageProcessorOilPainting() override;

    /// "BrushSize" = theBrushSize, unclamped; read as the nearest int.
    void setBrushSize(double theBrushSize);
};
