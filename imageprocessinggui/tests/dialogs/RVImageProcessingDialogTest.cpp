/*
 * Checks the effect dialog with real image processors: the preview in its graphics scene, the
 * values its parameter editor leaves in the processor, and the state after closing. Previews run
 * as jobs of the shared RVBackgroundJobManager and reach the dialog through the event loop, so a
 * test that needs a finished preview calls waitForPreviews() first, while one that looks at the
 * state before it handles no events. Expected images come from a second processor given the same
 * parameters and source. SwirlLog hooks into the ImageMagick calls to record swirls and slow them
 * down, which gives the burst and closing tests a running preview to act on.
 */
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"

#include "core/jobs/RVBackgroundJobManager.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSlider>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

QSharedPointer<RVImageProcessor> sepia()
{
    return QSharedPointer<RVImageProcessor>(new RVImageProcessorSepia);
}

// A failed load is reported with EXPECT, since ASSERT returns without a value and cannot be used
// in a function that returns an image; the caller goes on with the null image.
QImage photo()
{
    const QImage image(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    EXPECT_FALSE(image.isNull());
    return image;
}

QGraphicsScene *sceneOf(const QDialog &theDialog)
{
    return theDialog.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->scene();
}

// Takes the first slider in the parameter editor, whichever parameter it belongs to: Strength for
// sepia, Angle for swirl. The dialog must have been made with its editor, as the container widget
// is missing otherwise.
QSlider *strengthSlider(const QDialog &theDialog)
{
    auto *slider = theDialog.findChild<RVParameterDescriptionContainerWidget *>()->findChild<QSlider *>();
    EXPECT_NE(slider, nullptr);
    return slider;
}

/// Returns once no preview job waits or runs and the last one's report has been handled.
void waitForPreviews()
{
    RVBackgroundJobManager *manager = RVBackgroundJobManager::instance();
    QElapsedTimer clock;
    clock.start();
    // The waiting jobs are asked about first: a job that starts between the two calls has then
    // already been seen waiting. In the other order it could slip past both.
    const auto idle = [manager] { return manager->isNoJobWaiting() && manager->isNoJobRunning(); };
    while (clock.elapsed() < 60000) {
        manager->waitUntilNoJobIsWaitingOrRunning(1);
        QCoreApplication::processEvents();
        // A job finishes (and posts its report) before it stops counting as running, so an
        // idle pool has posted every report; one more pass delivers those and shows whether
        // they started a further preview.
        if (idle()) {
            QCoreApplication::processEvents();
            if (idle())
                return;
        }
    }
    ADD_FAILURE() << "previews still running";
}

// Expects a single item, so a new preview has to replace the old one rather than lie on top of it.
// Without a pixmap item the result is a null image, which fails the caller's comparison instead of
// crashing.
QImage shownPreview(const QDialog &theDialog)
{
    const QList<QGraphicsItem *> items = sceneOf(theDialog)->items();
    EXPECT_EQ(items.size(), 1);
    const auto *item = items.isEmpty() ? nullptr : dynamic_cast<QGraphicsPixmapItem *>(items.first());
    return item ? item->pixmap().toImage() : QImage();
}

/// The degrees of every swirl ImageMagick was asked for, from whichever thread; each swirl
/// is held back for a while, as a slow effect would be.
class SwirlLog : public RVMagickWandWrapper
{
public:
    // record() is static and gets no SwirlLog, so the state it shares with the tests lives in
    // function-local statics. This mutex guards degrees(); the delay is atomic and needs no lock.
    static std::mutex &mutex()
    {
        static std::mutex theMutex;
        return theMutex;
    }
    static std::vector<double> &degrees()
    {
        static std::vector<double> theDegrees;
        return theDegrees;
    }
    static std::atomic<int> &delayMs()
    {
        static std::atomic<int> theDelay {0};
        return theDelay;
    }
    static bool record(const char *theCall, const QVariantList &theArguments)
    {
        if (qstrcmp(theCall, "MagickSwirlImage") == 0) {
            {
                const std::lock_guard<std::mutex> lock(mutex());
                degrees().push_back(theArguments.value(0).toDouble());
            }
            // Sleeps after the lock is released and the entry is made, so taken() is not blocked
            // and already shows a swirl that is still being held back.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs().load()));
        }
        return true;
    }
    // Returns a copy made under the lock, because a preview thread may append to the list at the
    // same time.
    static std::vector<double> taken()
    {
        const std::lock_guard<std::mutex> lock(mutex());
        return degrees();
    }

    // The hook is set last, when the list is empty and the delay is in place. List, delay and hook
    // are shared by the whole process, so two logs must not live at once.
    explicit SwirlLog(int theDelayMs)
        : RVMagickWandWrapper(nullptr)
    {
        degrees().clear();
        delayMs() = theDelayMs;
        RVMagickWandWrapper::setCallHook(&record);
    }
    ~SwirlLog() { RVMagickWandWrapper::setCallHook(nullptr); }
};

// Looks at the four scale and rotation entries and the translation; both infinity and NaN count as
// not finite.
bool isFinite(const QTransform &theTransform)
{
    for (qreal value : {theTransform.m11(), theTransform.m12(), theTransform.m21(), theTransform.m22(),
                        theTransform.dx(), theTransform.dy()})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

TEST(RVImageProcessingDialogTest, ShowsTheEffectWithItsEditor)
{
    RVImageProcessingDialog dialog(photo(), sepia(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sepia"));
    EXPECT_NE(dialog.findChild<RVParameterDescriptionContainerWidget *>(), nullptr);
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("showNeverAgainCheckBox"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(dialog.neverAgainCheckBoxChecked());
    dialog.enableShowNeverAgainCheckBox(true);
    box->setChecked(true);
    EXPECT_TRUE(dialog.neverAgainCheckBoxChecked());
    // Nothing here unchecks the box, so disabling it must be enough to turn the answer to false.
    dialog.enableShowNeverAgainCheckBox(false);
    EXPECT_FALSE(dialog.neverAgainCheckBoxChecked());
    dialog.show();
    waitForPreviews();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVImageProcessingDialog.png"))));
}

TEST(RVImageProcessingDialogTest, PreviewFillsTheAreaInOneDirectionAndIsCentred)
{
    QImage square(100, 100, QImage::Format_ARGB32);
    square.fill(Qt::red);
    RVImageProcessingDialog dialog(square, sepia(), nullptr);
    waitForPreviews();
    const QList<QGraphicsItem *> items = sceneOf(dialog)->items();
    ASSERT_EQ(items.size(), 1);
    // The area is 427 x 320. Height is the limit for a square: 320 / 100 gives a scale of 3.2 and
    // a width of 320, which leaves (427 - 320) / 2 = 53.5 on each side.
    EXPECT_EQ(items.first()->sceneBoundingRect(), QRectF(53.5, 0, 320, 320));
}

// Until the first preview the photo is shown reduced, with the pixels a pixmap of the whole
// photo scaled down (or up) would show.
TEST(RVImageProcessingDialogTest, ShowsThePhotoReducedUntilTheFirstPreview)
{
    const QImage opaque = photo().convertToFormat(QImage::Format_RGB32);
    QImage translucent = opaque.convertToFormat(QImage::Format_ARGB32);
    // Makes every third row half transparent: the mask keeps only the top alpha bit, so 0xFFC08040
    // becomes 0x80C08040 with its colour unchanged.
    for (int y = 0; y < translucent.height(); y += 3)
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixel(x, y, translucent.pixel(x, y) & 0x80FFFFFF);
    // Covers opaque, translucent, premultiplied, indexed and 16-bit pixels, and images smaller
    // than the area: 100 x 60 grows to 427 x 256, limited by width, and 90 x 70 to 411 x 320,
    // limited by height.
    const QImage images[] = {opaque,
                             translucent,
                             opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                             opaque.scaled(100, 60),
                             translucent.scaled(90, 70),
                             opaque.convertToFormat(QImage::Format_Indexed8),
                             opaque.convertToFormat(QImage::Format_Indexed8).scaled(100, 60),
                             opaque.convertToFormat(QImage::Format_RGB16)};
    for (const QImage &image : images) {
        const QImage expected =
            QPixmap::fromImage(image).scaled(427, 320, Qt::KeepAspectRatio, Qt::FastTransformation).toImage();
        RVImageProcessingDialog dialog(image, sepia(), nullptr);
        // The preview's report waits in the event queue.
        EXPECT_EQ(shownPreview(dialog), expected) << image.format() << " " << image.width();
        waitForPreviews();
    }
}

TEST(RVImageProcessingDialogTest, EditorChangesReplaceThePreviewAndStayInTheProcessor)
{
    for (const int answer : {int(QDialogButtonBox::Ok), int(QDialogButtonBox::Cancel)}) {
        const QSharedPointer<RVImageProcessor> processor = sepia();
        RVImageProcessingDialog dialog(photo(), processor, nullptr);
        QSlider *slider = strengthSlider(dialog);
        ASSERT_NE(slider, nullptr);
        // Switching between two values makes each step after the first a real change; a QSlider
        // does not signal a value it already has. The final minimum + 7 differs from both.
        for (int i = 0; i < 20; ++i)
            slider->setValue(slider->minimum() + i % 2);
        slider->setValue(slider->minimum() + 7);
        EXPECT_EQ(sceneOf(dialog)->items().size(), 1);
        RVModalAnswer modal;
        modal.press(answer);
        EXPECT_EQ(dialog.exec(), answer == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
        // Holds for both answers: Cancel does not bring back the values from before the dialog.
        EXPECT_EQ(processor->parameterContainer().value(QStringLiteral("Strength")).toInt(), slider->value());
    }
}

TEST(RVImageProcessingDialogTest, DisabledParametersLeaveTheProcessorAlone)
{
    const QSharedPointer<RVImageProcessor> processor = sepia();
    processor->setParameters(QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("Strength"), {33, true}}});
    const RVParameterDescriptionContainer before = processor->parameterContainer();
    // With true as the last argument the dialog has no parameter editor, so nothing in it may
    // write to the processor, not even on OK.
    RVImageProcessingDialog dialog(photo(), processor, nullptr, true);
    EXPECT_EQ(dialog.findChild<RVParameterDescriptionContainerWidget *>(), nullptr);
    RVModalAnswer modal;
    modal.press(QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(processor->parameterContainer(), before);
}

TEST(RVImageProcessingDialogTest, NullPreviewGetsNoInfiniteScale)
{
    RVImageProcessingDialog dialog(QImage(), sepia(), nullptr);
    waitForPreviews();
    const QList<QGraphicsItem *> items = sceneOf(dialog)->items();
    ASSERT_EQ(items.size(), 1);
    // A null image has size 0 x 0, and fitting it to the area by dividing by its size would give
    // an infinite scale.
    EXPECT_TRUE(isFinite(items.first()->sceneTransform()));
}

// The preview the dialog shows is the one the effect makes of the image for its size, as
// when the dialog computed it itself, scaled pixel sizes included.
TEST(RVImageProcessingDialogTest, ShowsTheEffectsOwnPreview)
{
    struct Row
    {
        const char *name;
        std::function<RVImageProcessor *()> make;
    };
    const Row table[] = {
        {"sepia", [] { return new RVImageProcessorSepia; }},
        {"swirl", [] { return new RVImageProcessorSwirl; }},
        {"charcoal", [] { return new RVImageProcessorCharcoal; }},
        {"oil painting", [] { return new RVImageProcessorOilPainting; }},
    };
    // Larger than the 427 x 320 preview, so effects with sizes in pixels have to scale them down
    // along with the image.
    const QImage image = photo().scaled(1200, 900);
    for (const Row &row : table) {
        const QSharedPointer<RVImageProcessor> processor(row.make());
        RVImageProcessingDialog dialog(image, processor, nullptr);
        QSlider *slider = strengthSlider(dialog);
        ASSERT_NE(slider, nullptr) << row.name;
        slider->setValue((slider->minimum() + slider->maximum()) / 3);
        waitForPreviews();
        const std::unique_ptr<RVImageProcessor> reference(row.make());
        reference->setParameters(processor->parameterContainer());
        reference->setSourceImage(image);
        // Goes through a QPixmap because shownPreview() reads one back: the conversion may change
        // the pixel format, and comparing QImages compares formats too.
        const QImage expected = QPixmap::fromImage(reference->generatePreview(QSize(427, 320))).toImage();
        // Without this check two null images would compare equal and the row would pass with no
        // preview at all.
        EXPECT_FALSE(expected.isNull()) << row.name;
        EXPECT_EQ(shownPreview(dialog), expected) << row.name;
    }
}

// A burst of slider changes while a preview is computed: the values between are never
// previewed, and the one shown is the last value's.
TEST(RVImageProcessingDialogTest, BurstOfChangesShowsOnlyTheNewest)
{
    // Declared before the processor and the dialog, so it is destroyed after them and the hook
    // stays in place for as long as the dialog can start a swirl.
    const SwirlLog log(100);
    const QSharedPointer<RVImageProcessor> processor(new RVImageProcessorSwirl);
    RVImageProcessingDialog dialog(photo(), processor, nullptr);
    QSlider *slider = strengthSlider(dialog);
    ASSERT_NE(slider, nullptr);
    // Makes 61 changes but handles events only at 20, 30 and so on up to 80, so finished previews
    // can report in the middle of the burst.
    for (int value = 20; value <= 80; ++value) {
        slider->setValue(value);
        if (value % 10 == 0)
            QCoreApplication::processEvents();
    }
    waitForPreviews();
    const std::vector<double> previewed = SwirlLog::taken();
    ASSERT_GE(previewed.size(), 2u);
    // Far below the 61 values set, which shows that most were skipped; the strict increase checked
    // below also rules out repeated or late older values.
    EXPECT_LT(previewed.size(), 10u);
    EXPECT_EQ(previewed.back(), 80.0);
    for (size_t i = 1; i < previewed.size(); ++i)
        EXPECT_GT(previewed[i], previewed[i - 1]);
    EXPECT_EQ(processor->parameterContainer().value(QStringLiteral("Angle")).toInt(), 80);

    // Made only after the log was copied into previewed, since this processor's swirl passes
    // through the same hook.
    const QSharedPointer<RVImageProcessor> reference(new RVImageProcessorSwirl);
    reference->setParameters(processor->parameterContainer());
    reference->setSourceImage(photo());
    EXPECT_EQ(shownPreview(dialog), QPixmap::fromImage(reference->generatePreview(QSize(427, 320))).toImage());
}

// Closing the dialog, by Cancel or by destroying it, while a preview is being computed:
// the processor is free and holds the last values when the caller gets it back.
TEST(RVImageProcessingDialogTest, ClosingWhileAPreviewIsComputed)
{
    for (const bool byCancel : {true, false}) {
        const SwirlLog log(200);
        const QSharedPointer<RVImageProcessor> processor(new RVImageProcessorSwirl);
        {
            auto dialog = std::make_unique<RVImageProcessingDialog>(photo(), processor, nullptr);
            waitForPreviews();
            strengthSlider(*dialog)->setValue(123);
            QElapsedTimer clock;
            clock.start();
            // Handles no events, so the changed value has to start its preview without help from
            // the event loop. The first entry is from the opening preview; the second appears as
            // the new swirl begins its 200 ms delay, so the dialog is closed in the middle of it.
            while (SwirlLog::taken().size() < 2 && clock.elapsed() < 30000)
                std::this_thread::yield();
            ASSERT_EQ(SwirlLog::taken().size(), 2u) << byCancel;
            if (byCancel) {
                RVModalAnswer modal;
                modal.press(QDialogButtonBox::Cancel);
                EXPECT_EQ(dialog->exec(), QDialog::Rejected);
                EXPECT_TRUE(RVBackgroundJobManager::instance()->isNoJobRunning());
            }
        }
        // Without Cancel, the end of the scope has just destroyed the dialog, and the destructor
        // must have waited for the running job.
        EXPECT_TRUE(RVBackgroundJobManager::instance()->isNoJobRunning()) << byCancel;
        // A report the job posted may still be queued; it is handled here, with the dialog already
        // gone.
        QCoreApplication::processEvents();
        EXPECT_EQ(processor->parameterContainer().value(QStringLiteral("Angle")).toInt(), 123) << byCancel;
        // Uses the processor from this thread, which is only possible because no job works on it
        // any more.
        processor->setSourceImage(photo());
        EXPECT_FALSE(processor->result().isNull()) << byCancel;
    }
}
