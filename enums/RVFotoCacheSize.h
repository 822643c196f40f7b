#pragma once

#include <QSize>

/*
 * The size classes of the photo drawable cache. A requested size is served at the
 * smallest class whose side covers its longer side; above 1000, or negative, the photo
 * is served at full resolution, which the invalid size stands for.
 */
constexpr QSize FOTO_CACHE_SIZE_THUMB(160, 160);   ///< longer side 0 to 160
constexpr QSize FOTO_CACHE_SIZE_MIDRES(500, 500);  ///< longer side 161 to 500
constexpr QSize FOTO_CACHE_SIZE_HIRES(1000, 1000); ///< longer side 501 to 1000
constexpr QSize FOTO_CACHE_SIZE_FULL(-1, -1);      ///< full resolution
