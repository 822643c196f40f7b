#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>

class QGraphicsItem;

/*
 * The two order-state icons over the top-left corner of the photo in the single-image view:
 * handed over to the host for ordering (at the corner) and marked for ordering (beside it).
 * The view places them at their offsets in screen pixels at every zoom and owns them once
 * they are handed over. GUI thread only, since the items hold pixmaps.
 */
class RVSingleImageViewAdditions : public QObject
{
    Q_OBJECT

public:
    /// Created on first use, never deleted.
    static RVSingleImageViewAdditions *instance();

    /// The items with their offsets: the handed-over item at (0, 0) first, then the marked
    /// item at (32, 0).
    QList<QPair<QGraphicsItem *, QPointF>> items() const;

public slots:
    void showMarkedForOrder(bool theShow);
    void showImageIsOrdered(bool theShow);
    /// Shows the icons for the current photo of "MainSelection"; hides both without one.
    void update();

private:
    RVSingleImageViewAdditions();
    Q_DISABLE_COPY(RVSingleImageViewAdditions)

    void setItemVisible(const QString &theKey, bool theShow);

    /// The items by key; the keys' order is the order of items().
    QMap<QString, QPair<QGraphicsItem *, QPointF>> myItems;
};
