/*
 * Puts a thin front before RVImageProcessorCutImpl: the constructor creates that worker for the
 * source, or for a null image by default, and setRect() hands the rectangle straight on, so no
 * rectangle is kept here.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"

#include "imageprocessing/effects/geometry/RVImageProcessorCutImpl.h"

const QString RVImageProcessorCut::ourRectParameter = QStringLiteral("Rect");

RVImageProcessorCut::RVImageProcessorCut()
    : RVImageProcessorCut(QImage())
{
}

RVImageProcessorCut::RVImageProcessorCut(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorCutImpl(theSource))
{
    setProperty("ToolTip", tr("Ausschneiden"));
    setProperty("IconName", QStringLiteral("ico_cut"));
}

RVImageProcessorCut::~RVImageProcessorCut() = default;

void RVImageProcessorCut::setRect(const QRectF &theRect)
{
    implementation<RVImageProcessorCutImpl>()->setRect(theRect);
}
