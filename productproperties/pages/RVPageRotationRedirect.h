#pragma once

#include "rvproductproperties_export.h"

/*
 * One rotation redirect of a product type description: the rotation of the source page is
 * taken over by the target page, inverted or not.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageRotationRedirect
{
public:
    RVPageRotationRedirect() = default;
    RVPageRotationRedirect(int theSourcePageNr, int theTargetPageNr, int theAngleInvert)
        : mySourcePageNr(theSourcePageNr)
        , myTargetPageNr(theTargetPageNr)
        , myAngleInvert(theAngleInvert)
    {
    }

    int sourcePageNr() const { return mySourcePageNr; }
    int targetPageNr() const { return myTargetPageNr; }
    int angleInvert() const { return myAngleInvert; }

    bool operator==(const RVPageRotationRedirect &theOther) const
    {
        return mySourcePageNr == theOther.mySourcePageNr && myTargetPageNr == theOther.myTargetPageNr &&
            myAngleInvert == theOther.myAngleInvert;
    }
    bool operator!=(const RVPageRotationRedirect &theOther) const { return !(*this == theOther); }

private:
    int mySourcePageNr = 0;
    int myTargetPageNr = 0;
    int myAngleInvert = 0;
};
