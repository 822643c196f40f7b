#pragma once

#include "enums/EnumHelper.h"

/*
 * The nine handle points of a rectangle, clockwise on the screen from the top-left corner;
 * even values below 8 are corners. Selection handles of the GUI map to these values.
 */
enum RVRectangleVertexEnum : qint32 {
    RECTANGLE_VERTEX_TOP_LEFT = 0,
    RECTANGLE_VERTEX_TOP_CENTER = 1,
    RECTANGLE_VERTEX_TOP_RIGHT = 2,
    RECTANGLE_VERTEX_RIGHT_CENTER = 3,
    RECTANGLE_VERTEX_BOTTOM_RIGHT = 4,
    RECTANGLE_VERTEX_BOTTOM_CENTER = 5,
    RECTANGLE_VERTEX_BOTTOM_LEFT = 6,
    RECTANGLE_VERTEX_LEFT_CENTER = 7,
    RECTANGLE_VERTEX_CENTER = 8
};

// clang-format off
RV_ENUM_TABLE(RectangleVertexEnum, EnumHelper::UpperCase, "RECTANGLE_VERTEX_CENTER", 8,
              {"RECTANGLE_VERTEX_TOP_LEFT", 0}, {"RECTANGLE_VERTEX_TOP_CENTER", 1}, {"RECTANGLE_VERTEX_TOP_RIGHT", 2},
              {"RECTANGLE_VERTEX_RIGHT_CENTER", 3}, {"RECTANGLE_VERTEX_BOTTOM_RIGHT", 4},
              {"RECTANGLE_VERTEX_BOTTOM_CENTER", 5}, {"RECTANGLE_VERTEX_BOTTOM_LEFT", 6},
              {"RECTANGLE_VERTEX_LEFT_CENTER", 7}, {"RECTANGLE_VERTEX_CENTER", 8})
// clang-format on
