// The effect dialog while the user works with it, for every effect that makes previews, on a
// 24 MP photo: what one preview costs (generatePreview(427 x 320), the work behind every
// change), how long opening the dialog blocks the GUI thread and how long after that its first
// preview is shown, how long the GUI thread is blocked while a slider is dragged (one step
// every 16 ms, the events in between handled as the event loop would), and how long after the
// last step its preview is shown. Goals: each preview within 100 ms, opening within 30 ms of
// the GUI thread's time, the first preview shown within 150 ms, each block of the GUI thread
// while dragging within 30 ms. Blocks are printed as wall time and as the GUI thread's CPU
// time, which tells our own work from waits for a core on a loaded machine. The reference,
// measured in the same run before and after the effects, is the photo reduced smoothly to the
// preview's size (the first step of every dialog's first preview): each goal's figure is also
// printed in references, which a loaded machine changes less than the times. Beside the
// reference, the previews' own reduction of a photo just opened (RVScaledImageCache).
#include "bench/RVBenchPicture.h"
#include "bench/RVBenchTiming.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"
#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "imageprocessing/framework/RVImageProcessor.h"
#include "imageprocessing/framework/RVScaledImageCache.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSpinBox>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QSize PREVIEW_SIZE(427, 320);
const int DRAG_STEPS = 30;
const int STEP_MS = 16;
const qint64 SETTLE_LIMIT_MS = 60000;

/// Wall and CPU time of the GUI thread over one call into it: on a shared machine the wall
/// time also counts the moments the thread waited for a core.
class Block
{
public:
    Block()
        : myCpuStart(threadCpuNanoseconds())
    {
        myWall.start();
    }
    double wallMs() const { return myWall.nsecsElapsed() / 1e6; }
    double cpuMs() const { return (threadCpuNanoseconds() - myCpuStart) / 1e6; }

private:
    QElapsedTimer myWall;
    const qint64 myCpuStart;
};

/// The longest wall and CPU times of the blocks seen.
struct Longest
{
    double wallMs = 0;
    double cpuMs = 0;

    void add(const Block &theBlock)
    {
        wallMs = std::max(wallMs, theBlock.wallMs());
        cpuMs = std::max(cpuMs, theBlock.cpuMs());
    }
};

struct Figures
{
    QString name;
    double previewMs = 0;
    Longest open;
    double firstShownMs = 0;
    // The same when another dialog has previewed the photo before.
    double shownAgainMs = 0;
    // Only for effects with a number to drag.
    bool dragged = false;
    Longest longestBlock;
    double settleMs = 0;
};

/// Identifies the pixmap shown, which every new preview replaces.
qint64 shownPixmap(const RVImageProcessingDialog &theDialog)
{
    const QList<QGraphicsItem *> items =
        theDialog.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->scene()->items();
    const auto *item = items.isEmpty() ? nullptr : dynamic_cast<QGraphicsPixmapItem *>(items.first());
    return item ? item->pixmap().cacheKey() : 0;
}

/// Handles events until a pixmap other than theBefore is shown and no preview is computed
/// any more; the longest event handling goes into theLongest. Milliseconds since theClock.
double settle(const RVImageProcessingDialog &theDialog, qint64 theBefore, const QElapsedTimer &theClock,
              Longest &theLongest)
{
    RVBackgroundJobManager *manager = RVBackgroundJobManager::instance();
    double shownAt = -1;
    while (theClock.elapsed() < SETTLE_LIMIT_MS) {
        const Block block;
        QCoreApplication::processEvents();
        theLongest.add(block);
        const qint64 shown = shownPixmap(theDialog);
        if (shown != theBefore) {
            shownAt = theClock.nsecsElapsed() / 1e6;
            theBefore = shown;
        }
        if (shownAt >= 0 && manager->isNoJobWaiting() && manager->isNoJobRunning())
            return shownAt;
    }
    return shownAt;
}

/// Moves theNumber back and forth by one step every STEP_MS, timing every call into the
/// GUI thread, then waits for the last step's preview.
void drag(RVImageProcessingDialog &theDialog, const std::function<void(int)> &theSetValue, int theStart, int theStep,
          Figures &theFigures)
{
    Longest longest;
    for (int i = 1; i < DRAG_STEPS; ++i) {
        QElapsedTimer step;
        step.start();
        const Block change;
        theSetValue(theStart + theStep * (i % 4));
        longest.add(change);
        while (step.elapsed() < STEP_MS) {
            const Block block;
            QCoreApplication::processEvents();
            longest.add(block);
        }
    }
    const qint64 before = shownPixmap(theDialog);
    QElapsedTimer clock;
    clock.start();
    const Block last;
    // Another value than the step before, so that it asks for a preview.
    theSetValue(theStart + theStep * (DRAG_STEPS % 4));
    longest.add(last);
    theFigures.settleMs = settle(theDialog, before, clock, longest);
    theFigures.longestBlock = longest;
    theFigures.dragged = true;
}

/// Opens theDialog on thePhoto, the opening's time going into theOpen; returns when the first
/// preview replaced the reduced photo, in milliseconds since the opening began.
double open(std::unique_ptr<RVImageProcessingDialog> &theDialog, const QImage &thePhoto,
            const QSharedPointer<RVImageProcessor> &theProcessor, Longest &theOpen)
{
    QElapsedTimer clock;
    clock.start();
    const Block opening;
    theDialog = std::make_unique<RVImageProcessingDialog>(thePhoto, theProcessor, nullptr);
    theOpen.add(opening);
    Longest ignored;
    return settle(*theDialog, shownPixmap(*theDialog), clock, ignored);
}

Figures measure(const QImage &thePhoto, const RVEffectCatalogue::Entry &theEntry)
{
    Figures figures;
    const QSharedPointer<RVImageProcessor> processor(theEntry.create().release());
    figures.name = processor->effectName();
    {
        const std::unique_ptr<RVImageProcessor> alone = theEntry.create();
        alone->setSourceImage(thePhoto);
        alone->generatePreview(PREVIEW_SIZE);
        figures.previewMs = bestNanoseconds(3, [&] { alone->generatePreview(PREVIEW_SIZE); }) / 1e6;
    }

    // A copy that no preview has reduced yet, as a photo just opened.
    const QImage fresh = thePhoto.copy();
    std::unique_ptr<RVImageProcessingDialog> opened;
    figures.firstShownMs = open(opened, fresh, processor, figures.open);
    RVImageProcessingDialog &dialog = *opened;

    auto *editor = dialog.findChild<RVParameterDescriptionContainerWidget *>();
    if (auto *slider = editor->findChild<QAbstractSlider *>()) {
        const int start = slider->value() < slider->maximum() - 4 ? slider->value() : slider->maximum() - 4;
        drag(
            dialog, [slider](int theValue) { slider->setValue(theValue); }, start, 1, figures);
    } else if (auto *number = editor->findChild<QSpinBox *>()) {
        const int start = number->value() < number->maximum() - 4 ? number->value() : number->maximum() - 4;
        drag(
            dialog, [number](int theValue) { number->setValue(theValue); }, start, 1, figures);
    }
    opened.reset();
    Longest ignored;
    figures.shownAgainMs = open(opened, fresh, processor, ignored);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // An effect's name measures that one alone, for a profile.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    const QImage photo = rvBenchPicture(6000, 4000);
    const auto reference = [&photo] {
        return bestNanoseconds(
                   3, [&photo] { photo.scaled(PREVIEW_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation); }) /
            1e6;
    };
    const double referenceBefore = reference();
    std::printf("\n%-26s %10s %15s %11s %9s %17s %10s\n", "effect (24 MP)", "preview ms", "open ms/cpu", "1st shown ms",
                "again ms", "drag block ms/cpu", "settle ms");
    double slowestPreview = 0;
    Longest longestBlock;
    Longest longestOpen;
    double latestShown = 0;
    double latestAgain = 0;
    QString slowestName;
    QString blockName;
    QString openName;
    QString shownName;
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        if (!entry.has(RVEffectCatalogue::Preview) || (!only.isEmpty() && entry.create()->effectName() != only))
            continue;
        const Figures row = measure(photo, entry);
        std::printf("%-26s %10.1f %7.1f /%6.1f %11.1f %9.1f", row.name.toUtf8().constData(), row.previewMs,
                    row.open.wallMs, row.open.cpuMs, row.firstShownMs, row.shownAgainMs);
        if (row.dragged)
            std::printf(" %9.1f /%6.1f %10.1f\n", row.longestBlock.wallMs, row.longestBlock.cpuMs, row.settleMs);
        else
            std::printf(" %17s %10s\n", "-", "-");
        if (row.previewMs > slowestPreview) {
            slowestPreview = row.previewMs;
            slowestName = row.name;
        }
        if (row.dragged && row.longestBlock.wallMs > longestBlock.wallMs) {
            longestBlock.wallMs = row.longestBlock.wallMs;
            blockName = row.name;
        }
        longestBlock.cpuMs = std::max(longestBlock.cpuMs, row.longestBlock.cpuMs);
        // The goal counts the GUI thread's own time.
        if (row.open.cpuMs > longestOpen.cpuMs) {
            longestOpen = row.open;
            openName = row.name;
        }
        latestAgain = std::max(latestAgain, row.shownAgainMs);
        if (row.firstShownMs > latestShown) {
            latestShown = row.firstShownMs;
            shownName = row.name;
        }
        std::fflush(stdout);
    }
    const double referenceMs = (referenceBefore + reference()) / 2;
    QImage opened;
    const double reductionMs =
        bestNanoseconds(
            3, [&] { opened = photo.copy(); }, [&] { RVScaledImageCache::instance()->scaled(opened, PREVIEW_SIZE); }) /
        1e6;
    std::printf("\nreference, the photo reduced smoothly to 427 x 320: %.1f ms\n", referenceMs);
    std::printf("the previews' reduction of a photo just opened: %.1f ms, %.2f references\n", reductionMs,
                reductionMs / referenceMs);
    std::printf("slowest preview: %s %.1f ms, %.2f references, ratio to 100 ms %.2f\n",
                slowestName.toUtf8().constData(), slowestPreview, slowestPreview / referenceMs, slowestPreview / 100.0);
    std::printf("longest opening: %s %.1f ms of GUI-thread CPU time (%.1f ms wall), %.2f references, ratio to 30 ms "
                "%.2f\n",
                openName.toUtf8().constData(), longestOpen.cpuMs, longestOpen.wallMs, longestOpen.cpuMs / referenceMs,
                longestOpen.cpuMs / 30.0);
    std::printf("latest first preview: %s shown %.1f ms after opening began, %.2f references, ratio to 150 ms %.2f\n",
                shownName.toUtf8().constData(), latestShown, latestShown / referenceMs, latestShown / 150.0);
    std::printf("latest first preview of a photo another dialog previewed before: %.1f ms, %.2f references, ratio to "
                "150 ms %.2f\n",
                latestAgain, latestAgain / referenceMs, latestAgain / 150.0);
    std::printf("longest GUI-thread block while dragging: %s %.1f ms, %.2f references, ratio to 30 ms %.2f (CPU time "
                "of the longest block %.1f ms)\n",
                blockName.toUtf8().constData(), longestBlock.wallMs, longestBlock.wallMs / referenceMs,
                longestBlock.wallMs / 30.0, longestBlock.cpuMs);
    return 0;
}
