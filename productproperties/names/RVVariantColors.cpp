/*
 * Builds a fixed table from German colour words to RGB values at the first call and hands out a
 * shared reference to it.
 */
#include "productproperties/names/RVVariantColors.h"

namespace {

QMap<QString, QColor> initColorMap()
{
    // Keys match exactly: "rot" gives (203, 0, 0), while value() for "Rot" gives an invalid
    // QColor.
    return {
        {QStringLiteral("schwarz"), QColor(0, 0, 0)},       {QStringLiteral("weiß"), QColor(255, 255, 255)},
        {QStringLiteral("weinrot"), QColor(175, 39, 93)},   {QStringLiteral("gelb"), QColor(255, 209, 76)},
        {QStringLiteral("grün"), QColor(0, 89, 92)},        {QStringLiteral("blau"), QColor(40, 21, 119)},
        {QStringLiteral("rot"), QColor(203, 0, 0)},         {QStringLiteral("pink"), QColor(230, 0, 230)},
        {QStringLiteral("hellblau"), QColor(14, 166, 167)}, {QStringLiteral("violett"), QColor(77, 0, 255)},
    };
}

} // namespace

const QMap<QString, QColor> &RVVariantColors::colorMap()
{
    static const QMap<QString, QColor> theColors = initColorMap();
    return theColors;
}
