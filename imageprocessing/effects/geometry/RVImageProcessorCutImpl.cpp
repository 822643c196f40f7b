#include "imageprocessing/effects/geometry/RVImageProcessorCutImpl.h"

#include "guiwidgets/parameters/RVParameterDescription.h"
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"

namespace {
const QString RECT_PARAMETER = QStringLiteral("Rect");
}

RVImageProcessorCutImpl::RVImageProcessorCutImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Ausschneiden"))
{
    QSharedPointer<RVParameterDescriptionAbstract> rect(new RVParameterDescription);
    rect->setParameterName(RECT_PARAMETER);
    rect->setVisibleName(tr("Rechteck"));
    rect->setDefaultValue(QRectF());
    rect->setValue(QRectF());
    rect->setCheckable(false);
    addParameter(rect, parameters().nextFreeRow(), 0);
}

RVImageProcessorCutImpl::~RVImageProcessorCutImpl() = default;

void RVImageProcessorCutImpl::setRect(const QRectF &theRect)
{
    parameters().setValue(RECT_PARAMETER, theRect);
}

QRectF RVImageProcessorCutImpl::rect() const
{
    return parameterContainer().value(RECT_PARAMETER).toRectF();
}

QImage RVImageProcessorCutImpl::result()
{
    connectProgressSignalizer();
    const QRectF area = rect();
    const QImage image =
        sectionOfSourceImage(QRect(int(area.x()), int(area.y()), int(area.width()), int(area.height())));
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorCutImpl::previewProcessor(const QImage &theSource) const
{
    auto processor = std::make_unique<RVImageProcessorCut>(theSource);
    const QImage source = sourceImage();
    if (source.isNull())
        return processor;
    const double horizontal = double(theSource.width()) / source.width();
    const double vertical = double(theSource.height()) / source.height();
    const QRectF area = rect();
    processor->setRect(QRectF(QPointF(horizontal * area.left(), vertical * area.top()),
                              QPointF(horizontal * area.right(), vertical * area.bottom())));
    return processor;
}
