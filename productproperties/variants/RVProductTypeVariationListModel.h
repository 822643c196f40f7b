#pragma once

#include "productbase/types/RVProductTypeList.h"
#include "productproperties/context/RVProductContext.h"
#include "rvproductproperties_export.h"

#include <QAbstractListModel>

/*
 * The product types that differ from a context's type in its paper (criterion 5) or its
 * binding (criterion 6) alone and that the context's theme allows, shown by the display
 * name of that paper or binding. A real change of the context resets the model. For the
 * host; GUI thread only.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductTypeVariationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    /// theCriterion: RVProductComparationCriterion flags.
    RVProductTypeVariationListModel(const RVProductContext &theContext, int theCriterion);
    ~RVProductTypeVariationListModel() override;

    void setProductContext(const RVProductContext &theContext);

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole) const override;

    RVProductType productAt(int theRow) const { return myProductTypes.at(theRow); }
    /// Invalid when the type is not listed.
    QModelIndex indexOf(const RVProductType &theType) const;
    QModelIndex indexOfCurrentProduct() const { return indexOf(myContext.productType()); }
    RVProductTypeList filterAllowedByTheme(const RVProductTypeList &theList) const;

private:
    void updateContent();

    RVProductContext myContext;
    int myCriterion;
    RVProductTypeList myProductTypes;
};

RVPRODUCTPROPERTIES_EXPORT bool lessThanQString(const QString &theA, const QString &theB);
RVPRODUCTPROPERTIES_EXPORT bool lessThanBinding(const RVProductType &theTypeA, const RVProductType &theTypeB);
RVPRODUCTPROPERTIES_EXPORT bool lessThanPaper(const RVProductType &theTypeA, const RVProductType &theTypeB);
