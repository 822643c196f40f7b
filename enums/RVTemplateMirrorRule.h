#pragma once

#include "enums/EnumHelper.h"

/*
 * How a layout is mirrored, and which mirrored copies of a layout are made. The value 4
 * has no key; "both" and "both-no-rotate" are read but written as their single bits.
 */
enum RVTemplateMirrorRule : qint32 {
    MIRROR_NONE = 0x0,
    MIRROR_X_AXIS = 0x1,            ///< top to bottom, rotation negated
    MIRROR_Y_AXIS = 0x2,            ///< left to right, rotation negated
    MIRROR_BOTH = 0x3,              ///< both ways, rotation kept
    MIRROR_X_AXIS_NO_ROTATE = 0x8,  ///< top to bottom, rotation kept
    MIRROR_Y_AXIS_NO_ROTATE = 0x10, ///< left to right, rotation kept
    MIRROR_BOTH_NO_ROTATE = 0x18
};

// clang-format off
RV_ENUM_TABLE(TemplateMirrorRule, EnumHelper::UpperCase, "none", MIRROR_NONE,
              {"none", MIRROR_NONE},
              {"x-axis", MIRROR_X_AXIS},
              {"y-axis", MIRROR_Y_AXIS},
              {"x-axis-no-rotate", MIRROR_X_AXIS_NO_ROTATE},
              {"y-axis-no-rotate", MIRROR_Y_AXIS_NO_ROTATE},
              {"both", MIRROR_BOTH},
              {"both-no-rotate", MIRROR_BOTH_NO_ROTATE})
// clang-format on

/// The mirrored copies that a layout gets besides itself.
namespace RVTemplateMirroring {

/// The rules of the copies made of a layout whose rule is theRule: one copy for a single
/// rule, three for "both" (x, y and both) and for "both-no-rotate" (x and y without
/// rotation, then both), none for 0 and for every other combination.
inline QList<RVTemplateMirrorRule> copyRules(RVTemplateMirrorRule theRule)
{
    switch (theRule) {
    case MIRROR_X_AXIS:
    case MIRROR_Y_AXIS:
    case MIRROR_X_AXIS_NO_ROTATE:
    case MIRROR_Y_AXIS_NO_ROTATE:
        return {theRule};
    case MIRROR_BOTH:
        return {MIRROR_X_AXIS, MIRROR_Y_AXIS, MIRROR_BOTH};
    case MIRROR_BOTH_NO_ROTATE:
        return {MIRROR_X_AXIS_NO_ROTATE, MIRROR_Y_AXIS_NO_ROTATE, MIRROR_BOTH};
    default:
        return {};
    }
}

/// The name of the copy of theTemplateName made with theCopyRule: the name, "_" and the
/// encoded rule ("layout_X-AXIS,Y-AXIS"). The facility's fixed encode order keeps the
/// name the same from run to run, so copies can be stored and looked up by it. Rule 0
/// keeps the name.
inline QString copyName(const QString &theTemplateName, RVTemplateMirrorRule theCopyRule)
{
    if (theCopyRule == MIRROR_NONE)
        return theTemplateName;
    return theTemplateName + QLatin1Char('_') + EnumHelper::encodeTemplateMirrorRule(theCopyRule);
}

} // namespace RVTemplateMirroring
