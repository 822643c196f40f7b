/*
 * Declares the grey converter, which remembers its output format between the setter and result(),
 * and offers its grey formula as a static function usable without an instance.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorGrayscale.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorGrayscaleImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorGrayscaleImpl(const QImage &theSource);
    ~RVImageProcessorGrayscaleImpl() override;

    void setImageParameters(QImage::Format theFormat);
    /// (11 R + 16 G + 5 B) / 32, 0 to 255.
    static int greyValue(QRgb thePixel)
    {
        // The weights sum to 32, so white gives 8160 >> 5 = 255 and fits a byte. Pure green gives
        // 4080 >> 5 = 127, as the shift rounds down.
        return int((11 * uint(qRed(thePixel)) + 16 * uint(qGreen(thePixel)) + 5 * uint(qBlue(thePixel))) >> 5);
    }

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    void adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const override;
    QString progressLabel() const override;

private:
    // Holds Indexed8 or ARGB32 and nothing else, as the setter replaces other formats.
    QImage::Format myImageFormat = QImage::Format_ARGB32;
};
