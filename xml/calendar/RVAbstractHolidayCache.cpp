/*
 * Holds the virtual destructor, which lets a source be deleted through this interface.
 */
#include "xml/calendar/RVAbstractHolidayCache.h"

RVAbstractHolidayCache::~RVAbstractHolidayCache() = default;
