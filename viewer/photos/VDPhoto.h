#pragma once

#include <QFileInfo>
#include <QObject>
#include <QString>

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
    QFileInfo parentPhoto() const { return myParentPhoto; }
    void setParentPhoto(const QFileInfo &theParent) { myParentPhoto = theParent; }
    /// The pixel map drops its images and takes theFile, which also becomes the parent file.
    void setPixelMap(const QFileInfo &theFile);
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
    /// Writes the full-size image and the metadata into the photo's own file, atomically;
    /// false when the file could not be written.
    bool writeData() const;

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
    void copyStateFrom(const VDPhoto &theOther);

    VDPixelMap *myPixelMap;
    VDMetaData *myMetaData;
    unsigned int myId = 0;
    bool mySendInformationToVKH = false;
    unsigned int myVKHAreaNumber = 0;
    bool myIsOriginalImage = false;
    QFileInfo myParentPhoto;
    bool myOverwriteRequest = false;
    bool mySaveWithNameRequest = false;
    bool myMetaDataOverwriteRequest = false;
    bool myMetaDataWithNameRequest = false;
    bool myIsTemporaryFile = false;
};

Q_DECLARE_METATYPE(const VDPhoto *)
