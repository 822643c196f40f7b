#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorBackgroundImage.
class RVImageProcessorBackgroundImageImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorBackgroundImageImpl(const QImage &theSource);
    ~RVImageProcessorBackgroundImageImpl() override;

    /// The values; the check boxes stay as they are.
    void setBlurParameters(int theWhiteRatio, int theBlur, int theDesaturation);
    /// Each 0 when its check box is cleared.
    int saturationStrength() const;
    int unsharpenStrength() const;
    int whiteRatio() const;
    /// The blur sigma in pixels for the current source.
    int unsharpenStrengthDenormalized() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
