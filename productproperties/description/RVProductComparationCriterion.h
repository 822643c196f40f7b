#pragma once

#include <QtGlobal>

/// What two product type descriptions must share, besides their page layout, to count as
/// compatible (spelled so, as the callers do).
enum RVProductComparationCriterion : qint32 {
    PRODUCT_COMPARATION_NONE = 0,
    PRODUCT_COMPARATION_BINDING = 0x1,
    PRODUCT_COMPARATION_PAPER = 0x2,
    PRODUCT_COMPARATION_SPACE_MAGNITUDE = 0x4
};
