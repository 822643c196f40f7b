#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QVector>

/// The working half of RVImageProcessorCharcoal.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorCharcoalImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorCharcoalImpl(const QImage &theSource);
    ~RVImageProcessorCharcoalImpl() override;
    using RVImageProcessorImpl::generatePreview;

    void setRadius(double theRadius);
    /// N² × pixel minus the sum of the N x N window around it (edges repeated), within
    /// 0..255, for the bytes of an 8-bit image; the window sum runs along each row. A
    /// cancel stops it between rows.
    QImage convolute(const QImage &theImage);
    /// The kernel's weights times the bytes of theImage from column theLeft and row theTop
    /// on, coordinates outside the image clamped to its edges.
    int getKernelSum(const int &theLeft, const int &theTop, const QImage &theImage,
                     const QVector<QVector<int>> &theKernel) const;
    /// The blur's sigma: half the radius, within 1 to 5.
    static double blurSigma(double theRadius);

public slots:
    QImage result() override;
    /// The radius shrunk by the whole factor of the reduction, at least 1.
    QImage generatePreview(QSize theTargetSize) override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;

private:
    double radius() const;
    /// The five steps; the last image reached when cancelled.
    QImage draw();
};
