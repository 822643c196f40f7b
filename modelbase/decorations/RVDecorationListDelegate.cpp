/*
 * Finds the decoration behind a row through its list model and marks a copy of its thumbnail.
 */
#include "modelbase/decorations/RVDecorationListDelegate.h"

#include "modelbase/decorations/RVAbstractDecoration.h"
#include "modelbase/decorations/RVDecorationListModel.h"
#include "modelbase/log/RVModelBaseLog.h"

RVDecorationListDelegate::RVDecorationListDelegate(QObject *theParent)
    : RVContentListDelegate(theParent)
{
}

RVDecorationListDelegate::~RVDecorationListDelegate() = default;

QImage RVDecorationListDelegate::thumbnail(const QSize &theSize, const QModelIndex &theIndex) const
{
    // An index from a proxy names the proxy as its model, so the cast fails.
    const auto *model = qobject_cast<const RVDecorationListModel *>(theIndex.model());
    if (!model)
        return QImage();
    RVAbstractDecoration *decoration = model->decoration(theIndex);
    if (!decoration) {
        qCWarning(rvModelBaseLog) << "RVDecorationListDelegate::thumbnail nothing to paint";
        return QImage();
    }
    // QImage copies on write, so the symbol does not reach the thumbnail cached in the decoration.
    QImage image = decoration->thumbnail(theSize);
    paintFavouriteSymbol(&image, decoration);
    return image;
}
