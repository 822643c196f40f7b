/*
 * Lays out the collage in one of two ways, depending on whether photos were set. Both first make
 * every piece with its frame and shadow, then draw the pieces on the background in the same row by
 * row order, so there are two steps per cell. myStepCount has to be set before the first
 * stepDone(), which reports against twice that number. A cancel seen there ends the run with the
 * source image and without finished().
 */
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollageImpl.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// -theMaximum to theMaximum degrees.
int randomAngle(int theMaximum)
{
    // For 10 the span is 21, and a random 0.9 gives int(-10 + 18.9) = 8. The conversion cuts
    // towards zero, so everything between -1 and 1 becomes 0, which therefore comes up more often
    // than other angles.
    return int(-theMaximum + RVEffectImageTools::unitRandom() * (2 * theMaximum + 1));
}
} // namespace

QImage RVImageProcessorFotoCollageImpl::result()
{
    return myPhotos.isEmpty() ? fotoToCollage() : fotoToCollageFromMultiPleImage();
}

bool RVImageProcessorFotoCollageImpl::stepDone(int theStep)
{
    emit progress(QStringLiteral("Foto To Collage"), QString(), theStep, 2 * myStepCount);
    return resetCancel();
}

QImage RVImageProcessorFotoCollageImpl::fotoToCollage()
{
    const QImage source = RVEffectImageTools::to32Bit(sourceImage());
    const int rows = numberOfRows();
    const int columns = numberOfColumns();
    const int angle = maxAngle();
    // The division drops the remainder: of 1003 pixels in 5 columns, the last 3 are not used.
    const int tileWidth = source.width() / columns;
    const int tileHeight = source.height() / rows;
    myStepCount = rows * columns;
    int step = 0;

    QList<QImage> tiles;
    int collageWidth = 0;
    int collageHeight = 0;
    for (int i = 0; i < rows; ++i) {
        int rowWidth = 0;
        for (int j = 0; j < columns; ++j) {
            tiles.append(
                shadowImage(outlineImage(cropImage(source, j * tileWidth, i * tileHeight, tileWidth, tileHeight))));
            rowWidth += tiles.last().width();
            if (stepDone(++step))
                return sourceImage();
        }
        collageWidth = std::max(collageWidth, rowWidth);
        collageHeight += tiles.last().height();
    }

    const int margin = int(std::max(source.height() * 0.05, source.width() * 0.05));
    // prepareBackGround() reads the stored size, so it must be set first, and it stays set after
    // the run. A 1000 x 800 source with the default numbers has 200 x 160 tiles, 233 x 193 once
    // framed and shadowed; with the margin of 50 that makes 1265 x 1065.
    setBgSize(2 * margin + collageWidth, 2 * margin + collageHeight);
    QImage background = prepareBackGround();
    int y = margin;
    for (int i = 0; i < rows; ++i) {
        int x = margin;
        int height = 0;
        for (int j = 0; j < columns; ++j) {
            const QImage tile = tiles.takeFirst();
            height = tile.height();
            // The turned tile grows to the right and down from its slot and is partly covered by
            // later tiles. Slots advance by the unturned size, which keeps the grid regular.
            composeImage(background, rotateImage(tile, randomAngle(angle)), x, y);
            x += tile.width();
            if (stepDone(++step))
                return sourceImage();
        }
        y += height;
    }
    emit finished(false);
    return background;
}

QImage RVImageProcessorFotoCollageImpl::fotoToCollageFromMultiPleImage()
{
    // A copy: borders, shadows and turns would pile up on the stored photos at every run.
    QList<QImage> photos = myPhotos;
    const int count = photos.size();
    const int angle = maxAngle();
    const int backgroundWidth = myBgWidth;
    const int backgroundHeight = myBgHeight;
    int rows = 1;
    int columns = 1;
    // The longer side of the background gets the more cells. Seven photos on 1800 x 1200:
    // int(sqrt(8)) = 2 rows and int(3.5 + 0.9) = 4 columns, so one cell is left to fill. The list
    // is not empty here, so neither divisor is 0.
    if (backgroundWidth > backgroundHeight) {
        rows = int(std::sqrt(count + 1.0));
        columns = int(double(count) / rows + 0.9);
    } else {
        columns = int(std::sqrt(count + 1.0));
        rows = int(double(count) / columns + 0.9);
    }
    myStepCount = rows * columns;
    int step = 0;

    QImage background = prepareBackGround();
    if (background.isNull()) {
        emit finished(false);
        return background;
    }
    const int cellWidth = background.width() / columns;
    const int cellHeight = background.height() / rows;
    QList<QRect> places;
    int rightOverflow = 0;
    int bottomOverflow = 0;
    for (int k = 0; k < myStepCount; ++k) {
        if (k == photos.size()) {
            const int n = photos.size();
            // With 7 photos this picks index 1 to 3; the minimum keeps the index inside a very
            // short list.
            const int index = std::min(int(RVEffectImageTools::unitRandom() * (n / 2) + 1.0), n - 1);
            photos.append(photos.at(index));
        }
        const QRect cell((k % columns) * cellWidth, (k / columns) * cellHeight, cellWidth, cellHeight);
        QImage photo = photos.at(k).scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const int turn = randomAngle(angle);
        // The frame turns with the photo, but the shadow comes after the turn, so all shadows fall
        // the same way. Only a turn of exactly 0 is replaced by 5; a turn of 1 stays.
        photo = shadowImage(rotateImage(outlineImage(photo), turn == 0 ? 5 : turn));
        const QRect place = getRectWithAspectRatio(cell, photo.size());
        photos[k] = photo;
        places.append(place);
        // The photo was fitted to the cell before frame, turn and shadow enlarged it, and it is
        // drawn at full size from the corner of its place. The largest excess over the edge is
        // kept: 1350 + 520 - 1800 = 70.
        rightOverflow = std::max(rightOverflow, place.x() + photo.width() - backgroundWidth);
        bottomOverflow = std::max(bottomOverflow, place.y() + photo.height() - backgroundHeight);
        if (stepDone(++step))
            return sourceImage();
    }

    QPainter painter(&background);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < myStepCount; ++k) {
        const int row = k / columns;
        const int column = k % columns;
        const QImage &photo = photos.at(k);
        int x = places.at(k).x();
        int y = places.at(k).y();
        // The last column and row are pulled back until they end at the background's edge.
        if (column == columns - 1 && x + photo.width() > backgroundWidth)
            x = backgroundWidth - photo.width();
        if (row == rows - 1 && y + photo.height() > backgroundHeight)
            y = backgroundHeight - photo.height();
        // Middle columns move left by a share of the excess, 70 / 3 = 23 with 4 columns, to spread
        // the overlap. A middle column exists only from 3 columns on, so the divisor is at least
        // 2.
        if (column > 0 && column < columns - 1)
            x -= rightOverflow / (columns - 1);
        if (row > 0 && row < rows - 1)
            y -= bottomOverflow / (rows - 1);
        painter.drawImage(x, y, photo);
        if (stepDone(++step))
            return sourceImage();
    }
    // The painter must let go of the image before it is returned.
    painter.end();
    emit finished(false);
    return background;
}
