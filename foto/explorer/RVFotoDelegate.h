#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QImage>
#include <QItemDelegate>
#include <QRect>
#include <QSize>

#include <memory>

class QAbstractItemModel;
class QFont;
class RVFotoFilmStripCache;

/*
 * Paints one photo per item of a photo list view: a background box, the photo fitted and
 * centred (videos as a film-strip frame), the star rating and a compass for geotagged photos
 * in a band below the photo, a frame in the selection colour for selected items, and the
 * photo's name in a strip below. The pixels come from the photo cache at the exact size of the
 * photo area, so painting never decodes a file; the film strips of videos are kept, so that a
 * repaint does not lay them out again. Photos come from the model only when it is a photo list
 * model. GUI thread only.
 */
class RVFOTO_EXPORT RVFotoDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit RVFotoDelegate(QObject *theParent = nullptr);
    ~RVFotoDelegate() override;

    void paint(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;
    /// The stored size with the name strip's height added.
    QSize sizeHint(const QStyleOptionViewItem &theOption, const QModelIndex &theIndex) const override;

    /// No name strip from now on, whatever the photo settings say; cannot be undone.
    virtual void disableText();

    /// theRect moved in by theInset on every side.
    QRect shrink(const QRect &theRect, int theInset) const;
    int heightForFoto(const QRect &theRect) const;
    /// The band below the photo that holds stars and compass: a quarter of the height, at most 20.
    int heightForStars(const QRect &theRect) const;
    /// File names are switched on in the photo settings and text was never disabled.
    bool showText() const;
    /// The name strip: 23 pixels, or more when theFont needs more to show a name whole.
    int heightForText(const QFont &theFont) const;
    QRect rectForFoto(const QRect &theRect) const;
    QRect rectForStars(const QRect &theRect) const;
    QRect rectForCompass(const QRect &theRect) const;
    /// The name strip for theFont at the bottom of theRect, shrunk by the name inset.
    QRect rectForText(const QRect &theRect, const QFont &theFont) const;
    /// The row's photo of a photo list model; the null photo for any other model.
    RVFoto foto(const QModelIndex &theIndex) const;
    bool fotoIsGeoTagged(const QModelIndex &theIndex) const;
    bool thereAreStars(const QModelIndex &theIndex) const;
    bool showFilmStrip(const RVFoto &theFoto) const;
    /// theImage turned by the rotation of a photo list model.
    QImage applyAdditionalTransformation(const QImage &theImage, const QAbstractItemModel *theModel) const;
    /// The last part of the photo's URL without its query, as the text it stands for.
    QString visibleDescription(const QModelIndex &theIndex) const;

public slots:
    /// theSize x theSize; every item is laid out again.
    void setSizeHint(int theSize);
    void setSizeHint(const QSize &theSize, const QModelIndex &theIndex);
    void setShowFilmStrip(bool theShowFilmStripFlag);

protected:
    void paintBackground(QPainter *thePainter, const QStyleOptionViewItem &theOption, const QRect &theRect) const;
    void paintFoto(QPainter *thePainter, const QModelIndex &theIndex, const QRect &theRect) const;
    void paintCompass(QPainter *thePainter, const QRect &theRect, const QRect &theFotoRect) const;
    void paintStars(QPainter *thePainter, const QModelIndex &theIndex, const QRect &theRect,
                    const QRect &theFotoRect) const;
    void paintFrame(QPainter *thePainter, const QStyleOptionViewItem &theOption) const;
    void setFramePen(QPainter *thePainter, const QStyleOptionViewItem &theOption) const;

private:
    QSize mySizeHint;
    bool myShowFilmStrip;
    bool myTextDisabled;
    const std::unique_ptr<RVFotoFilmStripCache> myFilmStrips;
};
