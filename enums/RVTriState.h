#pragma once

#include "enums/EnumHelper.h"

/*
 * False, true or undecided. Plain values, not flags; the default is undecided.
 *
 * Encode gives the empty text for TRI_FALSE, which reads back as TRI_UNDEFINED, so a
 * writer stores a tri-state with encodeExclusiveTriState, which writes "TRI_FALSE".
 */
enum RVTriState : qint32 { TRI_FALSE = 0, TRI_TRUE = 1, TRI_UNDEFINED = 2 };

// clang-format off
RV_ENUM_TABLE(TriState, EnumHelper::UpperCase, "TRI_UNDEFINED", 2,
              {"TRI_FALSE", 0}, {"TRI_TRUE", 1}, {"TRI_UNDEFINED", 2})
// clang-format on
