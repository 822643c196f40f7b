#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QPainterPath>
#include <QVector>

#include <vector>

/// The working half of RVImageProcessorConvolution.
class RVImageProcessorConvolutionImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorConvolutionImpl(const QImage &theSource);
    ~RVImageProcessorConvolutionImpl() override;

    void setLinearKernel(const QVector<int> &theKernel, double theDivisor);
    /// Leaves separable mode; the divisor becomes 1.0.
    void setMatrixKernel(const QVector<QVector<int>> &theKernel);
    void setRegionToAvoid(const QPainterPath &theRegion);
    /// "AAvoidRegion"; empty when it holds no path.
    QPainterPath regionToAvoid() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    void adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const override;
    QString progressLabel() const override;

private:
    enum class Direction { AlongRows, AlongColumns };

    /// Both passes; null when cancelled.
    QImage applyLinearConvolution(const QImage &theSource);
    /// One pass of the separable mode; theAvoided holds a flag per pixel or nothing. Null
    /// when cancelled.
    QImage applyFilter(const QImage &theInput, Direction theDirection, const std::vector<bool> &theAvoided);
    /// The matrix mode; null when cancelled.
    QImage applyConvolution(const QImage &theSource);
    QImage applyMatrixToIndices(const QImage &theSource);
    QImage applyMatrixToColours(const QImage &theSource);
    /// Reports theRow as done; true when a cancel has come.
    bool rowDone(int theRow, int theHeight);
    /// Per pixel of theSize, whether the region to avoid holds it; empty for an empty region.
    std::vector<bool> avoidedPixels(const QSize &theSize) const;

    QVector<QVector<int>> myMatrixKernel;
    QVector<int> myLinearKernel;
    bool myLinearMode = false;
    double myDivisor = 1.0;
};
