/*
 * Turns the table rows into a lookup from product type to binding name.
 */
#include "pricelistdialog/names/RVProductTypeToBindingNameMap.h"

#include "productproperties/values/RVBinding.h"

#include <QCoreApplication>

RVProductTypeToBindingNameMap::RVProductTypeToBindingNameMap(const RVPhotoBookShapeData::Book *theBegin,
                                                             const RVPhotoBookShapeData::Book *theEnd)
{
    for (const auto *row = theBegin; row != theEnd; ++row) {
        const QString binding = RVBinding(row->binding).humanReadableName();
        // A second row with the same type replaces the first; only a row with a finish pattern
        // goes through translate().
        insert(RVProductTypeEnum(row->productType),
               row->finish ? QCoreApplication::translate("QObject", row->finish).arg(binding) : binding);
    }
}
