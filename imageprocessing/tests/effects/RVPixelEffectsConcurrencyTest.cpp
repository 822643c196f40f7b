// A preview in the GUI thread while a converter runs the same effect class, cancelled half
// way, as the preview dialog and a running converter do: run under ThreadSanitizer (label
// concurrency).
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/effects/RVPixelEffectRows.h"

#include <QThread>

#include <atomic>
#include <gtest/gtest.h>

TEST(RVPixelEffectsConcurrencyTest, PreviewWhileTheConverterRunsAndIsCancelled)
{
    const RVTestTree tree;
    const QImage source = rvTestPicture(400, 300);
    for (const RVPixelEffectRow &effect : rvPixelEffects(tree)) {
        QSharedPointer<RVImageProcessor> processor(effect.make());
        // Shared with the worker through the heap, not this thread's stack.
        const auto halfWay = std::make_shared<std::atomic<bool>>(false);
        QObject::connect(
            processor.data(), &RVImageProcessor::progress, processor.data(),
            [halfWay](QString, QString, int theStep, int theTotal) {
                if (theStep * 2 >= theTotal)
                    halfWay->store(true);
            },
            Qt::DirectConnection);
        const auto converter = std::make_unique<RVPhotoConverter>();
        converter->setPhoto(source, QString());
        converter->applyImageProcessorThreaded(processor);
        const std::unique_ptr<RVImageProcessor> previewed(effect.make());
        previewed->setSourceImage(source);
        const QImage preview = previewed->generatePreview(QSize(427, 320));
        while (!halfWay->load() && !converter->isFinished())
            QThread::yieldCurrentThread();
        converter->cancel();
        converter->wait();
        QCoreApplication::processEvents();
        EXPECT_FALSE(preview.isNull()) << effect.name;
        const QImage result = converter->getPhoto();
        EXPECT_TRUE(result == source || (!result.isNull() && (!effect.keepsSize || result.size() == source.size())))
            << effect.name;
    }
}
