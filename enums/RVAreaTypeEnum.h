#pragma once

#include "enums/EnumHelper.h"

/*
 * The kind of an area of a page or template. Each kind is one bit; the group values are
 * masks: an area type matches a mask when they share a bit.
 *
 * The keys are the element names of the areas in template files, written in lower case
 * and read in any case. Group keys are read only: encode writes the single-bit keys of a
 * group, so no group key is ever written. Of two aliases the first-inserted one is
 * written ("TEXTAREA" for 32, "CALENDARIUMAREA" for 64).
 */
enum RVAreaTypeEnum : qint32 {
    NULLAREA = 0x1,               ///< no area; what every text that is no key reads as
    IMAGEAREA = 0x2,              ///< photo area
    IMAGEBACKGROUNDAREA = 0x4,    ///< photo background area
    LOCRMAPAREA = 0x8,            ///< map area
    LOCRMAPBACKGROUNDAREA = 0x10, ///< map background area
    TEXTAREA = 0x20,              ///< text area
    CALENDARIUMAREA = 0x40,       ///< calendar area
    DUMMYAREA = 0x80,             ///< dummy area
    CLIPARTAREA = 0x100,          ///< clip art area
    SPINELOGOAREA = 0x200,        ///< logo on the spine of a book
    SVGAREA = 0x400,              ///< SVG area
    BACKGROUNDAREA = 0x800,       ///< refers to the templates of the page's layers
    QRCODEAREA = 0x1000,          ///< QR code area

    /// Every kind but no area, dummy, spine logo and background. "UNUSABLEAREA" is the
    /// same set, not its complement.
    USABLEAREA = 0x157E,
    ALLAREATYPES = 0x1FFF,    ///< every kind, no area included
    ABSTRACTTEXTAREA = 0x460, ///< text, calendar and SVG areas
    CONTENTAREAS = 0x3A,      ///< photo, map, map background and text areas
    ABSTRACTIMAGEAREA = 0x1E  ///< photo, photo background, map and map background areas
};

// clang-format off
RV_ENUM_TABLE(AreaTypeEnum, EnumHelper::UpperCase, "NULLAREA", NULLAREA,
              {"NULLAREA", NULLAREA},
              {"IMAGEAREA", IMAGEAREA},
              {"CLIPARTAREA", CLIPARTAREA},
              {"SPINELOGOAREA", SPINELOGOAREA},
              {"TEXTAREA", TEXTAREA},
              {"FREETEXTAREA", TEXTAREA},
              {"CALENDARIUMAREA", CALENDARIUMAREA},
              {"CALENDARAREA", CALENDARIUMAREA},
              {"DUMMYAREA", DUMMYAREA},
              {"IMAGEBACKGROUNDAREA", IMAGEBACKGROUNDAREA},
              {"BACKGROUNDAREA", BACKGROUNDAREA},
              {"USABLEAREA", USABLEAREA},
              {"UNUSABLEAREA", USABLEAREA},
              {"ALLAREATYPES", ALLAREATYPES},
              {"ABSTRACTTEXTAREA", ABSTRACTTEXTAREA},
              {"CONTENTAREAS", CONTENTAREAS},
              {"ABSTRACTIMAGEAREA", ABSTRACTIMAGEAREA},
              {"SVGAREA", SVGAREA},
              {"LOCRMAPAREA", LOCRMAPAREA},
              {"LOCRMAPBACKGROUNDAREA", LOCRMAPBACKGROUNDAREA},
              {"QRCODEAREA", QRCODEAREA})
// clang-format on
