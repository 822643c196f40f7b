#pragma once

/// The values a design element carries into an order.
enum RVDesignPropertyKey {
    DESIGN_PROPERTY_ELEMENT_ID = 0, ///< the element's design id, as decimal text
    DESIGN_PROPERTY_MODIFIED = 1,   ///< layouts
    DESIGN_PROPERTY_HUE = 2,        ///< backgrounds
    DESIGN_PROPERTY_FADING = 3,     ///< backgrounds
    DESIGN_PROPERTY_VARIANT = 4,    ///< templates
    DESIGN_PROPERTY_STYLESHEET = 5  ///< templates
};
