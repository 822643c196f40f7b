/*
 * Declares an image processor that keeps one whole-number strength as a parameter and reads it
 * again on each call of result.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorImplode.
class RVImageProcessorImplodeImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorImplodeImpl(const QImage &theSource);
    ~RVImageProcessorImplodeImpl() override;

    void setStrength(double theStrength);
    int strength() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
