/*
 * Answers requests for a photo at a given box from memory where possible and decodes the file
 * otherwise. A request looks for a cached copy, then scales down a larger copy or the full-size
 * image, and last snapshots the file, angle and generation, releases the mutex and decodes. The
 * result is published only if the generation is still the same; if not, the request starts over.
 * Helpers that touch the map's fields expect the caller to hold the mutex and do not lock it,
 * because std::mutex is not recursive. A decode that throws has the collection's caches emptied
 * and is tried once more, while one that answers a null image is repeated at half the size.
 */
#include "viewer/photos/VDPixelMap.h"

#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageprocessing/helpers/RVEditImageManipulator.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/log/VDMarentaLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QPainter>
#include <QThread>
#include <QTransform>

#include <algorithm>

QList<QSize> VDPixelMap::globalStandardSizes;
QElapsedTimer VDPixelMap::startTime;

namespace {
const QSize PLACEHOLDER_SIZE(200, 200);
// Halving a failed decode stops once a side would be this small.
const int SMALLEST_RETRY_SIDE = 256;

// Guards the two replaceable functions, which the loading thread reads; a leaf lock.
std::mutex ourSeamMutex;
VDPixelMap::Decoder ourDecoder;
VDPixelMap::CacheClearer ourCacheClearer;

// Answers a copy, so that the clearer runs after ourSeamMutex is released and may itself take
// other locks.
VDPixelMap::CacheClearer currentCacheClearer()
{
    std::lock_guard<std::mutex> lock(ourSeamMutex);
    return ourCacheClearer;
}

// True for 90, 270 and -90, where width and height change places; false for 0 and 180.
bool turnsOnItsSide(int theAngle)
{
    return theAngle % 180 != 0;
}
} // namespace

VDPixelMap::VDPixelMap()
    : mySizes(globalStandardSizes)
    , myAccessTime(now())
{
    // Entry 0 is written without a check throughout the class, so the list must hold at least one
    // entry even when no standard sizes were set up.
    if (mySizes.isEmpty())
        mySizes.append(QSize(0, 0));
    mySizes[0] = QSize(0, 0);
    setPixmap(QFileInfo());
}

VDPixelMap::VDPixelMap(const VDPixelMap &theOther)
    : QObject()
{
    {
        // Only the source needs locking, since no other thread can know the object under
        // construction. The generation is not copied: it only concerns reads begun on the same
        // map.
        Locker source(theOther.myMutex);
        myCachedCopies = theOther.myCachedCopies;
        myOriginal = theOther.myOriginal;
        myFile = theOther.myFile;
        myMemoryConsumption = theOther.myMemoryConsumption;
        mySizes = theOther.mySizes;
        myAccessTime = theOther.myAccessTime;
        myRotationAngle = theOther.myRotationAngle;
        myDefect = theOther.myDefect;
    }
    emit memoryConsumptionChanged(int(myMemoryConsumption));
}

VDPixelMap &VDPixelMap::operator=(const VDPixelMap &theOther)
{
    if (this == &theOther)
        return *this;
    // Read under the source's mutex first, so that the two are never held together.
    QImage original;
    QFileInfo file;
    QList<QSize> sizes;
    int angle;
    bool defect;
    {
        Locker source(theOther.myMutex);
        original = theOther.myOriginal;
        file = theOther.myFile;
        sizes = theOther.mySizes;
        angle = theOther.myRotationAngle;
        defect = theOther.myDefect;
    }
    int diff;
    {
        Locker lock(myMutex);
        const unsigned int before = updateMemoryConsumption();
        // Has to come before the assignments, because it resets the full-size image, entry 0 of
        // the sizes and the defect flag. It also raises the generation, so a read still under way
        // for the old content is discarded.
        deleteAllPixmaps();
        myOriginal = original;
        myFile = file;
        mySizes = sizes;
        // A source without its full-size image gives 0 × 0 here, which marks the size as unknown
        // and lets the next read fetch it.
        mySizes[0] = myOriginal.size();
        myAccessTime = -1;
        diff = int(updateMemoryConsumption()) - int(before);
        myRotationAngle = angle;
        myDefect = defect;
    }
    emit memoryConsumptionChanged(diff);
    return *this;
}

VDPixelMap::~VDPixelMap() = default;

// Each pass of the loop begins again from the cache, because readFile() gives up the mutex and the
// state may have changed by the time it returns. The change in consumption is computed inside and
// emitted after the unlock, so that a listener may call back into this map.
QImage VDPixelMap::pixmap(const QSize &theSize)
{
    QImage copy;
    {
        Locker lock(myMutex);
        for (;;) {
            if (myDefect)
                return brokenPlaceholder();
            myAccessTime = now();
            int derived = 0;
            copy = findDownscaledPixmap(theSize, derived);
            if (!copy.isNull()) {
                lock.unlock();
                if (derived != 0)
                    emit memoryConsumptionChanged(derived);
                return copy;
            }
            if (myOriginal.width() > 0 && myOriginal.height() > 0) {
                // The full-size image is kept as it was decoded, already turned, so no rotation is
                // applied here.
                copy = myOriginal.scaled(theSize, Qt::KeepAspectRatio, Qt::FastTransformation);
                // Scaling to an empty box gives a null image; the full-size image is answered
                // instead and nothing is cached.
                if (copy.isNull())
                    return myOriginal;
                break;
            }
            // False means that the images, file or angle changed during the decode, so the request
            // is repeated against the new state.
            if (!readFile(theSize, lock, copy))
                continue;
            if (copy.isNull()) {
                markAsDefect();
                return brokenPlaceholder();
            }
            // markAsDefect() does not raise the generation, so a defect found by another thread
            // during the decode has to be checked for separately.
            if (myDefect)
                return brokenPlaceholder();
            // Another thread may have cached this size meanwhile; its copy is kept.
            const QImage cached = fittingCopy(theSize);
            if (!cached.isNull())
                return cached;
            break;
        }
        myCachedCopies.append(copy);
        sortPixmapsBySize();
        updateMemoryConsumption();
    }
    emit memoryConsumptionChanged(int(pixmapMemoryUse(copy)));
    return copy;
}

// Decodes at most once per content: the result stays in myOriginal and later calls answer it
// directly. A failed decode stores the placeholder there, and its bytes count in the reported
// difference.
QImage VDPixelMap::getOriginalPixmap()
{
    QImage original;
    int diff;
    {
        Locker lock(myMutex);
        QImage decoded;
        for (;;) {
            if (myDefect)
                return brokenPlaceholder();
            myAccessTime = now();
            if (!myOriginal.isNull())
                return myOriginal;
            if (readFile(QSize(), lock, decoded))
                break;
        }
        const unsigned int before = updateMemoryConsumption();
        if (decoded.isNull())
            markAsDefect();
        else if (!myDefect && myOriginal.isNull()) {
            // A full-size read that another thread published first is kept.
            myOriginal = decoded;
            // Replaces the size taken from the metadata by that of the decoded image, which is
            // already turned.
            mySizes[0] = myOriginal.size();
        }
        diff = int(updateMemoryConsumption()) - int(before);
        original = myDefect ? brokenPlaceholder() : myOriginal;
    }
    emit memoryConsumptionChanged(diff);
    return original;
}

bool VDPixelMap::sizeIsAlreadyPresent(const QSize &theSize)
{
    Locker lock(myMutex);
    return myDefect || !fittingCopy(theSize).isNull();
}

bool VDPixelMap::containsAlpha()
{
    // No lock is taken here, since getOriginalPixmap() locks for itself. The call may decode the
    // whole file, and the full-size image stays in memory afterwards.
    return RVEditImageManipulator::imageContainsAlphaInformation(getOriginalPixmap());
}

void VDPixelMap::setPixmap(const QImage &theImage)
{
    int diff;
    {
        Locker lock(myMutex);
        myAccessTime = now();
        // Recomputed rather than read from the field, since clearAll() and addRotation() drop
        // images without updating it.
        const unsigned int before = updateMemoryConsumption();
        deleteAllPixmaps();
        myOriginal = theImage;
        mySizes[0] = theImage.size();
        myDefect = false;
        diff = int(updateMemoryConsumption()) - int(before);
    }
    emit memoryConsumptionChanged(diff);
}

void VDPixelMap::setPixmap(const QFileInfo &theFile)
{
    {
        // The lock ends before the other overload is called, which takes the same mutex. Raising
        // the generation here already invalidates reads of the previous file.
        Locker lock(myMutex);
        myFile = theFile;
        ++myGeneration;
    }
    setPixmap(QImage());
}

// The defect flag survives, so a defective map goes on answering the placeholder; setPixmap() is
// what clears it.
void VDPixelMap::clearAll()
{
    Locker lock(myMutex);
    dropImages();
}

void VDPixelMap::addRotation(int theDegrees)
{
    // Under one lock, so that no read in between is published for the old angle.
    Locker lock(myMutex);
    dropImages();
    // The remainder keeps the sign: 270 plus 180 gives 90, but 0 plus -90 gives -90. Both turn
    // correctly, and turnsOnItsSide() handles negative angles too.
    myRotationAngle = (myRotationAngle + theDegrees) % 360;
}

QImage VDPixelMap::brokenPlaceholder()
{
    // Painted on the first call; the language makes initialising a local static thread-safe, so
    // loading threads may arrive here together. Later calls share the same image data.
    static const QImage placeholder = [] {
        QImage image(PLACEHOLDER_SIZE, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::red);
        painter.setFont(QFont(QStringLiteral("Arial"), 48));
        painter.drawText(image.rect(), Qt::AlignCenter, QObject::tr("Defekt"));
        return image;
    }();
    return placeholder;
}

void VDPixelMap::printSizesInCache()
{
    Locker lock(myMutex);
    for (const QImage &copy : qAsConst(myCachedCopies)) {
        const int index = standardIndex(copy);
        if (index >= 0)
            qCDebug(vdMarentaLog) << "Cached standard size" << index;
    }
}

void VDPixelMap::setFileInfo(const QFileInfo &theFile)
{
    Locker lock(myMutex);
    myFile = theFile;
    ++myGeneration;
}

void VDPixelMap::setPath(const QString &thePath)
{
    Locker lock(myMutex);
    myFile.setFile(thePath);
    ++myGeneration;
}

QFileInfo VDPixelMap::fileInfo() const
{
    Locker lock(myMutex);
    // A new object built from the path carries none of the file attributes that myFile may have
    // cached.
    return QFileInfo(myFile.absoluteFilePath());
}

QString VDPixelMap::absoluteFilePath() const
{
    Locker lock(myMutex);
    return myFile.absoluteFilePath();
}

bool VDPixelMap::isSourceFile(const QString &thePath) const
{
    // Compares text only, so a relative path or a link to the same file does not match.
    return absoluteFilePath() == thePath;
}

unsigned int VDPixelMap::updateMemoryConsumptionInByte()
{
    Locker lock(myMutex);
    return updateMemoryConsumption();
}

int VDPixelMap::memoryConsumptionInKB()
{
    return int(updateMemoryConsumptionInByte() / 1024);
}

// Answers the last computed value without adding up the images, so it can lag behind after
// clearAll() or addRotation().
unsigned int VDPixelMap::currentMemoryConsumptionInByte() const
{
    Locker lock(myMutex);
    return myMemoryConsumption;
}

int VDPixelMap::clearCache(int theLevel)
{
    int diff;
    {
        Locker lock(myMutex);
        const unsigned int before = updateMemoryConsumption();
        if (theLevel == 0) {
            if (!myOriginal.isNull()) {
                myOriginal = QImage();
                mySizes[0] = QSize(0, 0);
            }
            return int(updateMemoryConsumption()) - int(before);
        }
        QList<QImage> kept;
        for (const QImage &copy : qAsConst(myCachedCopies)) {
            const int index = standardIndex(copy);
            // With level 2, a copy whose first matching entry is 2 goes, as does one with index
            // -1; copies of entries 1 and 3 stay.
            if (index >= 0 && index != theLevel)
                kept.append(copy);
        }
        myCachedCopies = kept;
        sortPixmapsBySize();
        diff = int(updateMemoryConsumption()) - int(before);
    }
    emit memoryConsumptionChanged(diff);
    return diff;
}

qint64 VDPixelMap::lastAccesTime() const
{
    Locker lock(myMutex);
    return myAccessTime;
}

void VDPixelMap::updateAccessTime()
{
    Locker lock(myMutex);
    myAccessTime = now();
}

bool VDPixelMap::accessTimeOneLesserThanAccesTimeTo(const VDPixelMap *theFirst, const VDPixelMap *theSecond)
{
    // The two mutexes are taken one after the other, never together, so comparing the same maps in
    // opposite order on two threads cannot deadlock.
    const qint64 first = theFirst->lastAccesTime();
    return first < theSecond->lastAccesTime();
}

bool VDPixelMap::compareImageSize(const QImage &theFirst, const QImage &theSecond)
{
    return theFirst.width() <= theSecond.width();
}

QSize VDPixelMap::intToStandardSize(int theIndex)
{
    if (theIndex < 0 || theIndex >= globalStandardSizes.size())
        return QSize(0, 0);
    return globalStandardSizes.at(theIndex);
}

bool VDPixelMap::isStandardFormat(const QImage &theImage, int &theIndex) const
{
    Locker lock(myMutex);
    theIndex = standardIndex(theImage);
    return theIndex >= 0;
}

bool VDPixelMap::fitsInto(const QSize &theImage, const QSize &theBox) const
{
    // For a box of 160 × 120, images of 160 × 90 and 90 × 120 fit, but 100 × 80 does not: it is
    // smaller on both sides and would have come out larger if scaled to that box.
    return (theImage.width() == theBox.width() && theImage.height() <= theBox.height()) ||
        (theImage.height() == theBox.height() && theImage.width() <= theBox.width());
}

bool VDPixelMap::isDefect() const
{
    Locker lock(myMutex);
    return myDefect;
}

void VDPixelMap::setDecoder(const Decoder &theDecoder)
{
    std::lock_guard<std::mutex> lock(ourSeamMutex);
    ourDecoder = theDecoder;
}

void VDPixelMap::setCacheClearer(const CacheClearer &theClearer)
{
    std::lock_guard<std::mutex> lock(ourSeamMutex);
    ourCacheClearer = theClearer;
}

qint64 VDPixelMap::now()
{
    // Milliseconds since start-up, or 0 while the clock is not running; both rank after the -1
    // that an assignment sets.
    return startTime.isValid() ? startTime.elapsed() : 0;
}

unsigned int VDPixelMap::pixmapMemoryUse(const QImage &theImage)
{
    if (theImage.isNull())
        return 0;
    // Calculated in 64 bits because the number of bits overflows an int early: 10000 × 8000 at 32
    // bits is 2,560,000,000 bits, though only 320,000,000 bytes.
    return unsigned(qint64(theImage.width()) * theImage.height() * theImage.depth() / 8);
}

unsigned int VDPixelMap::updateMemoryConsumption()
{
    unsigned int sum = pixmapMemoryUse(myOriginal);
    for (const QImage &copy : qAsConst(myCachedCopies))
        sum += pixmapMemoryUse(copy);
    myMemoryConsumption = sum;
    return sum;
}

// The first matching entry wins, and entry 0, the full size, is tested before the thumbnail boxes.
int VDPixelMap::standardIndex(const QImage &theImage) const
{
    for (int index = 0; index < mySizes.size(); ++index) {
        if (fitsInto(theImage.size(), mySizes.at(index)))
            return index;
    }
    return -1;
}

QImage VDPixelMap::adjustRotation(const QImage &theImage, int theAngle)
{
    if (theAngle == 0)
        return theImage;
    return theImage.transformed(QTransform().rotate(theAngle, Qt::ZAxis), Qt::SmoothTransformation);
}

// Ascending width lets findDownscaledPixmap() meet the narrowest usable copy first, which is the
// cheapest to scale. Every append to the copies must be followed by this.
void VDPixelMap::sortPixmapsBySize()
{
    std::stable_sort(myCachedCopies.begin(), myCachedCopies.end(), [](const QImage &theFirst, const QImage &theSecond) {
        return theFirst.width() < theSecond.width();
    });
}

QImage VDPixelMap::fittingCopy(const QSize &theSize) const
{
    for (const QImage &copy : qAsConst(myCachedCopies)) {
        if (fitsInto(copy.size(), theSize))
            return copy;
    }
    return QImage();
}

// Serves the box from the copies alone, and caches what it derives. theReport receives the added
// bytes for the caller to emit once the mutex is released; it is left untouched when an existing
// copy fits or nothing is found.
QImage VDPixelMap::findDownscaledPixmap(const QSize &theSize, int &theReport)
{
    const QImage fitting = fittingCopy(theSize);
    if (!fitting.isNull())
        return fitting;
    for (const QImage &copy : qAsConst(myCachedCopies)) {
        // One side is enough: a copy that does not fit the box but reaches it on one side exceeds
        // it on at least one, so scaling can only shrink it. A 200 × 100 copy becomes 100 × 50 for
        // a box of 100 × 100.
        if (copy.height() >= theSize.height() || copy.width() >= theSize.width()) {
            const QImage derived =
                copy.scaled(theSize, Qt::KeepAspectRatio, VDPhotoToolConfig::instance()->transformationMode());
            // The append may move the list's storage, which invalidates the loop and the reference
            // to the copy, so the method returns without using either again.
            myCachedCopies.append(derived);
            sortPixmapsBySize();
            myMemoryConsumption += pixmapMemoryUse(derived);
            theReport = int(pixmapMemoryUse(derived));
            return derived;
        }
    }
    return QImage();
}

bool VDPixelMap::readFile(const QSize &theBox, Locker &theLocker, QImage &theImage)
{
    // Everything the decode needs is copied while the mutex is held, because the fields may change
    // as soon as it is released.
    FileRead read;
    read.file = myFile;
    read.angle = myRotationAngle;
    read.generation = myGeneration;
    read.originalSize = mySizes.at(0);
    theLocker.unlock();
    decodeFile(read, theBox);
    theLocker.lock();
    if (read.generation != myGeneration)
        return false;
    // Another read may have filled in the size meanwhile, perhaps with that of the decoded image,
    // so only an unknown one is replaced.
    if (mySizes.at(0) == QSize(0, 0))
        mySizes[0] = read.originalSize;
    theImage = read.image;
    return true;
}

void VDPixelMap::decodeFile(FileRead &theRead, const QSize &theBox) const
{
    // QSize() is -1 × -1 and therefore invalid, while 0 × 0 counts as a valid box.
    const bool fullSize = !theBox.isValid();
    // A full-size read needs the size for its box. A thumbnail's decode reads the file's
    // metadata from the bytes it decodes, so the size asked after it reads no file again.
    if (fullSize)
        readOriginalSize(theRead);
    // The box is for the turned image, so the decode gets it transposed. At 90 degrees a 4000 ×
    // 3000 photo asked for at 160 × 120 is decoded into 120 × 160 as 120 × 90, and turning it
    // gives 90 × 120, which fits.
    const QSize box = fullSize ? theRead.originalSize : turnsOnItsSide(theRead.angle) ? theBox.transposed() : theBox;
    QImage image = loadImageWithExceptionHandling(theRead.file, box);
    if (!fullSize)
        readOriginalSize(theRead);
    if (image.isNull())
        return;
    image = adjustRotation(image, theRead.angle);
    // A halved decode, or a small file, would never fit the box and be asked for again.
    if (!fullSize && !fitsInto(image.size(), theBox))
        image = image.scaled(theBox, Qt::KeepAspectRatio, VDPhotoToolConfig::instance()->transformationMode());
    theRead.image = image;
}

void VDPixelMap::readOriginalSize(FileRead &theRead)
{
    // 0 × 0 means not yet known. Without a regular file it stays that way, and a full-size read
    // then passes 0 × 0 on as its box.
    if (theRead.file.isFile() && theRead.originalSize == QSize(0, 0))
        theRead.originalSize =
            RVImageLoader::instance()->size(RVMediaDescriptor(theRead.file, RVVideoFrameDescriptor(), 0));
}

QImage VDPixelMap::loadImageWithExceptionHandling(const QFileInfo &theFile, const QSize &theSize)
{
    QSize box = theSize;
    for (;;) {
        QImage image;
        try {
            image = decode(theFile, box);
        } catch (...) {
            // Any exception is treated as a lack of memory: the caches are emptied and the same
            // box is tried once more. A second exception ends the attempt without halving.
            emptyCollectionCaches();
            try {
                image = decode(theFile, box);
            } catch (...) {
                qCDebug(vdMarentaLog) << "Unable to allocate Memory for " << theFile.fileName();
                return QImage();
            }
        }
        if (!image.isNull())
            return image;
        // A 2000 × 1500 box is followed by 1000 × 750 and 500 × 375; the next half, 250 × 188, is
        // too small, so the search ends with a null image.
        const QSize half(qRound(box.width() * 0.5), qRound(box.height() * 0.5));
        if (half.width() <= SMALLEST_RETRY_SIDE || half.height() <= SMALLEST_RETRY_SIDE)
            return QImage();
        box = half;
    }
}

QImage VDPixelMap::decode(const QFileInfo &theFile, const QSize &theSize)
{
    // The function is copied under the lock and called outside it, so a slow decode blocks neither
    // other loading threads nor setDecoder().
    Decoder decoder;
    {
        std::lock_guard<std::mutex> lock(ourSeamMutex);
        decoder = ourDecoder;
    }
    if (decoder)
        return decoder(theFile, theSize);
    return RVImageLoader::instance()->bitmap(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0), theSize);
}

void VDPixelMap::emptyCollectionCaches()
{
    // Called without this map's mutex: the emptying takes every map's mutex.
    if (const CacheClearer clearer = currentCacheClearer()) {
        QCoreApplication *application = QCoreApplication::instance();
        if (application && QThread::currentThread() != application->thread()) {
            // Saving may ask questions and the collection is the GUI thread's: post the
            // emptying there and never wait for it, since the GUI thread may be waiting for
            // this one. The clearer is looked up again there, so that one replaced in the
            // meantime is never called.
            QMetaObject::invokeMethod(
                application,
                [] {
                    if (const CacheClearer clearer = currentCacheClearer())
                        clearer(false);
                },
                Qt::QueuedConnection);
        } else {
            // On the application's own thread, or without an application, the caches are emptied
            // before the retry starts, and saving may ask its questions.
            clearer(true);
        }
    }
}

void VDPixelMap::markAsDefect()
{
    // The cached copies stay and the consumption is not recomputed here. The flag decides what
    // requests answer, so the placeholder is served even after the full-size image is dropped.
    myOriginal = brokenPlaceholder();
    mySizes[0] = PLACEHOLDER_SIZE;
    myDefect = true;
}

void VDPixelMap::dropImages()
{
    myCachedCopies.clear();
    myOriginal = QImage();
    mySizes[0] = QSize(0, 0);
    // Makes readFile() reject a decode that began before the images were dropped, which would
    // otherwise bring back an outdated image.
    ++myGeneration;
}

// Unlike dropImages(), this also clears the defect and brings the consumption to 0, so the next
// request tries the file again.
void VDPixelMap::deleteAllPixmaps()
{
    dropImages();
    myMemoryConsumption = 0;
    updateMemoryConsumption();
    myDefect = false;
}
