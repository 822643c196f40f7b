#pragma once

#include "productbase/types/RVProductType.h"
#include "rvproductproperties_export.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QStringList>

/*
 * The variants of one product type as a one-column list: the display names, each with a
 * colour swatch when the name is a colour word. Changing the product resets the model.
 * GUI thread only.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductVariantListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RVProductVariantListModel(const RVProductType &theType);
    ~RVProductVariantListModel() override;

    void setProduct(const RVProductType &theType);

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole) const override;

    /// The variant string of the first row showing theDisplayName; empty when none does.
    QString identifier(const QString &theDisplayName) const;
    /// The row of theVariant, -1 when it is not shown.
    int indexOf(const QString &theVariant) const { return myVariants.indexOf(theVariant); }
    /// The length of the longest display name the model has held, never lowered.
    int sizeNeeded() const { return mySizeNeeded; }

    /// A 100 by 100 swatch of the colour that theName names, a null pixmap for any other name.
    static QPixmap colorDescriptionToPixmap(const QString &theName);

private:
    QStringList myDisplayNames;
    QStringList myVariants;
    QList<QIcon> myIcons;
    int mySizeNeeded = 0;
};
