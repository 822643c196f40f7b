/*
 * Draws a photo frame whose opaque parts show a snapshot of the window behind the tile. A paint
 * that finds no cached picture only emits runPuncher; the queued punch() then renders the ancestor
 * widgets, mixes the result with the mask, stores it and calls update(), and the next paint draws
 * it. The cache and the permit flag are shared by all punchers, so work on one puncher affects the
 * others. All of this has to stay in the GUI thread.
 */
#include "startscreen/widgets/RVStartScreenFotoPuncher.h"

#include "startscreen/frame/RVStartScreenTileBuilder.h"
#include "startscreen/log/RVStartScreenLog.h"
#include "startscreen/widgets/RVStartScreenFoto.h"

#include <QCache>
#include <QDomElement>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Counts pictures, not bytes, because insertToCache() gives every entry a cost of 1.
constexpr int CACHE_IMAGES = 100;

QCache<QString, QImage> &imageCache()
{
    static QCache<QString, QImage> theCache(CACHE_IMAGES);
    return theCache;
}

// One puncher at a time punches or draws: rendering the window for a punch paints every
// puncher again, in the GUI thread, so a plain flag guards the re-entry.
bool &permitFree()
{
    static bool theFree = true;
    return theFree;
}

// Holds the permit and the tile's no-paint mode for one punch and gives both back on
// every way out, so that a failed punch cannot leave the tile blank.
class PunchScope
{
public:
    // The permit must be free on entry: the destructor sets it to true instead of restoring an
    // earlier value, so a nested scope would release it too early.
    explicit PunchScope(QWidget *theTile)
        : myTile(theTile)
    {
        permitFree() = false;
        RVStartScreenTileBuilder::setTilePaintsNothing(myTile, true);
    }
    ~PunchScope()
    {
        RVStartScreenTileBuilder::setTilePaintsNothing(myTile, false);
        permitFree() = true;
    }
    // A copy would give the permit and the paint mode back twice.
    PunchScope(const PunchScope &) = delete;
    PunchScope &operator=(const PunchScope &) = delete;

private:
    QWidget *myTile;
};

} // namespace

RVStartScreenFotoPuncher::RVStartScreenFotoPuncher(QWidget *theParent, const QDomElement &theElement, int theCellNumber)
    : QWidget(theParent)
    , myCellNumber(theCellNumber)
{
    setFoto(theElement.attribute(QStringLiteral("image")));
    // Queued, so that punch() runs from the event loop after paintEvent() has returned; a direct
    // call would render widgets in the middle of a paint.
    connect(this, &RVStartScreenFotoPuncher::runPuncher, this, &RVStartScreenFotoPuncher::punch, Qt::QueuedConnection);
}

RVStartScreenFotoPuncher::~RVStartScreenFotoPuncher() = default;

void RVStartScreenFotoPuncher::setFoto(const QString &theName)
{
    myMask = RVStartScreenFoto::create(theName);
    if (!myMask.isValid())
        qCWarning(rvStartScreenLog).noquote()
            << QStringLiteral("RVStartScreenFotoPuncher could not open file %1").arg(myMask.description());
    // The key leaves out the size, since imageFromCache() scales to the current one. Mask "a.png"
    // in cell 3 gives "a.png3". It is set for an invalid mask too, so the empty result can be
    // cached.
    myCacheID = theName + QString::number(myCellNumber);
}

bool RVStartScreenFotoPuncher::isInCache() const
{
    return imageCache().contains(myCacheID);
}

QImage RVStartScreenFotoPuncher::imageFromCache() const
{
    // The cache owns this object and may delete it on a later insert, so callers get a scaled copy
    // and never the pointer.
    const QImage *cached = imageCache().object(myCacheID);
    if (!cached || cached->isNull() || size().isEmpty())
        return QImage();
    return cached->scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void RVStartScreenFotoPuncher::insertToCache(const QImage &theImage) const
{
    // The cache takes ownership of the new image, replaces an entry with the same key and drops
    // the least recently used ones beyond its limit.
    imageCache().insert(myCacheID, new QImage(theImage), 1);
}

bool RVStartScreenFotoPuncher::suppressPunching() const
{
    return RVStartScreenTileBuilder::tilePaintsNothing(parentWidget()) || !permitFree();
}

QImage RVStartScreenFotoPuncher::createBackground(QWidget *theSource, const QPoint &theOffset) const
{
    QImage background(size(), QImage::Format_ARGB32);
    if (background.isNull())
        return background;
    // A new QImage holds undefined pixels; white remains wherever no widget paints. The region
    // starting at theOffset lands at the image's origin.
    background.fill(Qt::white);
    theSource->render(&background, QPoint(0, 0), QRegion(QRect(theOffset, size())), QWidget::DrawChildren);
    return background;
}

QImage RVStartScreenFotoPuncher::createPunchedImage(const QImage &theMask, const QImage &theBackground) const
{
    QImage punched(size(), QImage::Format_ARGB32);
    if (punched.isNull())
        return punched;
    punched.fill(Qt::transparent);
    // Both inputs are brought to 32 bits per pixel, so that the loop may read their lines as QRgb.
    const QImage mask = theMask.convertToFormat(QImage::Format_ARGB32);
    const QImage background = theBackground.convertToFormat(QImage::Format_ARGB32);
    // A mask or background that failed to load leaves the frame transparent.
    if (mask.size() != punched.size() || background.size() != punched.size())
        return punched;
    for (int y = 0; y < punched.height(); ++y) {
        const auto *maskLine = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        const auto *backgroundLine = reinterpret_cast<const QRgb *>(background.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(punched.scanLine(y));
        // Mask green 0 gives alpha 255, 255 gives 0 and 100 gives 155. The background's own alpha
        // is ignored.
        for (int x = 0; x < punched.width(); ++x)
            line[x] = qRgba(qRed(backgroundLine[x]), qGreen(backgroundLine[x]), qBlue(backgroundLine[x]),
                            255 - qGreen(maskLine[x]));
    }
    return punched;
}

void RVStartScreenFotoPuncher::punch()
{
    // Several paints may queue several punches before the first one runs; the later ones find the
    // entry and stop here.
    if (isInCache() || !permitFree())
        return;
    {
        const PunchScope scope(parentWidget());
        // The source is the ancestor right below the top-level window, the offset this
        // puncher's place in it.
        QPoint offset = pos();
        QWidget *source = this;
        QWidget *current = parentWidget();
        // With window > A > tile > puncher, the loop runs once: it adds the tile's position and
        // moves current to A, whose parent is the window. The source becomes A and the offset is
        // the puncher's place in A. For a tile directly below the window the loop does not run and
        // the tile itself is the source.
        while (current && current->parentWidget() && current->parentWidget()->parentWidget()) {
            offset += current->pos();
            source = current;
            current = current->parentWidget();
        }
        if (current)
            source = current;
        QImage mask;
        // The mask must end up at exactly the widget's size, or createPunchedImage() returns a
        // transparent frame.
        if (!size().isEmpty()) {
            mask = RVStartScreenFoto::image(myMask, size());
            if (!mask.isNull())
                mask = mask.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        const QImage background = mask.isNull() ? QImage() : createBackground(source, offset);
        // Cached even when empty, so that paints stop asking for a punch.
        insertToCache(createPunchedImage(mask, background));
    }
    update();
}

void RVStartScreenFotoPuncher::paintEvent(QPaintEvent *theEvent)
{
    // Tested before the cache, so that a paint caused by a running punch does not queue another
    // one.
    if (suppressPunching())
        return;
    if (!isInCache()) {
        emit runPuncher();
        return;
    }
    const QImage image = imageFromCache();
    if (image.isNull())
        return;
    // The painter's block ends before the permit is given back.
    permitFree() = false;
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Target and source can be the same rectangle because the image already has the widget's
        // size.
        painter.drawImage(theEvent->rect(), image, theEvent->rect());
    }
    permitFree() = true;
}

int RVStartScreenFotoPuncher::maximumCacheSize() const
{
    return imageCache().maxCost();
}

int RVStartScreenFotoPuncher::currentCacheSize() const
{
    return imageCache().totalCost();
}

void RVStartScreenFotoPuncher::clearCache()
{
    // Empties the cache for every puncher; each asks for a new punch at its next paint.
    imageCache().clear();
}
