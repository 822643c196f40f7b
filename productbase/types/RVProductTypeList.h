#pragma once

#include "productbase/types/RVProductType.h"
#include "rvproductbase_export.h"

#include <QDebug>
#include <QList>
#include <QStringList>

/*
 * The product types that a template, theme or product description lists by code. Codes
 * that give type 0 (empty ones, book and calendar numbers the table lacks) are dropped;
 * codes nothing knows stay, as unspecific gifts.
 */
class RVPRODUCTBASE_EXPORT RVProductTypeList : public QList<RVProductType>
{
public:
    RVProductTypeList() = default;
    explicit RVProductTypeList(const QStringList &theCodes);

    /// The codes of theText, split at "," without trimming; empty parts are skipped.
    static RVProductTypeList buildFromCSV(const QString &theText);

    /// toString() of each type, in order.
    QStringList toStringList() const;
    /// Whether some type has a value other than 0.
    bool hasSpecificProductTypes() const;
};

/// Writes the toString() texts as Qt writes a string list: ("a", "b").
RVPRODUCTBASE_EXPORT QDebug operator<<(QDebug theDebug, const RVProductTypeList &theList);
