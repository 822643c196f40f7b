/*
 * Turns a material word into a frame material and derives the frame's style number and geometry
 * from it. myMaterial links the two halves: setMaterial() stores it, style() maps it to a number,
 * and the geometry getters pass it with the product type to RVFrameMaterialRegistry. The answers
 * follow the material set at the time of the call.
 */
#include "templates/model/RVTemplateFrame.h"

#include "productbase/types/RVProductType.h"

namespace {

const struct
{
    // Must be lower case, because setMaterial() lower-cases its argument before comparing.
    const char *word;
    FrameMaterial material;
} MATERIAL_WORDS[] = {{"quenta_wood", FRAME_MATERIAL_3},
                      {"brisel", FRAME_MATERIAL_1},
                      {"fenrow", FRAME_MATERIAL_5},
                      {"quenta_metall", FRAME_MATERIAL_4},
                      {"tolvan", FRAME_MATERIAL_2}};

} // namespace

RVTemplateFrame::RVTemplateFrame() = default;

RVTemplateFrame::~RVTemplateFrame() = default;

void RVTemplateFrame::setMaterial(const QString &theWord)
{
    const QString word = theWord.toLower();
    // Reset before the search, so that an unknown word does not leave the previous material in
    // place.
    myMaterial = FRAME_MATERIAL_NONE;
    for (const auto &entry : MATERIAL_WORDS) {
        if (word == QLatin1String(entry.word)) {
            myMaterial = entry.material;
            return;
        }
    }
}

// Materials 1 and 2 share a style, so "Tolvan" becomes FRAME_MATERIAL_2 and gives 1.
// FRAME_MATERIAL_5 gives 0 just as FRAME_MATERIAL_NONE does; ask hasFrame() whether there is a
// frame.
int RVTemplateFrame::style() const
{
    switch (myMaterial) {
    case FRAME_MATERIAL_1:
    case FRAME_MATERIAL_2:
        return 1;
    case FRAME_MATERIAL_3:
        return 2;
    case FRAME_MATERIAL_4:
        return 3;
    default:
        return 0;
    }
}

// Each getter below makes its own registry request, so code needing several measures can call this
// once and read the entry.
RVFrameMaterialConfigEntry RVTemplateFrame::frameMaterialConfig(const RVProductType &theProductType) const
{
    return RVFrameMaterialRegistry::instance()->config(myMaterial, theProductType);
}

int RVTemplateFrame::oversizeTopAndBottom(const RVProductType &theProductType) const
{
    return frameMaterialConfig(theProductType).oversizeTopAndBottom;
}

int RVTemplateFrame::oversizeLeftAndRight(const RVProductType &theProductType) const
{
    return frameMaterialConfig(theProductType).oversizeLeftAndRight;
}

int RVTemplateFrame::visibleEdgeTopAndBottom(const RVProductType &theProductType) const
{
    return frameMaterialConfig(theProductType).visibleEdgeTopAndBottom;
}

int RVTemplateFrame::visibleEdgeLeftAndRight(const RVProductType &theProductType) const
{
    return frameMaterialConfig(theProductType).visibleEdgeLeftAndRight;
}

int RVTemplateFrame::shadowGapTopAndBottom(const RVProductType &theProductType) const
{
    return frameMaterialConfig(theProductType).shadowGapTopAndBottom;
}

int RVTemplateFrame::shadowGapLeftAndRight(const RVProductType &theProductType) const
{
    return frameMaterialConfig(theProductType).shadowGapLeftAndRight;
}
