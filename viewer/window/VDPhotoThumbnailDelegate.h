#pragma once

#include "viewer/window/VDListViewMode.h"

#include <QStyledItemDelegate>

class QAbstractItemView;
class VDPhoto;

/*
 * Paints the thumbnails of the grid and the film strips. A photo whose thumbnail the pixel
 * cache does not hold yet is painted by the base class as the model's placeholder and
 * nothing else. A cached one gets the order markers in its top-right corner and, when
 * selected, a frame in the mode's colour; in a sorted list it is drawn smaller, with a line
 * under it that shows the sort key (stars, file name or capture date).
 *
 * Painting has no side effects: the image drawn is the cached one, scaled while painting,
 * so nothing is added to the pixel cache. GUI thread only.
 */
class VDPhotoThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// The view painted for plays no part in painting; the list is "MainSelection" until
    /// setPhotoListName.
    VDPhotoThumbnailDelegate(QAbstractItemView *theView, QWidget *theParent, VDListViewMode theMode);

    void setMode(VDListViewMode theMode);
    VDListViewMode mode() const { return myMode; }
    /// The list whose sort criterion chooses the layout.
    void setPhotoListName(const QString &theName);
    QString photoListName() const { return myPhotoListName; }

    void paint(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;

    /// The image area of an item: the item less 3 pixels at the sides and top, 22 at the bottom.
    static QRect imageArea(const QRect &theItem);
    /// theArea shrunk around an image of theImageSize, centred (odd margins leave one pixel).
    static QRect centredImageRect(const QRect &theArea, const QSize &theImageSize);
    /// The info line: 6 pixels in from both sides, 16 high, starting on theImage's bottom row.
    static QRect infoLine(const QRect &theItem, const QRect &theImage);
    /// The selection frame round theImage, widened to theInfoWidth and centred in the item
    /// when the info line is wider.
    static QRect selectionFrame(const QRect &theItem, const QRect &theImage, int theInfoWidth);

    /// The photo an index holds; null without one.
    static VDPhoto *photoAt(const QModelIndex &theIndex);
    /// Gives theView the dark ground that the yellow captions and the full-screen look are
    /// made for, with light text.
    static void setDarkGround(QAbstractItemView &theView);

protected:
    /// Draws theRect as a frame of theWidth in the mode's colour, only for a selected item.
    void paintSelection(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QRect &theRect,
                        int theWidth) const;
    /// The icon theIconId at most 32 × 32 in the top-right corner of theRect.
    void paintImage(QPainter *thePainter, const QRect &theRect, const QModelIndex &theIndex,
                    const QString &theIconId) const;
    /// The marked icon, then the handed-over icon over it.
    void paintMarkers(QPainter *thePainter, const QRect &theRect, const QModelIndex &theIndex, VDPhoto *thePhoto) const;
    /// The sort key of thePhoto in theRect; answers the painted width.
    int paintAdditionalInformation(QPainter *thePainter, const QRect &theRect, VDPhoto *thePhoto) const;

private:
    void paintSorted(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex,
                     VDPhoto *thePhoto, const QImage &theCached) const;

    VDListViewMode myMode;
    QString myPhotoListName;
};
