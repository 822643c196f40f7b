/*
 * Shows photos as the rows of a Qt list model whose thumbnails are loaded on demand. The model
 * holds its own copy of the photo pointers, either given at construction or taken from a named
 * list and replaced when that list reports a change. data() hands out a thumbnail that is present;
 * otherwise it asks for loading and returns a placeholder. When the loading queue reports the
 * photo, dataChanged() makes the views ask data() again. The thumbnail size is one index shared by
 * all rows, and changing it resets the model.
 */
#include "viewer/collection/VDPhotoListModel.h"

#include "core/text/RVStringListFileRegistry.h"
#include "core/text/RVStringSet.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace {

VDPhotoListModel::LoadRequester &loadRequester()
{
    static VDPhotoListModel::LoadRequester theRequester;
    return theRequester;
}

void requestLoad(const VDPhoto *thePhoto, const QSize &theSize)
{
    // A row painted again while its image loads (a repaint of the rows around it, or a
    // delegate asking twice) renews the waiting request instead of adding another.
    if (VDImageLoadingQueue::instance()->renewRequest(thePhoto, theSize))
        return;
    if (loadRequester())
        loadRequester()(thePhoto, theSize);
    else
        VDImageLoadingQueue::instance()->requestLoadImage(thePhoto, theSize);
}

} // namespace

VDPhotoListModel::VDPhotoListModel(const QString &theListName)
    : myPhotoListName(theListName)
{
    takeSizesAndConnect();
    followList();
    myLoadingPixmap = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_sandglass"), 'a');
    myScaledLoadingPixmap = myLoadingPixmap;
}

VDPhotoListModel::VDPhotoListModel(const QList<const VDPhoto *> &thePhotos, QObject *theParent)
    : QAbstractListModel(theParent)
    , myPhotos(thePhotos)
{
    // No list is followed here, so the given photos have to stay alive as long as the model holds
    // them.
    takeSizesAndConnect();
}

void VDPhotoListModel::setLoadRequester(const LoadRequester &theRequester)
{
    loadRequester() = theRequester;
}

void VDPhotoListModel::takeSizesAndConnect()
{
    myThumbnailSizes = VDPixelMap::globalStandardSizes;
    myThumbnailSizeIndex = myThumbnailSizes.size() - 1;
    emit thumbnailSizeChanged(myThumbnailSizeIndex);
    // Queued: the loading thread reports, the rows are refreshed in the GUI thread.
    connect(VDImageLoadingQueue::instance(), &VDImageLoadingQueue::imageReady, this,
            &VDPhotoListModel::handleImageReady, Qt::QueuedConnection);
    for (const QString &name : {QStringLiteral("meineVorgemerktenFotos"), QStringLiteral("tempBestell")}) {
        // Direct: the slot runs inside the emit, in the emitting thread, so the sets have to
        // change in the GUI thread. The reported string is compared with the photos' file paths.
        connect(RVStringListFileRegistry::instance()->stringSet(name), &RVStringSet::statusChanged, this,
                qOverload<QString>(&VDPhotoListModel::handlePhotoChanged), Qt::DirectConnection);
    }
}

void VDPhotoListModel::followList()
{
    VDPhotoList *list = VDPhotoListManager::instance()->photoList(myPhotoListName);
    if (!list) {
        // Nothing is connected in this case, so a list created later under this name is not
        // followed by itself.
        setPhotos({});
        return;
    }
    setPhotos(list->photoList());
    connect(list, &VDPhotoList::listChanged, this, &VDPhotoListModel::reloadList);
    connect(list, &VDPhotoList::currentPhotoChanged, this,
            qOverload<const VDPhoto *>(&VDPhotoListModel::handlePhotoChanged));
}

int VDPhotoListModel::rowCount(const QModelIndex &theParent) const
{
    // The list is flat: a valid parent asks for the children of a row, and rows have none.
    return theParent.isValid() ? 0 : myPhotos.size();
}

QVariant VDPhotoListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (!theIndex.isValid() || theIndex.row() >= myPhotos.size())
        return QVariant();
    const VDPhoto *photo = myPhotos.at(theIndex.row());
    switch (theRole) {
    case Qt::SizeHintRole:
        return intToThumbnailSize(myThumbnailSizeIndex);
    case Qt::UserRole:
        return QVariant::fromValue(static_cast<void *>(const_cast<VDPhoto *>(photo)));
    case Qt::DecorationRole: {
        const QSize size = intToThumbnailSize(myThumbnailSizeIndex);
        if (photo->vdPixelMap(false)->sizeIsAlreadyPresent(size))
            return photo->vdPixelMap(true)->pixmap(size);
        requestLoad(photo, size);
        // Only setThumbnailSize(QSize) rescales the kept placeholder. After the overload taking an
        // index its size can differ, and the icon is scaled afresh here. Filling the size exactly
        // keeps the picture's extent when the thumbnail replaces it.
        if (myScaledLoadingPixmap.size() == size)
            return myScaledLoadingPixmap;
        return myLoadingPixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    default:
        return QVariant();
    }
}

QVariant VDPhotoListModel::headerData(int theSection, Qt::Orientation theOrientation, int theRole) const
{
    if (theRole != Qt::DisplayRole)
        return QVariant();
    return (theOrientation == Qt::Horizontal ? QStringLiteral("Column %1") : QStringLiteral("Row %1")).arg(theSection);
}

QStringList VDPhotoListModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData *VDPhotoListModel::mimeData(const QModelIndexList &theIndexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex &index : theIndexes) {
        if (!index.isValid())
            continue;
        // A row out of range yields an empty variant and so a null pointer, which is left out of
        // the URLs.
        const auto *photo = static_cast<const VDPhoto *>(data(index, Qt::UserRole).value<void *>());
        if (photo)
            urls.append(QUrl::fromLocalFile(photo->absoluteFilePath()));
    }
    // The caller takes ownership. Without a usable index the object is still created, with an
    // empty URL list.
    auto *mimeData = new QMimeData();
    mimeData->setUrls(urls);
    return mimeData;
}

Qt::DropActions VDPhotoListModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

Qt::ItemFlags VDPhotoListModel::flags(const QModelIndex &theIndex) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(theIndex);
    if (theIndex.isValid())
        return base | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return base | Qt::ItemIsDropEnabled;
}

QModelIndex VDPhotoListModel::modelIndex(const VDPhoto *thePhoto) const
{
    const int row = myPhotos.indexOf(thePhoto);
    return row < 0 ? QModelIndex() : index(row, 0);
}

void VDPhotoListModel::setPhotos(const QList<const VDPhoto *> &thePhotos)
{
    beginResetModel();
    myPhotos = thePhotos;
    endResetModel();
    // Sent after the reset has ended, so receivers already see the new rows. Indexes taken before
    // the reset are no longer valid.
    emit listChanged();
}

void VDPhotoListModel::reloadList()
{
    VDPhotoList *list = VDPhotoListManager::instance()->photoList(myPhotoListName);
    setPhotos(list ? list->photoList() : QList<const VDPhoto *>());
}

void VDPhotoListModel::setListName(const QString &theName)
{
    if (theName == myPhotoListName)
        return;
    // Has to happen before the name changes, since the old list is found by its name; left
    // connected, its signals would still reach this model.
    if (VDPhotoList *old = VDPhotoListManager::instance()->photoList(myPhotoListName))
        disconnect(old, nullptr, this, nullptr);
    myPhotoListName = theName;
    followList();
}

int VDPhotoListModel::getNumThumbnailSizes()
{
    // This is the highest index, not the number of sizes: four sizes give 3.
    return VDPixelMap::globalStandardSizes.size() - 1;
}

QSize VDPhotoListModel::intToThumbnailSize(int theIndex) const
{
    if (myThumbnailSizes.isEmpty())
        return QSize();
    // An index past the end means the last size: with four sizes, 7 gives the one at 3. Once there
    // are sizes, the index must not be negative.
    return theIndex < myThumbnailSizes.size() ? myThumbnailSizes.at(theIndex) : myThumbnailSizes.last();
}

int VDPhotoListModel::thumbnailSizeToInt(const QSize &theSize) const
{
    const int found = myThumbnailSizes.indexOf(theSize);
    return found < 0 ? myThumbnailSizes.size() - 1 : found;
}

void VDPhotoListModel::setThumbnailSize(int size)
{
    // The index is stored before the signal goes out, so a receiver that sets the reported size
    // again ends here.
    if (size == myThumbnailSizeIndex)
        return;
    beginResetModel();
    myThumbnailSizeIndex = size;
    endResetModel();
    emit thumbnailSizeChanged(size);
}

void VDPhotoListModel::setThumbnailSize(QSize size)
{
    // A size that is not among the standard ones selects the last index.
    const int index = thumbnailSizeToInt(size);
    if (index == myThumbnailSizeIndex)
        return;
    beginResetModel();
    myThumbnailSizeIndex = index;
    myScaledLoadingPixmap = myLoadingPixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    endResetModel();
    emit thumbnailSizeChanged(index);
}

void VDPhotoListModel::handlePhotoChanged(const VDPhoto *thePhoto)
{
    // For a photo that is not listed, or null from an emptied list, the index is invalid, and both
    // signals still go out with it.
    const QModelIndex index = modelIndex(thePhoto);
    emit dataChanged(index, index);
    emit photoChanged(index);
}

void VDPhotoListModel::handlePhotoChanged(QString theAbsoluteFilePath)
{
    // A copy: a receiver may reload the list.
    const QList<const VDPhoto *> photos = myPhotos;
    for (const VDPhoto *photo : photos) {
        if (photo->absoluteFilePath() == theAbsoluteFilePath)
            handlePhotoChanged(photo);
    }
}

void VDPhotoListModel::handleImageReady(const VDPhoto *thePhoto)
{
    // Only compared: the photo may be gone by the time the report arrives.
    for (int row = 0; row < myPhotos.size(); ++row) {
        // The search goes on after a match, since a photo may be listed more than once.
        if (myPhotos.at(row) == thePhoto) {
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed, {Qt::DecorationRole});
        }
    }
}
