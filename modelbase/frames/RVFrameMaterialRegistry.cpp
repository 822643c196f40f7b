/*
 * Fills a lookup table from frame material and product name to frame geometry, once, when
 * instance() is first called. The constructor combines two series of products with the materials
 * offered for each: the first takes its oversize from tables by size, the second uses the same
 * values throughout. Both config() overloads end in the same lookup by name.
 */
#include "modelbase/frames/RVFrameMaterialRegistry.h"

#include "productbase/types/RVProductType.h"

#include <QStringList>

namespace {

// Oversize top/bottom and left/right of the four sizes of the first series, smallest first.
struct Oversize
{
    int topAndBottom;
    int leftAndRight;
};

// The position is the link to the product: entry n belongs to name n of firstSeriesProducts(), so
// tables and list must keep the same order and length.
const Oversize OVERSIZE_4_AND_5[] = {{75, 85}, {80, 85}, {90, 105}, {100, 120}};
const Oversize OVERSIZE_3[] = {{70, 80}, {80, 85}, {85, 95}, {90, 110}};
const int VISIBLE_EDGE_4_AND_5 = 240;
const int VISIBLE_EDGE_3 = 290;
const int SECOND_SERIES_VISIBLE_EDGE = 100;
const int SECOND_SERIES_SHADOW_GAP = 50;

} // namespace

const RVFrameMaterialRegistry *RVFrameMaterialRegistry::instance()
{
    // The language guarantees that a local static is initialized once, even when several threads
    // arrive together.
    static const RVFrameMaterialRegistry theInstance;
    return &theInstance;
}

QStringList RVFrameMaterialRegistry::firstSeriesProducts()
{
    // The framed 2:3 sizes of the product range, smallest first.
    return {QStringLiteral("20X30AG"), QStringLiteral("30X45AG"), QStringLiteral("40X60AG"), QStringLiteral("50X75AG")};
}

QStringList RVFrameMaterialRegistry::secondSeriesProducts()
{
    return {QStringLiteral("PSC101"), QStringLiteral("PSC102"), QStringLiteral("PSC103"), QStringLiteral("PSC104"),
            QStringLiteral("PSC105")};
}

RVFrameMaterialRegistry::RVFrameMaterialRegistry()
{
    const QStringList first = firstSeriesProducts();
    const struct
    {
        FrameMaterial material;
        const Oversize *oversize;
        int visibleEdge;
    } firstSeries[] = {{FRAME_MATERIAL_4, OVERSIZE_4_AND_5, VISIBLE_EDGE_4_AND_5},
                       {FRAME_MATERIAL_3, OVERSIZE_3, VISIBLE_EDGE_3},
                       {FRAME_MATERIAL_5, OVERSIZE_4_AND_5, VISIBLE_EDGE_4_AND_5}};
    // For example, FRAME_MATERIAL_3 with size 2 is "40X60AG": oversize 85 and 95, visible edge 290
    // on all sides, no shadow gap.
    for (const auto &row : firstSeries) {
        for (int size = 0; size < first.size(); ++size)
            insert(qMakePair(row.material, first.at(size)), row.oversize[size].topAndBottom,
                   row.oversize[size].leftAndRight, row.visibleEdge, row.visibleEdge, 0, 0);
    }
    // These products have no oversize, and the values do not depend on the size.
    for (FrameMaterial material : {FRAME_MATERIAL_2, FRAME_MATERIAL_1}) {
        for (const QString &product : secondSeriesProducts())
            insert(qMakePair(material, product), 0, 0, SECOND_SERIES_VISIBLE_EDGE, SECOND_SERIES_VISIBLE_EDGE,
                   SECOND_SERIES_SHADOW_GAP, SECOND_SERIES_SHADOW_GAP);
    }
}

RVFrameMaterialConfigEntry RVFrameMaterialRegistry::config(FrameMaterial theMaterial,
                                                           const QString &theProductName) const
{
    // Upper-casing lets "20x30ag" find "20X30AG".
    return myEntries.value(qMakePair(theMaterial, theProductName.toUpper()));
}

RVFrameMaterialConfigEntry RVFrameMaterialRegistry::config(FrameMaterial theMaterial,
                                                           const RVProductType &theProductType) const
{
    return config(theMaterial, theProductType.productName());
}

void RVFrameMaterialRegistry::insert(const QPair<FrameMaterial, QString> &theKey, int theOversizeTopAndBottom,
                                     int theOversizeLeftAndRight, int theVisibleEdgeTopAndBottom,
                                     int theVisibleEdgeLeftAndRight, int theShadowGapTopAndBottom,
                                     int theShadowGapLeftAndRight)
{
    // The braces fill the entry in the order its fields are declared. A key that already exists
    // gets its entry replaced.
    myEntries.insert(theKey,
                     {theOversizeTopAndBottom, theOversizeLeftAndRight, theVisibleEdgeTopAndBottom,
                      theVisibleEdgeLeftAndRight, theShadowGapTopAndBottom, theShadowGapLeftAndRight});
}
