/*
 * Exercises the object that carries progress and cancel between a running effect and its
 * listeners, first directly and then through ImageMagick's progress callback. The callback
 * receives the signalizer as its client data, turns reports into a process name and a progress
 * signal, and answers MagickFalse to stop the operation. A cancel is a flag whose lifetime depends
 * on start(), beginRun() and finishRun(), so the order of these calls matters.
 */
#include "imageprocessing/framework/RVProgressSignalizer.h"

#include "imageprocessing/magick/RVMagickWandWrapper.h"
#include "testsupport/RVMessageCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(RVProgressSignalizerTest, FlagsNameAndSignals)
{
    RVProgressSignalizer signalizer;
    EXPECT_FALSE(signalizer.cancelled());
    EXPECT_TRUE(signalizer.cancelAllowed());
    EXPECT_TRUE(signalizer.processName().isEmpty());

    QSignalSpy progress(&signalizer, &RVProgressSignalizer::progressChanged);
    // processName is both a getter and a signal, so the overload with the QString argument has to
    // be picked explicitly.
    QSignalSpy names(&signalizer, QOverload<QString>::of(&RVProgressSignalizer::processName));
    signalizer.setProgress(3, 10);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0), (QList<QVariant> {3, 10}));
    EXPECT_TRUE(signalizer.processName().isEmpty());
    signalizer.setProcessName(QStringLiteral("x"));
    EXPECT_EQ(signalizer.processName(), QStringLiteral("x"));
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), QStringLiteral("x"));

    // The slot's form without argument is a cancel.
    EXPECT_TRUE(QMetaObject::invokeMethod(&signalizer, "setCancelled"));
    EXPECT_TRUE(signalizer.cancelled());
    // Outside a run, start() clears a cancel left from earlier work.
    signalizer.start();
    EXPECT_FALSE(signalizer.cancelled());
}

// A cancel that comes before the work reaches ImageMagick must still end the run: inside a
// run, start() keeps it; the end of the run clears it.
TEST(RVProgressSignalizerTest, ARunKeepsItsCancelUntilItEnds)
{
    RVProgressSignalizer signalizer;
    signalizer.setCancelled();
    // Neither beginRun() nor the start() after it may drop the cancel that is already set.
    signalizer.beginRun();
    signalizer.start();
    EXPECT_TRUE(signalizer.cancelled());
    signalizer.finishRun();
    EXPECT_FALSE(signalizer.cancelled());
    signalizer.start();
    EXPECT_FALSE(signalizer.cancelled());
}

TEST(RVProgressSignalizerTest, ProgressMonitorReportsAndStops)
{
    RVProgressSignalizer signalizer;
    QSignalSpy progress(&signalizer, &RVProgressSignalizer::progressChanged);
    // The name is the part before the first slash. A tag without a slash is taken whole, and a
    // null tag gives an empty name.
    EXPECT_EQ(MarentaMagickProgressMonitor("Blur/Image/", 5, 40, &signalizer), MagickTrue);
    EXPECT_EQ(signalizer.processName(), QStringLiteral("Blur"));
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0), (QList<QVariant> {5, 40}));
    EXPECT_EQ(MarentaMagickProgressMonitor("Swirl", 6, 40, &signalizer), MagickTrue);
    EXPECT_EQ(signalizer.processName(), QStringLiteral("Swirl"));
    MarentaMagickProgressMonitor(nullptr, 0, 0, &signalizer);
    EXPECT_TRUE(signalizer.processName().isEmpty());

    signalizer.setCancelled();
    EXPECT_EQ(MarentaMagickProgressMonitor("Swirl/Image/", 7, 40, &signalizer), MagickFalse);
    // The cancel set above is still pending, but while cancelling is not allowed the callback lets
    // the operation go on.
    signalizer.setCancelAllowed(false);
    EXPECT_EQ(MarentaMagickProgressMonitor("Swirl/Image/", 8, 40, &signalizer), MagickTrue);

    RVMessageCapture capture;
    // Without a signalizer the callback logs one message and lets the operation continue.
    EXPECT_EQ(MarentaMagickProgressMonitor("Swirl/Image/", 9, 40, nullptr), MagickTrue);
    EXPECT_EQ(capture.count(QStringLiteral("MarentaMagickProgressMonitor, cast to RVProgressSignalizer failed.")), 1);
}

// A quantisation reports every pixel: only another thousandth, another step or the last
// report becomes a signal, while each report still answers a cancel.
TEST(RVProgressSignalizerTest, PerPixelReportsBecomeOneSignalPerThousandth)
{
    RVProgressSignalizer signalizer;
    signalizer.start();
    QSignalSpy progress(&signalizer, &RVProgressSignalizer::progressChanged);
    const qint64 pixels = 1000000;
    const char *quantize = "Assign/Image/";
    for (qint64 offset = 0; offset < pixels; ++offset)
        MarentaMagickProgressMonitor(quantize, offset, pixels, &signalizer);
    // Offsets 0 to 999,999 cover the thousandths 0 to 999. The last offset shares thousandth 999
    // with offset 999,000, so it needs a signal of its own.
    EXPECT_EQ(progress.count(), 1000 + 1); // every thousandth, and the last report
    EXPECT_EQ(progress.last(), (QList<QVariant> {int(pixels - 1), int(pixels)}));
    MarentaMagickProgressMonitor("Classify/Image/", pixels - 1, pixels, &signalizer);
    EXPECT_EQ(signalizer.processName(), QStringLiteral("Classify"));
    signalizer.setCancelled();
    // This repeats the previous report exactly, so it brings nothing new to signal, yet the cancel
    // must still be answered.
    EXPECT_EQ(MarentaMagickProgressMonitor("Classify/Image/", pixels - 1, pixels, &signalizer), MagickFalse);
    // A new step starts counting again.
    signalizer.start();
    progress.clear();
    MarentaMagickProgressMonitor(quantize, 0, pixels, &signalizer);
    EXPECT_EQ(progress.count(), 1);
}
