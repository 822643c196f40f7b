#pragma once

#include "enums/RVProductTypeEnum.h"
#include "guiwidgets/frame/RVColorRole.h"
#include "pricelistdialog/config/RVAPMShippingGroupId.h"
#include "pricelistdialog/config/RVPriceListConfig.h"
#include "pricelistdialog/names/RVFotoBookShape.h"
#include "rvpricelistdialog_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class RVPriceListDialogAbstractTreeItem;
class RVPriceListDialogGroupTreeItem;
class RVProductAbstract;
class RVProductPagevo;

/*
 * The base of the price list dialog's pages: keeps the page's configuration, builds the
 * product tree of the configuration's shipping group, colours the trees, hands every change
 * on to the rows (updateItems, then updateGroupItems) and reports the product the user makes
 * current.
 */
class RVPRICELISTDIALOG_EXPORT RVPriceListWidgetAbstract : public QWidget
{
    Q_OBJECT
public:
    RVPriceListWidgetAbstract(const RVPriceListConfig &theConfig, QWidget *theParent);
    ~RVPriceListWidgetAbstract() override;

    virtual bool productTreeHasChildren() const = 0;

    RVPriceListConfig config() const { return myConfig; }

    static RVFotoBookShape getShapeForType(RVProductTypeEnum theType);
    static QString getNameForShape(RVFotoBookShape theShape);
    static QString getBindingNameForType(RVProductTypeEnum theType);

    void createProductTree(QTreeWidget *theTree, const RVPriceListConfig &theConfig);
    QTreeWidgetItem *createTreeItem(RVProductAbstract *theProduct, QTreeWidgetItem *theParent,
                                    const RVPriceListConfig &theConfig);
    QTreeWidgetItem *createFotoBookTreeItem(RVProductPagevo *theBook, QTreeWidgetItem *theParent,
                                            const RVPriceListConfig &theConfig);
    QTreeWidgetItem *createNormalTreeItem(RVProductAbstract *theProduct, QTreeWidgetItem *theParent,
                                          const RVPriceListConfig &theConfig);
    /// The articles of the group with all add-ons, in tree order.
    QList<RVProductAbstract *> products(const int &theShippingGroupId) const;

    void setupTreeWidget(QTreeWidget *theTree, bool theFollowCurrentItem);
    void resizeColumns(QTreeWidget *theTree);
    bool anyItemHasChildren(QTreeWidget *theTree) const;

    void configureTree(QTreeWidget *theTree, bool theTransferColumns);
    bool configureRow(QTreeWidgetItem *theRow, bool theAlternate, bool theTransferColumns);
    void setRowColor(QTreeWidgetItem *theRow, bool theAlternate, bool theTransferColumns);
    /// With theTransferColumns the two columns under the transfer headings are marked; where
    /// they stand follows from the row's column count and whether shipping times are shown.
    RVColorRole foregroundColorRole(int theColumnCount, bool theAlternate, bool theTransferColumns,
                                    int theColumn) const;
    RVColorRole backgroundColorRole(int theColumnCount, bool theAlternate, bool theTransferColumns,
                                    int theColumn) const;
    QColor color(const RVColorRole &theRole) const;
    QString detailsToolTip(bool theExpanded);

    /// Makes theProduct's row current without reporting it back.
    void ensureProductVisible(QTreeWidget *theTree, RVProductAbstract *theProduct);
    QTreeWidgetItem *rootItem(const QTreeWidgetItem *theItem) const;

signals:
    void updateItems(const RVPriceListConfig &theConfig) const;
    void updateGroupItems(const RVPriceListConfig &theConfig) const;
    void treeItemExpanded(QTreeWidgetItem *theItem) const;
    void productChanged(RVProductAbstract *theProduct) const;

public slots:
    virtual void changeOrderSource(const RVOrderSource &theOrderSource);
    virtual void changeShippingGroup(RVAPMShippingGroupId theShippingGroupId);
    virtual void changeCurrency(bool theShowSecondCurrency);
    virtual void changeExpressType(const RVExpressType &theExpressType);
    virtual void changeProduct(RVProductAbstract *theProduct);
    virtual void collapseAll();
    virtual void expandAll();
    virtual void configureTrees() = 0;
    void currentItemChanged(QTreeWidgetItem *theCurrentItem, QTreeWidgetItem *thePreviousItem);

protected:
    void emitUpdates();

    RVPriceListConfig myConfig;
    QHash<RVFotoBookShape, RVPriceListDialogGroupTreeItem *> myShapeItems;
    QMap<int, RVPriceListDialogAbstractTreeItem *> myProductItems;
};

/// Names the way products are: a leading or first number counts as a number.
RVPRICELISTDIALOG_EXPORT bool compareAlpha(const QString &theFirst, const QString &theSecond);
/// By the shape's place in the shape sequence, then by binding name.
RVPRICELISTDIALOG_EXPORT bool compareBooks(const RVProductPagevo *theFirst, const RVProductPagevo *theSecond);
/*
 * Books by compareBooks, a book against another article by its shape's display name. Not a
 * strict weak ordering over a mix of books and other articles: products() sorts the two
 * kinds apart and merges them instead.
 */
RVPRICELISTDIALOG_EXPORT bool compareProductAbstract(const RVProductAbstract *theFirst,
                                                     const RVProductAbstract *theSecond);
