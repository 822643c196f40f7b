/*
 * Tints a picture by recolouring a palette. A nested grey processor delivers an indexed image,
 * whose 256 greys are replaced by shades of one hue, and the result is then expanded to 32 bits.
 */
#include "imageprocessing/effects/tone/RVImageProcessorSepiaImpl.h"

#include "core/geometry/RVMath.h"
#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"

#include <QColor>

#include <algorithm>

namespace {
}

RVImageProcessorSepiaImpl::RVImageProcessorSepiaImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Sepia"))
{
    QSharedPointer<RVParameterDescriptionNumber> strength(new RVParameterDescriptionNumber);
    strength->setParameterName(RVImageProcessorSepia::ourStrengthParameter);
    strength->setVisibleName(tr("Stärke"));
    strength->setDefaultValue(50);
    strength->setValue(50);
    strength->setRange(0, 100);
    addParameter(strength, parameters().nextFreeRow(), 0);
}

RVImageProcessorSepiaImpl::~RVImageProcessorSepiaImpl() = default;

void RVImageProcessorSepiaImpl::setStrength(double theStrength)
{
    parameters().setValue(RVImageProcessorSepia::ourStrengthParameter, theStrength);
}

QImage RVImageProcessorSepiaImpl::result()
{
    RVImageProcessorGrayscale grey(sourceImage());
    // Must come before result(): the default output is ARGB32, which has no palette to tint.
    grey.setImageParamters(QImage::Format_Indexed8);
    QImage image = grey.result();
    // Kept within 0..100: QColor refuses saturations beyond 255.
    const int strength = std::clamp(parameterIntValue(RVImageProcessorSepia::ourStrengthParameter, false), 0, 100);
    // Maps the percentage to QColor's saturation scale, truncated: 50 gives 127, and 100 gives 254
    // because 2.55 is slightly smaller in binary.
    const int saturation = int(strength * 2.55);
    QVector<QRgb> palette = image.colorTable();
    // The index serves as the HSV value, so brightness follows the grey picture, and at saturation
    // 0 entry i is plain grey i.
    for (int i = 0; i < palette.size(); ++i)
        palette[i] = QColor::fromHsv(26, saturation, i, 255).rgb();
    image.setColorTable(palette);
    emit finished(false);
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::unique_ptr<RVImageProcessor> RVImageProcessorSepiaImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorSepia>(theSource);
}
