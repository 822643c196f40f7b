/*
 * Turns the products of a shipping group into tree rows and passes configuration changes on to
 * them by signal. products() gives the order, createProductTree filters it and builds the rows,
 * and myProductItems and myShapeItems remember them by article id and by book shape. Add-ons are
 * hung in last, since they look up their articles' rows in myProductItems. The same map is read
 * backwards to find the product of a selected row. Both maps hold plain pointers to rows, so they
 * are valid only until the tree is cleared.
 */
#include "pricelistdialog/widgets/RVPriceListWidgetAbstract.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/registry/RVProductRegistry.h"
#include "core/text/RVStringHelper.h"
#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "pricelistdialog/items/RVPriceListDialogBookBasePriceTreeItem.h"
#include "pricelistdialog/items/RVPriceListDialogBookPageIncrementTreeItem.h"
#include "pricelistdialog/items/RVPriceListDialogGroupTreeItem.h"
#include "pricelistdialog/items/RVPriceListDialogProductTreeItem.h"
#include "pricelistdialog/items/RVPriceListDialogTreeHeaderItem.h"
#include "pricelistdialog/log/RVPriceListDialogLog.h"
#include "pricelistdialog/names/RVProductTypeToBindingNameMap.h"
#include "pricelistdialog/names/RVProductTypeToShapeMap.h"
#include "pricelistdialog/names/RVShapeToNameMap.h"
#include "pricelistdialog/views/RVPriceListItemDelegate.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>

namespace {

// Photo, premium photo, poster, quick-book photo and professional photo groups: never
// subject to the product checkers.
const RVProductGroupEnum PRINT_GROUPS = RVProductGroupEnum(1 + 2 + 4 + 128 + 256);
const QString STORAGE_HEAD = QStringLiteral("[STORAGE]");
// Shape values in display order; the position in the array is the rank. Shape 7 has rank 3 and so
// comes before shape 4 with rank 5, although its value is higher.
const int SORT_SEQUENCE[] = {1, 2, 3, 7, 8, 4, 5, 6, 9, 10, 12, 11};

// One instance of each table for the process; C++ makes their first use thread-safe.
const RVProductTypeToShapeMap &shapeTable()
{
    static const RVProductTypeToShapeMap table;
    return table;
}

const RVShapeToNameMap &shapeNameTable()
{
    static const RVShapeToNameMap table;
    return table;
}

const RVProductTypeToBindingNameMap &bindingNameTable()
{
    static const RVProductTypeToBindingNameMap table;
    return table;
}

/// Shapes outside the sequence (0 and 13) come first.
int sequenceIndex(RVFotoBookShape theShape)
{
    const auto at = std::find(std::begin(SORT_SEQUENCE), std::end(SORT_SEQUENCE), int(theShape));
    return at == std::end(SORT_SEQUENCE) ? -1 : int(at - std::begin(SORT_SEQUENCE));
}

const RVProductPagevo *asBook(const RVProductAbstract *theProduct)
{
    // The cast may still fail for a product that calls itself a book; such a product is then
    // treated as an ordinary article by the sorting.
    return theProduct->isKindOfBook() ? dynamic_cast<const RVProductPagevo *>(theProduct) : nullptr;
}

/// The name a product sorts by among other articles: a book's is its shape's display name.
QString sortName(const RVProductAbstract *theProduct)
{
    const RVProductPagevo *book = asBook(theProduct);
    return book ? RVPriceListWidgetAbstract::getNameForShape(
                      RVPriceListWidgetAbstract::getShapeForType(book->productType().type()))
                : theProduct->name();
}

} // namespace

bool compareAlpha(const QString &theFirst, const QString &theSecond)
{
    return RVStringHelper::numberAwareProductNameLessThan(theFirst, theSecond);
}

bool compareBooks(const RVProductPagevo *theFirst, const RVProductPagevo *theSecond)
{
    const RVFotoBookShape first = RVPriceListWidgetAbstract::getShapeForType(theFirst->productType().type());
    const RVFotoBookShape second = RVPriceListWidgetAbstract::getShapeForType(theSecond->productType().type());
    if (first != second)
        return sequenceIndex(first) < sequenceIndex(second);
    return compareAlpha(RVPriceListWidgetAbstract::getBindingNameForType(theFirst->productType().type()),
                        RVPriceListWidgetAbstract::getBindingNameForType(theSecond->productType().type()));
}

bool compareProductAbstract(const RVProductAbstract *theFirst, const RVProductAbstract *theSecond)
{
    const RVProductPagevo *first = asBook(theFirst);
    const RVProductPagevo *second = asBook(theSecond);
    if (first && second)
        return compareBooks(first, second);
    return compareAlpha(sortName(theFirst), sortName(theSecond));
}

RVPriceListWidgetAbstract::RVPriceListWidgetAbstract(const RVPriceListConfig &theConfig, QWidget *theParent)
    : QWidget(theParent)
    , myConfig(theConfig)
{
}

RVPriceListWidgetAbstract::~RVPriceListWidgetAbstract() = default;

RVFotoBookShape RVPriceListWidgetAbstract::getShapeForType(RVProductTypeEnum theType)
{
    // A type missing from the table gives FOTO_BOOK_SHAPE_NONE, on which createTreeItem refuses to
    // build a row.
    return shapeTable().value(theType, FOTO_BOOK_SHAPE_NONE);
}

QString RVPriceListWidgetAbstract::getNameForShape(RVFotoBookShape theShape)
{
    return shapeNameTable().value(theShape);
}

QString RVPriceListWidgetAbstract::getBindingNameForType(RVProductTypeEnum theType)
{
    return bindingNameTable().value(theType);
}

void RVPriceListWidgetAbstract::emitUpdates()
{
    // The change slots store the new value in myConfig before they call this, so both signals
    // already carry it.
    emit updateItems(myConfig);
    emit updateGroupItems(myConfig);
}

void RVPriceListWidgetAbstract::changeOrderSource(const RVOrderSource &theOrderSource)
{
    myConfig.setOrderSource(theOrderSource);
    emitUpdates();
}

void RVPriceListWidgetAbstract::changeShippingGroup(RVAPMShippingGroupId theShippingGroupId)
{
    myConfig.setShippingGroupId(theShippingGroupId);
    emitUpdates();
}

void RVPriceListWidgetAbstract::changeCurrency(bool theShowSecondCurrency)
{
    myConfig.setShowSecondCurrency(theShowSecondCurrency);
    emitUpdates();
}

void RVPriceListWidgetAbstract::changeExpressType(const RVExpressType &theExpressType)
{
    myConfig.setExpressType(theExpressType);
    emitUpdates();
}

// Stores the product without emitting anything; a page that has to redraw or scroll does so in its
// override.
void RVPriceListWidgetAbstract::changeProduct(RVProductAbstract *theProduct)
{
    myConfig.setCurrentProduct(theProduct);
}

void RVPriceListWidgetAbstract::collapseAll()
{
}

void RVPriceListWidgetAbstract::expandAll()
{
}

/*
 * Books and other articles are sorted apart, each stably over the registry's order, and the
 * books merged in where their shape's display name falls among the other names (on equal
 * names the other article first). Sorting the mix with compareProductAbstract alone would
 * not be a strict weak ordering.
 */
QList<RVProductAbstract *> RVPriceListWidgetAbstract::products(const int &theShippingGroupId) const
{
    const QList<RVProductAbstract *> all =
        RVProductRegistry::instance()->productsForShippingGroup(theShippingGroupId, true);
    std::vector<const RVProductPagevo *> books;
    std::vector<RVProductAbstract *> others;
    for (RVProductAbstract *product : all) {
        if (const RVProductPagevo *book = asBook(product))
            books.push_back(book);
        else
            others.push_back(product);
    }
    std::stable_sort(books.begin(), books.end(), compareBooks);
    std::stable_sort(others.begin(), others.end(),
                     [](const RVProductAbstract *theFirst, const RVProductAbstract *theSecond) {
                         return compareAlpha(theFirst->name(), theSecond->name());
                     });

    QList<RVProductAbstract *> sorted;
    // Merges the two sorted lists. With the articles Canvas, Mug and Poster and books whose shapes
    // are named Large and then Compact, Canvas goes before Large; Compact stops at Mug at once and
    // follows Large directly; Mug and Poster remain. The result is Canvas, Large, Compact, Mug,
    // Poster.
    auto next = others.cbegin();
    for (const RVProductPagevo *book : books) {
        const QString name = sortName(book);
        // Never back before an earlier book: the shape sequence holds among the books.
        while (next != others.cend() && !compareAlpha(name, (*next)->name()))
            sorted.append(*next++);
        // The registry handed the product out as non-const and only asBook added the const, so it
        // may be taken off again.
        sorted.append(const_cast<RVProductPagevo *>(book));
    }
    // Articles that sort after the last book; with no books this is the whole list.
    std::copy(next, others.cend(), std::back_inserter(sorted));
    return sorted;
}

void RVPriceListWidgetAbstract::createProductTree(QTreeWidget *theTree, const RVPriceListConfig &theConfig)
{
    // The maps are emptied first because clear() deletes the rows they point to; a lookup made
    // while the tree is being cleared then finds nothing instead of a deleted row.
    myProductItems.clear();
    myShapeItems.clear();
    theTree->clear();

    QList<QTreeWidgetItem *> topLevel;
    QList<RVProductAbstract *> deferred;
    for (RVProductAbstract *product : products(theConfig.shippingGroupId())) {
        // The heading is compared in upper case, so its spelling in the data does not matter.
        // These products are dropped entirely, also as add-ons.
        if (product->orderTxtHead().toUpper() == STORAGE_HEAD || product->isDeprecated())
            continue;
        // Print products get a row without asking the checker registry. Another product needs a
        // valid checker; if it has none, it gets no row of its own, but a design, frame, wall
        // holder or add-on is kept for the second pass unless only products are wanted.
        if (!product->productGroup().matches(PRINT_GROUPS) &&
            !RVProductCheckerRegistry::instance()->isValid(RVProductType(product->orderTxtType()),
                                                           RVProductChecker::NoChecker)) {
            if (!theConfig.showProductsOnly() &&
                (product->isDesign() || product->isFrame() || product->isWallHolder() ||
                 product->isProductClass(PRODUCT_CLASS_ADD_ON)))
                deferred.append(product);
            continue;
        }
        QTreeWidgetItem *row = createTreeItem(product, nullptr, theConfig);
        // For a book createTreeItem returns the row of its shape, the same one for each book of
        // that shape. Three books of one shape must therefore add a single top-level row.
        if (row && !topLevel.contains(row))
            topLevel.append(row);
    }
    for (RVProductAbstract *product : deferred) {
        auto *addOn = dynamic_cast<RVProductAddOn *>(product);
        // Page packages get no row here because createFotoBookTreeItem already shows them as the
        // page increment of their book.
        if (!addOn || addOn->isFreeTheme() || addOn->isPagePackage())
            continue;
        // One add-on can belong to several articles and gets a row under each of them. Ids without
        // a row, such as those of filtered articles, are passed over.
        for (int id : addOn->articleIDs()) {
            if (RVPriceListDialogAbstractTreeItem *row = myProductItems.value(id))
                createTreeItem(addOn, row, theConfig);
        }
    }

    auto *header = new RVPriceListDialogTreeHeaderItem(theConfig);
    connect(this, &RVPriceListWidgetAbstract::updateItems, header, &RVPriceListDialogAbstractTreeItem::updateItem);
    theTree->setHeaderItem(header);
    theTree->addTopLevelItems(topLevel);
    // Comes last, when header and rows are connected and in the tree, so that one emission reaches
    // them all. It sends myConfig, not theConfig; RVPriceListWidget passes its myConfig, so the
    // two agree there.
    emitUpdates();
}

// For an ordinary product the result is its own row. For a book it is the row of the shape, with
// the book's row added beneath, and theParent is not used. Null means that no row was made.
QTreeWidgetItem *RVPriceListWidgetAbstract::createTreeItem(RVProductAbstract *theProduct, QTreeWidgetItem *theParent,
                                                           const RVPriceListConfig &theConfig)
{
    if (theProduct->arrangement() != PRODUCT_ARRANGEMENT_PHOTOBOOK)
        return createNormalTreeItem(theProduct, theParent, theConfig);
    auto *book = theProduct->isKindOfBook() ? dynamic_cast<RVProductPagevo *>(theProduct) : nullptr;
    if (!book)
        return nullptr;
    const RVFotoBookShape shape = getShapeForType(book->productType().type());
    if (shape == FOTO_BOOK_SHAPE_NONE) {
        qCWarning(rvPriceListDialogLog).noquote()
            << "RVPriceListDialogTabWidget::createTreeItem() -- unknown shape for product:" << book->articleID();
        return nullptr;
    }
    RVPriceListDialogGroupTreeItem *group = myShapeItems.value(shape);
    if (!group) {
        group = new RVPriceListDialogGroupTreeItem(theConfig, nullptr);
        // Escaped because the delegate reads item text as HTML; an ampersand or angle bracket in a
        // name would otherwise be taken as markup.
        group->setText(0, getNameForShape(shape).toHtmlEscaped());
        myShapeItems.insert(shape, group);
        // Group rows listen to updateGroupItems, which updateUi also emits by itself, and not to
        // updateItems as the price rows do.
        connect(this, &RVPriceListWidgetAbstract::updateGroupItems, group,
                &RVPriceListDialogAbstractTreeItem::updateItem);
        connect(this, &RVPriceListWidgetAbstract::treeItemExpanded, group,
                &RVPriceListDialogGroupTreeItem::updateTreeItem);
    }
    createFotoBookTreeItem(book, group, theConfig);
    return group;
}

QTreeWidgetItem *RVPriceListWidgetAbstract::createFotoBookTreeItem(RVProductPagevo *theBook, QTreeWidgetItem *theParent,
                                                                   const RVPriceListConfig &theConfig)
{
    // Checked before anything is created: without a parent nothing would own the new rows.
    if (!theParent)
        return nullptr;
    auto *group = new RVPriceListDialogGroupTreeItem(theConfig, theBook);
    group->setText(0, getBindingNameForType(theBook->productType().type()).toHtmlEscaped());
    // With products only, the book's row stays without children. Otherwise it gets the base price
    // and, if the registry knows a page package for the article, the price increment for pages.
    if (!theConfig.showProductsOnly()) {
        auto *base = new RVPriceListDialogBookBasePriceTreeItem(theConfig, theBook);
        group->addChild(base);
        connect(this, &RVPriceListWidgetAbstract::updateItems, base, &RVPriceListDialogAbstractTreeItem::updateItem);
        if (RVProductAddOn *package = RVProductRegistryAddOns::instance()->findPagePackage(theBook->articleID())) {
            auto *increment = new RVPriceListDialogBookPageIncrementTreeItem(theConfig, theBook, package);
            group->addChild(increment);
            connect(this, &RVPriceListWidgetAbstract::updateItems, increment,
                    &RVPriceListDialogAbstractTreeItem::updateItem);
        }
    }
    theParent->addChild(group);
    // The book's group row, not one of its price rows, stands for the article. Add-ons hung in
    // later thus follow the base price and the page increment.
    myProductItems.insert(theBook->articleID(), group);
    connect(this, &RVPriceListWidgetAbstract::updateGroupItems, group, &RVPriceListDialogAbstractTreeItem::updateItem);
    connect(this, &RVPriceListWidgetAbstract::treeItemExpanded, group, &RVPriceListDialogGroupTreeItem::updateTreeItem);
    return group;
}

QTreeWidgetItem *RVPriceListWidgetAbstract::createNormalTreeItem(RVProductAbstract *theProduct,
                                                                 QTreeWidgetItem *theParent,
                                                                 const RVPriceListConfig &theConfig)
{
    auto *row = new RVPriceListDialogProductTreeItem(theConfig, theProduct);
    // insert() replaces an existing entry, so when an add-on has rows under several articles the
    // map keeps the one created last.
    myProductItems.insert(theProduct->articleID(), row);
    // A row without a parent belongs to nobody yet; the caller must add it to a tree, as
    // createProductTree does with its top-level rows.
    if (theParent)
        theParent->addChild(row);
    connect(this, &RVPriceListWidgetAbstract::updateItems, row, &RVPriceListDialogAbstractTreeItem::updateItem);
    return row;
}

void RVPriceListWidgetAbstract::setupTreeWidget(QTreeWidget *theTree, bool theFollowCurrentItem)
{
    // The view does not take ownership of a delegate, so this widget is made its parent and
    // deletes it.
    theTree->setItemDelegate(new RVPriceListItemDelegate(this));
    theTree->header()->setSectionsMovable(false);
    QPalette palette = theTree->palette();
    palette.setColor(QPalette::Base, color(COLOR_ROLE_PRICELIST_BACKGROUND));
    palette.setColor(QPalette::AlternateBase, color(COLOR_ROLE_PRICELIST_ALTERNATE_BACKGROUND));
    theTree->setPalette(palette);
    // Opening or closing a row changes which rows are visible, and with them the stripes and the
    // widths. configureTrees is virtual, so the page's own override runs.
    connect(theTree, &QTreeWidget::collapsed, this, &RVPriceListWidgetAbstract::configureTrees);
    connect(theTree, &QTreeWidget::expanded, this, &RVPriceListWidgetAbstract::configureTrees);
    // Despite its name, treeItemExpanded is emitted for closing as well as for opening a row.
    connect(theTree, &QTreeWidget::itemCollapsed, this, &RVPriceListWidgetAbstract::treeItemExpanded);
    connect(theTree, &QTreeWidget::itemExpanded, this, &RVPriceListWidgetAbstract::treeItemExpanded);
    if (theFollowCurrentItem)
        connect(theTree, &QTreeWidget::currentItemChanged, this, &RVPriceListWidgetAbstract::currentItemChanged);
}

void RVPriceListWidgetAbstract::resizeColumns(QTreeWidget *theTree)
{
    // The last column keeps its width. Contents 80 wide give 106 in column 0 (80 + 10 + 16) and 90
    // in the others; a tree with a single column is left alone.
    for (int column = 0; column < theTree->columnCount() - 1; ++column) {
        theTree->resizeColumnToContents(column);
        theTree->setColumnWidth(column, theTree->columnWidth(column) + 10 + (column == 0 ? 16 : 0));
    }
}

bool RVPriceListWidgetAbstract::anyItemHasChildren(QTreeWidget *theTree) const
{
    // The top level is enough: a row further down can only exist if its top-level ancestor has
    // children.
    for (int i = 0; i < theTree->topLevelItemCount(); ++i) {
        if (theTree->topLevelItem(i)->childCount() > 0)
            return true;
    }
    return false;
}

void RVPriceListWidgetAbstract::configureTree(QTreeWidget *theTree, bool theTransferColumns)
{
    bool alternate = false;
    for (int i = 0; i < theTree->topLevelItemCount(); ++i)
        alternate = configureRow(theTree->topLevelItem(i), alternate, theTransferColumns);
}

// Colours a row and, if it is open, its children, and returns the stripe for the next visible row.
// Starting with false, an open row with two children takes false, its children true and false, and
// the following row true. Children of a closed row are skipped, so the stripes on screen keep
// alternating.
bool RVPriceListWidgetAbstract::configureRow(QTreeWidgetItem *theRow, bool theAlternate, bool theTransferColumns)
{
    setRowColor(theRow, theAlternate, theTransferColumns);
    bool next = !theAlternate;
    if (theRow->isExpanded()) {
        for (int i = 0; i < theRow->childCount(); ++i)
            next = configureRow(theRow->child(i), next, theTransferColumns);
    }
    // The text names what a click would do next, so it is set again on each pass, after the row
    // may have been opened or closed.
    if (theRow->childCount() > 0)
        theRow->setData(0, Qt::ToolTipRole, detailsToolTip(theRow->isExpanded()));
    return next;
}

void RVPriceListWidgetAbstract::setRowColor(QTreeWidgetItem *theRow, bool theAlternate, bool theTransferColumns)
{
    const int count = theRow->columnCount();
    for (int column = 0; column < count; ++column) {
        theRow->setData(column, Qt::ForegroundRole,
                        QBrush(color(foregroundColorRole(count, theAlternate, theTransferColumns, column))));
        theRow->setData(column, Qt::BackgroundRole,
                        QBrush(color(backgroundColorRole(count, theAlternate, theTransferColumns, column))));
    }
}

namespace {

/// 1 for the first marked transfer column, 2 for the second, 0 for any other. A row ends in
/// the two transfer columns, the shipping time column when it is shown, and a blank one.
int transferColumn(int theColumnCount, bool theTransferColumns, bool theShippingTimes, int theColumn)
{
    if (!theTransferColumns)
        return 0;
    // Counted from the right end of the row. With 8 columns and no shipping times, column 5 gives
    // 1, column 6 gives 2 and column 7 is the blank one. With shipping times the pair moves to
    // columns 4 and 5, column 6 holding the times.
    const int shippingTime = theShippingTimes ? 1 : 0;
    if (theColumn == theColumnCount - 3 - shippingTime)
        return 1;
    if (theColumn == theColumnCount - 2 - shippingTime)
        return 2;
    return 0;
}

} // namespace

RVColorRole RVPriceListWidgetAbstract::foregroundColorRole(int theColumnCount, bool, bool theTransferColumns,
                                                           int theColumn) const
{
    return transferColumn(theColumnCount, theTransferColumns, myConfig.showShippingTimes(), theColumn)
        ? COLOR_ROLE_PRICELIST_TRANSFER_TEXT
        : COLOR_ROLE_PRICELIST_TEXT;
}

RVColorRole RVPriceListWidgetAbstract::backgroundColorRole(int theColumnCount, bool theAlternate,
                                                           bool theTransferColumns, int theColumn) const
{
    switch (transferColumn(theColumnCount, theTransferColumns, myConfig.showShippingTimes(), theColumn)) {
    case 1:
        return theAlternate ? COLOR_ROLE_PRICELIST_TRANSFER_ALTERNATE_BACKGROUND
                            : COLOR_ROLE_PRICELIST_TRANSFER_BACKGROUND;
    case 2:
        return theAlternate ? COLOR_ROLE_PRICELIST_TRANSFER_ALTERNATE_BACKGROUND_2
                            : COLOR_ROLE_PRICELIST_TRANSFER_BACKGROUND_2;
    default:
        // Column parity and row stripe together choose one of four colours, so columns alternate
        // as well as rows.
        if (theColumn % 2 == 0)
            return theAlternate ? COLOR_ROLE_PRICELIST_ALTERNATE_BACKGROUND : COLOR_ROLE_PRICELIST_BACKGROUND;
        return theAlternate ? COLOR_ROLE_PRICELIST_ALTERNATE_BACKGROUND_2 : COLOR_ROLE_PRICELIST_BACKGROUND_2;
    }
}

QColor RVPriceListWidgetAbstract::color(const RVColorRole &theRole) const
{
    return RVAppearanceConfig::instance()->color(theRole);
}

QString RVPriceListWidgetAbstract::detailsToolTip(bool theExpanded)
{
    return theExpanded ? tr("Preisdetails ausblenden") : tr("Preisdetails einblenden");
}

void RVPriceListWidgetAbstract::currentItemChanged(QTreeWidgetItem *theCurrentItem, QTreeWidgetItem *)
{
    // Walks up from the selected row to the nearest one that stands for a product. A book's base
    // price row is not in myProductItems, so key() gives 0; if the registry has no product for
    // that, the walk goes on to the book's group row, which is in the map. If no ancestor matches,
    // or the selection is empty, nothing is reported.
    for (QTreeWidgetItem *item = theCurrentItem; item; item = item->parent()) {
        auto *row = dynamic_cast<RVPriceListDialogAbstractTreeItem *>(item);
        if (!row)
            return;
        if (RVProductAbstract *product =
                RVProductRegistry::instance()->productWithArticleID(myProductItems.key(row, 0))) {
            // Stored before the signal, so that a slot calling changeProduct with this product
            // finds it current already and changeProduct returns at once.
            myConfig.setCurrentProduct(product);
            emit productChanged(product);
            return;
        }
    }
}

void RVPriceListWidgetAbstract::ensureProductVisible(QTreeWidget *theTree, RVProductAbstract *theProduct)
{
    if (!theProduct)
        return;
    // With the tree's signals blocked, setCurrentItem does not reach currentItemChanged. The
    // earlier state is restored at the end, so a caller's own block stays in force.
    const bool blocked = theTree->blockSignals(true);
    if (RVPriceListDialogAbstractTreeItem *row = myProductItems.value(theProduct->articleID())) {
        if (row->treeWidget())
            row->setExpanded(true);
        theTree->setFocus(Qt::OtherFocusReason);
        theTree->setCurrentItem(row);
        // Scrolls to the top-level ancestor: for a book the row of its shape is placed at the top,
        // not the book's own row.
        theTree->scrollToItem(rootItem(row), QAbstractItemView::PositionAtTop);
    }
    theTree->blockSignals(blocked);
}

QTreeWidgetItem *RVPriceListWidgetAbstract::rootItem(const QTreeWidgetItem *theItem) const
{
    // Null gives null, and a top-level item is its own root.
    const QTreeWidgetItem *item = theItem;
    while (item && item->parent())
        item = item->parent();
    return const_cast<QTreeWidgetItem *>(item);
}
