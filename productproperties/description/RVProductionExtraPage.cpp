#include "productproperties/description/RVProductionExtraPage.h"

namespace {

const QString ATTRIBUTE_FILENAME = QStringLiteral("filename");
const QString ATTRIBUTE_TYPE = QStringLiteral("type");
const QString ATTRIBUTE_LAYER = QStringLiteral("layer");

} // namespace

RVProductionExtraPage::RVProductionExtraPage(const QDomElement &thePdf)
    : myFilename(thePdf.attribute(ATTRIBUTE_FILENAME))
    , myTemplateType(thePdf.attribute(ATTRIBUTE_TYPE))
    , myTargetLayer(thePdf.attribute(ATTRIBUTE_LAYER).toInt())
{
}

RVProductionExtraPage::~RVProductionExtraPage() = default;
