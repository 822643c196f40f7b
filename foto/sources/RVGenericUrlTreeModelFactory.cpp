#include "foto/sources/RVGenericUrlTreeModelFactory.h"

#include "foto/sources/RVGenericUrlTreeModel.h"

#include <QHash>
#include <QStandardItem>

RVGenericUrlTreeModelFactory::RVGenericUrlTreeModelFactory(const RVExternalService &theService,
                                                           const RVExternalAlbumPool &theAlbums)
    : myService(theService)
    , myAlbums(theAlbums)
{
}

RVGenericUrlTreeModelFactory::~RVGenericUrlTreeModelFactory() = default;

RVGenericUrlTreeModel *RVGenericUrlTreeModelFactory::treeModel() const
{
    auto *model = new RVGenericUrlTreeModel(true);
    fill(model);
    return model;
}

void RVGenericUrlTreeModelFactory::updateTreeModel(RVGenericUrlTreeModel *theModel) const
{
    theModel->clear();
    fill(theModel);
}

void RVGenericUrlTreeModelFactory::fill(RVGenericUrlTreeModel *theModel) const
{
    QStandardItem *root = createItem(myService.visibleName(), myService.buildRootUrl());
    theModel->appendRow(root);
    const RVExternalAlbumList all = myAlbums.albums(true);
    for (const RVExternalAlbum &top : all) {
        if (!top.isValid() || myAlbums.containsAlbum(top.parentAlbum()))
            continue;
        QStandardItem *topItem = createItem(top.name(), top.url());
        root->appendRow(topItem);
        // The walk visits each album once, so a cycle among the albums ends; an album is
        // placed below the first of its parents the walk met.
        QHash<RVExternalId, QStandardItem *> items {{top.id(), topItem}};
        for (const RVExternalAlbum &album : myAlbums.descendants(top)) {
            QStandardItem *item = createItem(album.name(), album.url());
            QStandardItem *parent = items.value(album.parentAlbum(), nullptr);
            if (!parent) {
                for (auto it = items.cbegin(); it != items.cend() && !parent; ++it) {
                    if (myAlbums.findAlbum(it.key()).kids().contains(album.id()))
                        parent = it.value();
                }
            }
            (parent ? parent : topItem)->appendRow(item);
            items.insert(album.id(), item);
        }
    }
}

QStandardItem *RVGenericUrlTreeModelFactory::createItem(const QString &theText, const QUrl &theUrl) const
{
    auto *item = new QStandardItem(theText);
    item->setData(theUrl, RVGenericUrlTreeModel::ourUrlRole);
    return item;
}
