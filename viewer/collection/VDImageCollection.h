#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QProgressDialog>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class VDMetaData;
class VDMetaDataQuery;
class VDPhoto;
class VDPhotoListsLink;
class VDPixelMap;

/*
 * Every photo the viewer has opened in this process, owned here: the named lists only
 * point into it. Imports files and folders, finds photos by path, removes photos with
 * their temporary files, drops the edited copies of an overwritten file and reloads
 * photos whose file changed. imageCollectionChanged() carries the photo that should be
 * current afterwards (or null) once per operation that adds, removes or reloads photos.
 *
 * GUI thread only. Before photos are deleted the image-loading queue is restarted, so that
 * no load refers to them.
 */
class VDImageCollection : public QObject
{
    Q_OBJECT

public:
    VDImageCollection();
    /// Deletes no photo; the process-wide collection is never destroyed.
    ~VDImageCollection() override;

    /// The process-wide collection, created on first use and never deleted.
    static VDImageCollection *instance();

    /// The named lists the collection reads the current photo from and lets drop photos;
    /// null restores the default, which has no current photo. Not owned.
    void setPhotoLists(VDPhotoListsLink *theLists);
    VDPhotoListsLink *photoLists() const;

    /// Adds a photo for thePath at the end even when the path is present already; null when
    /// the path is no regular file.
    const VDPhoto *importPhoto(const QString &thePath);
    /// Takes over thePhoto, directly after theNeighbour when that is in the collection.
    const VDPhoto *importPhoto(const VDPhoto *thePhoto, const VDPhoto *theNeighbour);
    /// Adds every path not present yet, then reports the photo of theCurrentPath.
    void importPhotos(const QStringList &thePaths, const QString &theCurrentPath);
    /// Subdirectories in theFlags imports the folder's whole tree.
    void importPhotosFromDirectory(const QDir &theDir, QDirIterator::IteratorFlags theFlags,
                                   const QString &theCurrentPath);
    /// thePaths, optionally their containing folders, then the sorted image files of every
    /// folder among them; first occurrences only. Folder entries stay in the list.
    static QStringList getAllReadableFiles(const QStringList &thePaths, QDirIterator::IteratorFlags theFlags,
                                           bool theWithContainingDirectories);
    static QStringList getAllReadableFilesInDirectory(const QDir &theDir, QDirIterator::IteratorFlags theFlags);
    /// Emits nothing.
    bool addPhotoIfNotAlreadyPresent(const QString &thePath);
    /// A new original photo for theFile (replacing and deleting what thePhoto pointed to),
    /// not added; nothing is read yet. False, and thePhoto null, for no regular file.
    bool openPhoto(const QFileInfo &theFile, const VDPhoto *&thePhoto);
    /// Takes over, counts and connects thePhoto; emits nothing.
    const VDPhoto *addPhoto(const VDPhoto *thePhoto, const VDPhoto *theNeighbour);

    /// The first photo, in collection order, whose source file is exactly thePath.
    const VDPhoto *getPhotoWithPath(const QString &thePath) const;
    static QList<VDPhoto *>::iterator getPhotoWithPath(QList<VDPhoto *> &theList, const QString &thePath);
    static QList<const VDPhoto *>::iterator getPhotoWithPath(QList<const VDPhoto *> &theList, const QString &thePath);
    /// The first photo whose file is thePhoto's parent file; may be thePhoto itself.
    const VDPhoto *findParentPhoto(const VDPhoto *thePhoto) const;
    /// Matching photos in collection order; all of them for an empty query.
    QList<const VDPhoto *> queryPhotos(VDMetaDataQuery &theQuery) const;
    QList<const VDPhoto *> photos() const;
    static QList<VDPhoto *> constListToList(const QList<const VDPhoto *> &theList);
    static QList<const VDPhoto *> listToConstList(const QList<VDPhoto *> &theList);

    /// Without the host message of the other form.
    void removePhoto(const QFileInfo &theFile);
    /// Restarts the loading queue, drops every occurrence of thePhoto, deletes it and
    /// recounts the memory total.
    void removePhotoFromMemory(const VDPhoto *thePhoto);
    void removeAllPhotosFromMemory();
    /// Drops every photo from the lists and the collection.
    void clearCollection();
    /// Shifts the capture date of every photo of the list theListName; the reference list
    /// is not read.
    void synchronizeDateTimeOriginal(const QString &theReferenceListName, const QString &theListName,
                                     qint64 theOffsetSeconds, bool theShowProgress);
    /// The photos a quiet shift left unchanged, as absolute file paths in list order.
    struct DateShiftOutcome
    {
        QStringList withoutValidDate;
        QStringList notSaved;
        bool isEmpty() const { return withoutValidDate.isEmpty() && notSaved.isEmpty(); }
    };
    /// Shifts the capture date of every photo of theListName and writes each at once,
    /// behind the same progress dialog, with no box of its own: photos without a valid date
    /// are left out, a photo whose write fails keeps its old date, and photos deleted
    /// meanwhile (the dialog processes events) are skipped. The caller reports the outcome
    /// (VDImageCollection_dates.cpp).
    DateShiftOutcome shiftDateTimeOriginalQuietly(const QString &theListName, qint64 theOffsetSeconds,
                                                  bool theShowProgress);
    /// How long a date shift with progress runs before its dialog shows; from then on the
    /// dialog processes events at every photo. Qt's 4000 ms unless a test shortens it.
    void setDateProgressDelay(int theMilliseconds) { myDateProgressDelay = theMilliseconds; }
    int dateProgressDelay() const { return myDateProgressDelay; }
    void replaceImageInVKH(const VDPhoto *thePhoto);

    // Forwarders, so that views and lists reach a photo through one object.
    VDPixelMap *pixelMap(const VDPhoto *thePhoto, bool theLoad);
    VDMetaData *metaData(const VDPhoto *thePhoto);
    void requestSaveMetaDataAsOriginal(const VDPhoto *thePhoto);
    void setSavePhotoAsOriginal(const VDPhoto *thePhoto, bool theOverwrite);
    void requestOverwriteSave(const VDPhoto *thePhoto);
    void setIsTemporaryFile(const VDPhoto *thePhoto, bool theTemporary);
    void setRedEyesCorrected(const VDPhoto *thePhoto, bool theCorrected);
    void setAdobeRating(const VDPhoto *thePhoto, int theRating);
    void setVKHAreaNumber(const VDPhoto *thePhoto, unsigned int theArea);
    void setSendInformationToVKH(const VDPhoto *thePhoto, bool theSend);

    /// The running total of the pixel caches, in kilobytes.
    quint64 memoryInUse() const { return myMemoryInUse; }
    int pixmapSizeHint() const { return myPixmapSizeHint; }

    // Memory budget. Emptying never asks to save: a photo whose edit exists only in memory
    // (temporary, its temporary file gone) keeps its full-size image.
    /// Empties every photo's cache down to the smallest thumbnails. GUI thread; the pixel
    /// cache reaches it through a queued call.
    void clearCache();
    /// The total becomes the sum over thePhotos.
    void updateMemoryUsage(const QList<VDPhoto *> &thePhotos);
    /// Empties thePhotos at theLevel in the given order, sparing theCaller, until the total
    /// falls below theTarget.
    void clearCacheLevel(const QList<VDPhoto *> &thePhotos, unsigned int theTarget, const VDPhoto *theCaller,
                         int theLevel);
    /// Nothing for the level shown (the size hint) unless it is level 0.
    void clearCacheLevelCareful(const QList<VDPhoto *> &thePhotos, unsigned int theTarget, const VDPhoto *theCaller,
                                int theLevel);
    void connectMemoryConsumptionSignal(const QList<VDPhoto *> &thePhotos);
    void disconnectMemoryConsumptionSignal(const QList<VDPhoto *> &thePhotos);

    // File operations (VDImageCollection_files.cpp).
    /// A path that does not exist yet: the file's base name (up to the first dot, "image"
    /// when empty) with A, B, ... Z, BA, ... appended as needed, in the file's folder, else
    /// the start folder, else the home folder when the folder cannot be written.
    static QString createNewFileName(const QFileInfo &theFile, const QString &theSuffix);
    /// "png" for a preferred "png" or a photo with transparent pixels, else "jpg".
    QString findSuitableFormat(const VDPhoto *thePhoto, const char *theFormat) const;
    /// The photo's file while it is temporary, else empty.
    QString pathToTemporaryFile(const VDPhoto *thePhoto) const;
    /// True when thePath may be written: it is free, the user chose to overwrite, or the
    /// user chose a new name (stored in thePath, given theSuffix when it has another).
    bool confirmOverwriteFile(QString &thePath, const QString &theDirectory, const QString &theSuffix);
    void warnCopyFailed(const QString &theSource, const QString &theTarget) const;
    /// Copies the photo's file into the folder under its base name and its own suffix;
    /// an empty answer on success, else why it was not copied.
    QString copyPhotoDirectory(const QFileInfo &theDestinationDir, const VDPhoto *thePhoto);
    QSharedPointer<QProgressDialog> createCopyPhotoProgressDialog(int theCount) const;
    /// Writes the photo under thePath in a writable format; the temporary state ends only
    /// when that succeeded.
    void exportPhoto(const VDPhoto *thePhoto, const QString &thePath);
    /// Drops the file's photo, then moves the file to the trash (or removes it).
    bool deletePhoto(const QFileInfo &theFile);
    /// thePath without trailing writable-format suffixes.
    QString removeImageSuffixFromPath(const QString &thePath) const;
    /// theFile's path ending in "." + theFormat; makes its folder.
    QString createPathWithCorrectFormatSuffix(const QFileInfo &theFile, const QString &theFormat) const;

    int saveIfNecesarry(const VDPhoto *thePhoto, bool theOfferCancel, bool theOfferDiscard);
    int saveAsNewFileIfNecesarry(const VDPhoto *thePhoto);

signals:
    void imageCollectionChanged(const VDPhoto *theCurrent);
    void emitTextMessage(QString theMessage, int theTimeout);
    void fileCreated(QString theFilePath);
    void fileDeleted(QString theFilePath);

public slots:
    /// Adds theChange (bytes) to the total; above the limit, empties the least recently used
    /// caches level by level down to the target. Always wakes the loading thread at the end.
    void memoryConsumptionOfPhotoChanged(int theChange, const VDPhoto *theCaller);
    void givePixmapSizeHint(int theSize);
    /// Byte copies of the files of those photos that belong to the collection; the
    /// photos that could not be copied are reported at the end. theQuality is unused.
    void exportPhotos(const QFileInfo &theDestinationDir, const QList<const VDPhoto *> &thePhotos,
                      const QString &theFormat = QStringLiteral("jpg"), int theQuality = 100);
    void savePhotoAs(QFileInfo theFile, const VDPhoto *thePhoto, const char *theFormat = "jpg", int theQuality = 100);
    /// Copies the photo's file into the folder, asking before an overwrite; never over
    /// the photo's own file.
    void copyPhotoIntoDirectory(const VDPhoto *thePhoto, QString theAbsoluteDirectoryPath);
    bool savePhotoAsAndDeleteTemporaryFile(QFileInfo theFile, const VDPhoto *thePhoto, const QString &theFormat,
                                           int theQuality);
    void savePhoto(const VDPhoto *theImageToSave);
    void saveAsOriginal(const VDPhoto *thePhoto);
    void copyPhoto(const VDPhoto *theSource, const VDPhoto *theTarget);
    /// Writes an edited copy under a new temporary name; answers the name.
    QString savePhotoUnderNewName(const VDPhoto *thePhoto, const char *theDefaultFormat = "jpg");
    /// Gives an edited copy a new temporary name without writing.
    QString setNewNameForPhoto(const VDPhoto *thePhoto, const char *theDefaultFormat);
    /// Drops every edited copy of the file, with its temporary file.
    void deleteAllCopysOfParentFile(QString theAbsoluteFilePath);
    void reloadPhotoWithSourceFile(QString theAbsoluteFilePath);
    void reload(const VDPhoto *thePhoto);
    /// Asks for a metadata overwrite and saves.
    void saveMetaDataAsOriginal(const VDPhoto *thePhoto);
    /// Drops thePhoto everywhere, deletes its temporary file and shows its parent file in
    /// its host area again. theAdjustPosition is not consulted.
    void removePhoto(const VDPhoto *thePhoto, bool theAdjustPosition = true);

private:
    // The collection owns its photos; callers hold them as const handles.
    static VDPhoto *mutablePhoto(const VDPhoto *thePhoto) { return const_cast<VDPhoto *>(thePhoto); }
    const VDPhoto *currentPhoto() const;
    void removePhotoAndTemporaryFile(const VDPhoto *thePhoto, bool theTellHost);
    /// theStep on each photo of theListName in list order, behind the date-shift progress
    /// dialog; photos deleted while the dialog processes events are skipped.
    void forEachPhotoWithDateProgress(const QString &theListName, bool theShowProgress,
                                      const std::function<void(VDPhoto *)> &theStep);
    void resumeLoading();

    int myPixmapSizeHint = -2;
    QList<VDPhoto *> myPhotos;
    quint64 myMemoryInUse = 0;
    VDPhotoListsLink *myLists;
    // Bumped by every addition and removal, so an import knows when its path index is stale.
    quint64 myGeneration = 0;
    int myDateProgressDelay = 4000;
};
