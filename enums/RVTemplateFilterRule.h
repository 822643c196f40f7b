#pragma once

#include "enums/EnumHelper.h"

/*
 * The element names inside a filter element of an XML2 template file. The writers of
 * the product properties spell these names out themselves and must stay identical to
 * them, "intendetAlignment" included.
 */
enum RVTemplateFilterRule : qint32 {
    FILTER_RULE_NONE = 0,
    FILTER_RULE_THEME = 1,
    FILTER_RULE_ORIENTATION = 2,
    FILTER_RULE_TYPE = 3,
    FILTER_RULE_PRODUCT = 4,
    FILTER_RULE_PAGETYPE = 5,
    FILTER_RULE_SUBCATEGORY = 6,
    FILTER_RULE_INTENDET_ALIGNMENT = 7
};

// clang-format off
RV_ENUM_TABLE(TemplateFilterRule, EnumHelper::UpperCase, "", FILTER_RULE_NONE,
              {"theme", FILTER_RULE_THEME},
              {"orientation", FILTER_RULE_ORIENTATION},
              {"type", FILTER_RULE_TYPE},
              {"product", FILTER_RULE_PRODUCT},
              {"pagetype", FILTER_RULE_PAGETYPE},
              {"subcategory", FILTER_RULE_SUBCATEGORY},
              {"intendetAlignment", FILTER_RULE_INTENDET_ALIGNMENT})
// clang-format on
