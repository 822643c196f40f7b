#pragma once

#include "productbase/types/RVProductType.h"
#include "rvproductproperties_export.h"

#include <QMap>
#include <QObject>
#include <QString>

/*
 * The display names of the variants that some gifts come in: the inner colour of a cup,
 * the colour of a bag, the figure of a pendant, the ruling of a block or notebook. A
 * variant string is "parameter:value" ("color:black"); its identifier is the product name,
 * "-" and the variant string. The names are translated once, when the object is made.
 * GUI thread only.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductVariantIdentifiers : public QObject
{
    Q_OBJECT

public:
    static RVProductVariantIdentifiers *instance();

    /// The translated word that names the choice, empty when the description names none.
    QString variantDescription(const RVProductType &theType) const;
    QString variantName(const RVProductType &theType, const QString &theVariant) const;
    /// The variant strings of the type's description that have a display name, ordered by
    /// variant string.
    QMap<QString, QString> variants(const RVProductType &theType) const;
    bool hasVariants(const RVProductType &theType) const { return !variants(theType).isEmpty(); }
    /// The smallest variant string; empty when there are none.
    QString defaultVariant(const RVProductType &theType) const;

private:
    RVProductVariantIdentifiers();
    Q_DISABLE_COPY(RVProductVariantIdentifiers)

    void add(const char *theProduct, const char *theVariant, const QString &theName);

    QMap<QString, QString> myNames;
};
