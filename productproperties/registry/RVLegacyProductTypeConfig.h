#pragma once

#include "productproperties/description/RVProductTypeDescription.h"
#include "productproperties/pages/RVPageTypeList.h"
#include "rvproductproperties_export.h"

#include <QSizeF>

/// The questions that opening a project of a replaced product type asks, answered by the
/// legacy registry. Any thread.
class RVPRODUCTPROPERTIES_EXPORT RVLegacyProductTypeConfig
{
public:
    static RVLegacyProductTypeConfig *instance();
    virtual ~RVLegacyProductTypeConfig();

    const RVProductTypeDescription &description(const RVProductType &theType) const;
    bool isHorizontal(const RVProductType &theType) const;
    QSizeF usablePrintSize(const RVProductType &theType, const RVPageType &thePageType, int thePageCount) const;
    /// The pages of thePageTypes laid out side by side (horizontal types) or one above the
    /// other; pages of a negative size are left out.
    QSizeF usableSize(const RVProductType &theType, int thePageCount, const RVPageTypeList &thePageTypes) const;

private:
    RVLegacyProductTypeConfig() = default;
    RVLegacyProductTypeConfig(const RVLegacyProductTypeConfig &) = delete;
    RVLegacyProductTypeConfig &operator=(const RVLegacyProductTypeConfig &) = delete;
};
