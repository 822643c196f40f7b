/*
 * Builds the lookup from shape to translated name.
 */
#include "pricelistdialog/names/RVShapeToNameMap.h"

#include <QCoreApplication>

RVShapeToNameMap::RVShapeToNameMap(const RVPhotoBookShapeData::ShapeName *theBegin,
                                   const RVPhotoBookShapeData::ShapeName *theEnd)
{
    // Goes in first, so a row for shape 0 would replace the empty name.
    insert(FOTO_BOOK_SHAPE_NONE, QString());
    for (const auto *row = theBegin; row != theEnd; ++row)
        insert(row->shape, QCoreApplication::translate("QObject", row->name));
}
