#pragma once

#include "enums/EnumHelper.h"

/*
 * The kind of SVG image an SVG area holds. The encoded key in lower case is the name of
 * the element the image is stored under ("svg_image", "svg_image_calendar").
 */
enum RVSVGImageType : qint32 {
    SVG_IMAGE_UNKNOWN = 0,
    SVG_IMAGE = 1,         ///< an SVG design image read from a file
    SVG_IMAGE_CALENDAR = 2 ///< a calendar SVG image held in memory
};

// clang-format off
RV_ENUM_TABLE(SVGImageType, EnumHelper::UpperCase, "SVG_IMAGE_UNKNOWN", SVG_IMAGE_UNKNOWN,
              {"SVG_IMAGE_UNKNOWN", SVG_IMAGE_UNKNOWN},
              {"SVG_IMAGE", SVG_IMAGE},
              {"SVG_IMAGE_CALENDAR", SVG_IMAGE_CALENDAR})
// clang-format on
