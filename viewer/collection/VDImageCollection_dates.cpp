/*
 * Shifts the recording dates of the photos in a named list by a number of seconds. Both public
 * ways in share one loop, which walks a snapshot of the list and can show a progress dialog; they
 * differ in the step run on a photo. One leaves the outcome to the photo, the other writes at once
 * and collects the paths that could not be handled.
 */
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoListsLink.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"

#include <QPointer>
#include <QProgressDialog>

void VDImageCollection::forEachPhotoWithDateProgress(const QString &theListName, bool theShowProgress,
                                                     const std::function<void(VDPhoto *)> &theStep)
{
    // Guarded pointers turn null when their photo is destroyed, and the snapshot is unaffected if
    // the list itself changes during the loop.
    QList<QPointer<VDPhoto>> photos;
    for (const VDPhoto *photo : myLists->photoList(theListName))
        photos.append(mutablePhoto(photo));
    QProgressDialog progress(tr("Aufnahmedaten anpassen ..."), tr("Abbrechen"), 0, photos.size());
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(myDateProgressDelay);
    if (theShowProgress)
        progress.setWindowModality(Qt::WindowModal);
    int done = 0;
    for (const QPointer<VDPhoto> &photo : qAsConst(photos)) {
        // A modal progress dialog processes events, and a host command may empty the collection.
        if (photo)
            theStep(photo);
        // The count before this photo is reported, so three photos give 0, 1, 2; the 3 that
        // completes the dialog comes after the loop.
        if (theShowProgress)
            progress.setValue(done);
        ++done;
    }
    if (theShowProgress)
        progress.setValue(photos.size());
}

// The reference list is not consulted: the caller has to work out the offset beforehand.
void VDImageCollection::synchronizeDateTimeOriginal(const QString & /*theReferenceListName*/,
                                                    const QString &theListName, qint64 theOffsetSeconds,
                                                    bool theShowProgress)
{
    forEachPhotoWithDateProgress(theListName, theShowProgress,
                                 [theOffsetSeconds](VDPhoto *thePhoto) { thePhoto->adjustDate(theOffsetSeconds); });
}

VDImageCollection::DateShiftOutcome VDImageCollection::shiftDateTimeOriginalQuietly(const QString &theListName,
                                                                                    qint64 theOffsetSeconds,
                                                                                    bool theShowProgress)
{
    DateShiftOutcome outcome;
    // Capturing the outcome by reference is sound because the loop runs the step before it
    // returns. A photo destroyed on the way appears in neither list.
    forEachPhotoWithDateProgress(theListName, theShowProgress, [&outcome, theOffsetSeconds](VDPhoto *thePhoto) {
        const QString path = thePhoto->absoluteFilePath();
        // Nothing is known to shift an unreadable date by; storing it would erase the text.
        if (!thePhoto->vdMetaData()->dateTimeOriginal().isValid())
            outcome.withoutValidDate.append(path);
        else if (!thePhoto->adjustDateAndWrite(theOffsetSeconds))
            outcome.notSaved.append(path);
    });
    return outcome;
}
