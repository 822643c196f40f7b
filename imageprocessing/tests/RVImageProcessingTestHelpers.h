#pragma once

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/framework/RVImageProcessor.h"
#include "imageprocessing/framework/RVImageProcessorImpl.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

/// A picture whose colours change along both axes; with theAlpha its alpha does too.
inline QImage rvTestPicture(int theWidth, int theHeight, bool theAlpha = false)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < theHeight; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < theWidth; ++x) {
            const int alpha = theAlpha ? 55 + (x * 200) / std::max(theWidth - 1, 1) : 255;
            row[x] = qRgba((x * 255) / std::max(theWidth - 1, 1), (y * 255) / std::max(theHeight - 1, 1),
                           ((x + y) * 7) % 256, alpha);
        }
    }
    return image;
}

/// The ImageMagick calls the bridge makes while it lives; with theSkip none is made.
class RVMagickCallRecorder : public RVMagickWandWrapper
{
public:
    explicit RVMagickCallRecorder(bool theSkip = false)
        : RVMagickWandWrapper(nullptr)
    {
        calls().clear();
        skip() = theSkip;
        setCallHook(&record);
    }
    ~RVMagickCallRecorder() { setCallHook(nullptr); }

    /// Name and arguments of each call, oldest first.
    static QList<QPair<QString, QVariantList>> &calls()
    {
        static QList<QPair<QString, QVariantList>> list;
        return list;
    }

    static QStringList names()
    {
        QStringList result;
        for (const auto &call : calls())
            result << call.first;
        return result;
    }

private:
    static bool &skip()
    {
        static bool flag = false;
        return flag;
    }
    static bool record(const char *theCall, const QVariantList &theArguments)
    {
        calls().append({QString::fromLatin1(theCall), theArguments});
        return !skip();
    }
};

/*
 * Holds a working thread at its first hold() until the test thread has done its part and
 * called release(). Copies share one state on the heap, so the working thread touches no
 * stack of the test thread (QThread::wait() is no ordering that ThreadSanitizer sees).
 */
class RVTestGate
{
public:
    void hold() const
    {
        if (myState->myHeld.exchange(true))
            return;
        myState->myReached.set_value();
        myState->myReleased.wait();
    }
    void waitUntilReached() const { myState->myReachedFuture.wait(); }
    void release() const { myState->myRelease.set_value(); }

private:
    struct State
    {
        std::atomic<bool> myHeld {false};
        std::promise<void> myReached;
        std::shared_future<void> myReachedFuture = myReached.get_future().share();
        std::promise<void> myRelease;
        std::shared_future<void> myReleased = myRelease.get_future().share();
    };
    std::shared_ptr<State> myState = std::make_shared<State>();
};

/*
 * An effect of the tests built on the bridge: a swirl by 720 degrees. theBeforeWand runs in
 * the working thread after result() has begun and before the image goes to ImageMagick.
 */
class RVTestSwirlImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVTestSwirlImpl(const QImage &theSource)
        : RVImageProcessorImpl(theSource, QStringLiteral("Swirl"))
    {
    }

    std::function<void()> myBeforeWand;

public slots:
    QImage result() override
    {
        connectProgressSignalizer();
        if (myBeforeWand)
            myBeforeWand();
        const QImage image = createMagickWandWrapper().swirl(sourceImage(), 720.0);
        disconnectProgressSignalizer();
        emit finished(false);
        return image;
    }
};

class RVTestSwirl : public RVImageProcessor
{
    Q_OBJECT

public:
    explicit RVTestSwirl(const QImage &theSource)
        : RVImageProcessor(new RVTestSwirlImpl(theSource))
    {
    }

    void setBeforeWand(std::function<void()> theBeforeWand)
    {
        implementation<RVTestSwirlImpl>()->myBeforeWand = std::move(theBeforeWand);
    }
};

/// When a converter's run is cancelled: at once, before the image reaches ImageMagick (an
/// RVTestSwirl only) or at the first progress report of a step of at least theStep.
enum class RVCancelMoment { AfterStart, BeforeWand, AtProgress };

// Runs theProcessor on theSource in a converter, cancels it at theMoment and returns the
// result and the milliseconds from the cancel to the end of the thread.
inline std::pair<QImage, qint64> rvRunAndCancel(RVImageProcessor *theProcessor, const QImage &theSource,
                                                RVCancelMoment theMoment, int theStep)
{
    QSharedPointer<RVImageProcessor> processor(theProcessor);
    const RVTestGate gate;
    if (theMoment == RVCancelMoment::BeforeWand)
        static_cast<RVTestSwirl *>(theProcessor)->setBeforeWand([gate] { gate.hold(); });
    if (theMoment == RVCancelMoment::AtProgress) {
        QObject::connect(
            theProcessor, &RVImageProcessor::progress, theProcessor,
            [gate, theStep](QString, QString, int theCurrent) {
                if (theCurrent >= theStep)
                    gate.hold();
            },
            Qt::DirectConnection);
    }
    // On the heap: the worker thread touches the converter after the last ordering that
    // ThreadSanitizer sees, so it must not live on this thread's stack.
    const auto converter = std::make_unique<RVPhotoConverter>();
    converter->setPhoto(theSource, QString());
    converter->applyImageProcessorThreaded(processor);
    if (theMoment != RVCancelMoment::AfterStart)
        gate.waitUntilReached();
    QElapsedTimer timer;
    timer.start();
    converter->cancel();
    if (theMoment != RVCancelMoment::AfterStart)
        gate.release();
    converter->wait();
    const qint64 elapsed = timer.elapsed();
    QCoreApplication::processEvents();
    return {converter->getPhoto(), elapsed};
}
