/*
 * Answers size and orientation questions about product types from the descriptions in the legacy
 * registry. The other queries go through description(), so that method alone decides where the
 * data comes from. The object holds no data of its own, and usableSize() is the one method that
 * combines several page sizes.
 */
#include "productproperties/registry/RVLegacyProductTypeConfig.h"

#include "productproperties/geometry/RVSaturation.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"

#include <algorithm>

RVLegacyProductTypeConfig *RVLegacyProductTypeConfig::instance()
{
    static RVLegacyProductTypeConfig *const theInstance = new RVLegacyProductTypeConfig;
    return theInstance;
}

RVLegacyProductTypeConfig::~RVLegacyProductTypeConfig() = default;

const RVProductTypeDescription &RVLegacyProductTypeConfig::description(const RVProductType &theType) const
{
    return RVProductTypeConfigRegistry::legacyInstance()->description(theType);
}

bool RVLegacyProductTypeConfig::isHorizontal(const RVProductType &theType) const
{
    return description(theType).horizontalPages();
}

QSizeF RVLegacyProductTypeConfig::usablePrintSize(const RVProductType &theType, const RVPageType &thePageType,
                                                  int thePageCount) const
{
    return QSizeF(description(theType).usablePrintSize(thePageType, thePageCount));
}

QSizeF RVLegacyProductTypeConfig::usableSize(const RVProductType &theType, int thePageCount,
                                             const RVPageTypeList &thePageTypes) const
{
    const RVProductTypeDescription &legacy = description(theType);
    const bool horizontal = legacy.horizontalPages();
    int width = 0;
    int height = 0;
    for (const RVPageType &pageType : thePageTypes) {
        const QSize page = legacy.usablePrintSize(pageType, thePageCount);
        // A default QSize of (-1, -1) would otherwise shorten the summed side by 1.
        if (page.width() < 0 || page.height() < 0)
            continue;
        // Pages of 200 x 300 and 210 x 280 give 410 x 300 side by side and 210 x 580 one above the
        // other.
        if (horizontal) {
            width = RVSaturation::sum(width, page.width());
            height = std::max(height, page.height());
        } else {
            width = std::max(width, page.width());
            height = RVSaturation::sum(height, page.height());
        }
    }
    // An empty list, or one whose pages were all skipped, gives 0 x 0.
    return QSizeF(width, height);
}
