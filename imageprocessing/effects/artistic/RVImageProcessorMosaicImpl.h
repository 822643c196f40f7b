#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorMosaic.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorMosaicImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorMosaicImpl(const QImage &theSource);
    ~RVImageProcessorMosaicImpl() override;

    void setBlockParameters(int theBlockSize);
    /// "ABlockSize", percent of the shorter side.
    int relativeBlockSize() const;
    /// In pixels of the current source, at least 1.
    int blockSize() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    void updateParameters();

    int myBlockSize = 1;
};
