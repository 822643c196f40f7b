/*
 * Offers the pencil sketch in two forms, one with the implementation's default strokes and one for
 * previews with a given stroke size.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorSketch.h"

#include "imageprocessing/effects/artistic/RVImageProcessorSketchImpl.h"

RVImageProcessorSketch::RVImageProcessorSketch()
    : RVImageProcessorSketch(QImage())
{
}

RVImageProcessorSketch::RVImageProcessorSketch(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorSketchImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck einer Strichzeichnung "));
    setProperty("IconName", QStringLiteral(":marenta/effectSketch.png"));
}

// Delegating first matters: the implementation has to exist before its strokes can be replaced.
RVImageProcessorSketch::RVImageProcessorSketch(const QImage &theSource, double theStrokeSize)
    : RVImageProcessorSketch(theSource)
{
    implementation<RVImageProcessorSketchImpl>()->setPreviewStrokes(theStrokeSize);
}

RVImageProcessorSketch::~RVImageProcessorSketch() = default;
