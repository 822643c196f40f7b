/*
 * Keeps an ordered list of photos with one current position, and moves that position, sorts the
 * list and edits metadata through the collection. Moves by step or to a given photo first ask
 * about unsaved changes; the answer can make the collection rebuild this list, so positions are
 * looked up again afterwards and old photos are compared by address. setPhotos is where the list's
 * content is replaced: it repositions, announces and then reconnects, in that order. Signals of
 * the photos are relayed, those of the current one a second time through a separate signal.
 */
#include "viewer/collection/VDPhotoList.h"

#include "core/text/RVStringListFileRegistry.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDMetaData.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Shared by the lists in the program. The guarded pointer turns null when the action is destroyed,
// and setCurrentPhotoTo then skips it.
QPointer<QAction> &orderAction()
{
    static QPointer<QAction> theAction;
    return theAction;
}

// Also shared between lists. While it is empty, askToSave falls back to the collection's own
// question.
VDPhotoList::SaveQuestion &saveQuestion()
{
    static VDPhotoList::SaveQuestion theQuestion;
    return theQuestion;
}

VDImageCollection *collection()
{
    return VDImageCollection::instance();
}

QString parentPathOf(const VDPhoto *thePhoto)
{
    return thePhoto->parentPhoto().absoluteFilePath();
}

} // namespace

VDPhotoList::VDPhotoList() = default;

VDPhotoList::~VDPhotoList() = default;

void VDPhotoList::setOrderAction(QAction *theAction)
{
    orderAction() = theAction;
}

void VDPhotoList::setSaveQuestion(const SaveQuestion &theQuestion)
{
    saveQuestion() = theQuestion;
}

// While the photo is held, stepping, jumping and choosing another photo do nothing, and setPhotos
// keeps the current photo if the new list contains it.
void VDPhotoList::holdCurrentPhoto(bool theHeld)
{
    myHeld = theHeld;
}

bool VDPhotoList::currentPhotoHeld() const
{
    return myHeld && myUnheld == 0;
}

// Lifts the hold for the length of one move. A counter lets such moves nest: an inner one that
// ends takes it from 2 to 1, and the outer one is still unheld.
void VDPhotoList::runUnheld(const std::function<void()> &theMove)
{
    ++myUnheld;
    theMove();
    --myUnheld;
}

// The result is a VDPhoto::saveResult value carried as an int.
int VDPhotoList::askToSave(const VDPhoto *thePhoto, bool theAllowDiscard) const
{
    if (saveQuestion())
        return saveQuestion()(thePhoto, theAllowDiscard);
    return collection()->saveIfNecesarry(thePhoto, true, theAllowDiscard);
}

// Returns an index into myPhotoList, or -1. The search needs a list it may modify and so gets a
// copy; the offset found there is valid in the original.
int VDPhotoList::findParentImage(const QString &thePath) const
{
    QList<const VDPhoto *> photos = myPhotoList;
    const auto found = VDImageCollection::getPhotoWithPath(photos, thePath);
    return found == photos.end() ? -1 : int(found - photos.begin());
}

int VDPhotoList::position(const VDPhoto *thePhoto) const
{
    return myPhotoList.indexOf(thePhoto);
}

// Null for an empty list or a position outside it, so callers have to test the result.
const VDPhoto *VDPhotoList::currentPhoto() const
{
    return myCurrent >= 0 && myCurrent < myPhotoList.size() ? myPhotoList.at(myCurrent) : nullptr;
}

// An empty list counts as first but not as last. adjustIteratorPositionToLastRelativePosition
// relies on this to choose position 0 rather than the end.
bool VDPhotoList::currentIsFirst() const
{
    return myPhotoList.isEmpty() || myCurrent == 0;
}

bool VDPhotoList::currentIsLast() const
{
    return !myPhotoList.isEmpty() && myCurrent == myPhotoList.size() - 1;
}

void VDPhotoList::setIteratorTo(const VDPhoto *thePhoto)
{
    myCurrent = position(thePhoto);
}

void VDPhotoList::setIteratorToEnd()
{
    myCurrent = myPhotoList.size() - 1;
}

// A lone photo was both first and last; it leads to the start. The end is chosen only if the old
// photo was last in a longer list.
void VDPhotoList::adjustIteratorPositionToLastRelativePosition(bool theWasFirst, bool theWasLast)
{
    if (!theWasFirst && theWasLast)
        setIteratorToEnd();
    else
        myCurrent = 0;
}

// Leaves a valid position for a list that has photos, and -1 for an empty one. A photo that is not
// in the list is replaced by the nearest end, judged by where the old one stood.
void VDPhotoList::adjustIteratorPositionToPhoto(const VDPhoto *thePhoto, bool theWasFirst, bool theWasLast)
{
    if (myPhotoList.isEmpty()) {
        myCurrent = -1;
    } else if (!thePhoto) {
        myCurrent = 0;
    } else {
        setIteratorTo(thePhoto);
        if (myCurrent < 0)
            adjustIteratorPositionToLastRelativePosition(theWasFirst, theWasLast);
    }
}

// Replaces the list and settles which photo is current: a held one that is still present, else the
// photo asked for, else the old one. Receivers of the signals may call back into this object, so
// list and position are complete before the first signal goes out.
void VDPhotoList::setPhotos(const QList<const VDPhoto *> &newPhotos, const VDPhoto *photo)
{
    // These three describe the old list and have to be read before it is replaced.
    const VDPhoto *old = currentPhoto();
    const bool wasFirst = currentIsFirst();
    const bool wasLast = currentIsLast();
    destroyConnections();
    const VDPhoto *keep = !photo && !myPhotoList.isEmpty() ? old : photo;
    if (currentPhotoHeld() && old && newPhotos.contains(old))
        keep = old;
    myPhotoList = newPhotos;
    myCurrent = -1;
    adjustIteratorPositionToPhoto(keep, wasFirst, wasLast);
    emit currentPhotoChanged(currentPhoto());
    emit listChanged();
    sendCorrectIndex();
    createConnections();
    // Set without comparing old and new, as connectCurrent would: destroyConnections has cut this
    // relay even if the photo stayed the same.
    relayCurrent(currentPhoto());
}

void VDPhotoList::invalidatePhotos(const QList<const VDPhoto *> &thePhotos)
{
    // Addresses only: the photos may be gone already, and QDebug would read their names.
    QList<const void *> addresses;
    for (const VDPhoto *photo : thePhotos)
        addresses.append(photo);
    qCDebug(vdMarentaLog) << "Invalidating Fotos : " << addresses;
    const VDPhoto *current = currentPhoto();
    // Null tells setPhotos to start from the old current photo, which it then fails to find. In A,
    // B, C this makes B current if C was current and removed, and A if B was.
    const VDPhoto *keep = thePhotos.contains(current) ? nullptr : current;
    QList<const VDPhoto *> remaining = myPhotoList;
    int removed = 0;
    for (const VDPhoto *photo : thePhotos)
        removed += remaining.removeAll(photo);
    // Without a match nothing is announced, so receivers are not made to refresh for photos this
    // list does not have.
    if (removed > 0)
        setPhotos(remaining, keep);
}

void VDPhotoList::nextImage()
{
    step(true);
}

void VDPhotoList::previousImage()
{
    step(false);
}

// Moves one place and wraps round at the ends: of three photos, forward from index 2 goes to 0 and
// back from 0 goes to 2. A cancelled save question leaves the position as it is.
void VDPhotoList::step(bool theForward)
{
    if (currentPhotoHeld())
        return;
    const VDPhoto *old = currentPhoto();
    if (!theForward && old)
        setIteratorTo(old);
    // There is nowhere to go, so no save question is asked.
    if (myPhotoList.size() < 2) {
        sendCorrectIndex();
        connectCurrent(old, currentPhoto());
        return;
    }
    bool avoidOldPhoto = false;
    if (handleSaveIfNecessary(avoidOldPhoto, old) == VDPhoto::CANCELLED)
        return;
    // The question may have rebuilt the list: only the position is trusted from here on.
    const int count = myPhotoList.size();
    auto advance = [this, count, theForward] {
        if (theForward)
            myCurrent = myCurrent < 0 || myCurrent + 1 >= count ? 0 : myCurrent + 1;
        else
            myCurrent = myCurrent <= 0 ? count - 1 : myCurrent - 1;
    };
    if (count > 0) {
        advance();
        // After a save or discard the position stands on the parent, and the edit just left may
        // follow it. In P, E, X with E the edit of P, forward goes from 0 to 1, meets E and goes
        // on to X. The bound ends the search in a list that holds nothing but the old photo.
        for (int i = 0; avoidOldPhoto && i < count && myPhotoList.at(myCurrent) == old; ++i)
            advance();
    }
    emit currentPhotoChanged(currentPhoto());
    sendCorrectIndex();
    connectCurrent(old, currentPhoto());
}

void VDPhotoList::firstImage()
{
    jumpToEnd(false);
}

void VDPhotoList::lastImage()
{
    jumpToEnd(true);
}

// Asks nothing about unsaved changes, unlike step. An empty list still reports its index, as 0 of
// 0.
void VDPhotoList::jumpToEnd(bool theLast)
{
    if (currentPhotoHeld())
        return;
    const VDPhoto *old = currentPhoto();
    if (!myPhotoList.isEmpty()) {
        myCurrent = theLast ? myPhotoList.size() - 1 : 0;
        emit currentPhotoChanged(currentPhoto());
    }
    sendCorrectIndex();
    connectCurrent(old, currentPhoto());
}

void VDPhotoList::setCurrentPhotoTo(const VDPhoto &photo)
{
    if (myPhotoList.isEmpty())
        return;
    const VDPhoto *old = currentPhoto();
    // Choosing the current photo again is announced but asks no save question, and it works while
    // the photo is held.
    if (&photo == old) {
        setIteratorTo(old);
        emit currentPhotoChanged(currentPhoto());
        return;
    }
    if (currentPhotoHeld())
        return;
    const int result = askToSave(old, true);
    if (result == VDPhoto::CANCELLED)
        return;
    if (result == VDPhoto::DISCARDED)
        emit removePhotoFromImageCollection(old, false);
    // Looked up only now, because the removal above may have rebuilt the list. If the photo went
    // with it, the first one takes its place.
    setIteratorTo(&photo);
    if (myCurrent < 0 && !myPhotoList.isEmpty())
        myCurrent = 0;
    emit currentPhotoChanged(currentPhoto());
    sendCorrectIndex();
    connectCurrent(old, currentPhoto());
}

void VDPhotoList::setCurrentPhotoTo(const VDPhoto *photo)
{
    // A held photo stays without a word: nothing was asked for it.
    if (!photo || position(photo) < 0 || (currentPhotoHeld() && photo != currentPhoto()))
        return;
    if (QAction *action = orderAction()) {
        action->setChecked(RVStringListFileRegistry::instance()->listContains(QStringLiteral("meineVorgemerktenFotos"),
                                                                              photo->absoluteFilePath()));
    }
    setCurrentPhotoTo(*photo);
    emit currentPhotoChanged(photo);
}

// Counts from 1, as the index sent by sendCorrectIndex does; numbers outside the list are ignored.
void VDPhotoList::setPhotoWithIdx(int idx)
{
    if (idx < 1 || idx > myPhotoList.size())
        return;
    setCurrentPhotoTo(myPhotoList.at(idx - 1));
}

void VDPhotoList::gotoOriginalImage(QString parentPath)
{
    if (myPhotoList.isEmpty())
        return;
    const int found = findParentImage(parentPath);
    // A parent that is not in the list gives -1, which becomes 0: the first photo is shown
    // instead.
    const VDPhoto *photo = myPhotoList.at(std::max(found, 0));
    // Going back to the original ends an edit: it is the editing's own move.
    runUnheld([this, photo] { setCurrentPhotoTo(photo); });
    emit currentPhotoChanged(photo);
}

// Asks about oldPhoto and, if it was saved or discarded, moves the position to its parent.
// avoidOldPhoto is set to true when that happened and is otherwise left untouched, so the caller
// must start it at false.
VDPhoto::saveResult VDPhotoList::handleSaveIfNecessary(bool &avoidOldPhoto, const VDPhoto *oldPhoto,
                                                       bool theAllowDiscard)
{
    if (!oldPhoto)
        return VDPhoto::NOTHING_SAVED;
    const int result = askToSave(oldPhoto, theAllowDiscard);
    // Read after the save: a save under a new name makes that name the parent.
    const QString parentPath = parentPathOf(oldPhoto);
    if (result == VDPhoto::PARENT_OVERWRITTEN || result == VDPhoto::SAVED_UNDER_NEW_NAME) {
        const int parent = findParentImage(parentPath);
        if (parent >= 0) {
            avoidOldPhoto = true;
            myCurrent = parent;
            collection()->pixelMap(myPhotoList.at(parent), true);
        }
    } else if (result == VDPhoto::DISCARDED) {
        discardChanges(oldPhoto, avoidOldPhoto);
    }
    return VDPhoto::saveResult(result);
}

VDPhoto::saveResult VDPhotoList::handleSaveIfNecessary()
{
    if (myPhotoList.isEmpty())
        return VDPhoto::NOTHING_SAVED;
    // Kept for comparison by address; a change of photo is announced only if saving, or the events
    // processed after it, moved the position.
    const VDPhoto *start = currentPhoto();
    bool avoidOldPhoto = false;
    const VDPhoto::saveResult result = handleSaveIfNecessary(avoidOldPhoto, start);
    QCoreApplication::processEvents();
    if (currentPhoto() != start)
        emit currentPhotoChanged(currentPhoto());
    return result;
}

void VDPhotoList::discardChanges(const VDPhoto *thePhoto, bool &theAvoidOldPhoto)
{
    // Copied before the signal below, after which the photo may no longer exist.
    const QString parentPath = parentPathOf(thePhoto);
    int parent = findParentImage(parentPath);
    if (parent >= 0 && myPhotoList.at(parent)->sendInformationToVKH())
        collection()->replaceImageInVKH(myPhotoList.at(parent));
    emit removePhotoFromImageCollection(thePhoto, false);
    // The collection may have dropped the photo and rebuilt the list meanwhile.
    parent = findParentImage(parentPath);
    if (parent >= 0) {
        theAvoidOldPhoto = true;
        myCurrent = parent;
        collection()->pixelMap(myPhotoList.at(parent), true);
    }
}

void VDPhotoList::discardChanges()
{
    const VDPhoto *current = currentPhoto();
    // An original has no edit to drop, and removing it would take the photo itself out of the
    // collection.
    if (!current || current->isOriginalImage())
        return;
    removeAndGotoOriginalImage(current);
}

void VDPhotoList::removeAndGotoOriginalImage(const VDPhoto *toRemove)
{
    if (myPhotoList.isEmpty())
        return;
    const QString parentPath = parentPathOf(toRemove);
    emit removePhotoFromImageCollection(toRemove, false);
    gotoOriginalImage(parentPath);
}

void VDPhotoList::handleSaveImage()
{
    const VDPhoto *current = currentPhoto();
    if (!current)
        return;
    // Read before the save, unlike in handleSaveIfNecessary: the list returns to the photo that
    // was the parent until now, even if the save changes the parent.
    const QString parentPath = parentPathOf(current);
    emit saveImage(current);
    gotoOriginalImage(parentPath);
}

void VDPhotoList::handleSaveImageWithoutRequest()
{
    const VDPhoto *current = currentPhoto();
    if (!current)
        return;
    const QString parentPath = parentPathOf(current);
    // Marked first, so that the mark is already in place when the save is decided.
    collection()->setSavePhotoAsOriginal(current, true);
    askToSave(current, true);
    gotoOriginalImage(parentPath);
}

// Names the photo to show if the current one goes away, without moving there. Of three photos,
// index 2 gives 1 and index 0 gives 1; fewer than two leave no other photo, hence null. A parent
// is preferred on request, but only if it is in this list.
const VDPhoto *VDPhotoList::findNewCurrentPhoto(bool thePreferParent) const
{
    const int count = myPhotoList.size();
    if (count < 2)
        return nullptr;
    const VDPhoto *current = currentPhoto();
    if (thePreferParent && current) {
        const VDPhoto *parent = collection()->findParentPhoto(current);
        if (parent && parent != current && position(parent) >= 0)
            return parent;
    }
    if (!current)
        return myPhotoList.first();
    return myCurrent == count - 1 ? myPhotoList.at(count - 2) : myPhotoList.at(myCurrent + 1);
}

void VDPhotoList::sortKeepingCurrent(const VDPhotoOrder &theOrder)
{
    if (myPhotoList.isEmpty())
        return;
    // No photo is named, so setPhotos finds the current one again at its new place.
    setPhotos(theOrder.sorted(myPhotoList));
}

void VDPhotoList::sortBy(const VDPhotoOrder &theOrder)
{
    if (myPhotoList.isEmpty())
        return;
    sortKeepingCurrent(theOrder);
    // Does nothing while the current photo is held: the list is sorted, but the view stays on that
    // photo.
    firstImage();
}

void VDPhotoList::sortByFileName()
{
    sortBy(VDPhotoOrder::byFileName());
}

void VDPhotoList::sortByDecreasingFileName()
{
    sortBy(VDPhotoOrder::byDecreasingFileName());
}

void VDPhotoList::sortByDateTimeOriginal()
{
    sortBy(VDPhotoOrder::byDateTimeOriginal());
}

void VDPhotoList::sortByDecreasingDateTimeOriginal()
{
    sortBy(VDPhotoOrder::byDecreasingDateTimeOriginal());
}

void VDPhotoList::sortByStarRating()
{
    sortBy(VDPhotoOrder::byStarRating());
}

void VDPhotoList::sortByDecreasingStarRating()
{
    sortBy(VDPhotoOrder::byDecreasingStarRating());
}

void VDPhotoList::setAdobeRating(int rating)
{
    if (const VDPhoto *current = currentPhoto())
        collection()->setAdobeRating(current, rating);
}

void VDPhotoList::setRedEyesCorrected(bool theCorrectedFlag)
{
    if (const VDPhoto *current = currentPhoto())
        collection()->setRedEyesCorrected(current, theCorrectedFlag);
}

void VDPhotoList::addKeyword(QString theKeyword)
{
    const VDPhoto *current = currentPhoto();
    if (!current)
        return;
    qCDebug(vdMarentaLog).noquote() << QStringLiteral("VDPhotoList::addKeyword : \"%1\"").arg(theKeyword);
    collection()->metaData(current)->addKeyword(theKeyword);
    // Requested even if the photo already had the keyword; editAllPhotos compares first.
    collection()->requestSaveMetaDataAsOriginal(current);
}

void VDPhotoList::setZeroStarRating()
{
    setAdobeRating(0);
}

void VDPhotoList::setOneStarRating()
{
    setAdobeRating(1);
}

void VDPhotoList::setTwoStarRating()
{
    setAdobeRating(2);
}

void VDPhotoList::setThreeStarRating()
{
    setAdobeRating(3);
}

void VDPhotoList::setFourStarRating()
{
    setAdobeRating(4);
}

void VDPhotoList::setFiveStarRating()
{
    setAdobeRating(5);
}

// Applies an edit to the photos of the list, with at most one change report and one save request
// for each of them, however many values the edit stores.
void VDPhotoList::editAllPhotos(const std::function<void(VDMetaData &)> &theEdit)
{
    // Receivers of the change reports may rebuild the list.
    const QList<const VDPhoto *> photos = myPhotoList;
    for (const VDPhoto *photo : photos) {
        VDMetaData *metaData = collection()->metaData(photo);
        const QMap<QString, QString> before = metaData->data();
        {
            // The metadata reports every value it stores, changed or not, and the photo takes
            // each report as an edit to save: only a real change is reported here.
            const QSignalBlocker quiet(metaData);
            theEdit(*metaData);
        }
        // Rewriting an unchanged file only risks it.
        if (metaData->data() != before) {
            emit metaData->dataChanged();
            collection()->requestSaveMetaDataAsOriginal(photo);
        }
    }
}

void VDPhotoList::addKeywordToAllPhotos(QString theKeyword)
{
    // The edit runs before editAllPhotos returns, so a reference to the parameter is enough here
    // and in the methods below.
    editAllPhotos([&theKeyword](VDMetaData &theMetaData) { theMetaData.addKeyword(theKeyword); });
}

void VDPhotoList::addKeywordsToAllPhotos(QStringList theKeywords)
{
    editAllPhotos([&theKeywords](VDMetaData &theMetaData) { theMetaData.addKeywords(theKeywords); });
}

void VDPhotoList::setKeywordsForAllPhotos(QStringList theKeywords)
{
    editAllPhotos([&theKeywords](VDMetaData &theMetaData) { theMetaData.setKeywords(theKeywords); });
}

void VDPhotoList::adjustDateTimeForAllPhotos(int theYearsToAdd, int theMonthToAdd, int theDaysToAdd,
                                             int theSecondsToAdd)
{
    editAllPhotos([=](VDMetaData &theMetaData) {
        theMetaData.adjustDateTime(theYearsToAdd, theMonthToAdd, theDaysToAdd, theSecondsToAdd);
    });
}

void VDPhotoList::setCopyrightInformationForAllPhotos(QString theCopyright, QString thePhotographer)
{
    editAllPhotos([&](VDMetaData &theMetaData) { theMetaData.setCopyrightInformation(theCopyright, thePhotographer); });
}

void VDPhotoList::removeKeywordsFromAllPhotos(QStringList theWordsToRemove)
{
    editAllPhotos([&theWordsToRemove](VDMetaData &theMetaData) { theMetaData.removeKeywords(theWordsToRemove); });
}

// Holds one entry per photo, so the same camera appears repeatedly. simplified trims and collapses
// white space, which lets makes that differ only in padding share a key. Photos without a make are
// filed under an empty key.
QMultiMap<QString, QString> VDPhotoList::makerModelMap() const
{
    QMultiMap<QString, QString> cameras;
    for (const VDPhoto *photo : myPhotoList) {
        VDMetaData *metaData = collection()->metaData(photo);
        cameras.insert(metaData->make().simplified(), metaData->cameraModel().simplified());
    }
    return cameras;
}

QStringList VDPhotoList::cameraMakes() const
{
    return makerModelMap().uniqueKeys();
}

// An empty make stands for no restriction and gives the models of all makes. The set removes
// repeats but leaves the order undefined, so callers that show the names have to sort them.
QStringList VDPhotoList::cameraModels(const QString &theMake) const
{
    const QMultiMap<QString, QString> cameras = makerModelMap();
    const QList<QString> models = theMake.isEmpty() ? cameras.values() : cameras.values(theMake);
    return QSet<QString>(models.begin(), models.end()).values();
}

void VDPhotoList::emitListChanged()
{
    emit listChanged();
}

void VDPhotoList::emitCurrentPhotoChanged()
{
    emit currentPhotoChanged(currentPhoto());
}

void VDPhotoList::emitIndex()
{
    sendCorrectIndex();
}

void VDPhotoList::sendCorrectIndex()
{
    const VDPhoto *current = currentPhoto();
    // Counts from 1, with 0 for no current photo: the second of five is sent as 2 of 5. If a photo
    // is in the list twice, its first place is reported.
    emit imageIOfM(current ? position(current) + 1 : 0, myPhotoList.size());
}

void VDPhotoList::connectCurrent(const VDPhoto *theOld, const VDPhoto *theNew)
{
    // The relay of an unchanged photo is still in force and needs no renewal.
    if (theOld != theNew)
        relayCurrent(theNew);
}

// Keeps at most one such relay, so that changes to a photo left behind no longer pass as changes
// to the current one. Null just ends the relay.
void VDPhotoList::relayCurrent(const VDPhoto *thePhoto)
{
    disconnect(myCurrentRelay);
    myCurrentRelay = {};
    if (thePhoto)
        myCurrentRelay = connect(thePhoto, &VDPhoto::metaDataChanged, this, &VDPhotoList::metaDataOfCurrentChanged);
}

void VDPhotoList::createConnections()
{
    // A receiver of setPhotos' announcements may have set other photos meanwhile.
    destroyConnections();
    for (const VDPhoto *photo : qAsConst(myPhotoList))
        myRelays.append(connect(photo, &VDPhoto::metaDataChanged, this, &VDPhotoList::metaDataChanged));
}

// Works on the stored connection handles and not on the photos, some of which may already be
// destroyed when the list is replaced.
void VDPhotoList::destroyConnections()
{
    for (const QMetaObject::Connection &relay : qAsConst(myRelays))
        disconnect(relay);
    myRelays.clear();
    disconnect(myCurrentRelay);
    myCurrentRelay = {};
}
