/*
 * Builds a mosaic of photo tiles and blends the source over it. photosInPhoto() first turns each
 * file into one tile of exactly the block size, then fills the canvas with random picks, turns it
 * grey and lays the source on top. tile() relies on coveringPhoto() to check a file and decode it
 * at a reduced size. Previews run the same steps through a separate processor that gets the same
 * files and a block scaled to match.
 */
#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhotoImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhoto.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

RVImageProcessorPhotosInPhotoImpl::RVImageProcessorPhotosInPhotoImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorPhotosInPhotoImpl::~RVImageProcessorPhotosInPhotoImpl() = default;

void RVImageProcessorPhotosInPhotoImpl::setImageFileList(const QStringList &theFiles)
{
    myImageFiles = theFiles;
}

void RVImageProcessorPhotosInPhotoImpl::setBlockSize(const QSize &theSize)
{
    myBlockSize = theSize;
}

QImage RVImageProcessorPhotosInPhotoImpl::result()
{
    return photosInPhoto(sourceImage(), myImageFiles, myBlockSize);
}

namespace {

/// The most pixels a tile's photo may have: what a camera makes, with room to spare.
constexpr qint64 MAX_TILE_PHOTO_PIXELS = 150 * 1000 * 1000;

/// The photo at about the size that covers theBlock, read only when its header is within
/// MAX_TILE_PHOTO_PIXELS; JPEGs are decoded scaled down.
QImage coveringPhoto(const QString &theFile, const QSize &theBlock)
{
    // Opening a pipe or a device would block the run until someone writes to it.
    if (!QFileInfo(theFile).isFile())
        return QImage();
    // The size comes from the header, so an oversized photo is turned away before its pixels are
    // decoded.
    QImageReader reader(theFile);
    // The rotation stored in the photo is applied on reading, whereas size() reports the unrotated
    // sides. For a 200 x 100 block, a 4000 x 3000 photo is requested at 200 x 150 and may arrive
    // as 150 x 200, too narrow. This is why tile() scales once more.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // An unreadable header gives an invalid size, which fails the first two tests. The product is
    // taken in 64 bits because 50000 x 50000 would overflow an int.
    if (size.width() < 1 || size.height() < 1 || qint64(size.width()) * size.height() > MAX_TILE_PHOTO_PIXELS)
        return QImage();
    reader.setScaledSize(size.scaled(theBlock, Qt::KeepAspectRatioByExpanding).expandedTo(QSize(1, 1)));
    return reader.read();
}

} // namespace

QImage RVImageProcessorPhotosInPhotoImpl::tile(const QString &theFile, const QSize &theBlock)
{
    // Black first: the photo may not be readable, and a new image holds whatever memory held.
    QImage tile(theBlock, QImage::Format_RGB32);
    tile.fill(Qt::black);
    const QImage photo = coveringPhoto(theFile, theBlock);
    // The tile itself is null when its memory cannot be allocated; painting on it would fail.
    if (photo.isNull() || tile.isNull())
        return tile;
    const QImage scaled = photo.scaled(theBlock, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The scaled photo matches the block on one side and is at least as large on the other, so the
    // excess is cropped evenly. A photo scaled to 133 x 100 for a 100 x 100 block starts at x =
    // 16.
    QPoint origin(0, 0);
    if (scaled.width() == theBlock.width())
        origin.setY((scaled.height() - theBlock.height()) / 2);
    else if (scaled.height() == theBlock.height())
        origin.setX((scaled.width() - theBlock.width()) / 2);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPoint(0, 0), scaled.copy(QRect(origin, theBlock)));
    return tile;
}

QImage RVImageProcessorPhotosInPhotoImpl::photosInPhoto(const QImage &theSource, const QStringList &theFiles,
                                                        const QSize &theBlock)
{
    // Nothing to lay the photo over.
    if (theFiles.isEmpty() || theBlock.width() < 1 || theBlock.height() < 1 || theSource.isNull()) {
        emit finished(false);
        return theSource.copy();
    }
    const QImage source = RVEffectImageTools::to32Bit(theSource);
    const int width = source.width();
    const int height = source.height();
    const int blockWidth = theBlock.width();
    const int blockHeight = theBlock.height();
    // Integer division drops a partial block, and the loops below make up for it by running to <=
    // rows and <= columns. A width of 1000 with blocks of 300 gives 3 columns but tiles at 0, 300,
    // 600 and 900, the last one clipped by the canvas.
    const int rows = height / blockHeight;
    const int columns = width / blockWidth;
    const int count = theFiles.size();
    // One step per file and one per painted row, including the extra row: 20 files and 3 full rows
    // make 24.
    const int total = count + rows + 1;
    const QString label = QStringLiteral("Photos In Photo");
    int step = 0;

    // Each file is decoded once and its tile kept for the whole run, so memory grows with the
    // number of files times the block size.
    QList<QImage> tiles;
    for (const QString &file : theFiles) {
        tiles.append(tile(file, theBlock));
        emit progress(label, QString(), ++step, total);
        if (resetCancel())
            return theSource.copy();
    }

    QImage mosaic(width, height, QImage::Format_RGB32);
    mosaic.fill(Qt::black);
    QPainter painter(&mosaic);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            // With 5 files a random value of 0.5 gives int(3.5) - 1 = 2. The clamp keeps a value
            // of 1.0 inside the list, where the formula alone would give 5. The list is not empty
            // here, so the upper bound is at least 0.
            const int index = std::clamp(int(RVEffectImageTools::unitRandom() * count + 1) - 1, 0, count - 1);
            painter.drawImage(i * blockWidth, j * blockHeight, tiles.at(index));
        }
        emit progress(label, QString(), ++step, total);
        if (resetCancel())
            return theSource.copy();
    }
    // The next loop writes to the pixels directly, so the painter has to release the image first.
    painter.end();

    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(mosaic.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // qGray() weighs the channels unequally, green most: pure red of 255 becomes 87.
            const int grey = qGray(row[x]);
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]));
        }
    }
    painter.begin(&mosaic);
    painter.setRenderHint(QPainter::Antialiasing);
    // In hard light the source decides the effect: its dark parts darken the mosaic and its bright
    // parts lighten it. As the mosaic is already grey, all colour in the result comes from the
    // source.
    painter.setCompositionMode(QPainter::CompositionMode_HardLight);
    painter.drawImage(0, 0, source);
    painter.end();
    emit finished(false);
    return mosaic;
}

// A block of 50 at a factor of 0.1 becomes 5, while one of 4 would truncate to 0 and is held at 1.
// An unset block is not passed on, so the preview then shows the plain source.
QImage RVImageProcessorPhotosInPhotoImpl::previewOf(const QImage &theSource, double theFactor)
{
    RVImageProcessorPhotosInPhoto processor(theSource);
    processor.setImageFileList(myImageFiles);
    if (myBlockSize.width() >= 1 && myBlockSize.height() >= 1) {
        processor.setBlockSize(QSize(std::max(1, RVMath::truncateToInt(myBlockSize.width() * theFactor)),
                                     std::max(1, RVMath::truncateToInt(myBlockSize.height() * theFactor))));
    }
    return runPreview(processor);
}

QImage RVImageProcessorPhotosInPhotoImpl::generatePreview(QSize theTargetSize)
{
    const QImage scaled = sourceImageScaled(theTargetSize);
    const int width = sourceImage().width();
    // A source 4000 pixels wide shown at 400 gives a factor of 0.1, which keeps the tiles in
    // proportion to the picture. A source without width uses 1.0 to avoid dividing by zero.
    return previewOf(scaled, width > 0 ? double(scaled.width()) / width : 1.0);
}

QImage RVImageProcessorPhotosInPhotoImpl::generatePreview(QRect theSourceRect)
{
    // The factor of 1.0 keeps the block at its full size for a section of the source.
    return previewOf(sectionOfSourceImage(theSourceRect), 1.0);
}
