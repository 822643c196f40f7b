#include "imageprocessing/framework/RVScaledImageCache.h"

#include <algorithm>

namespace {
// A few photos' reductions, each at most of a preview's few hundred thousand pixels as a rule.
const size_t MAX_ENTRIES = 4;

// Whether every pixel of an ARGB32 image is opaque; stops at the first row that is not.
bool isOpaque(const QImage &theImage)
{
    const int width = theImage.width();
    for (int y = 0; y < theImage.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(theImage.constScanLine(y));
        QRgb all = 0xFF000000u;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if (all != 0xFF000000u)
            return false;
    }
    return true;
}

QImage reduced(const QImage &theImage, const QSize &theSize)
{
    // Qt reduces ARGB32 only after converting the whole image to premultiplied alpha, which
    // for a 24 MP photo is a new 96 MB copy costing four times the reduction itself. Opaque
    // pixels are the same premultiplied, so such an image is read in place as RGB32 and its
    // reduction named premultiplied again: the pixels and the format Qt would give.
    const QSize fitted = theImage.size().scaled(theSize, Qt::KeepAspectRatio);
    if (theImage.format() != QImage::Format_ARGB32 || fitted == theImage.size() || fitted.isEmpty() ||
        !isOpaque(theImage))
        return theImage.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage opaque(theImage.constBits(), theImage.width(), theImage.height(), theImage.bytesPerLine(),
                        QImage::Format_RGB32);
    QImage image = opaque.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}
} // namespace

RVScaledImageCache *RVScaledImageCache::instance()
{
    // Previews on pool threads may ask while the process ends.
    static RVScaledImageCache *theCache = new RVScaledImageCache;
    return theCache;
}

QImage RVScaledImageCache::scaled(const QImage &theImage, const QSize &theSize)
{
    if (theImage.isNull())
        return theImage.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const qint64 key = theImage.cacheKey();
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        const auto found = std::find_if(myEntries.begin(), myEntries.end(), [&](const Entry &theEntry) {
            return theEntry.key == key && theEntry.size == theSize;
        });
        if (found != myEntries.end()) {
            const Entry entry = *found;
            myEntries.erase(found);
            myEntries.push_front(entry);
            return entry.image;
        }
    }
    const QImage image = reduced(theImage, theSize);
    const std::lock_guard<std::mutex> lock(myMutex);
    myEntries.push_front({key, theSize, image});
    if (myEntries.size() > MAX_ENTRIES)
        myEntries.pop_back();
    return image;
}
