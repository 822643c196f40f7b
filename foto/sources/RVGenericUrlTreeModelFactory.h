#pragma once

#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalService.h"
#include "rvfoto_export.h"

class QStandardItem;
class RVGenericUrlTreeModel;

/*
 * Builds the explorer's tree of a photo source from its album pool: a root item for the
 * service, below it the albums that have no parent in the pool, each with its kid albums.
 */
class RVFOTO_EXPORT RVGenericUrlTreeModelFactory
{
public:
    RVGenericUrlTreeModelFactory(const RVExternalService &theService, const RVExternalAlbumPool &theAlbums);
    virtual ~RVGenericUrlTreeModelFactory();

    /// A new model, the caller's.
    RVGenericUrlTreeModel *treeModel() const;
    /// Rebuilds theModel in place.
    void updateTreeModel(RVGenericUrlTreeModel *theModel) const;

private:
    void fill(RVGenericUrlTreeModel *theModel) const;
    QStandardItem *createItem(const QString &theText, const QUrl &theUrl) const;

    const RVExternalService myService;
    const RVExternalAlbumPool myAlbums;
};
