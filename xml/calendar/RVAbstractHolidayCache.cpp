#include "RVAbstractHolidayCache.h"

RVAbstractHolidayCache::~RVAbstractHolidayCache() = default;
