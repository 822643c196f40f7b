#pragma once

#include "enums/EnumHelper.h"

/*
 * What a g group of an SVG template is, from its ruma:layertype attribute. A group
 * carries exactly one of the bits: readers accept only a keyed value, so a missing or
 * unknown word (0) and several words ("transfer,render" is 3) are refused.
 */
enum RVSVGLayerType : qint32 {
    SVG_LAYER_NONE = 0x0,
    SVG_LAYER_TRANSFER = 0x1, ///< its image elements are the photo areas of the layout
    SVG_LAYER_RENDER = 0x2,   ///< its children are drawn as part of the layout
    SVG_LAYER_REFERENCE = 0x4 ///< its image is the template's own picture
};

// clang-format off
RV_ENUM_TABLE(SVGLayerType, EnumHelper::UpperCase, "", SVG_LAYER_NONE,
              {"transfer", SVG_LAYER_TRANSFER},
              {"render", SVG_LAYER_RENDER},
              {"reference", SVG_LAYER_REFERENCE})
// clang-format on
