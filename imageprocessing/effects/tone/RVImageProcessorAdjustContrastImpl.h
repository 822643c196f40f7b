/*
 * Declares the worker that keeps strength and gamma as parameters and applies them in result(). It
 * replaces the sized generatePreview(), and the using line keeps the base class's other overloads
 * of that name visible beside it.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorAdjustContrast.
class RVImageProcessorAdjustContrastImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorAdjustContrastImpl(const QImage &theSource);
    ~RVImageProcessorAdjustContrastImpl() override;
    using RVImageProcessorImpl::generatePreview;

    void setGammaAndStrength(double theStrength, double theGamma);
    int strength() const;
    double gamma() const;

public slots:
    QImage result() override;
    /// The source scaled fast, not smoothly.
    QImage generatePreview(QSize theTargetSize) override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
