#pragma once

#include "enums/EnumHelper.h"

/*
 * The kind of relation between a photo derived from another (the child) and that photo
 * (the parent). A relation records one kind; "RELATIONSHIP_ANY" is the query mask of
 * all three and is written as the keys of its bits.
 */
enum RVFotoRelationshipNature : qint32 {
    RELATIONSHIP_UNKNOWN = 0,
    RELATIONSHIP_ONE_TO_ONE_COPY = 1,
    RELATIONSHIP_MODIFIED_COPY = 2,
    RELATIONSHIP_IS_FRAME_OF = 4,
    RELATIONSHIP_ANY = 7
};

// clang-format off
RV_ENUM_TABLE(FotoRelationshipNature, EnumHelper::UpperCase, "RELATIONSHIP_UNKNOWN", 0,
              {"RELATIONSHIP_UNKNOWN", 0}, {"RELATIONSHIP_ONE_TO_ONE_COPY", 1}, {"RELATIONSHIP_MODIFIED_COPY", 2},
              {"RELATIONSHIP_IS_FRAME_OF", 4}, {"RELATIONSHIP_ANY", 7})
// clang-format on
