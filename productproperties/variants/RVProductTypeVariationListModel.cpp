/*
 * Lists the alternatives to a context's product that differ only in paper or only in binding.
 * Construction and each real change of context rebuild the list: the registry supplies compatible
 * types, the theme filters them, and the rest is sorted by display name. Only the types are
 * stored; the shown names are fetched from the registry on request. The criterion is fixed at
 * construction and decides the search, the sorting and the text.
 */
#include "productproperties/variants/RVProductTypeVariationListModel.h"

#include "productproperties/description/RVProductComparationCriterion.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"

#include <algorithm>

namespace {

// A criterion holds the properties that must stay equal, so the one left out may differ: binding
// and size make 5 and leave the paper free, paper and size make 6 and leave the binding free.
const int DIFFERENT_PAPER = PRODUCT_COMPARATION_BINDING | PRODUCT_COMPARATION_SPACE_MAGNITUDE;
const int DIFFERENT_BINDING = PRODUCT_COMPARATION_PAPER | PRODUCT_COMPARATION_SPACE_MAGNITUDE;

} // namespace

// Compares by character code without regard to the locale, so a capital "Ä" sorts after "Z".
bool lessThanQString(const QString &theA, const QString &theB)
{
    return theA < theB;
}

// Types whose bindings have the same display name count as equal, and std::sort promises no
// particular order among them.
bool lessThanBinding(const RVProductType &theTypeA, const RVProductType &theTypeB)
{
    const RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    return lessThanQString(registry->binding(theTypeA).humanReadableName(),
                           registry->binding(theTypeB).humanReadableName());
}

bool lessThanPaper(const RVProductType &theTypeA, const RVProductType &theTypeB)
{
    const RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    return lessThanQString(registry->paperType(theTypeA).humanReadableName(),
                           registry->paperType(theTypeB).humanReadableName());
}

RVProductTypeVariationListModel::RVProductTypeVariationListModel(const RVProductContext &theContext, int theCriterion)
    : myContext(theContext)
    , myCriterion(theCriterion)
{
    updateContent();
}

RVProductTypeVariationListModel::~RVProductTypeVariationListModel() = default;

void RVProductTypeVariationListModel::setProductContext(const RVProductContext &theContext)
{
    // An equal context must not cause a reset, which would cost attached views their selection and
    // current row.
    if (theContext == myContext)
        return;
    // Has to be stored first, since updateContent reads the product type and the theme from it.
    myContext = theContext;
    updateContent();
}

// A row has no children: views and proxies walk the model as a tree.
int RVProductTypeVariationListModel::rowCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : myProductTypes.size();
}

int RVProductTypeVariationListModel::columnCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

QVariant RVProductTypeVariationListModel::data(const QModelIndex &theIndex, int theRole) const
{
    // A valid index cannot have a negative row, so only the upper bound needs a check.
    if (!theIndex.isValid() || theIndex.row() >= myProductTypes.size() || theRole != Qt::DisplayRole)
        return QVariant();
    const RVProductType &type = myProductTypes.at(theIndex.row());
    if (myCriterion == DIFFERENT_PAPER)
        return RVProductTypeConfigRegistry::instance()->paperType(type).humanReadableName();
    if (myCriterion == DIFFERENT_BINDING)
        return RVProductTypeConfigRegistry::instance()->binding(type).humanReadableName();
    // With any other criterion the rows exist but carry no text.
    return QVariant();
}

QModelIndex RVProductTypeVariationListModel::indexOf(const RVProductType &theType) const
{
    const int row = myProductTypes.indexOf(theType);
    return row < 0 ? QModelIndex() : index(row, 0);
}

RVProductTypeList RVProductTypeVariationListModel::filterAllowedByTheme(const RVProductTypeList &theList) const
{
    const RVEmptyMeansAllSet<RVProductType> &allowed = myContext.theme().allowedProductTypes();
    RVProductTypeList kept;
    for (const RVProductType &type : theList)
        if (allowed.sharesKey(type))
            kept.append(type);
    // Sorts by the same names that data() returns, so rows appear in the order of their visible
    // text. For any other criterion the incoming order is kept.
    if (myCriterion == DIFFERENT_PAPER)
        std::sort(kept.begin(), kept.end(), lessThanPaper);
    else if (myCriterion == DIFFERENT_BINDING)
        std::sort(kept.begin(), kept.end(), lessThanBinding);
    return kept;
}

void RVProductTypeVariationListModel::updateContent()
{
    // The list may only be swapped between these two calls; indexes obtained before, persistent
    // ones included, are invalid afterwards.
    beginResetModel();
    myProductTypes = filterAllowedByTheme(
        RVProductTypeConfigRegistry::instance()->findCompatibleProducts(myContext.productType(), myCriterion));
    endResetModel();
}
