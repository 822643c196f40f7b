/*
 * Declares the implementation class of the sepia effect, which supplies the framework with the
 * full result and with the processor for previews, and adds a setter for its strength.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorSepia.
class RVImageProcessorSepiaImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorSepiaImpl(const QImage &theSource);
    ~RVImageProcessorSepiaImpl() override;

    /// Sets "Strength" to theStrength.
    void setStrength(double theStrength);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};
