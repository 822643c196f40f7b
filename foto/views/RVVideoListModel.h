#pragma once

#include "foto/video/RVVideo.h"
#include "foto/views/RVFotoListModelAbstract.h"
#include "rvfoto_export.h"

#include <QHash>

/*
 * The frames of one video as rows: row n is the photo of frame n, made when a view first
 * asks for it and kept, so scrolling back makes nothing again. The video's rotation turns
 * every thumbnail.
 */
class RVFOTO_EXPORT RVVideoListModel : public RVFotoListModelAbstract
{
    Q_OBJECT

public:
    explicit RVVideoListModel(QObject *theParent = nullptr);
    ~RVVideoListModel() override;

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;

    RVFotoList fotos() const override { return myVideo.frames(); }
    /// Each frame once, in frame order; rows outside the video are left out.
    RVFotoList fotos(const QList<QModelIndex> &theIndexes) const override;
    /// The null photo for a row outside the video.
    RVFoto foto(int theRow) const override;
    using RVFotoListModelAbstract::foto;
    /// Valid only for a frame of this video that is one of the rows.
    QModelIndex modelIndex(const RVFoto &theFoto) const override;
    int rotation() const override { return myVideo.rotation(); }

    /// Turns the thumbnails; the frame photos stay.
    virtual void setRotation(int theRotation);

    RVFotoList fotoList() const { return fotos(); }
    void clearFrameCache();

public slots:
    /// Resets the model without the count signals.
    void setVideo(const RVVideo &theVideo);

private:
    RVVideo myVideo;
    mutable QHash<int, RVFoto> myFrameCache;
    mutable int myRowCount;
};
