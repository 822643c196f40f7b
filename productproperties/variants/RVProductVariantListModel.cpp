/*
 * Presents the named variants of a product type as rows of text and icon. Setting a product
 * fetches its variants from the shared identifiers object and refills three parallel lists, in
 * which one row number means the same variant. Look-ups by display name or variant string rely on
 * that alignment.
 */
#include "productproperties/variants/RVProductVariantListModel.h"

#include "productproperties/names/RVVariantColors.h"
#include "productproperties/variants/RVProductVariantIdentifiers.h"

#include <algorithm>

namespace {

constexpr int SWATCH_SIZE = 100;

} // namespace

RVProductVariantListModel::RVProductVariantListModel(const RVProductType &theType)
{
    setProduct(theType);
}

RVProductVariantListModel::~RVProductVariantListModel() = default;

void RVProductVariantListModel::setProduct(const RVProductType &theType)
{
    // Views and proxies keep row counts; they must hear that every row changed.
    beginResetModel();
    const QMap<QString, QString> variants = RVProductVariantIdentifiers::instance()->variants(theType);
    // QMap returns its keys in ascending order, so the rows are sorted by variant string rather
    // than by display name.
    myVariants = variants.keys();
    myDisplayNames.clear();
    myIcons.clear();
    for (const QString &variant : qAsConst(myVariants)) {
        const QString name = variants.value(variant);
        // Starts from the earlier maximum: after "Schwarz" (7), a product whose longest name is
        // "Rot" (3) still leaves 7. It counts characters, not pixels.
        mySizeNeeded = std::max(mySizeNeeded, int(name.size()));
        myDisplayNames.append(name);
        // A name that is no colour still appends an icon, an empty one, to keep the lists aligned.
        myIcons.append(QIcon(colorDescriptionToPixmap(name)));
    }
    endResetModel();
}

int RVProductVariantListModel::rowCount(const QModelIndex &theParent) const
{
    // A list: rows have no children.
    return theParent.isValid() ? 0 : myDisplayNames.size();
}

QVariant RVProductVariantListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (!theIndex.model() || theIndex.row() < 0 || theIndex.column() < 0)
        return QVariant();
    switch (theRole) {
    case Qt::DisplayRole:
        // For a row past the end, value() returns an empty string, and likewise an empty icon
        // below, where at() would assert.
        return myDisplayNames.value(theIndex.row());
    case Qt::DecorationRole:
        return myIcons.value(theIndex.row());
    default:
        return QVariant();
    }
}

QString RVProductVariantListModel::identifier(const QString &theDisplayName) const
{
    const int row = myDisplayNames.indexOf(theDisplayName);
    return row < 0 ? QString() : myVariants.at(row);
}

QPixmap RVProductVariantListModel::colorDescriptionToPixmap(const QString &theName)
{
    // The name is lower-cased to match the map's keys, so "Schwarz" is sought as "schwarz". A
    // missing key yields a default-constructed QColor, which is invalid.
    const QColor color = RVVariantColors::colorMap().value(theName.toLower());
    if (!color.isValid())
        return QPixmap();
    QPixmap swatch(SWATCH_SIZE, SWATCH_SIZE);
    swatch.fill(color);
    return swatch;
}
