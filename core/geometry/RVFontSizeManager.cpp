/*
 * Steps a font size up or down along a fixed list, made of Qt's standard sizes followed by larger
 * ones.
 */
#include "core/geometry/RVFontSizeManager.h"

#include <QFontDatabase>

RVFontSizeManager::RVFontSizeManager()
    : mySizes(QFontDatabase::standardSizes())
{
    mySizes << 96 << 108 << 120 << 144 << 172 << 200 << 220 << 248 << 288 << 320;
}

RVFontSizeManager::RVFontSizeManager(const RVFontSizeManager &theOther) = default;

RVFontSizeManager::~RVFontSizeManager() = default;

QList<int> RVFontSizeManager::defaultFontSizes() const
{
    return mySizes;
}

int RVFontSizeManager::increase(int theSize) const
{
    // A size not in the list gives -1 and comes back unchanged, as does the last one: 96 becomes
    // 108, but 320 stays 320.
    const int index = mySizes.indexOf(theSize);
    return index >= 0 && index + 1 < mySizes.size() ? mySizes.at(index + 1) : theSize;
}

int RVFontSizeManager::decrease(int theSize) const
{
    const int index = mySizes.indexOf(theSize);
    return index > 0 ? mySizes.at(index - 1) : theSize;
}
