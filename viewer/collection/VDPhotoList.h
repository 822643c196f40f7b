#pragma once

#include "viewer/collection/VDPhotoOrder.h"
#include "viewer/photos/VDPhoto.h"

#include <QList>
#include <QMetaObject>
#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;

/*
 * An ordered list of the viewer's photos with one current photo. The views, the navigation
 * bar, the slide show, the metadata panel and the controller move the current photo, rate
 * and tag it or every listed photo, and redraw on the list's signals. Before the user
 * leaves an edited photo the list asks whether to save it.
 *
 * The photos are not owned (the image collection owns them). A non-empty list always has a
 * current photo; an empty one has none.
 *
 * GUI thread only. Signals reach their receivers at once and receivers may rebuild the
 * list meanwhile (the collection drops a discarded photo at once), so the current photo is
 * kept as a position into the list and looked up again after every emit.
 */
class VDPhotoList : public QObject
{
    Q_OBJECT

public:
    /// The save question for a photo being left, answered as VDPhoto::saveResult.
    using SaveQuestion = std::function<int(const VDPhoto *thePhoto, bool theAllowDiscard)>;

    VDPhotoList();
    ~VDPhotoList() override;

    const QList<const VDPhoto *> &photoList() const { return myPhotoList; }
    /// The position (from 0) of the first photo whose absolute file path is thePath; -1 when
    /// none is.
    int findParentImage(const QString &thePath) const;
    /// The photo to show when the current one is about to go: its parent (with
    /// thePreferParent, when listed and not itself), else the next photo, or the one before
    /// the last. Null for fewer than two photos.
    const VDPhoto *findNewCurrentPhoto(bool thePreferParent) const;
    /// Removes every occurrence of thePhotos; the current photo stays where it survives.
    /// Emits nothing when none of them is listed.
    void invalidatePhotos(const QList<const VDPhoto *> &thePhotos);
    /// Sorts (not stably) and makes the first photo current; nothing for an empty list.
    void sortBy(const VDPhotoOrder &theOrder);
    /// Sorts (not stably); the current photo stays current.
    void sortKeepingCurrent(const VDPhotoOrder &theOrder);
    /// Camera make to model, trimmed and simplified, one entry per listed photo.
    QMultiMap<QString, QString> makerModelMap() const;
    QStringList cameraMakes() const;
    /// The models of theMake, or of every photo for an empty make.
    QStringList cameraModels(const QString &theMake) const;
    /// True for an empty list too.
    bool currentIsFirst() const;
    bool currentIsLast() const;

    /// The order action whose check state follows the marked state of a photo made current
    /// through setCurrentPhotoTo(const VDPhoto *); unset, nothing is checked.
    static void setOrderAction(QAction *theAction);
    /// Replaces the save question (the collection's saveIfNecesarry with cancel offered);
    /// an empty one restores it.
    static void setSaveQuestion(const SaveQuestion &theQuestion);

    /// While held, the current photo moves only inside runUnheld(): the views, the keys and
    /// the slide show leave it where it is, and a recomputed list keeps it where it is still
    /// listed. The main window holds it while a photo is being edited.
    void holdCurrentPhoto(bool theHeld);
    /// False inside runUnheld().
    bool currentPhotoHeld() const;
    /// Runs theMove with the hold released: the program's own choice of the photo (the
    /// editing's result, the host's photo, the start photo).
    void runUnheld(const std::function<void()> &theMove);

signals:
    /// After every move, with the new current photo (null for an empty list).
    void currentPhotoChanged(const VDPhoto *thePhoto);
    void listChanged();
    /// An edited photo is dropped; always with false.
    void removePhotoFromImageCollection(const VDPhoto *thePhoto, bool adjustCurrentImage = false);
    /// By handleSaveImage; the list saves nothing itself.
    void saveImage(const VDPhoto *thePhoto);
    /// Declared for receivers; never emitted.
    void saveImageWithoutRequest(const VDPhoto *thePhoto);
    /// The current photo's position from 1 (0 without one) and the number of photos.
    void imageIOfM(int theIdx, int theImageCount);
    /// Relayed from every listed photo.
    void metaDataChanged(const VDPhoto *thePhoto);
    /// Relayed from the current photo only.
    void metaDataOfCurrentChanged(const VDPhoto *thePhoto);

public slots:
    /// Keeps thePhoto, else the current photo, current where it is listed; else the first
    /// photo, or the last when the old current photo was the last and not the first.
    void setPhotos(const QList<const VDPhoto *> &newPhotos, const VDPhoto *photo = nullptr);
    const VDPhoto *currentPhoto() const;
    /// One photo on, wrapping around, after the save question.
    void nextImage();
    void previousImage();
    /// Without the save question.
    void lastImage();
    void firstImage();
    /// After the save question; the first photo when thePhoto is not listed. Nothing while
    /// the current photo is held.
    void setCurrentPhotoTo(const VDPhoto &photo);
    /// A listed photo only; also sets the order action's check state.
    void setCurrentPhotoTo(const VDPhoto *photo);
    /// idx counts from 1; nothing outside the list.
    void setPhotoWithIdx(int idx);
    void setAdobeRating(int rating);
    void setRedEyesCorrected(bool theCorrectedFlag);
    void addKeyword(QString theKeyword);

    // Batch edits of every listed photo; a save is requested for the photos whose metadata
    // changed.
    void addKeywordToAllPhotos(QString theKeyword);
    void addKeywordsToAllPhotos(QStringList theKeywords);
    void setKeywordsForAllPhotos(QStringList theKeywords);
    void adjustDateTimeForAllPhotos(int theYearsToAdd, int theMonthToAdd, int theDaysToAdd, int theSecondsToAdd);
    void setCopyrightInformationForAllPhotos(QString theCopyright, QString thePhotographer);
    void removeKeywordsFromAllPhotos(QStringList theWordsToRemove);

    /// Drops the edits of the current photo and shows its parent.
    void discardChanges();
    void setZeroStarRating();
    void setOneStarRating();
    void setTwoStarRating();
    void setThreeStarRating();
    void setFourStarRating();
    void setFiveStarRating();
    void sortByFileName();
    void sortByDecreasingFileName();
    void sortByDateTimeOriginal();
    void sortByDecreasingDateTimeOriginal();
    void sortByStarRating();
    void sortByDecreasingStarRating();
    /**
     * The save question for oldPhoto, which is being left. After a save (1, 2) the photo
     * with the parent's path becomes current and avoidOldPhoto is set; a discard (4) drops
     * oldPhoto and goes to its parent. Null gives 0.
     */
    VDPhoto::saveResult handleSaveIfNecessary(bool &avoidOldPhoto, const VDPhoto *oldPhoto,
                                              bool theAllowDiscard = true);
    /// The same for the current photo; announces a changed current photo.
    VDPhoto::saveResult handleSaveIfNecessary();
    /// Hands the parent back to the host when it reports there, drops thePhoto and goes to
    /// the parent (setting theAvoidOldPhoto) when it is still listed.
    void discardChanges(const VDPhoto *thePhoto, bool &theAvoidOldPhoto);
    void handleSaveImage();
    void handleSaveImageWithoutRequest();
    void removeAndGotoOriginalImage(const VDPhoto *toRemove);
    /// The first photo when parentPath is not listed.
    void gotoOriginalImage(QString parentPath);
    void emitListChanged();
    void emitCurrentPhotoChanged();
    void emitIndex();

private:
    /// Moves the current photo one step (forward or back) after the save question.
    void step(bool theForward);
    /// To the first or the last photo, without the save question.
    void jumpToEnd(bool theLast);
    int position(const VDPhoto *thePhoto) const;
    void setIteratorTo(const VDPhoto *thePhoto);
    void setIteratorToEnd();
    void adjustIteratorPositionToLastRelativePosition(bool theWasFirst, bool theWasLast);
    void adjustIteratorPositionToPhoto(const VDPhoto *thePhoto, bool theWasFirst, bool theWasLast);
    void connectCurrent(const VDPhoto *theOld, const VDPhoto *theNew);
    /// Moves the relay to metaDataOfCurrentChanged onto thePhoto.
    void relayCurrent(const VDPhoto *thePhoto);
    void sendCorrectIndex();
    void createConnections();
    void destroyConnections();
    int askToSave(const VDPhoto *thePhoto, bool theAllowDiscard) const;
    /// Runs theEdit on the metadata of every listed photo and requests a save where a value
    /// changed.
    void editAllPhotos(const std::function<void(VDMetaData &)> &theEdit);

    QList<const VDPhoto *> myPhotoList;
    /// The current photo's position; -1 (past the end) while there is none.
    int myCurrent = -1;
    // Kept as connections so that a photo deleted meanwhile is never touched.
    QList<QMetaObject::Connection> myRelays;
    QMetaObject::Connection myCurrentRelay;
    bool myHeld = false;
    /// Nesting depth of runUnheld().
    int myUnheld = 0;
};
