#pragma once

#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/framework/RVImageProcessor.h"
#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QSemaphore>

#include <atomic>
#include <memory>

/// What a fake run saw and how it answers.
struct RVMTFakeState
{
    bool visibleParameters = false;
    bool nullResult = false;
    QSemaphore *gate = nullptr;
    std::atomic<int> runs {0};
    std::atomic<int> sourceFormat {QImage::Format_Invalid};
};

/// An effect of the tests: inverts the source, or gives a null image, optionally after
/// waiting at a gate; with or without a visible parameter. Header-only and without its own
/// meta-object, so that the tests of every library that runs effects can use it.
class RVMTFakeProcessorImpl : public RVImageProcessorImpl
{
public:
    explicit RVMTFakeProcessorImpl(std::shared_ptr<RVMTFakeState> theState)
        : RVImageProcessorImpl(QImage(), QStringLiteral("Fake"))
        , myState(std::move(theState))
    {
        if (myState->visibleParameters)
            addParameter(RVEffectImageTools::intParameter(QStringLiteral("Amount"), QStringLiteral("Menge"), 5, 0, 10),
                         0, 0);
    }

    QImage result() override
    {
        ++myState->runs;
        myState->sourceFormat = sourceImage().format();
        if (myState->gate)
            myState->gate->acquire();
        if (myState->nullResult)
            return QImage();
        QImage image = sourceImage().convertToFormat(QImage::Format_ARGB32);
        image.invertPixels();
        return image;
    }

private:
    std::shared_ptr<RVMTFakeState> myState;
};

class RVMTFakeProcessor : public RVImageProcessor
{
public:
    explicit RVMTFakeProcessor(std::shared_ptr<RVMTFakeState> theState)
        : RVImageProcessor(new RVMTFakeProcessorImpl(std::move(theState)))
    {
    }
};
