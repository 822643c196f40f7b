/*
 * Tests the image editor in two ways. A capturing subclass replaces the common effect routine and
 * shows which processor and flags each slot passes on; an open subclass runs the real routine with
 * a fake processor, whose shared state tells the test what happened. The routine opens modal
 * dialogs, so their answers are queued before the call, and it returns when the effect is done or
 * refused. The last test cancels threaded conversions at different moments and checks that the
 * converters are deleted.
 */
#include "viewercomponent/editor/RVMTImageEditor.h"

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"
#include "imageprocessinggui/dialogs/RVWaitDialogBase.h"
#include "testsupport/RVMTFakeProcessor.h"
#include "testsupport/RVModalAnswer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// With the default size the channels stay in range, the largest being red 39 * 5 = 195 and green
// 29 * 7 = 203. No two pixels are alike, so a moved or changed pixel shows up in a comparison.
QImage testImage(int theWidth = 40, int theHeight = 30)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < theHeight; ++y)
        for (int x = 0; x < theWidth; ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 7, 90));
    return image;
}

/// Records what each slot hands to the common routine instead of running it.
class CapturingEditor : public RVMTImageEditor
{
public:
    CapturingEditor()
        : RVMTImageEditor(nullptr, testImage())
    {
    }

    QSharedPointer<RVImageProcessor> myProcessor;
    bool mySkip = false;
    bool myOffer = false;
    int myCalls = 0;

protected:
    // Does not call the base routine, so no dialog opens and no thread starts while the slots are
    // tried out.
    void applyEffect(QSharedPointer<RVImageProcessor> theProcessor, bool theSkip, bool theOffer) override
    {
        myProcessor = theProcessor;
        mySkip = theSkip;
        myOffer = theOffer;
        ++myCalls;
    }
};

/// The real routine, reachable with a processor of the test's choice.
class OpenEditor : public RVMTImageEditor
{
public:
    explicit OpenEditor(const QImage &theImage)
        : RVMTImageEditor(nullptr, theImage)
    {
    }
    using RVMTImageEditor::applyEffect;
    using RVMTImageEditor::applyEffectAndAddToImageCollection;
};

} // namespace

TEST(RVMTImageEditorTest, EverySlotBuildsItsEffectWithItsPreviewRule)
{
    struct Row
    {
        const char *slot;
        const char *processorClass;
        bool offered;
    };
    // The names are those of the slots, called without arguments. The last column is the offer
    // flag the slot passes, not whether a dialog really appears.
    const QList<Row> rows = {
        {"rotateCurrentImage90DegreesClockwise", "RVImageProcessorRotate", false},
        {"rotateCurrentImage90DegreesCounterClockwise", "RVImageProcessorRotate", false},
        {"rotateCurrentImage180Degrees", "RVImageProcessorRotate", false},
        {"flipImageHorizontal", "RVImageProcessorFlipHorizontal", false},
        {"flipImageVertical", "RVImageProcessorFlipVertical", false},
        {"oilPainting", "RVImageProcessorOilPainting", true},
        {"emboss", "RVImageProcessorEmboss", true},
        {"charcoal", "RVImageProcessorCharcoal", true},
        {"grayscale", "RVImageProcessorGrayscale", false},
        {"implode", "RVImageProcessorImplode", true},
        {"motionBlur", "RVImageProcessorMotionBlur", true},
        {"shade", "RVImageProcessorShade", false},
        {"swirl", "RVImageProcessorSwirl", true},
        {"wave", "RVImageProcessorWave", true},
        {"sepia", "RVImageProcessorSepia", true},
        {"explode", "RVImageProcessorExplode", true},
        {"createArc", "RVImageProcessorArc", true},
        {"posterize", "RVImageProcessorPosterize", false},
        {"blackWhite", "RVImageProcessorBlackWhite", false},
        {"illusion", "RVImageProcessorIllusion", true},
        {"ripple", "RVImageProcessorRipple", true},
        {"threeDGrid", "RVImageProcessorThreeDGrid", true},
        {"softLense", "RVImageProcessorSoftLense", true},
        {"splash", "RVImageProcessorSplash", true},
        {"mosaic", "RVImageProcessorMosaic", true},
        {"collage", "RVImageProcessorFotoCollage", true},
        {"removeRedEye", "RVImageProcessorRedEyeRemoval", false},
        {"adjustContrast", "RVImageProcessorAdjustContrast", true},
        {"adjustHSB", "RVImageProcessorTint", true},
        {"blur", "RVImageProcessorBackgroundImage", true},
        {"createBackgroundImage", "RVImageProcessorBackgroundImage", false},
        {"createWeakContur", "RVImageProcessorWeakContur", false},
        {"createStrongContur", "RVImageProcessorStrongContur", false},
        {"dropShadow", "RVImageProcessorDropShadow", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.slot);
        // A new editor for each row, so the count starts at 0 and no processor is left from the
        // row before.
        CapturingEditor editor;
        // Calls the slot by name and returns false if there is none without arguments, so a
        // renamed slot fails here at run time, not when compiling.
        ASSERT_TRUE(QMetaObject::invokeMethod(&editor, row.slot));
        ASSERT_EQ(editor.myCalls, 1);
        EXPECT_STREQ(editor.myProcessor->metaObject()->className(), row.processorClass);
        EXPECT_EQ(editor.myOffer, row.offered);
        // Only createBackgroundImage passes the skip flag; for the other rows the right side is
        // false.
        EXPECT_EQ(editor.mySkip, QByteArray(row.slot) == "createBackgroundImage");
    }
    // An index of -1 means that the editor has no such slot.
    EXPECT_EQ(RVMTImageEditor::staticMetaObject.indexOfSlot("sketch()"), -1);

    CapturingEditor editor;
    editor.rotateCurrentImage90DegreesCounterClockwise();
    // Both quarter turns use the same processor class, so the sign of the angle is what tells them
    // apart.
    EXPECT_EQ(editor.myProcessor->parameterContainer().value(QStringLiteral("Degrees")).toDouble(), -90.0);
    // Takes an argument and so does not fit the table. The integer rectangle arrives in the
    // processor as a QRectF with the same numbers.
    editor.cut(QRect(10, 20, 30, 40));
    EXPECT_STREQ(editor.myProcessor->metaObject()->className(), "RVImageProcessorCut");
    EXPECT_EQ(editor.myProcessor->parameterContainer().value(QStringLiteral("Rect")).toRectF(),
              QRectF(10.0, 20.0, 30.0, 40.0));
    editor.createBackgroundImage();
    // blur builds the same class, so the name is checked here in addition.
    EXPECT_EQ(editor.myProcessor->effectName(), QStringLiteral("Hintergrundbild"));

    // The fraction is cut off, not rounded: 10.7 becomes 10. Equal corners make a rectangle of 1 x
    // 1 pixel, because QRect includes both of them.
    EXPECT_EQ(RVMTImageEditor::pointRectangle(QPointF(10.7, 20.2)), QRect(QPoint(10, 20), QPoint(10, 20)));
    // Cutting goes towards zero, so -0.5 becomes 0 and not -1, while 3.9 becomes 3.
    EXPECT_EQ(RVMTImageEditor::pointRectangle(QPointF(-0.5, 3.9)), QRect(QPoint(0, 3), QPoint(0, 3)));
}

TEST(RVMTImageEditorTest, PreviewIsShownOnlyWhenOfferedForVisibleParameters)
{
    struct Row
    {
        bool visible;
        bool offer;
        bool skip;
        bool expectDialog;
    };
    // The dialog needs visible parameters, an offer and no skip, all together. The first three
    // rows each break one condition, the last one meets them all.
    const QList<Row> rows = {
        {false, true, false, false},
        {true, false, false, false},
        {true, true, true, false},
        {true, true, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "visible " << row.visible << ", offer " << row.offer << ", skip "
                                        << row.skip);
        // The state is shared with the fake, so the test can read it after the processor has been
        // handed to the editor.
        auto state = std::make_shared<RVMTFakeState>();
        state->visibleParameters = row.visible;
        OpenEditor editor(testImage());
        QSignalSpy added(&editor, &RVMTImageEditor::imageAdded);
        bool previewSeen = false;
        RVModalAnswer answer;
        if (row.expectDialog)
            answer.then([&previewSeen](QWidget *theWidget) {
                // Records the class of the dialog before accepting it; the effect goes on only
                // after the accept.
                previewSeen = qobject_cast<RVImageProcessingDialog *>(theWidget) != nullptr;
                qobject_cast<QDialog *>(theWidget)->accept();
            });
        editor.applyEffect(QSharedPointer<RVImageProcessor>(new RVMTFakeProcessor(state)), row.skip, row.offer);
        EXPECT_EQ(previewSeen, row.expectDialog);
        EXPECT_EQ(added.count(), 1);
        // The effect runs once whether or not a preview came first.
        EXPECT_EQ(state->runs, 1);
        // The fake processor inverts its source, so the inverted test image is the expected
        // result.
        QImage inverted = testImage();
        inverted.invertPixels();
        EXPECT_EQ(editor.result(), inverted);
    }
}

TEST(RVMTImageEditorTest, RejectedPreviewStartsNothing)
{
    auto state = std::make_shared<RVMTFakeState>();
    state->visibleParameters = true;
    OpenEditor editor(testImage());
    QSignalSpy added(&editor, &RVMTImageEditor::imageAdded);
    RVModalAnswer answer;
    answer.reject();
    editor.applyEffect(QSharedPointer<RVImageProcessor>(new RVMTFakeProcessor(state)), false, true);
    // One answered dialog is the preview itself; a second one would mean that work began in spite
    // of the rejection.
    EXPECT_EQ(answer.answered(), 1) << "a wait dialog was opened";
    EXPECT_EQ(state->runs, 0);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(editor.result(), testImage());
}

// A failed effect must not become the edit: the host would get a null image.
TEST(RVMTImageEditorTest, NullResultReplacesNothingAndTellsTheUser)
{
    auto state = std::make_shared<RVMTFakeState>();
    state->nullResult = true;
    OpenEditor editor(testImage());
    QSignalSpy added(&editor, &RVMTImageEditor::imageAdded);
    QSignalSpy failed(&editor, &RVMTImageEditor::operationFailed);
    bool told = false;
    RVModalAnswer answer;
    // The answers are used in order: the wait dialog comes first and is left to close by itself,
    // then the message box follows.
    answer.then([](QWidget *theWidget) { EXPECT_TRUE(theWidget->inherits("RVWaitDialogBase")); });
    answer.then([&told](QWidget *theWidget) {
        told = qobject_cast<QMessageBox *>(theWidget) != nullptr;
        // The box is modal, so applyEffect() cannot return before it is closed.
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    editor.applyEffect(QSharedPointer<RVImageProcessor>(new RVMTFakeProcessor(state)), false, false);
    EXPECT_TRUE(told);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(editor.result(), testImage());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the wait dialog stayed open";

    // Now the source still is the starting image: a working effect builds on it.
    state->nullResult = false;
    // Uses the same editor again, which shows that the failure has not left it blocked or without
    // a source.
    editor.applyEffect(QSharedPointer<RVImageProcessor>(new RVMTFakeProcessor(state)), false, false);
    EXPECT_EQ(added.count(), 1);
}

// The 32-bit loops of the effects read past the rows of narrower formats.
TEST(RVMTImageEditorTest, EffectsGetThirtyTwoBitCopiesAndTheStartStaysUntouched)
{
    // Covers 8-bit, 24-bit and two 32-bit formats.
    for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_RGB888,
                                        QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        SCOPED_TRACE(format);
        const QImage source = testImage().convertToFormat(format);
        auto state = std::make_shared<RVMTFakeState>();
        OpenEditor editor(source);
        editor.applyEffect(QSharedPointer<RVImageProcessor>(new RVMTFakeProcessor(state)), false, false);
        // RGB32 is passed on as it is; the others arrive as ARGB32. That includes the
        // premultiplied format, which has 32 bits too but stores its colours already scaled by
        // alpha.
        EXPECT_EQ(state->sourceFormat, format == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        // A second editor is needed because the first already holds the effect's result. Without
        // an effect the source comes back in its own format, so the conversion is made for the
        // effect and not on construction.
        OpenEditor untouched(source);
        EXPECT_EQ(untouched.result().format(), format);
        EXPECT_EQ(untouched.result(), source);
    }
}

TEST(RVMTImageEditorTest, ScaleToNothingStartsNoConverter)
{
    struct Row
    {
        QSize size;
        bool starts;
    };
    // 40 x 30 is the size of the test image and has to run; width 0 has to be refused.
    for (const Row &row : {Row {QSize(40, 30), true}, Row {QSize(0, 30), false}}) {
        SCOPED_TRACE(testing::Message() << row.size.width() << " x " << row.size.height());
        OpenEditor editor(testImage());
        QSignalSpy added(&editor, &RVMTImageEditor::imageAdded);
        QStringList seen;
        RVModalAnswer answer;
        answer.then([&row, &seen](QWidget *theWidget) {
            seen << theWidget->metaObject()->className();
            auto *dialog = qobject_cast<RVScaleImageDialog *>(theWidget);
            // ASSERT leaves the lambda only, not the whole test, but it keeps a null dialog from
            // being used below.
            ASSERT_NE(dialog, nullptr);
            auto *width = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditNewWidth"));
            ASSERT_NE(width, nullptr);
            // The accept slot takes the typed size whatever the OK rule says.
            if (width->text() != QString::number(row.size.width()))
                width->setText(QString::number(row.size.width()));
            dialog->accept();
        });
        // The second answer is queued only for the refused size, where a message box follows the
        // dialog.
        if (!row.starts)
            answer.then([&seen](QWidget *theWidget) {
                seen << theWidget->metaObject()->className();
                RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
            });
        editor.scaleImage();
        if (row.starts) {
            EXPECT_EQ(added.count(), 1);
            // Scaling to the same size keeps the pixels but may change the format, so the source
            // is converted before comparing.
            EXPECT_EQ(editor.result(), testImage().convertToFormat(editor.result().format()));
        } else {
            EXPECT_EQ(added.count(), 0);
            // Checks the order as well: first the size dialog, then the message, and nothing after
            // it.
            EXPECT_EQ(seen, (QStringList {"RVScaleImageDialog", "QMessageBox"}));
            EXPECT_EQ(editor.result(), testImage());
        }
    }
}

// Cancel exactly as the thread ends: never a leak (LSan) nor a touch of a freed converter (ASan).
TEST(RVMTImageEditorLifetimeTest, CancelAtAnyMomentOfTheThreadsEnd)
{
    OpenEditor editor(testImage());
    QSignalSpy added(&editor, &RVMTImageEditor::imageAdded);
    // A QPointer turns null when its object is deleted, which lets the end of the test see that
    // each converter is gone.
    QList<QPointer<RVPhotoConverter>> converters;
    // A gate and a processor per round: a cancel that comes after a run has ended must not
    // reach the next round. The gates outlive every thread.
    std::vector<std::unique_ptr<QSemaphore>> gates;
    for (int round = 0; round < 1000; ++round) {
        // Held by pointer, so the address given to a thread stays valid when the vector grows.
        gates.push_back(std::make_unique<QSemaphore>());
        QSemaphore *gate = gates.back().get();
        auto state = std::make_shared<RVMTFakeState>();
        state->gate = gate;
        const QSharedPointer<RVImageProcessor> processor(new RVMTFakeProcessor(state));
        processor->setSourceImage(testImage(8, 6));
        // The converter's thread ends when the test opens the gate.
        auto *converter = new RVPhotoConverter;
        converters.append(converter);
        converter->setPhoto(testImage(8, 6), QString());
        // The thread is started before the editor gets the converter, so it may already be waiting
        // at the gate when the dialog opens.
        converter->applyImageProcessorThreaded(processor);
        // The moment repeats every three rounds and the flag below every two, so six rounds cover
        // all combinations. Round 7, for example, has moment 1 and the flag false.
        const int moment = round % 3;
        // The timer cannot fire yet; it runs in the event loop of the dialog that the call below
        // opens. Moment 0 opens the gate and cancels at once, so the two race.
        QTimer::singleShot(0, [converter, moment, gate] {
            if (moment == 0)
                gate->release();
            if (moment == 1) {
                // Moment 1: the thread has ended before the cancel, but as this blocks the GUI
                // thread, events it queued there are still unhandled.
                gate->release();
                converter->wait();
            }
            // There may be no dialog left, so the pointer is tested before rejecting.
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
            // Moment 2: the cancel comes first, while the gate still holds the run back, and the
            // thread ends only afterwards.
            if (moment == 2)
                gate->release();
        });
        // The test never deletes the converter. From here on the editor's side has to see to it,
        // also when the run is cancelled.
        editor.applyEffectAndAddToImageCollection(converter, round % 2 == 0);
    }
    // Polls for up to 60 seconds, since threads may end after their round is over.
    EXPECT_TRUE(QTest::qWaitFor(
        [&converters] {
            // Carries out pending deleteLater() calls explicitly, because plain event processing
            // outside a running event loop leaves them waiting.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return std::all_of(converters.cbegin(), converters.cend(), [](const auto &c) { return c.isNull(); });
        },
        60000));
    // No cancelled run may become an edit, not even in moment 1, where the work was finished
    // before the cancel.
    EXPECT_EQ(added.count(), 0);
}
