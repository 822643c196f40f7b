#pragma once

#include <QtGlobal>

/// The finish of a photo paper. It has no string keys: only its display names are known.
enum RVFotoPaperType : qint32 {
    FOTO_PAPER_TYPE_UNKNOWN = 0,
    FOTO_PAPER_TYPE_GLOSSY = 1,
    FOTO_PAPER_TYPE_MATT = 2,
    FOTO_PAPER_TYPE_SILK = 3
};
