/*
 * Declares the gamma worker, whose setting lives in the inherited parameter container and not in a
 * field.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorGammaCorrection.
class RVImageProcessorGammaCorrectionImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorGammaCorrectionImpl(const QImage &theSource);
    ~RVImageProcessorGammaCorrectionImpl() override;

    void setGamma(double theGamma);
    // Derived from the stored percentage, so it has steps of 0.01 and may differ slightly from the
    // number given to setGamma().
    double gamma() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
