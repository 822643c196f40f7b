#pragma once

#include "core/files/RVFileIdentity.h"

#include <QFileInfo>
#include <QObject>
#include <QString>

#include <functional>

class RVSaveModifiedImageOptions;
class VDMetaData;
class VDPixelMap;

/*
 * One photo of the viewer: its pixel cache (which also holds the photo's own file), its
 * editable metadata, the parent file it stands for and its pending save requests. An
 * original has its parent file equal to its own file; an edited copy has the file it was
 * edited from as parent and, until it is saved, a temporary file of the viewer as its own.
 *
 * Created, changed and destroyed in the GUI thread only; the image-loading thread touches
 * it only through vdPixelMap(false). Destroy a photo only after the loading queue's
 * restart(), so that no load for it is pending or running.
 */
class VDPhoto : public QObject
{
    Q_OBJECT

public:
    /// What a save did; callers act on it.
    enum saveResult {
        NOTHING_SAVED = 0,
        PARENT_OVERWRITTEN = 1,
        SAVED_UNDER_NEW_NAME = 2,
        /// Also a failed write: the photo keeps its flags, callers stop as for a cancel.
        CANCELLED = 3,
        DISCARDED = 4,
        METADATA_SAVED = 5
    };
    /// Shows the could-not-be-saved warning for a file name; the default is a modal box.
    using SaveWarner = std::function<void(const QString &theName)>;

    VDPhoto();
    /// The edited copy of theOther: its images, metadata (read from theOther's file first,
    /// then bound to the copy's own pixel map), flags and parent file; no id and no
    /// connections, so the copy reports neither memory nor metadata changes.
    VDPhoto(const VDPhoto &theOther);
    /// Takes theOther's full-size image, metadata, flags and parent file; the id and the
    /// connections stay.
    VDPhoto &operator=(const VDPhoto &theOther);
    /// Emits dying() first, while the pixel map and the metadata still exist.
    ~VDPhoto() override;

    VDMetaData *vdMetaData() const { return myMetaData; }
    /// With theLoadMetaData, the metadata is read first when it has not been yet.
    VDPixelMap *vdPixelMap(bool theLoadMetaData) const;
    QFileInfo fileInfo() const;
    QString absoluteFilePath() const;
    QFileInfo parentPhoto() const { return myParentPhoto; }
    void setParentPhoto(const QFileInfo &theParent) { myParentPhoto = theParent; }
    /// The pixel map drops its images and takes theFile, which also becomes the parent file.
    void setPixelMap(const QFileInfo &theFile);
    /// The same, with theIdentity of theFile taken just before.
    void setPixelMap(const QFileInfo &theFile, const RVFileIdentity &theIdentity);
    /// Another file for the same images.
    void setPixelMapPath(const QString &thePath);
    /// Reads every metadata value from the photo's file.
    void setMetaData();

    bool sendInformationToVKH() const { return mySendInformationToVKH; }
    void setSendInformationToVKH(bool theSend) { mySendInformationToVKH = theSend; }
    unsigned int vkhAreaNumber() const { return myVKHAreaNumber; }
    void setVKHAreaNumber(unsigned int theArea) { myVKHAreaNumber = theArea; }
    bool isOriginalImage() const { return myIsOriginalImage; }
    void setIsOriginalImage(bool theOriginal) { myIsOriginalImage = theOriginal; }
    bool isTemporaryFile() const { return myIsTemporaryFile; }
    void setIsTemporaryFile(bool theTemporary) { myIsTemporaryFile = theTemporary; }
    /// The photo's own file while it is temporary, else empty.
    QString pathToTemporaryFile() const;
    unsigned int id() const { return myId; }

    // Paths are compared exactly, as absolute path texts.
    /// False for an original; else whether thePath is the parent file.
    bool isCopyOf(const QString &thePath) const;
    bool pathIsParentPath(const QString &thePath) const;
    bool absoluteFilePathsAreEqual(const QString &thePath) const;
    /// Least recently used first.
    static bool pixmapAccessTimeOneLesserThanAccesTimeTo(const VDPhoto *theFirst, const VDPhoto *theSecond);

    // Save requests: they only set the flags that saving reads.
    bool overwriteRequested() const { return myOverwriteRequest; }
    bool saveWithNameRequested() const { return mySaveWithNameRequest; }
    bool metaDataOverwriteRequested() const { return myMetaDataOverwriteRequest; }
    bool metaDataWithNameRequested() const { return myMetaDataWithNameRequest; }
    /// Overwrite unless a save with name is pending.
    void requestOverwriteSave();
    void setSavePhotoAsOriginal(bool theOverwrite);
    void requestSaveWithNameRequest();
    /// Only while no image save is pending.
    void requestSaveMetaDataAsOriginal();
    /// Only while no image save and no metadata overwrite is pending.
    void requestSaveMetaDataWithNameRequest();
    void resetSaveStatus();
    /// Clears the temporary flag and the image save requests; the metadata requests stay.
    void removeTemporaryFlags();

    /// For a photo shown for a host area: ReplaceImageInArea, then ImageChanged.
    void informVKH() const;
    /// requestReload, then parentPhotoOverwritten, with the parent file's path.
    void signalParentOverwritten();
    /// Drops the images and reads the metadata again.
    void reload();
    /// Shifts the capture time by theSeconds of wall-clock time and asks for a metadata save.
    void adjustDate(qint64 theSeconds);
    /// Shifts a valid capture time like adjustDate and writes only it into the photo's own
    /// file at once, without a warning and without asking for a save. When the write fails,
    /// the photo keeps its old time, and the answer is false.
    bool adjustDateAndWrite(qint64 theSeconds);
    /// Writes the full-size image and the metadata into the photo's own file, atomically;
    /// false when the file could not be written.
    bool writeData() const;

    // Saving (VDPhoto_saving.cpp). Writes go through the image loader's atomic writers; the
    // photo switches to its target, and its temporary file goes, only after a write
    // succeeded. A failed write shows one warning and leaves file, temporary file, flags
    // and host as they were.
    /// Carries out the pending request of highest priority: overwrite, save with name
    /// (dialog), metadata with name (dialog), metadata overwrite.
    saveResult saveIfNecesarry(bool theOfferCancel, bool theOfferDiscard);
    /// Whether saveIfNecesarry would ask the user first.
    bool saveAsksFirst() const;
    /// saveIfNecesarry while an image save is pending, else NOTHING_SAVED.
    saveResult savePixmapIfNecesarry(bool theOfferCancel, bool theOfferDiscard);
    /// Saves an edited copy under a generated name without asking.
    saveResult saveAsNewFileIfNecesarry();
    /// Writes the metadata into the photo's own file; NOTHING_SAVED when that failed.
    saveResult saveMetaDataAsOriginal();
    saveResult saveFotoWithNameRequest(bool theOfferCancel, bool theOfferDiscard);
    saveResult saveMetaDataWithNameRequest(bool theOfferCancel, bool theOfferDiscard);
    /// A dialog the caller runs and deletes.
    RVSaveModifiedImageOptions *createSaveDialog(bool theOfferCancel, bool theOfferDiscard);
    /// Overwrites the parent file (only its metadata with theMetaDataOnly).
    bool saveOriginal(bool theMetaDataOnly);
    /// Writes the full-size image to theTarget (the own file for an empty one); the photo's
    /// file becomes the target. Metadata goes along for JPEG and TIFF. theQuality is unused:
    /// the image loader has its own per format.
    bool save(QFileInfo theTarget, const QString &theFormat, int theQuality, bool theDeleteTemporaryFile);
    /// Like save, but the photo stays as it is and nothing is deleted or reported.
    bool copy(QFileInfo theTarget, const QString &theFormat, int theQuality) const;
    /// Only the metadata, into the photo's own file.
    bool saveMetaData();
    /// Over the parent file, ending the temporary state.
    bool saveAndDeleteTemporaryFile();
    /// Under thePath, which becomes the photo's file and parent file.
    bool saveAndDeleteTemporaryFile(const QString &thePath, const QString &theFormat, int theQuality);
    bool saveMetaDataAndDeleteTemporaryFile(const QString &thePath);
    /// Replaces the suffix of theFile when it differs from theSuffix, ignoring case.
    static void replaceFileSuffix(QFileInfo &theFile, const QString &theSuffix);
    /// Never the photo's own file.
    void deleteFileIfPossible(const QString &thePath);
    void deleteFileIfPossibleAndRemoveTemporaryFlags(const QString &thePath);
    void warnFileCouldNotBeSaved(const QString &theName) const;
    /// An empty warner restores the box.
    static void setSaveWarner(const SaveWarner &theWarner);

signals:
    void memoryConsumptionOfPhotoChanged(int theChange, const VDPhoto *theCaller);
    void parentPhotoOverwritten(QString thePathToParent);
    void requestReload(QString theAbsoluteFilePath);
    void dying();
    void dataChanged(const VDPhoto *thePhoto);
    void metaDataChanged(const VDPhoto *thePhoto);

public slots:
    void memoryConsumptionOfPhotoChanged(int theChange);
    void handleChangedMetaData();

private:
    saveResult runSaveDialog(bool theOfferCancel, bool theOfferDiscard, bool theMetaDataOnly);
    void copyStateFrom(const VDPhoto &theOther);
    void rememberParentIfWritten(const QFileInfo &theWritten);

    VDPixelMap *myPixelMap;
    VDMetaData *myMetaData;
    unsigned int myId = 0;
    bool mySendInformationToVKH = false;
    unsigned int myVKHAreaNumber = 0;
    bool myIsOriginalImage = false;
    QFileInfo myParentPhoto;
    // The parent file as it was when the photo was opened or last written here.
    RVFileIdentity myParentIdentity {QString()};
    bool myOverwriteRequest = false;
    bool mySaveWithNameRequest = false;
    bool myMetaDataOverwriteRequest = false;
    bool myMetaDataWithNameRequest = false;
    bool myIsTemporaryFile = false;
};

Q_DECLARE_METATYPE(const VDPhoto *)
