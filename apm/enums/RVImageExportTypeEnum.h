#pragma once

#include "enums/EnumHelper.h"

/// The kinds of image export that the ordering details allow, as flags. The first key is
/// spelled so in the files; no key has 1.
enum RVImageExportTypeEnum : qint32 { IMAGE_EXPORT_UNKNOWN = 0, IMAGE_EXPORT_WQO = 2, IMAGE_EXPORT_GALLERY = 4 };

// clang-format off
RV_ENUM_TABLE(ImageExportTypeEnum, EnumHelper::UpperCase, "IMAGE_EXPORT_UNKOWN", IMAGE_EXPORT_UNKNOWN,
              {"IMAGE_EXPORT_UNKOWN", IMAGE_EXPORT_UNKNOWN}, {"wqo", IMAGE_EXPORT_WQO},
              {"gallery", IMAGE_EXPORT_GALLERY})
// clang-format on
