/*
 * Supplies the defaults of a photo source without a tree, a login or queries; concrete controllers
 * override what they offer.
 */
#include "foto/controllers/RVFotoSourceController.h"

#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVGenericFotoQuery.h"

#include <QAbstractItemModel>

RVFotoSourceController::RVFotoSourceController(qint32 theFlags, QObject *theParent)
    : QObject(theParent)
    , myFlags(theFlags)
{
}

QModelIndex RVFotoSourceController::index(const RVFotoSourceNode &) const
{
    return QModelIndex();
}

QAbstractItemModel *RVFotoSourceController::treeModel() const
{
    return nullptr;
}

QModelIndex RVFotoSourceController::visibleRootIndex() const
{
    const QAbstractItemModel *model = treeModel();
    // The check spares sources that keep the default treeModel(), which is null.
    return model ? model->index(0, 0, QModelIndex()) : QModelIndex();
}

bool RVFotoSourceController::isCurrentlyLoggedIn() const
{
    return true;
}

RVFotoSourceNode RVFotoSourceController::runQuery(const RVGenericFotoQuery &)
{
    qCWarning(rvFotoLog).noquote() << QStringLiteral("%1 cannot do runQuery()").arg(metaObject()->className());
    return RVFotoSourceNode();
}

void RVFotoSourceController::reload()
{
    // Changes nothing itself: the work is done by whatever is connected, such as the tree model of
    // a local folder controller.
    emit pleaseRefresh();
}

void RVFotoSourceController::logIntoService()
{
}
