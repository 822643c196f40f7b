/*
 * Cuts a rectangle out of the source image. The rectangle lives in one parameter, which the
 * constructor registers, setRect() writes and rect() reads, so set it before result() runs. For a
 * preview, previewProcessor() makes a second processor around a smaller image and adjustPreview()
 * fits the rectangle to that size.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorCutImpl.h"

#include "guiwidgets/parameters/RVParameterDescription.h"
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"

#include <cmath>
#include <limits>

namespace {
}

RVImageProcessorCutImpl::RVImageProcessorCutImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Ausschneiden"))
{
    QSharedPointer<RVParameterDescriptionAbstract> rect(new RVParameterDescription);
    rect->setParameterName(RVImageProcessorCut::ourRectParameter);
    rect->setVisibleName(tr("Rechteck"));
    rect->setDefaultValue(QRectF());
    rect->setValue(QRectF());
    rect->setCheckable(false);
    addParameter(rect, parameters().nextFreeRow(), 0);
}

RVImageProcessorCutImpl::~RVImageProcessorCutImpl() = default;

void RVImageProcessorCutImpl::setRect(const QRectF &theRect)
{
    parameters().setValue(RVImageProcessorCut::ourRectParameter, theRect);
}

QRectF RVImageProcessorCutImpl::rect() const
{
    return parameterContainer().value(RVImageProcessorCut::ourRectParameter).toRectF();
}

QImage RVImageProcessorCutImpl::result()
{
    connectProgressSignalizer();
    QRectF area = rect();
    // A damaged project file may hold any number, and int() of NaN or of a number beyond int
    // is undefined: such a rectangle counts as none, which keeps the whole photo.
    const auto fitsInt = [](double theValue) {
        // Half the int range leaves room for sums: two numbers of at most 1073741823 add up to
        // 2147483646, so x plus width, from which QRect derives its right edge, still fits an int.
        return std::isfinite(theValue) && std::abs(theValue) <= double(std::numeric_limits<int>::max()) / 2;
    };
    if (!fitsInt(area.x()) || !fitsInt(area.y()) || !fitsInt(area.width()) || !fitsInt(area.height()))
        area = QRectF();
    // The casts drop fractions: (10.9, 5.2, 100.7 x 50.5) becomes (10, 5, 100 x 50).
    const QImage image =
        sectionOfSourceImage(QRect(int(area.x()), int(area.y()), int(area.width()), int(area.height())));
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorCutImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorCut>(theSource);
}

void RVImageProcessorCutImpl::adjustPreview(RVImageProcessorImpl &thePreview, const QImage &theSource) const
{
    // The cast holds only while previewProcessor() builds an RVImageProcessorCut, whose worker is
    // this class.
    auto &preview = static_cast<RVImageProcessorCutImpl &>(thePreview);
    const QImage source = sourceImage();
    // Without a source the preview keeps the rectangle's default, as it always has.
    if (source.isNull()) {
        preview.parameters().setValueToDefault(RVImageProcessorCut::ourRectParameter);
        return;
    }
    // The null check above keeps these divisors from being zero. A 400 x 300 preview of a 4000 x
    // 3000 source gives 0.1 twice, so corners (1000, 600) and (3000, 2100) become (100, 60) and
    // (300, 210).
    const double horizontal = double(theSource.width()) / source.width();
    const double vertical = double(theSource.height()) / source.height();
    const QRectF area = rect();
    preview.setRect(QRectF(QPointF(horizontal * area.left(), vertical * area.top()),
                           QPointF(horizontal * area.right(), vertical * area.bottom())));
}
