#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

#include <QRectF>

/*
 * Cuts "Rect" out of the photo: its four numbers in pixels, each truncated toward zero. The
 * result has the rectangle's size, not clipped to the photo (pixels outside it are zero).
 * The default rectangle (0, 0, 0 x 0) gives the whole photo, a width or height of 0 alone a
 * null image. Runs to its end whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorCut : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourRectParameter;

    RVImageProcessorCut();
    explicit RVImageProcessorCut(const QImage &theSource);
    ~RVImageProcessorCut() override;

    /// Sets "Rect", in pixels of the source.
    void setRect(const QRectF &theRect);
};
