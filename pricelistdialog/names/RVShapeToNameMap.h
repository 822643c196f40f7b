#pragma once

#include "pricelistdialog/names/RVFotoBookShape.h"
#include "pricelistdialog/names/RVPhotoBookShapeData.h"
#include "rvpricelistdialog_export.h"

#include <QHash>
#include <QString>

#include <iterator>

/// The display name of each photo-book shape; shape 0 and unknown shapes have none.
class RVPRICELISTDIALOG_EXPORT RVShapeToNameMap : public QHash<RVFotoBookShape, QString>
{
public:
    /// The names of the product range, or of the rows given.
    explicit RVShapeToNameMap(
        const RVPhotoBookShapeData::ShapeName *theBegin = std::begin(RVPhotoBookShapeData::SHAPE_NAMES),
        const RVPhotoBookShapeData::ShapeName *theEnd = std::end(RVPhotoBookShapeData::SHAPE_NAMES));
};
