/*
 * Presents the frames of a video as model rows, with the row number as the frame number. Views ask
 * for data by row, which goes through the frame cache: a missing frame is taken from the video,
 * watched and kept. Cache and row count are both filled lazily from const methods, and both belong
 * to the current video, so a new video has to drop them together.
 */
#include "foto/views/RVVideoListModel.h"

#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"

#include <QMap>
#include <QTransform>

#include <algorithm>

// A row count of -1 means not asked yet; rowCount fills it on first use.
RVVideoListModel::RVVideoListModel(QObject *theParent)
    : RVFotoListModelAbstract(theParent)
    , myVideo(RVFoto())
    , myRowCount(-1)
{
}

RVVideoListModel::~RVVideoListModel()
{
    clearFrameCache();
}

int RVVideoListModel::rowCount(const QModelIndex &theParent) const
{
    if (theParent.isValid())
        return 0;
    // An unreadable video may answer a negative count.
    if (myRowCount < 0)
        myRowCount = std::max(0, myVideo.numFrames());
    return myRowCount;
}

QVariant RVVideoListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (!theIndex.isValid())
        return QVariant();
    const RVFoto foto = RVVideoListModel::foto(theIndex.row());
    if (!foto.isValid())
        return QVariant();
    switch (theRole) {
    case Qt::DisplayRole:
        return columnText(foto, theIndex.column());
    case Qt::DecorationRole: {
        if (theIndex.column() != 0)
            return QVariant();
        const QImage image =
            RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityNormal, nullptr).image();
        // Turned on each request, not in the cache, so a new rotation needs no cleared frames.
        return image.transformed(QTransform().rotate(rotation(), Qt::ZAxis), Qt::FastTransformation);
    }
    case Qt::ToolTipRole:
        return foto.description();
    default:
        return QVariant();
    }
}

RVFotoList RVVideoListModel::fotos(const QList<QModelIndex> &theIndexes) const
{
    const int count = rowCount();
    // The map sorts by row and drops repeats: indexes with rows 7, 2, 7 give frames 2 and 7.
    QMap<int, RVFoto> frames;
    for (const QModelIndex &index : theIndexes) {
        const int row = index.row();
        if (index.isValid() && row < count && !frames.contains(row))
            frames.insert(row, myVideo.frame(row));
    }
    return RVFotoList(frames.values());
}

RVFoto RVVideoListModel::foto(int theRow) const
{
    // A row the video does not have would be a photo of no frame, watched for ever.
    if (theRow < 0 || theRow >= rowCount())
        return RVFoto();
    const RVFoto cached = myFrameCache.value(theRow);
    if (cached.isValid())
        return cached;
    const RVFoto frame = myVideo.frame(theRow);
    // A frame is watched once, when it enters the cache; clearFrameCache undoes this for the same
    // photos, so both must change together.
    const_cast<RVVideoListModel *>(this)->watchFoto(frame);
    myFrameCache.insert(theRow, frame);
    return frame;
}

QModelIndex RVVideoListModel::modelIndex(const RVFoto &theFoto) const
{
    const int frame = theFoto.frameNumber();
    // The number alone is not enough, since a frame of another video can carry the same one.
    if (frame < 0 || frame >= rowCount() || myVideo.frame(frame) != theFoto)
        return QModelIndex();
    return index(frame, 0);
}

void RVVideoListModel::setRotation(int theRotation)
{
    myVideo.setRotation(theRotation);
    // index(-1, 0) of a video without frames is no index a view accepts.
    const int frames = rowCount();
    // The empty role list tells views that all roles may have changed.
    if (frames > 0)
        emit dataChanged(index(0, 0), index(frames - 1, 0), QVector<int>());
}

void RVVideoListModel::clearFrameCache()
{
    for (const RVFoto &foto : qAsConst(myFrameCache))
        unwatchFoto(foto);
    myFrameCache.clear();
}

void RVVideoListModel::setVideo(const RVVideo &theVideo)
{
    beginResetModel();
    myVideo = theVideo;
    myRowCount = -1;
    // The cached frames are of the old video and must go before views ask again after the reset.
    clearFrameCache();
    endResetModel();
}
