#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/log/RVImageProcessingLog.h"
#include "imageprocessing/magick/RVMagickLargeBlocks.h"
#include "imageprocessing/magick/RVPoolBands.h"

#include <QDebug>
#include <QPixmap>
#include <QThread>

#include <algorithm>
#include <limits>
#include <vector>

std::atomic<RVMagickWandWrapper::CallHook> RVMagickWandWrapper::ourCallHook {nullptr};

namespace {

void setUpImageMagick()
{
    static const bool ready = [] {
        RVMagickLargeBlocks::install();
        MagickWandGenesis();
        // Half the cores for one call, so that two converters at once still fit the machine;
        // a lower limit (MAGICK_THREAD_LIMIT, the policy) stays.
        const MagickSizeType threads = MagickSizeType(std::max(1, QThread::idealThreadCount() / 2));
        if (GetMagickResourceLimit(ThreadResource) > threads)
            SetMagickResourceLimit(ThreadResource, threads);
        return true;
    }();
    Q_UNUSED(ready)
}

QString exceptionText(const ExceptionInfo &theException)
{
    QStringList parts;
    if (theException.reason)
        parts << QString::fromLocal8Bit(theException.reason);
    if (theException.description)
        parts << QString::fromLocal8Bit(theException.description);
    return parts.join(QLatin1Char(' '));
}

void warn(const char *theOperation, const QString &theText)
{
    qCWarning(rvImageProcessingLog).noquote()
        << QStringLiteral("RVMagickWandWrapper::%1 -- ImageMagick failed: %2")
               .arg(QLatin1String(theOperation), theText.isEmpty() ? QStringLiteral("no reason given") : theText);
}

// The pixels of a share of the exchange worth a thread of its own: a few milliseconds' work.
constexpr qint64 PIXELS_PER_THREAD = qint64(1) << 20;

// The threads ImageMagick may use; its cache views hold one slot per thread.
int imageMagickThreads()
{
    return int(std::clamp<MagickSizeType>(GetMagickResourceLimit(ThreadResource), 1, 256));
}

// The threads that exchange thePixels: ImageMagick's, one for each PIXELS_PER_THREAD. An
// OpenMP thread spins for milliseconds after its share before it sleeps, so a preview of a
// tenth of a megapixel on all of them, less than a millisecond's work, kept seven cores busy
// for a tenth of a second; ImageMagick itself works on such an image in one thread.
int exchangeThreads(const QImage &thePixels)
{
    const qint64 shares = qint64(thePixels.width()) * thePixels.height() / PIXELS_PER_THREAD;
    return int(std::clamp<qint64>(shares, 1, imageMagickThreads()));
}

// ImportImagePixels and ExportImagePixels for "BGRA" bytes, spread over ImageMagick's
// threads (exchangeThreads()): on one thread a photo's exchange would outweigh the cheap
// point operations. A pixel is read and written as one QRgb word, which the compiler turns
// into vector code; byte by byte the export took about twice as long. theOpaque reads
// Format_RGB32 in place, its alpha byte taken as 255, as QImage::convertToFormat(Format_ARGB32)
// would make it.
bool importPixels(Image *theImage, const QImage &thePixels, bool theOpaque)
{
    const Quantum scale = QuantumRange / 255;
    const QRgb alphaMask = theOpaque ? 0xFF000000u : 0u;
    theImage->matte = MagickTrue;
    ExceptionInfo *exception = &theImage->exception;
    CacheView *view = AcquireAuthenticCacheView(theImage, exception);
    std::atomic<bool> failed {false};
    const int width = thePixels.width();
    const uchar *rows = thePixels.constBits();
    const qsizetype rowBytes = thePixels.bytesPerLine();
#pragma omp parallel for schedule(static) num_threads(exchangeThreads(thePixels))
    for (int y = 0; y < thePixels.height(); ++y) {
        if (failed.load(std::memory_order_relaxed))
            continue;
        PixelPacket *pixels = QueueCacheViewAuthenticPixels(view, 0, y, size_t(width), 1, exception);
        if (!pixels) {
            failed.store(true);
            continue;
        }
        const QRgb *row = reinterpret_cast<const QRgb *>(rows + y * rowBytes);
        for (int x = 0; x < width; ++x) {
            const QRgb word = row[x] | alphaMask;
            PixelPacket &pixel = pixels[x];
            SetPixelBlue(&pixel, Quantum(word & 0xFFu) * scale);
            SetPixelGreen(&pixel, Quantum((word >> 8) & 0xFFu) * scale);
            SetPixelRed(&pixel, Quantum((word >> 16) & 0xFFu) * scale);
            SetPixelAlpha(&pixel, Quantum(word >> 24) * scale);
        }
        if (SyncCacheViewAuthenticPixels(view, exception) == MagickFalse)
            failed.store(true);
    }
    DestroyCacheView(view);
    return !failed.load();
}

// thePixels.height() rows of theImage from theFirstRow on.
bool exportPixels(const Image *theImage, QImage &thePixels, int theFirstRow = 0)
{
    ExceptionInfo *exception = AcquireExceptionInfo();
    CacheView *view = AcquireVirtualCacheView(theImage, exception);
    std::atomic<bool> failed {false};
    const int width = thePixels.width();
    // Taken once: scanLine() would detach, which is no work for several threads.
    uchar *rows = thePixels.bits();
    const qsizetype rowBytes = thePixels.bytesPerLine();
#pragma omp parallel for schedule(static) num_threads(exchangeThreads(thePixels))
    for (int y = 0; y < thePixels.height(); ++y) {
        if (failed.load(std::memory_order_relaxed))
            continue;
        const PixelPacket *pixels = GetCacheViewVirtualPixels(view, 0, theFirstRow + y, size_t(width), 1, exception);
        if (!pixels) {
            failed.store(true);
            continue;
        }
        QRgb *row = reinterpret_cast<QRgb *>(rows + y * rowBytes);
        for (int x = 0; x < width; ++x) {
            const PixelPacket &pixel = pixels[x];
            row[x] = QRgb(ScaleQuantumToChar(GetPixelBlue(&pixel))) |
                QRgb(ScaleQuantumToChar(GetPixelGreen(&pixel))) << 8 |
                QRgb(ScaleQuantumToChar(GetPixelRed(&pixel))) << 16 |
                QRgb(ScaleQuantumToChar(Quantum(GetPixelAlpha(&pixel)))) << 24;
        }
    }
    DestroyCacheView(view);
    if (failed.load())
        warn("fromMagickWand", exceptionText(*exception));
    DestroyExceptionInfo(exception);
    return !failed.load();
}

QString wandExceptionText(MagickWand *theWand)
{
    ExceptionType severity;
    char *text = MagickGetException(theWand, &severity);
    const QString result = QString::fromLocal8Bit(text);
    MagickRelinquishMemory(text);
    return result;
}

} // namespace

RVMagickWandWrapper::RVMagickWandWrapper(RVProgressSignalizer *theSignalizer)
    : mySignalizer(theSignalizer)
{
    setUpImageMagick();
}

void RVMagickWandWrapper::setCallHook(CallHook theHook)
{
    ourCallHook.store(theHook);
}

MagickWand *RVMagickWandWrapper::createWand(const QImage &theImage) const
{
    MagickWand *wand = NewMagickWand();
    if (!toMagickWand(theImage, wand))
        wand = DestroyMagickWand(wand);
    return wand;
}

MagickWand *RVMagickWandWrapper::createWand(const QPixmap &thePixmap) const
{
    return createWand(thePixmap.toImage());
}

bool RVMagickWandWrapper::toMagickWand(const QImage &theImage, MagickWand *theWand) const
{
    if (theImage.isNull()) {
        qCDebug(rvImageProcessingLog) << "RVMagickWandWrapper::toMagickWand -- no image";
        return false;
    }
    // RGB32 (most photos) goes in as it is; other formats as ARGB32.
    const bool opaque = theImage.format() == QImage::Format_RGB32;
    const QImage pixels = opaque ? theImage : theImage.convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull()) {
        warn("toMagickWand",
             QStringLiteral("no memory for a copy of %1 x %2").arg(theImage.width()).arg(theImage.height()));
        return false;
    }
    // MagickConstituteImage aborts the process when the size is refused (it resets the
    // pixels of the image it has just destroyed), so the image is built here and checked.
    Image *image = AcquireImage(nullptr);
    bool imported = SetImageExtent(image, size_t(pixels.width()), size_t(pixels.height())) != MagickFalse &&
        importPixels(image, pixels, opaque);
    if (imported) {
        image->depth = 8;
        MagickWand *single = NewMagickWandFromImage(image);
        imported = single && MagickAddImage(theWand, single) != MagickFalse;
        if (!imported)
            warn("toMagickWand", wandExceptionText(theWand));
        if (single)
            DestroyMagickWand(single);
    } else {
        warn("toMagickWand",
             QStringLiteral("%1 (%2 x %3)")
                 .arg(exceptionText(image->exception))
                 .arg(pixels.width())
                 .arg(pixels.height()));
    }
    DestroyImage(image);
    if (!imported)
        return false;
    if (mySignalizer) {
        mySignalizer->start();
        MagickSetImageProgressMonitor(theWand, MarentaMagickProgressMonitor, mySignalizer);
    }
    return true;
}

bool RVMagickWandWrapper::toMagickWand(const QPixmap &thePixmap, MagickWand *theWand) const
{
    return toMagickWand(thePixmap.toImage(), theWand);
}

QImage RVMagickWandWrapper::fromMagickWand(MagickWand *theWand) const
{
    const size_t width = MagickGetImageWidth(theWand);
    const size_t height = MagickGetImageHeight(theWand);
    if (width == 0 || height == 0 || width > size_t(std::numeric_limits<int>::max()) ||
        height > size_t(std::numeric_limits<int>::max())) {
        warn("fromMagickWand", QStringLiteral("no image of a usable size (%1 x %2)").arg(width).arg(height));
        return QImage();
    }
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull()) {
        warn("fromMagickWand", QStringLiteral("no memory for %1 x %2").arg(width).arg(height));
        return QImage();
    }
    return exportPixels(GetImageFromMagickWand(theWand), image) ? image : QImage();
}

QImage RVMagickWandWrapper::consumeWand(MagickWand *theWand) const
{
    const QImage image = fromMagickWand(theWand);
    DestroyMagickWand(theWand);
    return image;
}

QImage RVMagickWandWrapper::getImageFromWand(MagickWand *theWand) const
{
    if (cancelled()) {
        DestroyMagickWand(theWand);
        return QImage();
    }
    return consumeWand(theWand);
}

bool RVMagickWandWrapper::cancelled() const
{
    return mySignalizer && mySignalizer->cancelled();
}

QImage RVMagickWandWrapper::fail(const char *theOperation, MagickWand *theWand) const
{
    if (!cancelled())
        warn(theOperation, wandExceptionText(theWand));
    DestroyMagickWand(theWand);
    return QImage();
}

int RVMagickWandWrapper::threadLimit()
{
    setUpImageMagick();
    return imageMagickThreads();
}

QImage RVMagickWandWrapper::drawInBands(const char *theOperation, MagickWand *theWand, int theCount, int theHalo,
                                        const char *theCall, const QVariantList &theArguments,
                                        const std::function<MagickBooleanType(MagickWand *)> &theMakeCall) const
{
    struct Band
    {
        int top = 0;
        int rows = 0;
        // The rows of the halo above it, where its own rows begin in its wand.
        int haloAbove = 0;
        MagickWand *wand = nullptr;
        bool wanted = false;
        bool drawn = false;
    };
    const size_t width = MagickGetImageWidth(theWand);
    const int height = int(MagickGetImageHeight(theWand));
    std::vector<Band> bands(static_cast<size_t>(theCount));
    bool cropped = true;
    for (int i = 0; i < theCount && cropped; ++i) {
        Band &band = bands[size_t(i)];
        band.top = height * i / theCount;
        band.rows = height * (i + 1) / theCount - band.top;
        const int first = std::max(band.top - theHalo, 0);
        const size_t rows = size_t(std::min(band.top + band.rows + theHalo, height) - first);
        band.haloAbove = band.top - first;
        band.wand = CloneMagickWand(theWand);
        // Without a page offset from the crop, and without progress: the bands draw at once.
        cropped = band.wand && MagickCropImage(band.wand, width, rows, 0, first) != MagickFalse &&
            MagickSetImagePage(band.wand, width, rows, 0, 0) != MagickFalse;
        if (!cropped) {
            if (!cancelled())
                warn(theOperation, wandExceptionText(band.wand ? band.wand : theWand));
            break;
        }
        MagickSetImageProgressMonitor(band.wand, nullptr, nullptr);
        // Asked here, band by band: the hook is no concern of the pool's threads.
        band.wanted = callWanted(theCall, theArguments);
    }
    QImage image;
    if (cropped) {
        RVPoolBands::run(theCount, [&](int theBand) {
            Band &band = bands[size_t(theBand)];
            band.drawn = !band.wanted || theMakeCall(band.wand) != MagickFalse;
        });
        image = QImage(int(width), height, QImage::Format_ARGB32);
        if (image.isNull())
            warn("fromMagickWand", QStringLiteral("no memory for %1 x %2").arg(width).arg(height));
    }
    for (const Band &band : bands) {
        if (!image.isNull() && !band.drawn) {
            if (!cancelled())
                warn(theOperation, wandExceptionText(band.wand));
            image = QImage();
        }
        if (!image.isNull()) {
            // The band's own rows, without its halo, straight into the picture's.
            QImage rows(image.bits() + qsizetype(band.top) * image.bytesPerLine(), image.width(), band.rows,
                        image.bytesPerLine(), QImage::Format_ARGB32);
            if (!exportPixels(GetImageFromMagickWand(band.wand), rows, band.haloAbove))
                image = QImage();
        }
        if (band.wand)
            DestroyMagickWand(band.wand);
    }
    return image;
}

MagickBooleanType MarentaMagickProgressMonitor(const char *theText, MagickOffsetType theOffset,
                                               MagickSizeType theExtent, void *theClientData)
{
    auto *signalizer = static_cast<RVProgressSignalizer *>(theClientData);
    if (!signalizer) {
        qCWarning(rvImageProcessingLog) << "MarentaMagickProgressMonitor, cast to RVProgressSignalizer failed.";
        return MagickTrue;
    }
    if (signalizer->isNewReport(theText, theOffset, qint64(theExtent))) {
        signalizer->setProgress(RVMath::roundToInt(double(theOffset)), RVMath::roundToInt(double(theExtent)));
        signalizer->setProcessName(QString::fromLatin1(theText).remove(QStringLiteral("/Image/")));
    }
    return signalizer->cancelled() && signalizer->cancelAllowed() ? MagickFalse : MagickTrue;
}
