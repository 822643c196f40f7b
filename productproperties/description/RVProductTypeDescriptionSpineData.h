#pragma once

#include "productproperties/geometry/RVSaturation.h"
#include "rvproductproperties_export.h"

#include <algorithm>

/// The spine of a book of one page count: its width in tenths of a millimetre and the
/// largest font height that fits on it.
class RVPRODUCTPROPERTIES_EXPORT RVProductTypeDescriptionSpineData
{
public:
    RVProductTypeDescriptionSpineData() = default;
    RVProductTypeDescriptionSpineData(int theWidth, int theMaxFontHeight)
        : myWidth(theWidth)
        , myMaxFontHeight(theMaxFontHeight)
    {
    }

    int width() const { return myWidth; }
    int maxFontHeight() const { return myMaxFontHeight; }

    /// Widens the spine by theExtra, never below 0.
    void considerExtraCoverWidth(int theExtra) { myWidth = std::max(0, RVSaturation::sum(myWidth, theExtra)); }

private:
    int myWidth = 0;
    int myMaxFontHeight = 0;
};
