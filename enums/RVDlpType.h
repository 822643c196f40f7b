#pragma once

#include "enums/EnumHelper.h"

/*
 * The kind of a downloadable design-content package, one bit per kind.
 */
enum RVDlpType : qint32 {
    DLP_TYPE_UNKNOWN_DOWNLOAD = 0,
    DLP_TYPE_BACKGROUNDS = 1,
    DLP_TYPE_STYLES = 2,
    DLP_TYPE_CONTENTS = 4,
    DLP_TYPE_CLIPARTS = 8,
    DLP_TYPE_MASKS = 16
};

// clang-format off
RV_ENUM_TABLE(DlpType, EnumHelper::UpperCase, "unknown_download", 0,
              {"backgrounds", 1}, {"styles", 2}, {"contents", 4}, {"cliparts", 8}, {"masks", 16})
// clang-format on
