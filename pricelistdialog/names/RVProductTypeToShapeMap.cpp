/*
 * Copies product type and shape from the table rows; where a type occurs twice, the later row
 * wins.
 */
#include "pricelistdialog/names/RVProductTypeToShapeMap.h"

RVProductTypeToShapeMap::RVProductTypeToShapeMap(const RVPhotoBookShapeData::Book *theBegin,
                                                 const RVPhotoBookShapeData::Book *theEnd)
{
    for (const auto *row = theBegin; row != theEnd; ++row)
        insert(RVProductTypeEnum(row->productType), row->shape);
}
