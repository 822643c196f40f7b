#pragma once

#include <QtGlobal>

/*
 * The rule that rendering calls pass along to say what a picture is for. A plain 32-bit
 * flag set: callers combine bits freely and pass values that name no single flag (the
 * size bits of RVTemplateUnit.h live in it too). Values only; no key table.
 */
enum RVRenderingRule : qint32 {
    RENDERING_RULE_NONE = 0,
    /// The placeholder of an empty map area is drawn without its caption.
    RENDERING_RULE_NO_MAP_CAPTION = 0x40000000,
    /// What the thumbnails of templates and decorations pass.
    RENDERING_RULE_DESIGN_THUMBNAIL = 0x438030C2
};
