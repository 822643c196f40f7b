/*
 * Declares a relief effect whose light is not adjustable here: the class adds no setters or fields
 * to what it inherits, only overrides.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorShade.
class RVImageProcessorShadeImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorShadeImpl(const QImage &theSource);
    ~RVImageProcessorShadeImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
