#pragma once

#include "enums/EnumHelper.h"

/*
 * The image effects a product type applies to its photos, read from the imageFXs
 * attribute of product type descriptions. The value 2 has no key. (Template areas write
 * their effects with words of their own, not with these keys.)
 */
enum RVImageFXs : qint32 {
    IMAGE_FX_NONE = 0x0,
    IMAGE_FX_GRAYSCALE = 0x1,             ///< grey tones; such products have neither border nor shadow
    IMAGE_FX_PRESERVE_ALPHA_CHANNEL = 0x4 ///< passed on to the host editor
};

// clang-format off
RV_ENUM_TABLE(ImageFXs, EnumHelper::UpperCase, "none", IMAGE_FX_NONE,
              {"grayscale", IMAGE_FX_GRAYSCALE},
              {"none", IMAGE_FX_NONE},
              {"PRESERVE_ALPHA_CHANNEL", IMAGE_FX_PRESERVE_ALPHA_CHANNEL})
// clang-format on
