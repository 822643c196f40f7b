#pragma once

#include "enums/RVProductTypeEnum.h"
#include "pricelistdialog/names/RVFotoBookShape.h"
#include "pricelistdialog/names/RVPhotoBookShapeData.h"
#include "rvpricelistdialog_export.h"

#include <QMap>

#include <iterator>

/// The shape of each photo-book product type; every other type has shape 0.
class RVPRICELISTDIALOG_EXPORT RVProductTypeToShapeMap : public QMap<RVProductTypeEnum, RVFotoBookShape>
{
public:
    /// The books of the product range, or the rows given.
    explicit RVProductTypeToShapeMap(
        const RVPhotoBookShapeData::Book *theBegin = std::begin(RVPhotoBookShapeData::BOOKS),
        const RVPhotoBookShapeData::Book *theEnd = std::end(RVPhotoBookShapeData::BOOKS));
};
