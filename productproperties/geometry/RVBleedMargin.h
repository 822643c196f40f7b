#pragma once

#include "rvproductproperties_export.h"

/// The horizontal and vertical bleed of a product type, as its description file gives it.
class RVPRODUCTPROPERTIES_EXPORT RVBleedMargin
{
public:
    RVBleedMargin(int theHorizontal, int theVertical)
        : myHorizontal(theHorizontal)
        , myVertical(theVertical)
    {
    }

    int horizontal() const { return myHorizontal; }
    int vertical() const { return myVertical; }

    bool operator==(const RVBleedMargin &theOther) const
    {
        return myHorizontal == theOther.myHorizontal && myVertical == theOther.myVertical;
    }
    bool operator!=(const RVBleedMargin &theOther) const { return !(*this == theOther); }

private:
    int myHorizontal;
    int myVertical;
};
