#pragma once

#include <QtGlobal>

/// The shape (format) of a photo book: 0 for none, 1 to 13 for the formats of the product
/// range.
enum RVFotoBookShape : qint32 { FOTO_BOOK_SHAPE_NONE = 0 };
