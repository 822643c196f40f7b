/*
 * Declares an image processor that takes its angle as a double but hands it out as whole degrees,
 * which is the value result swirls the source by.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorSwirl.
class RVImageProcessorSwirlImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorSwirlImpl(const QImage &theSource);
    ~RVImageProcessorSwirlImpl() override;

    void setAngle(double theAngle);
    /// "Angle" as the nearest int.
    int angle() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
