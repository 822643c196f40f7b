#pragma once

#include "enums/RVJigType.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvmodelbase_export.h"

#include <QList>
#include <QSet>
#include <QString>

class QMimeData;
class RVAbstractDecoration;
class RVJig;

/*
 * Decorations in the order pickers show them. The list only refers to them: the
 * registry owns every decoration. Entries are never null.
 *
 * Drag data "application/vkh.clipartOrFading" is a QDataStream of strings, each holding
 * unique names separated by "\n". Reading stops at the first string that cannot be read,
 * and each call costs one pass over the data and one over the list.
 */
class RVMODELBASE_EXPORT RVAbstractDecorationList : public QList<RVAbstractDecoration *>
{
public:
    static const QString MIME_TYPE;

    RVAbstractDecorationList() = default;
    RVAbstractDecorationList(const RVAbstractDecorationList &) = default;
    RVAbstractDecorationList &operator=(const RVAbstractDecorationList &) = default;
    /// The registry's decorations named in the drag data, every line of every string, in
    /// order; a name no decoration bears is logged and skipped.
    explicit RVAbstractDecorationList(const QMimeData *theData);

    /// Takes the first entry to the end, n modulo the size times; nothing for n <= 0.
    void rotate(int theCount);
    QList<RVJig *> toJigList() const;
    QSet<int> collectAllDesignElementIds() const;
    /// Null for id 0.
    RVAbstractDecoration *find(int theDesignElementId) const;
    RVAbstractDecoration *find(const QString &theUniqueName) const;
    /// Null for an empty id.
    RVAbstractDecoration *findProdId(const QString &theProductionId) const;
    /// The first string of the drag data that is a whole unique name; a string of several
    /// lines finds nothing, since a drop of one decoration is what this serves.
    RVAbstractDecoration *find(const QMimeData *theData) const;

    /// Favourites first, each part in its order.
    RVAbstractDecorationList sortFavouritesFirst() const;
    RVAbstractDecorationList filter(const RVThematicCategorySet &theCategories) const;
    /// Entries of exactly the type.
    RVAbstractDecorationList filter(RVJigType theType) const;
    /// Of the type, in one of the categories, and in a primary category unless those hold
    /// the category for showing everything. No categories let nothing pass.
    RVAbstractDecorationList filter(RVJigType theType, const RVThematicCategorySet &theCategories,
                                    const RVThematicCategorySet &thePrimaryCategories) const;

    /// The strings of the drag data up to the first that cannot be read.
    static QStringList readMimeStrings(const QMimeData *theData);
};
