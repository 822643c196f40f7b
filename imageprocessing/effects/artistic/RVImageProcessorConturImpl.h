#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/*
 * What the contour effects share: the grey intensity of the source, its edges (each effect
 * its own), inverted and doubled into dark lines on a ground of 254. The edge value e gives
 * max(0, 254 - 2e): strong edges stay black. The result is Indexed8 with the 256 greys. A
 * cancel is looked at between the stages and gives the source.
 */
class RVImageProcessorConturImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    ~RVImageProcessorConturImpl() override;

public slots:
    QImage result() override;

protected:
    RVImageProcessorConturImpl(const QImage &theSource, const QString &theEffectName);

    /// The edges of theGrey as indices 0..255; null when a cancel came in between.
    virtual QImage edges(const QImage &theGrey) = 0;
    /// The convolution with theKernel in its matrix mode.
    static QImage convolved(const QImage &theImage, const QVector<QVector<int>> &theKernel);
};
