#pragma once

#include "enums/RVProductTypeEnum.h"
#include "pricelistdialog/names/RVPhotoBookShapeData.h"
#include "rvpricelistdialog_export.h"

#include <QMap>
#include <QString>

#include <iterator>

/*
 * The binding name shown for each photo-book product type: the binding's display name,
 * put into the translated finish pattern when the book has a finish. Other types have none.
 */
class RVPRICELISTDIALOG_EXPORT RVProductTypeToBindingNameMap : public QMap<RVProductTypeEnum, QString>
{
public:
    /// The books of the product range, or the rows given.
    explicit RVProductTypeToBindingNameMap(
        const RVPhotoBookShapeData::Book *theBegin = std::begin(RVPhotoBookShapeData::BOOKS),
        const RVPhotoBookShapeData::Book *theEnd = std::end(RVPhotoBookShapeData::BOOKS));
};
