/*
 * Fills a tree model from a service and its album pool. A new model gets its root item first and
 * then takes the same path as a rebuild: the root is found by its URL, emptied and given its
 * branches, and each branch gets its top-level albums with their kids recursively. The recursion
 * is bounded by a depth limit and by a set of ids already entered. The first album beyond the
 * limit leaves a message in myRefusal, which lasts until the next rebuild.
 */
#include "foto/sources/RVGenericUrlTreeModelFactory.h"

#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVGenericUrlTreeModel.h"

#include <QStandardItem>

namespace {
// Person, month, year and library albums make up the library branch.
const RVExternalAlbumType LIBRARY_KINDS =
    RVExternalAlbumType::Person | RVExternalAlbumType::Month | RVExternalAlbumType::Year | RVExternalAlbumType::Library;
} // namespace

RVGenericUrlTreeModelFactory::RVGenericUrlTreeModelFactory(const RVExternalService &theService,
                                                           const RVExternalAlbumPool &theAlbums)
    : myService(theService)
    , myAlbums(theAlbums)
{
}

// Written out because QFileIconProvider can't be copied. The refusal isn't taken over either, so a
// copy starts without a message.
RVGenericUrlTreeModelFactory::RVGenericUrlTreeModelFactory(const RVGenericUrlTreeModelFactory &theOther)
    : myService(theOther.myService)
    , myAlbums(theOther.myAlbums)
{
}

RVGenericUrlTreeModelFactory::~RVGenericUrlTreeModelFactory() = default;

RVGenericUrlTreeModel *RVGenericUrlTreeModelFactory::treeModel() const
{
    auto *model = new RVGenericUrlTreeModel;
    // The root has to be in the model before updateTreeModel, which does nothing when it can't
    // find it.
    model->appendRow(buildRootItem());
    updateTreeModel(model);
    return model;
}

void RVGenericUrlTreeModelFactory::updateTreeModel(RVGenericUrlTreeModel *theModel) const
{
    QStandardItem *root = findRootItem(theModel);
    if (!root)
        return;
    // Cleared for each rebuild, so an old message doesn't outlive its cause and the first album
    // too deep is reported anew.
    myRefusal.clear();
    theModel->cleanItem(root);
    if (hasSomeAlbumOfType(LIBRARY_KINDS)) {
        // The 0 is None, so this call doesn't return null, and the two calls below can use the
        // result as their parent.
        QStandardItem *library = addBranchToTree(root, tr("Mediathek"), QStringLiteral("mediathek"), 0);
        addBranchToTree(library, tr("Gesichter"), QStringLiteral("mediathek-faces"), RVExternalAlbumType::Person);
        addBranchToTree(library, tr("Aufnahmezeitpunkt"), QStringLiteral("mediathek-months"),
                        RVExternalAlbumType::Year);
    }
    // No test is needed here: addBranchToTree itself leaves out a branch whose type has no albums.
    addBranchToTree(root, tr("Alben"), QStringLiteral("albums"), RVExternalAlbumType::Regular);
    if (hasSomeAlbumOfType(RVExternalAlbumType::Friend))
        addBranchToTree(root, tr("Freunde"), QStringLiteral("freunde"), RVExternalAlbumType::Friend);
    if (hasSomeAlbumOfType(RVExternalAlbumType::Folder))
        addBranchToTree(root, tr("Ordner"), QStringLiteral("ordner"), RVExternalAlbumType::Folder);
}

QUrl RVGenericUrlTreeModelFactory::rootUrl() const
{
    return myService.buildRootUrl();
}

QModelIndex RVGenericUrlTreeModelFactory::findRootIndex(RVGenericUrlTreeModel *theModel) const
{
    return theModel->findIndexOf(rootUrl());
}

QStandardItem *RVGenericUrlTreeModelFactory::findRootItem(RVGenericUrlTreeModel *theModel) const
{
    // An invalid index gives a null item, which updateTreeModel takes as "no root".
    return theModel->itemFromIndex(findRootIndex(theModel));
}

QStandardItem *RVGenericUrlTreeModelFactory::buildRootItem() const
{
    auto *root = new QStandardItem(myService.icon(), myService.visibleName());
    root->setToolTip(myService.descriptionText());
    root->setData(rootUrl(), RVGenericUrlTreeModel::ourUrlRole);
    root->setData(2, RVGenericUrlTreeModel::ourRootRole);
    return root;
}

QStandardItem *RVGenericUrlTreeModelFactory::addBranchToTree(QStandardItem *theParent, const QString &theLabel,
                                                             const QString &theKey, RVExternalAlbumType theType) const
{
    if (theType != RVExternalAlbumType::None && !hasSomeAlbumOfType(theType))
        return nullptr;
    auto *branch = new QStandardItem(myIconProvider.icon(QFileIconProvider::Folder), theLabel);
    // The URL is set before the row goes in, so a view told of the new row already finds it.
    branch->setData(myService.buildOverviewUrl(theKey), RVGenericUrlTreeModel::ourUrlRole);
    theParent->appendRow(branch);
    addAlbumsToTree(branch, theType);
    return branch;
}

void RVGenericUrlTreeModelFactory::addAlbumsToTree(QStandardItem *theParent, const RVExternalAlbumType &theType) const
{
    for (const RVExternalAlbum &album : myAlbums.albums(theType, true)) {
        // An album with a parent is left to the recursion below that parent; added here too, it
        // would appear twice.
        if (!album.parentAlbum().isValid())
            addAlbumsToTree(addAlbumItem(theParent, album), album);
    }
}

void RVGenericUrlTreeModelFactory::addAlbumsToTree(QStandardItem *theParent, const RVExternalAlbum &theAlbum) const
{
    // Starting with the album itself catches a cycle back to it. If A and B name each other as
    // parent and the walk starts at A, B is added, and A is refused below B.
    QSet<RVExternalId> entered {theAlbum.id()};
    addKidsToTree(theParent, theAlbum, 1, entered);
}

void RVGenericUrlTreeModelFactory::addKidsToTree(QStandardItem *theParent, const RVExternalAlbum &theAlbum,
                                                 int theDepth, QSet<RVExternalId> &theEntered) const
{
    // Albums come from online services: two that name each other as kid and parent would
    // recurse for ever, so an album already entered is left out.
    for (const RVExternalAlbum &kid : myAlbums.kidAlbums(theAlbum, true)) {
        // Being listed as a kid isn't enough: an album listed under two others appears just under
        // the one it names as parent.
        if (kid.parentAlbum() != theAlbum.id())
            continue;
        if (theEntered.contains(kid.id())) {
            qCWarning(rvFotoLog).noquote()
                << "RVGenericUrlTreeModelFactory::addAlbumsToTree: invalid recursion to" << kid.id().toUrl().toString();
            continue;
        }
        // theDepth is the level of theAlbum, its kids lie one deeper: at 99 they still fit on
        // level 100, at 100 they are refused.
        if (theDepth >= ourMaximumAlbumDepth) {
            // An empty message marks the first refusal, so later ones neither log again nor
            // replace it.
            if (myRefusal.isEmpty()) {
                qCWarning(rvFotoLog).noquote()
                    << "RVGenericUrlTreeModelFactory::addAlbumsToTree: albums nested deeper than"
                    << ourMaximumAlbumDepth << "levels are left out, the first below"
                    << theAlbum.id().toUrl().toString();
                myRefusal = tr("Die Alben von %1 sind tiefer als %2 Ebenen verschachtelt; die tieferen "
                               "Alben unter \"%3\" werden nicht gezeigt.")
                                .arg(myService.visibleName())
                                .arg(ourMaximumAlbumDepth)
                                .arg(theAlbum.name());
            }
            // The remaining kids would lie just as deep, so the loop ends here instead of going on
            // to the next.
            return;
        }
        // The id stays in the set after the recursion returns, so an album appears at most once in
        // the whole walk, not once per path.
        theEntered.insert(kid.id());
        addKidsToTree(addAlbumItem(theParent, kid), kid, theDepth + 1, theEntered);
    }
}

QStandardItem *RVGenericUrlTreeModelFactory::addAlbumItem(QStandardItem *theParent,
                                                          const RVExternalAlbum &theAlbum) const
{
    auto *item = new QStandardItem(myIconProvider.icon(QFileIconProvider::Folder), theAlbum.name());
    item->setData(theAlbum.url(), RVGenericUrlTreeModel::ourUrlRole);
    theParent->appendRow(item);
    return item;
}

RVExternalAlbumType RVGenericUrlTreeModelFactory::possibleChildType(RVExternalAlbumType theType) const
{
    // The whole value is compared, not single bits: a combination equal to neither Month nor Year
    // comes back unchanged.
    switch (int(theType)) {
    case RVExternalAlbumType::Month:
        return RVExternalAlbumType::None;
    case RVExternalAlbumType::Year:
        return RVExternalAlbumType::Month;
    default:
        return theType;
    }
}

bool RVGenericUrlTreeModelFactory::hasSomeAlbumOfType(const RVExternalAlbumType &theType) const
{
    return myAlbums.count(theType) > 0;
}
