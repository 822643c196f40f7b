#pragma once

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

#include <functional>
#include <mutex>

/*
 * The per-photo cache of scaled images: the photo's file, its full-size image once needed,
 * and downscaled copies for the boxes asked for. A request is served from a cached copy that
 * fits, else derived from a larger copy or the full-size image, and only then decoded from
 * the file, directly at the requested size. Every decoded image is turned by the rotation
 * angle. A file that cannot be decoded makes the map defective: it answers a 200 × 200
 * placeholder with the word "Defekt" and never reads the file again.
 *
 * Used from the GUI thread and the image-loading threads: every public operation holds the
 * map's mutex, and memoryConsumptionChanged() is emitted only after the mutex is released.
 * Reading the file is the one step done without it, so that asking what is cached never
 * waits for a decode: the result is published under the mutex, unless the images, file or
 * angle were replaced meanwhile, and a copy of the size that another thread cached first wins.
 */
class VDPixelMap : public QObject
{
    Q_OBJECT

public:
    /// Decodes theFile to fit theBox; may answer a null image or throw.
    using Decoder = std::function<QImage(const QFileInfo &theFile, const QSize &theBox)>;
    /// Empties every cache of the collection; theMaySave is false when the call was posted
    /// from another thread, which must not raise save questions.
    using CacheClearer = std::function<void(bool theMaySave)>;

    /**
     * The standard image sizes, filled once at start-up before the first pixel map exists:
     * entry 0 is 0 × 0 and stands for the full size, the others are thumbnail boxes of
     * decreasing width. Views and models address images by an index into this list.
     */
    static QList<QSize> globalStandardSizes;
    /// The access clock; start-up starts it.
    static QElapsedTimer startTime;

    VDPixelMap();
    /// Everything, the cached copies included; reports the copy's consumption.
    VDPixelMap(const VDPixelMap &theOther);
    /// Takes the full-size image, file, sizes, angle and defect flag, not the cached copies;
    /// the access time becomes -1 (least recently used).
    VDPixelMap &operator=(const VDPixelMap &theOther);
    ~VDPixelMap() override;

    /// An image that fits theSize (see fitsInto).
    QImage pixmap(const QSize &theSize);
    /// The full-size image, decoded on first use.
    QImage getOriginalPixmap();
    /// Whether a request for theSize needs no decoding or scaling: a cached copy fits it, or
    /// the map is defective. No I/O.
    bool sizeIsAlreadyPresent(const QSize &theSize);
    /// Whether the full-size image has a pixel that is not fully opaque.
    bool containsAlpha();
    /// Replaces everything by theImage and clears the defect.
    void setPixmap(const QImage &theImage);
    /// Takes theFile and drops every image; the next request reads the new file.
    void setPixmap(const QFileInfo &theFile);
    /// Drops every image without recomputing the consumption or reporting.
    void clearAll();
    /// Drops every image and turns every later decoded one by theDegrees more (modulo 360).
    void addRotation(int theDegrees);
    static QImage brokenPlaceholder();
    void printSizesInCache();

    /// Change the file; the images stay.
    void setFileInfo(const QFileInfo &theFile);
    void setPath(const QString &thePath);
    QFileInfo fileInfo() const;
    /// The file's absolute path, without building a file information.
    QString absoluteFilePath() const;
    bool isSourceFile(const QString &thePath) const;

    unsigned int updateMemoryConsumptionInByte();
    int memoryConsumptionInKB();
    unsigned int currentMemoryConsumptionInByte() const;
    /// Level 0 drops the full-size image, level n the copies of standard size n and those of
    /// no standard size. Answers the change in bytes (zero or negative); level 0 reports nothing.
    int clearCache(int theLevel);
    qint64 lastAccesTime() const;
    void updateAccessTime();
    static bool accessTimeOneLesserThanAccesTimeTo(const VDPixelMap *theFirst, const VDPixelMap *theSecond);
    static bool compareImageSize(const QImage &theFirst, const QImage &theSecond);
    /// Entry theIndex of the standard sizes; 0 × 0 outside the list.
    static QSize intToStandardSize(int theIndex);
    /// The position of the first entry of this map's sizes that theImage fits, else -1.
    bool isStandardFormat(const QImage &theImage, int &theIndex) const;
    /// Exactly the box's width and at most its height, or exactly its height and at most its width.
    bool fitsInto(const QSize &theImage, const QSize &theBox) const;
    bool isDefect() const;

    /// The decoder behind every file read; an empty one restores the image loader.
    static void setDecoder(const Decoder &theDecoder);
    /// How a failed decode empties the collection's caches; unset, nothing is emptied.
    static void setCacheClearer(const CacheClearer &theClearer);

    /// Degrees (0, 90, 180, 270) every decoded image is turned by.
    int myRotationAngle = 0;

signals:
    void memoryConsumptionChanged(int theDiff);

private:
    using Locker = std::unique_lock<std::mutex>;

    /// A read of the file, taken under the mutex and done without it.
    struct FileRead
    {
        QFileInfo file;
        int angle = 0;
        quint64 generation = 0;
        /// Entry 0 of the sizes: 0 × 0 until known, then read with the file.
        QSize originalSize;
        /// Null when the file could not be decoded.
        QImage image;
    };

    static qint64 now();
    static unsigned int pixmapMemoryUse(const QImage &theImage);
    unsigned int updateMemoryConsumption();
    int standardIndex(const QImage &theImage) const;
    static QImage adjustRotation(const QImage &theImage, int theAngle);
    void sortPixmapsBySize();
    QImage fittingCopy(const QSize &theSize) const;
    QImage findDownscaledPixmap(const QSize &theSize, int &theReport);
    /// Reads the file at theBox, an invalid one for the full size, without the mutex, which
    /// theLocker holds on entry and on return; theImage is null when nothing could be
    /// decoded. False when the read came too late: the images, file or angle were replaced
    /// meanwhile.
    bool readFile(const QSize &theBox, Locker &theLocker, QImage &theImage);
    /// Touches no field, so it runs without the mutex.
    void decodeFile(FileRead &theRead, const QSize &theBox) const;
    /// The file's size from its metadata, unless theRead knows it already.
    static void readOriginalSize(FileRead &theRead);
    static QImage loadImageWithExceptionHandling(const QFileInfo &theFile, const QSize &theSize);
    static QImage decode(const QFileInfo &theFile, const QSize &theSize);
    static void emptyCollectionCaches();
    void markAsDefect();
    /// The cached copies and the full-size image, without recomputing the consumption.
    void dropImages();
    void deleteAllPixmaps();

    QList<QImage> myCachedCopies;
    QImage myOriginal;
    QFileInfo myFile;
    unsigned int myMemoryConsumption = 0;
    QList<QSize> mySizes;
    qint64 myAccessTime;
    bool myDefect = false;
    // Counts the replacements of images, file or angle, so that a read that began before
    // one is not published.
    quint64 myGeneration = 0;
    mutable std::mutex myMutex;
};
