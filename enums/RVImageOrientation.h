#pragma once

#include <QtGlobal>

/*
 * The EXIF orientation code of a photo: how the stored pixels must be turned to show the
 * picture upright. 0 when the photo carries none. From 5 on, the stored pixels have the
 * upright picture's width and height swapped. Values only; no key table.
 */
enum RVImageOrientation : qint32 {
    IMAGE_ORIENTATION_NONE = 0,
    IMAGE_ORIENTATION_NORMAL = 1,
    IMAGE_ORIENTATION_MIRROR_HORIZONTAL = 2,
    IMAGE_ORIENTATION_ROTATE_180 = 3,
    IMAGE_ORIENTATION_MIRROR_VERTICAL = 4,
    IMAGE_ORIENTATION_TRANSPOSE = 5,
    IMAGE_ORIENTATION_ROTATE_90_CW = 6,
    IMAGE_ORIENTATION_TRANSVERSE = 7,
    IMAGE_ORIENTATION_ROTATE_90_CCW = 8
};
