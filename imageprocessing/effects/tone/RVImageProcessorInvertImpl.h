/*
 * Declares the negative's worker; it holds no settings, and besides the picture it supplies the
 * label for its progress reports.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorInvert.
class RVImageProcessorInvertImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorInvertImpl(const QImage &theSource);
    ~RVImageProcessorInvertImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
