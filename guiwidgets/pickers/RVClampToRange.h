#pragma once

/// Brings theValue into theMinimum..theMaximum. The maximum is tested first, so with
/// theMinimum above theMaximum a value above the maximum becomes the maximum.
template <typename T>
void clampToRange(T &theValue, const T &theMinimum, const T &theMaximum)
{
    if (theValue > theMaximum)
        theValue = theMaximum;
    else if (theValue < theMinimum)
        theValue = theMinimum;
}
