#pragma once

#include "enums/EnumHelper.h"

/*
 * The element names inside the metadata block of an SVG template (svg, metadata,
 * ruma:template) and the property keys inside it. Qualified names are read as written,
 * so the prefix "ruma:" is part of every key but "vkh-holidays": "product" alone is no
 * key. A name that is no key reads as 0 ("ruma:unknown" is no key either).
 */
enum RVTemplateSVGMetaDataElement : qint32 {
    SVG_METADATA_UNKNOWN = 0,
    SVG_METADATA_SUBCATEGORY = 1,
    SVG_METADATA_PRODUCT = 2,
    SVG_METADATA_REF_SUBCLASS1 = 3,
    SVG_METADATA_REF_SUBCLASS2 = 4,
    SVG_METADATA_THUMBNAIL = 5,
    SVG_METADATA_CONTENT_TYPE = 6,
    SVG_METADATA_REF_CONTENT_ID = 7,
    SVG_METADATA_ROTATION = 8,
    SVG_METADATA_DESIGN_ELEMENT_ID = 9,
    SVG_METADATA_DESIGN_ELEMENT_TYPE = 10,
    SVG_METADATA_KEYACCOUNT = 11,
    SVG_METADATA_MULTIPAGE = 12,
    SVG_METADATA_PRICECLASS = 13,
    SVG_METADATA_DUPLICATE_OF = 14, ///< a property key, not an element
    SVG_METADATA_PROPERTIES = 15,
    SVG_METADATA_VKH_HOLIDAYS = 16,
    SVG_METADATA_CATEGORY = 17
};

// clang-format off
RV_ENUM_TABLE(TemplateSVGMetaDataElement, EnumHelper::UpperCase, "ruma:unknown", SVG_METADATA_UNKNOWN,
              {"ruma:subcategory", SVG_METADATA_SUBCATEGORY},
              {"ruma:category", SVG_METADATA_CATEGORY},
              {"ruma:product", SVG_METADATA_PRODUCT},
              {"ruma:ref_subclass1", SVG_METADATA_REF_SUBCLASS1},
              {"ruma:ref_subclass2", SVG_METADATA_REF_SUBCLASS2},
              {"ruma:thumbnail", SVG_METADATA_THUMBNAIL},
              {"ruma:content_type", SVG_METADATA_CONTENT_TYPE},
              {"ruma:ref_content_id", SVG_METADATA_REF_CONTENT_ID},
              {"ruma:rotation", SVG_METADATA_ROTATION},
              {"ruma:designElementId", SVG_METADATA_DESIGN_ELEMENT_ID},
              {"ruma:designElementType", SVG_METADATA_DESIGN_ELEMENT_TYPE},
              {"ruma:keyaccount", SVG_METADATA_KEYACCOUNT},
              {"ruma:multipage", SVG_METADATA_MULTIPAGE},
              {"ruma:priceclass", SVG_METADATA_PRICECLASS},
              {"ruma:duplicate-of", SVG_METADATA_DUPLICATE_OF},
              {"ruma:properties", SVG_METADATA_PROPERTIES},
              {"vkh-holidays", SVG_METADATA_VKH_HOLIDAYS})
// clang-format on
