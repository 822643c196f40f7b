#include "RVMagickWandWrapper.h"

#include "RVMath.h"
#include "RVProgressSignalizer.h"

#include <QDebug>
#include <QPixmap>
#include <QThread>

#include <algorithm>
#include <limits>

std::atomic<RVMagickWandWrapper::CallHook> RVMagickWandWrapper::ourCallHook {nullptr};

namespace {

void setUpImageMagick()
{
    static const bool ready = [] {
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
    qWarning().noquote() << QStringLiteral("RVMagickWandWrapper::%1 -- ImageMagick failed: %2")
                                .arg(QLatin1String(theOperation),
                                     theText.isEmpty() ? QStringLiteral("no reason given") : theText);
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
        qDebug() << "RVMagickWandWrapper::toMagickWand -- no image";
        return false;
    }
    const QImage pixels = theImage.convertToFormat(QImage::Format_ARGB32);
    if (pixels.isNull()) {
        warn("toMagickWand",
             QStringLiteral("no memory for a copy of %1 x %2").arg(theImage.width()).arg(theImage.height()));
        return false;
    }
    // MagickConstituteImage aborts the process when the size is refused (it resets the
    // pixels of the image it has just destroyed), so the image is built here and checked.
    Image *image = AcquireImage(nullptr);
    bool imported = SetImageExtent(image, size_t(pixels.width()), size_t(pixels.height())) != MagickFalse &&
        ImportImagePixels(image, 0, 0, size_t(pixels.width()), size_t(pixels.height()), "BGRA", CharPixel,
                          pixels.constBits()) != MagickFalse;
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
    if (MagickExportImagePixels(theWand, 0, 0, width, height, "BGRA", CharPixel, image.bits()) == MagickFalse) {
        warn("fromMagickWand", wandExceptionText(theWand));
        return QImage();
    }
    return image;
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

MagickBooleanType MarentaMagickProgressMonitor(const char *theText, MagickOffsetType theOffset,
                                               MagickSizeType theExtent, void *theClientData)
{
    auto *signalizer = static_cast<RVProgressSignalizer *>(theClientData);
    if (!signalizer) {
        qWarning() << "MarentaMagickProgressMonitor, cast to RVProgressSignalizer failed.";
        return MagickTrue;
    }
    signalizer->setProgress(RVMath::roundToInt(double(theOffset)), RVMath::roundToInt(double(theExtent)));
    signalizer->setProcessName(QString::fromLatin1(theText).remove(QStringLiteral("/Image/")));
    return signalizer->cancelled() && signalizer->cancelAllowed() ? MagickFalse : MagickTrue;
}
