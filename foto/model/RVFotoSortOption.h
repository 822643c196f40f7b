#pragma once

/// The orders of a photo list; any other value keeps the list's order.
enum RVFotoSortOption : int { SORT_BY_NAME = 1, SORT_BY_DATE = 2, SORT_BY_RATING = 3 };
