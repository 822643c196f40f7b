#pragma once

#include "enums/EnumHelper.h"

/*
 * The folders of a photo safe container: bit 1 the temporary folder, bit 2 the persistent
 * one; "any" tests both. The default key keeps its stored spelling "unkown".
 */
enum RVFotoSafeContainerLocation : qint32 { unkown = 0, temporary = 1, persistent = 2, any = 3 };

// clang-format off
RV_ENUM_TABLE(FotoSafeContainerLocation, EnumHelper::UpperCase, "unkown", 0,
              {"unkown", 0}, {"temporary", 1}, {"persistent", 2}, {"any", 3})
// clang-format on
