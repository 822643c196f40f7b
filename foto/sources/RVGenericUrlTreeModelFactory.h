#pragma once

#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalService.h"
#include "rvfoto_export.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QSet>

class QStandardItem;
class RVGenericUrlTreeModel;

/*
 * Builds the explorer's tree of a photo source from its service and album pool: the root
 * item of the service, below it the branches "Mediathek" (with "Gesichter" and
 * "Aufnahmezeitpunkt"), "Alben", "Freunde" and "Ordner" as far as the pool has albums of
 * their kinds, each with its top-level albums and their sub-albums. Made for one build or
 * rebuild; a copy has an icon provider of its own.
 *
 * Albums come from online services, which may nest them without end: an album deeper than
 * ourMaximumAlbumDepth levels is left out with everything below it, once logged, and
 * refusal() tells the user why.
 */
class RVFOTO_EXPORT RVGenericUrlTreeModelFactory
{
    Q_DECLARE_TR_FUNCTIONS(RVGenericUrlTreeModelFactory)

public:
    /// A top-level album is at level 1; no real library nests so deep.
    static constexpr int ourMaximumAlbumDepth = 100;

    RVGenericUrlTreeModelFactory(const RVExternalService &theService, const RVExternalAlbumPool &theAlbums);
    RVGenericUrlTreeModelFactory(const RVGenericUrlTreeModelFactory &theOther);
    virtual ~RVGenericUrlTreeModelFactory();

    /// A new model with the root item and its branches, the caller's.
    RVGenericUrlTreeModel *treeModel() const;
    /// Rebuilds everything below the root item; a model without it stays as it is.
    void updateTreeModel(RVGenericUrlTreeModel *theModel) const;

    QUrl rootUrl() const;
    QModelIndex findRootIndex(RVGenericUrlTreeModel *theModel) const;
    QStandardItem *findRootItem(RVGenericUrlTreeModel *theModel) const;
    QStandardItem *buildRootItem() const;
    /// Null when theType is not 0 and the pool has no album of it.
    QStandardItem *addBranchToTree(QStandardItem *theParent, const QString &theLabel, const QString &theKey,
                                   RVExternalAlbumType theType) const;
    /// The top-level albums of exactly theType, each with its sub-albums.
    void addAlbumsToTree(QStandardItem *theParent, const RVExternalAlbumType &theType) const;
    /// The sub-albums of theAlbum, recursively.
    void addAlbumsToTree(QStandardItem *theParent, const RVExternalAlbum &theAlbum) const;
    /// Some album shares a bit with theType.
    bool hasSomeAlbumOfType(const RVExternalAlbumType &theType) const;
    /// Months under nothing, years over months; every other kind under itself.
    RVExternalAlbumType possibleChildType(RVExternalAlbumType theType) const;
    /// After a build: empty, or the message that albums nested too deep were left out.
    QString refusal() const { return myRefusal; }

private:
    QStandardItem *addAlbumItem(QStandardItem *theParent, const RVExternalAlbum &theAlbum) const;
    /// theAlbum is at theDepth; its kids one level deeper.
    void addKidsToTree(QStandardItem *theParent, const RVExternalAlbum &theAlbum, int theDepth,
                       QSet<RVExternalId> &theEntered) const;

    const RVExternalService myService;
    const RVExternalAlbumPool myAlbums;
    QFileIconProvider myIconProvider;
    // Set by the build, which is const to its callers.
    mutable QString myRefusal;
};
