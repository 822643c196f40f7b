/*
 * Front of the prism lens: it names the slice-count parameter, creates the
 * RVImageProcessorIllusionImpl, and both setters end in the same call on it.
 */
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"

#include "imageprocessing/effects/distort/RVImageProcessorIllusionImpl.h"

// The implementation registers, writes and reads the count under this constant.
const QString RVImageProcessorIllusion::ourSectionCountParameter = QStringLiteral("ASectionCount");

RVImageProcessorIllusion::RVImageProcessorIllusion()
    : RVImageProcessorIllusion(QImage())
{
}

RVImageProcessorIllusion::RVImageProcessorIllusion(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorIllusionImpl(theSource))
{
    setProperty("ToolTip", tr("Prismenlinse"));
    setProperty("IconName", QStringLiteral("ico_prisma"));
}

RVImageProcessorIllusion::~RVImageProcessorIllusion() = default;

void RVImageProcessorIllusion::setSectionCount(int theCount)
{
    implementation<RVImageProcessorIllusionImpl>()->setSectionCount(theCount);
}

void RVImageProcessorIllusion::setSectionParameters(int theCount)
{
    implementation<RVImageProcessorIllusionImpl>()->setSectionCount(theCount);
}
