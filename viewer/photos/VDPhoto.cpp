/*
 * Keeps a photo's pixel map and metadata together with its parent file, and records which kind of
 * save is wanted. The photo owns both parts; their change reports come in through two slots and
 * leave again as signals that name the photo. The request methods only set flags, ranked so that a
 * pending image save holds back a metadata request, and the saving methods read them later.
 * setPixelMap() stores a new parent file with its identity, so that an overwrite can notice a
 * foreign change of it.
 */
#include "viewer/photos/VDPhoto.h"

#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhotoID.h"
#include "viewer/photos/VDPixelMap.h"

#include <QDebug>

VDPhoto::VDPhoto()
{
    bool ok = true;
    myId = VDPhotoID::instance()->getNewID(ok);
    myMetaData = new VDMetaData();
    myPixelMap = new VDPixelMap();
    connect(myPixelMap, &VDPixelMap::memoryConsumptionChanged, this,
            qOverload<int>(&VDPhoto::memoryConsumptionOfPhotoChanged));
    connect(myMetaData, &VDMetaData::dataChanged, this, &VDPhoto::handleChangedMetaData);
}

VDPhoto::VDPhoto(const VDPhoto &theOther)
    : QObject()
    , myPixelMap(new VDPixelMap(*theOther.myPixelMap))
{
    // The source's values are read from its own file before the copy's metadata is bound to
    // the copy's pixel map, so the copy neither reads nor writes through the source.
    theOther.myMetaData->initData();
    myMetaData = new VDMetaData(*theOther.myMetaData);
    myMetaData->setVDPixelmapSource(myPixelMap);
    copyStateFrom(theOther);
}

// Both parts are assigned in place rather than replaced, so pointers handed out by vdMetaData()
// and vdPixelMap() and the connections made in the constructor stay valid.
VDPhoto &VDPhoto::operator=(const VDPhoto &theOther)
{
    if (this == &theOther)
        return *this;
    *myPixelMap = *theOther.myPixelMap;
    theOther.myMetaData->initData();
    *myMetaData = *theOther.myMetaData;
    // Bound again after the assignment, so that the metadata uses this photo's pixel map and not
    // theOther's.
    myMetaData->setVDPixelmapSource(myPixelMap);
    copyStateFrom(theOther);
    return *this;
}

VDPhoto::~VDPhoto()
{
    qCDebug(vdMarentaLog) << "Deleting : " << this;
    emit dying();
    // The metadata can be bound to the pixel map, so it goes first and never outlives its source.
    delete myMetaData;
    delete myPixelMap;
}

// Leaves out the id and the two owned parts, which the callers handle. A new flag has to be added
// here, or copies and assignments lose it.
void VDPhoto::copyStateFrom(const VDPhoto &theOther)
{
    mySendInformationToVKH = theOther.mySendInformationToVKH;
    myVKHAreaNumber = theOther.myVKHAreaNumber;
    myIsOriginalImage = theOther.myIsOriginalImage;
    myParentPhoto = theOther.myParentPhoto;
    myParentIdentity = theOther.myParentIdentity;
    myOverwriteRequest = theOther.myOverwriteRequest;
    mySaveWithNameRequest = theOther.mySaveWithNameRequest;
    myMetaDataOverwriteRequest = theOther.myMetaDataOverwriteRequest;
    myMetaDataWithNameRequest = theOther.myMetaDataWithNameRequest;
    myIsTemporaryFile = theOther.myIsTemporaryFile;
}

VDPixelMap *VDPhoto::vdPixelMap(bool theLoadMetaData) const
{
    if (theLoadMetaData && !myMetaData->hasBeenInitialized())
        myMetaData->data();
    return myPixelMap;
}

QFileInfo VDPhoto::fileInfo() const
{
    return myPixelMap->fileInfo();
}

QString VDPhoto::absoluteFilePath() const
{
    return myPixelMap->absoluteFilePath();
}

// The identity is taken before the pixel map switches to the file, so a change made from then on
// shows up in saveAsksFirst().
void VDPhoto::setPixelMap(const QFileInfo &theFile)
{
    setPixelMap(theFile, RVFileIdentity(theFile.absoluteFilePath()));
}

void VDPhoto::setPixelMap(const QFileInfo &theFile, const RVFileIdentity &theIdentity)
{
    myPixelMap->setPixmap(theFile);
    myParentPhoto = theFile;
    myParentIdentity = theIdentity;
}

void VDPhoto::setPixelMapPath(const QString &thePath)
{
    myPixelMap->setPath(thePath);
}

void VDPhoto::setMetaData()
{
    myMetaData->setData(fileInfo());
}

QString VDPhoto::pathToTemporaryFile() const
{
    return myIsTemporaryFile ? absoluteFilePath() : QString();
}

bool VDPhoto::isCopyOf(const QString &thePath) const
{
    return !myIsOriginalImage && myParentPhoto.absoluteFilePath() == thePath;
}

bool VDPhoto::pathIsParentPath(const QString &thePath) const
{
    return myParentPhoto.absoluteFilePath() == thePath;
}

bool VDPhoto::absoluteFilePathsAreEqual(const QString &thePath) const
{
    return absoluteFilePath() == thePath;
}

bool VDPhoto::pixmapAccessTimeOneLesserThanAccesTimeTo(const VDPhoto *theFirst, const VDPhoto *theSecond)
{
    return VDPixelMap::accessTimeOneLesserThanAccesTimeTo(theFirst->myPixelMap, theSecond->myPixelMap);
}

void VDPhoto::requestOverwriteSave()
{
    myOverwriteRequest = !mySaveWithNameRequest;
}

// Unlike requestOverwriteSave(), this ignores a pending save with name; with true,
// saveIfNecesarry() then overwrites, as it tests that flag first.
void VDPhoto::setSavePhotoAsOriginal(bool theOverwrite)
{
    myOverwriteRequest = theOverwrite;
}

// Overwrite is cleared because saveIfNecesarry() tests it first and would never get to the save
// with name.
void VDPhoto::requestSaveWithNameRequest()
{
    myOverwriteRequest = false;
    mySaveWithNameRequest = true;
}

void VDPhoto::requestSaveMetaDataAsOriginal()
{
    if (myOverwriteRequest || mySaveWithNameRequest)
        return;
    myMetaDataOverwriteRequest = true;
    myMetaDataWithNameRequest = false;
}

void VDPhoto::requestSaveMetaDataWithNameRequest()
{
    if (myOverwriteRequest || mySaveWithNameRequest || myMetaDataOverwriteRequest)
        return;
    myMetaDataWithNameRequest = true;
}

void VDPhoto::resetSaveStatus()
{
    myOverwriteRequest = false;
    mySaveWithNameRequest = false;
    myMetaDataOverwriteRequest = false;
    myMetaDataWithNameRequest = false;
}

void VDPhoto::removeTemporaryFlags()
{
    myIsTemporaryFile = false;
    mySaveWithNameRequest = false;
    myOverwriteRequest = false;
}

// The path sent is the parent file's, so after a save under a new name the parent has to be
// switched before this is called.
void VDPhoto::informVKH() const
{
    if (!mySendInformationToVKH)
        return;
    const QString path = myParentPhoto.absoluteFilePath();
    VDCommunicationWithVKH::instance()->sendMessageReplaceImage(myVKHAreaNumber, path);
    VDCommunicationWithVKH::instance()->sendMessageImageChanged(path);
}

void VDPhoto::signalParentOverwritten()
{
    const QString path = myParentPhoto.absoluteFilePath();
    emit requestReload(path);
    emit parentPhotoOverwritten(path);
}

void VDPhoto::reload()
{
    const QFileInfo file = fileInfo();
    myPixelMap->setPixmap(file);
    // QFileInfo caches what it has read, so a new one is built from the path to see the file as it
    // is now.
    myMetaData->setData(QFileInfo(file.absoluteFilePath()));
}

void VDPhoto::adjustDate(qint64 theSeconds)
{
    myMetaData->adjustDateTime(0, 0, 0, theSeconds);
    requestSaveMetaDataAsOriginal();
}

bool VDPhoto::writeData() const
{
    const QImage image = myPixelMap->getOriginalPixmap();
    const RVMetaData metaData = myMetaData->toRVMetaData();
    return RVImageLoader::instance()->save(RVMediaDescriptor(fileInfo(), RVVideoFrameDescriptor(), 0),
                                           RVDrawable(image), metaData);
}

void VDPhoto::memoryConsumptionOfPhotoChanged(int theChange)
{
    emit memoryConsumptionOfPhotoChanged(theChange, this);
}

// Without the overwrite setting, a metadata change asks for an image save with name, which also
// drops a pending overwrite. With it, the flag is set even beside a pending image save, which
// saveIfNecesarry() still carries out first.
void VDPhoto::handleChangedMetaData()
{
    if (VDPhotoToolConfig::instance()->overwriteWithoutFurtherEnquiry())
        myMetaDataOverwriteRequest = true;
    else
        requestSaveWithNameRequest();
    emit metaDataChanged(this);
}
