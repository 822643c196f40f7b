#pragma once

#include "calendar/parameters/RVCalendariumParameters.h"
#include "rvcalendar_export.h"

class RVCalendariumRenderer;

/*
 * Makes the renderer of a calendar area's layout type. Holds no data; made once on first
 * use, which may come from several threads.
 */
class RVCALENDAR_EXPORT RVCalendariumRendererFactory
{
public:
    static RVCalendariumRendererFactory *instance();

    /// A new renderer, owned by the caller; unknown types get the month-title renderer.
    RVCalendariumRenderer *createRenderer(const RVCalendariumParameters &theParameters) const;

private:
    RVCalendariumRendererFactory() = default;
};
