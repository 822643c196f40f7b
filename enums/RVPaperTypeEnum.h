#pragma once

#include "enums/EnumHelper.h"

/*
 * The paper and print of a product. A missing or unknown paper text means digital print
 * (the default); only the key "unbekanntes Papier" gives PAPER_TYPE_UNKNOWN, and encode never
 * writes it.
 */
enum RVPaperTypeEnum : qint32 {
    PAPER_TYPE_UNKNOWN = 0,
    PAPER_TYPE_INDIGO = 0x1,
    PAPER_TYPE_GLOSSY = 0x2,
    PAPER_TYPE_INDIGO_MATT = 0x4,
    PAPER_TYPE_FOTOPAPER = 0x8,
    PAPER_TYPE_FOTOPAPER_GLOSSY = 0x10
};

// clang-format off
RV_ENUM_TABLE(PaperTypeEnum, EnumHelper::UpperCase, "indigo", PAPER_TYPE_INDIGO,
              {"unbekanntes Papier", PAPER_TYPE_UNKNOWN}, {"indigo", PAPER_TYPE_INDIGO},
              {"glossy", PAPER_TYPE_GLOSSY}, {"indigo-matt", PAPER_TYPE_INDIGO_MATT},
              {"fotopaper", PAPER_TYPE_FOTOPAPER}, {"fotopaper-glossy", PAPER_TYPE_FOTOPAPER_GLOSSY})
// clang-format on
