#pragma once

#include "rvmodelbase_export.h"

#include <QImage>
#include <QRect>
#include <QStyledItemDelegate>

class RVJig;

/*
 * Paints one thumbnail cell of a design-content picker: the subclass's thumbnail at
 * exactly the inner size of the cell, centred on the Window colour, or inset by 2 pixels
 * on the Highlight colour when the cell is selected. GUI thread only.
 */
class RVMODELBASE_EXPORT RVContentListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RVContentListDelegate(QObject *theParent);
    ~RVContentListDelegate() override;

    void paint(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;

    /// The picture of the index at exactly theSize; a null image paints nothing.
    virtual QImage thumbnail(const QSize &theSize, const QModelIndex &theIndex) const = 0;

    /// The option's rectangle, inset by 2 on every side when selected.
    QRect contentRect(const QStyleOptionViewItem &theOption) const;
    /// theImage's rectangle centred in theRect; an odd difference leaves the extra pixel to
    /// the image, which is stretched by it.
    QRect imageRect(const QRect &theRect, const QImage &theImage) const;
    /// The icon "ico_like", loaded once; a failed load is tried again on the next call.
    QImage favoriteSymbol() const;
    /// For a favourite, the symbol 3 pixels from the top right corner, when it fits.
    void paintFavouriteSymbol(QImage *theImage, RVJig *theJig) const;
};
