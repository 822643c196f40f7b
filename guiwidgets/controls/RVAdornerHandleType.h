#pragma once

#include "enums/EnumHelper.h"

/// The shape of an adorner's handles, by any of several words.
enum RVAdornerHandleType : qint32 { ADORNER_HANDLE_RECTANGLE = 0, ADORNER_HANDLE_CIRCLE = 1 };

RV_ENUM_TABLE(AdornerHandleType, EnumHelper::UpperCase, "CIRCLE", 1, {"CIRCLE", 1}, {"OVAL", 1}, {"ROUND", 1},
              {"POINT", 1}, {"RECT", 0}, {"RECTANGLE", 0}, {"BOX", 0}, {"QUAD", 0})
