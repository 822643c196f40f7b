#pragma once

#include <QtGlobal>

/// Where on a spread an area may be placed.
enum RVAreaPositioningConstraint : qint32 {
    AREA_POSITION_NOWHERE = 0x0,
    AREA_POSITION_LEFT_PAGE = 0x1,
    AREA_POSITION_RIGHT_PAGE = 0x2,
    AREA_POSITION_SPINE = 0x4,
    AREA_POSITION_ANYWHERE = 0x7
};
