#pragma once

#include <QtGlobal>

/// The independent ways design content is categorised.
enum RVCategoryType : qint32 {
    CATEGORY_TYPE_THEMATIC = 0,        ///< themes and occasions, with the favourites and the recycle bin
    CATEGORY_TYPE_PATH = 1,            ///< the folder the content comes from ("__PATH__" and the path)
    CATEGORY_TYPE_EXAMPLE_TEMPLATE = 2 ///< the example template the content belongs to
};
