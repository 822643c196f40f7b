#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QVector>

/// The working half of RVImageProcessorExampleGauss.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorExampleGaussImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorExampleGaussImpl(const QImage &theSource);
    ~RVImageProcessorExampleGaussImpl() override;

    void setSigmaAndBoxSize(double theSigma, int theBoxSize);
    int radius() const;

    /// 2 radius + 1 taps exp(-(radius - i)² / 2 sigma²), scaled by the power of ten that makes
    /// the smallest a whole number (at most 1000) and truncated; theNormFactor is one over
    /// their sum.
    static void constructFilter(double theSigma, int theRadius, QVector<int> &theFilter, double &theNormFactor);
    /// One pass along the rows; the source when a cancel comes. Opaque results.
    QImage applyFilterAlongXDirection(const QImage &theImage, const double &theNormFactor,
                                      const QVector<int> &theFilter);
    /// The same along the columns.
    QImage applyFilterAlongYDirection(const QImage &theImage, const double &theNormFactor,
                                      const QVector<int> &theFilter);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    // The rows of the first pass, the start of the second pass's progress.
    int myRowsDone = 0;
    double mySigma = 1.0;
    int myRadius = 3;
};
