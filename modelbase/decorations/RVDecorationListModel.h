#pragma once

#include "enums/RVJigType.h"
#include "modelbase/decorations/RVAbstractDecorationList.h"
#include "modelbase/pickers/RVContentListModel.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvmodelbase_export.h"

#include <QImage>
#include <QTimer>

class RVAbstractDecoration;

/*
 * The decorations of one type in the chosen categories, favourites first, for a picker.
 * With automatic updates it follows the registry: a burst of reloaded() gives one refresh,
 * 100 ms after the first. The rows point into the registry, which owns them.
 *
 * The model, its timer and its slots live in the GUI thread, so nothing is locked: a
 * receiver of categoriesChanged or of the reset may call back into the model.
 */
class RVMODELBASE_EXPORT RVDecorationListModel : public RVContentListModel
{
    Q_OBJECT

public:
    /// The unique name of the row's decoration, from which drag data is made.
    static const int UNIQUE_NAME_ROLE = 66;

    RVDecorationListModel(RVJigType theType, bool theAutoUpdate);
    ~RVDecorationListModel() override;

    RVJigType jigType() const { return myJigType; }
    RVThematicCategorySet categories() const { return myCategories; }
    RVAbstractDecorationList decorations() const { return myDecorations; }
    void setDecorationType(RVJigType theType);

    RVAbstractDecorationList readDecorationsFromRegistry() const;
    void updateListOfDecorations();
    /// False, changing nothing, when theDecorations, favourites first, are the rows already.
    bool setDecorations(const RVAbstractDecorationList &theDecorations);
    /// Only those not shown yet.
    void add(const RVAbstractDecorationList &theDecorations);
    void remove(const QList<QModelIndex> &theIndexes);

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole) const override;
    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;
    QStringList mimeTypes() const override;
    /// The unique names of the valid indexes as one string of lines; the caller owns it.
    QMimeData *mimeData(const QModelIndexList &theIndexes) const override;
    QString mimeType() const override;

    /// Null outside the rows.
    virtual RVAbstractDecoration *decoration(const QModelIndex &theIndex) const;
    RVAbstractDecorationList decorations(const QList<QModelIndex> &theIndexes) const;
    /// The thumbnail at the icon size; null for no decoration.
    QImage decorationImage(RVAbstractDecoration *theDecoration) const;
    QModelIndex indexOfDecoration(RVAbstractDecoration *theDecoration) const;
    QModelIndex indexOfDesignElementId(int theDesignElementId) const;

Q_SIGNALS:
    void categoriesChanged(const RVThematicCategorySet &theCategories);

public Q_SLOTS:
    /// The category for showing everything stands for every category of the registry.
    void setCategories(const RVThematicCategorySet &theCategories);
    void setPrimaryCategories(const RVThematicCategorySet &theCategories);
    void repaintNeeded(RVAbstractDecoration *theDecoration);
    /// Refreshes 100 ms after the first call of a burst.
    void updateDecorations();
    void updateDecorationsNow();

private:
    /// The set to store for theCategories: every category of the registry for the one for
    /// showing everything.
    static RVThematicCategorySet effectiveSet(const RVThematicCategorySet &theCategories);

    QTimer myUpdateTimer;
    RVAbstractDecorationList myDecorations;
    RVJigType myJigType;
    RVThematicCategorySet myCategories;
    RVThematicCategorySet myPrimaryCategories;
    const bool myAutoUpdate;
};
