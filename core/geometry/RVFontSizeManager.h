#pragma once

#include "rvcore_export.h"

#include <QList>

/// The point sizes that font size boxes offer, and steps between them.
class RVCORE_EXPORT RVFontSizeManager
{
public:
    /// The platform's standard sizes, then 96 to 320 for posters.
    RVFontSizeManager();
    RVFontSizeManager(const RVFontSizeManager &theOther);
    virtual ~RVFontSizeManager();

    QList<int> defaultFontSizes() const;
    /// The next offered size; theSize itself when it is the last or not offered.
    int increase(int theSize) const;
    /// The previous offered size; theSize itself when it is the first or not offered.
    int decrease(int theSize) const;

private:
    QList<int> mySizes;
};
