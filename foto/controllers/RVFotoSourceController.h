#pragma once

#include "foto/controllers/RVFotoSourceControllerFlags.h"
#include "foto/model/RVFotoList.h"
#include "foto/sources/RVFotoSourceNode.h"
#include "rvfoto_export.h"

#include <QIcon>
#include <QModelIndex>
#include <QObject>

class QAbstractItemModel;
class RVGenericFotoQuery;

/*
 * One photo source as the photo explorer sees it: its title, icon and id, the item model
 * of its tree, the turn of a tree index into a source node and back, and how strongly it
 * claims a node or a photo (its affinity; the best controller of a place scores highest).
 */
class RVFOTO_EXPORT RVFotoSourceController : public QObject
{
    Q_OBJECT

public:
    RVFotoSourceController(qint32 theFlags, QObject *theParent);

    virtual QString title() const = 0;
    virtual QIcon icon() const = 0;
    virtual QString internalId() const = 0;
    virtual int affinity(const RVFotoSourceNode &theNode) const = 0;
    virtual int affinity(const RVFoto &theFoto) const = 0;
    virtual RVFotoSourceNode node(const QModelIndex &theIndex) = 0;
    virtual QModelIndex index(const RVFotoSourceNode &theNode) const;
    virtual RVFotoSourceNode findContainingNode(const RVFoto &theFoto) const = 0;
    virtual QAbstractItemModel *treeModel() const;
    /// The tree model's first item; invalid without a tree.
    virtual QModelIndex visibleRootIndex() const;
    virtual bool isCurrentlyLoggedIn() const;
    /// No controller runs queries: logs that and answers the null node.
    virtual RVFotoSourceNode runQuery(const RVGenericFotoQuery &theQuery);
    virtual void reload();

    qint32 flags() const { return myFlags; }
    /// Any bit in common.
    bool hasFlag(qint32 theFlags) const { return (myFlags & theFlags) != 0; }

signals:
    void fotoListChanged(const RVFotoList &theFotos);
    void pleaseRefresh();
    void selectIndex(const QModelIndex &theIndex);
    void sourceWantsToBeVisible(RVFotoSourceController *theController);

public slots:
    virtual void logIntoService();

private:
    const qint32 myFlags;
};
