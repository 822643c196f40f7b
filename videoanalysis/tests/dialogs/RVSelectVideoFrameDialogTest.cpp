/*
 * Opens the frame selection dialog on small generated clips and checks what its widgets, lists and
 * resulting strip configuration say. Controls are looked up by object name, and some tests wait
 * for the key frame search, which runs as a background job and reports through the event loop. The
 * search's start delay is global to the process: the suite sets it to 0, one test raises it for a
 * while, and the teardown puts back -1. Jobs must have ended before the clips are deleted. Several
 * tests also save screenshots.
 */
#include "videoanalysis/dialogs/RVSelectVideoFrameDialog.h"

#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoMimeData.h"
#include "foto/views/RVFotoListModelAbstract.h"
#include "foto/views/RVFotoListView.h"
#include "guiwidgets/controls/RVElidingCheckBox.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTextsCut.h"
#include "testsupport/RVVideoClips.h"
#include "videoanalysis/dialogs/RVFilmStripPreview.h"
#include "videoanalysis/keyframes/RVVideoAnalysis.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RVSelectVideoFrameDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Without a delay the search starts at once, which keeps the waiting tests short.
        RVVideoAnalysis::setStartDelayForTesting(0);
        ourTree = new RVTestTree;
        RVClipSettings settings;
        settings.frames = 90;
        ASSERT_TRUE(RVVideoClips::write(ourTree->path("ninety.mp4"), settings));
        // Few frames over a long time: longer than the QR-code option allows.
        settings.frames = 12;
        settings.gapAfter = 6;
        settings.gapSeconds = 400;
        ASSERT_TRUE(RVVideoClips::write(ourTree->path("long.mp4"), settings));
        ourTree->write("broken.mp4", QByteArray(4096, 'x'));
    }
    static void TearDownTestSuite()
    {
        // A job still running could be reading the clips, so the wait comes before the delay, the
        // cache and the files are touched.
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
        RVVideoAnalysis::setStartDelayForTesting(-1);
        RVFotoCacheManager::instance()->clearCache();
        delete ourTree;
        ourTree = nullptr;
    }

    static RVFoto fotoAt(const QString &theName = QStringLiteral("ninety.mp4"))
    {
        return RVFoto(RVFotoKeyFileInfo(ourTree->path(theName), RVVideoFrameDescriptor()));
    }
    // A missing child is reported by name but null is still returned, because a function with a
    // result cannot use ASSERT. Callers that want to stop there check the pointer themselves.
    template <typename T>
    static T *child(const QWidget &theDialog, const char *theName)
    {
        T *widget = theDialog.findChild<T *>(QLatin1String(theName));
        EXPECT_NE(widget, nullptr) << theName;
        return widget;
    }
    static QList<int> numbers(const RVSelectVideoFrameDialog &theDialog) { return theDialog.frames().frameNumbers(); }
    static int currentRow(RVFotoListView *theView) { return theView->currentIndex().row(); }

    static RVTestTree *ourTree;
};

RVTestTree *RVSelectVideoFrameDialogTest::ourTree = nullptr;

TEST_F(RVSelectVideoFrameDialogTest, NewDialogShowsThreeFieldsAndTheDefaultFrame)
{
    RVSelectVideoFrameDialog dialog(fotoAt(), true, false);
    const RVVideo video(fotoAt());
    EXPECT_EQ(dialog.windowTitle(), "Video bearbeiten");
    EXPECT_EQ(child<QSpinBox>(dialog, "numFramesSpinBox")->value(), 3);
    // The three fields start after the default frame, while the frame list has the default frame
    // itself selected.
    EXPECT_EQ(numbers(dialog), QList<int>({1, 2, 3}));
    EXPECT_EQ(dialog.framesView()->currentFoto().frameNumber(), video.defaultFrame());
    EXPECT_EQ(dialog.framesView()->model()->rowCount(), 90);
    EXPECT_FALSE(dialog.showsKeyFrameListView());
    EXPECT_TRUE(child<QWidget>(dialog, "filmStripHorizontalCheckBox")->isHidden());
    EXPECT_EQ(dialog.sliderPositionText(), video.formatedTimeAt(video.frame(video.defaultFrame())));
    // The total belongs to the clip: 90 frames in 3.6 seconds, which is 25 per second. The
    // position before the slash is only checked for its form.
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} / 00:00:03\\.600$")
                    .match(child<QLabel>(dialog, "timeInVideoLabel")->text())
                    .hasMatch())
        << child<QLabel>(dialog, "timeInVideoLabel")->text().toStdString();

    dialog.show();
    // Waiting this way keeps events running, without which the job's result would not reach the
    // dialog. The limit is two minutes, but the wait ends as soon as the label appears.
    EXPECT_TRUE(QTest::qWaitFor(
        [&dialog] { return child<QLabel>(dialog, "keyFramesFoundLabel")->isVisibleTo(&dialog); }, 120000));
    EXPECT_GT(dialog.keyFramesView()->model()->rowCount(), 0);
    EXPECT_EQ(child<QLabel>(dialog, "keyFramesFoundLabel")->text(),
              QStringLiteral("%1 gefunden").arg(dialog.keyFramesView()->model()->rowCount()));
    // Switches to the key frame list for the screenshot. Pending events are then handled so that
    // the picture shows the new state.
    child<QRadioButton>(dialog, "radioButtonShowOnlyKeyframes")->setChecked(true);
    QApplication::processEvents();
    const QString path = RVStagedResources::screenshotPath("RVSelectVideoFrameDialog.png");
    EXPECT_TRUE(dialog.grab().save(path));
}

// The instruction wraps, so the dialog fits a 1280-pixel screen with OK and cancel on it.
TEST_F(RVSelectVideoFrameDialogTest, FitsASmallScreenWithItsButtonsInSight)
{
    RVSelectVideoFrameDialog dialog(fotoAt(), true, false);
    EXPECT_LE(dialog.minimumSizeHint().width(), 1000);
    const auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    ASSERT_NE(buttons, nullptr);
    // The first size is the one the dialog picks for itself, the second the small screen's.
    for (const QSize size : {dialog.size(), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        dialog.resize(size);
        dialog.show();
        QApplication::processEvents();
        // A layout that needs more room would enlarge the window, so an unchanged size shows that
        // the content fits.
        EXPECT_EQ(dialog.size(), size);
        for (const QDialogButtonBox::StandardButton which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            const QPushButton *button = buttons->button(which);
            ASSERT_NE(button, nullptr);
            // The button's position is relative to the button box, so it is mapped to the dialog
            // before the comparison.
            EXPECT_TRUE(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())))
                << button->text().toStdString();
        }
        const QLabel *info = child<QLabel>(dialog, "infoLabel");
        EXPECT_TRUE(dialog.rect().contains(info->geometry()));
        EXPECT_TRUE(dialog.grab().save(
            RVStagedResources::screenshotPath(QStringLiteral("RVSelectVideoFrameDialog_%1.png").arg(size.width()))));
    }
}

// The host's QR price makes the widest row: the dialog still fits 1000 pixels, and what
// gives way is elided with its whole text in the tool tip.
TEST_F(RVSelectVideoFrameDialogTest, FitsAThousandPixelsWithTheHostsQRCodePrice)
{
    RVSelectVideoFrameDialog dialog(fotoAt(), true, false);
    dialog.setQRCodePriceText(QStringLiteral("1,99 €"));
    const QString whole = QStringLiteral("QR Code einfügen (1,99 € für Online-Speicherung)");
    QCheckBox *box = child<QCheckBox>(dialog, "createQRCodeCheckBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), whole);
    EXPECT_LE(dialog.minimumSizeHint().width(), 1000);
    // At both widths the price no longer fits, so the shortened state is tested twice.
    for (const QSize size : {QSize(986, 687), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        dialog.resize(size);
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(dialog.size(), size);
        EXPECT_TRUE(dialog.grab().save(
            RVStagedResources::screenshotPath(QStringLiteral("RVSelectVideoFrameDialog_qr_%1.png").arg(size.width()))));
        // Lists the texts that are cut off. An elided text must not appear in it, since the check
        // box shortens it on purpose.
        EXPECT_EQ(rvTextsCut(dialog), QStringList());
        EXPECT_TRUE(dialog.rect().contains(QRect(box->mapTo(&dialog, QPoint()), box->size())));
        EXPECT_EQ(box->toolTip(), whole);
        // text() still returns the whole string. Only the drawn text ends in the ellipsis
        // character U+2026.
        EXPECT_TRUE(child<RVElidingCheckBox>(dialog, "createQRCodeCheckBox")->shownText().endsWith(QChar(0x2026)));
    }
    // Wide enough for the whole text: nothing elided, no tool tip needed.
    dialog.resize(dialog.sizeHint().width() + 100, 700);
    // The resize takes effect in the layout once events are handled. The tool tip from the narrow
    // state must then disappear again.
    QApplication::processEvents();
    EXPECT_TRUE(
        dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVSelectVideoFrameDialog_qr_wide.png"))));
    EXPECT_GE(box->width(), box->sizeHint().width());
    EXPECT_EQ(rvTextsCut(dialog), QStringList());
    EXPECT_EQ(box->toolTip(), QString());
}

TEST_F(RVSelectVideoFrameDialogTest, StoredStripsAreFittedIntoOneToSixFields)
{
    const RVVideo video(fotoAt());
    {
        RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
        // Eight stored frames are more than the dialog offers, so the first six stay and the last
        // two are dropped. The rotation is taken over as it is.
        dialog.setVideoStripConfig(RVVideoStripConfig(video.frames({5, 10, 15, 20, 25, 30, 35, 40}), 90,
                                                      RVVideoStripConfig::ourDefaultParameters));
        EXPECT_EQ(child<QSpinBox>(dialog, "numFramesSpinBox")->value(), 6);
        EXPECT_EQ(numbers(dialog), QList<int>({5, 10, 15, 20, 25, 30}));
        EXPECT_EQ(dialog.videoStripConfig().rotation(), 90);
        // The frame list jumps to the strip's first frame, not to the video's default.
        EXPECT_EQ(dialog.framesView()->currentFoto().frameNumber(), 5);
    }
    {
        RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
        // An empty configuration still yields one field, filled with the frame after the default
        // one.
        dialog.setVideoStripConfig(RVVideoStripConfig());
        EXPECT_EQ(child<QSpinBox>(dialog, "numFramesSpinBox")->value(), 1);
        EXPECT_EQ(numbers(dialog), QList<int>({(video.defaultFrame() + 1) % video.numFrames()}));
    }
}

TEST_F(RVSelectVideoFrameDialogTest, DroppedFrameAndRotationReachTheConfiguration)
{
    const RVVideo video(fotoAt());
    RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
    // The preview needs its final geometry before a drop point can be chosen, so the dialog is
    // sized and shown first.
    dialog.resize(986, 687);
    dialog.show();
    RVFilmStripPreview *preview = dialog.stripPreview();
    const std::unique_ptr<QMimeData> forty(RVFotoList(video.frame(40)).toMimeData());
    const QPoint centre = preview->viewport()->rect().center();
    // The centre of the viewport must hit the middle of the three fields, or the drop would
    // replace another frame than the one expected below.
    ASSERT_EQ(preview->frameIndex(centre), 1);
    QDragEnterEvent enter(centre, Qt::CopyAction, forty.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview->viewport(), &enter);
    QDropEvent drop(centre, Qt::CopyAction, forty.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview->viewport(), &drop);
    // The rotation before the first click is -90, so the first click leads to 0.
    EXPECT_EQ(dialog.videoStripConfig().rotation(), -90);

    QList<int> rotations;
    for (int i = 0; i < 5; ++i) {
        child<QPushButton>(dialog, "rotateVideoPushButton")->click();
        rotations.append(dialog.videoStripConfig().rotation());
    }
    // Each click adds 90 degrees: -90 becomes 0, then 90, 180 and 270, and the fifth click wraps
    // 360 to 0.
    EXPECT_EQ(rotations, QList<int>({0, 90, 180, 270, 0}));
    const RVVideoStripConfig config = dialog.videoStripConfig();
    // The dropped frame survives the rotations, so turning the strip does not refill its fields.
    EXPECT_EQ(config.frames().frameNumbers(), QList<int>({1, 40, 3}));
    // Rotation belongs to the strip. The frame list keeps showing its frames unturned.
    EXPECT_EQ(dialog.framesView()->fotoListModel()->rotation(), 0);
}

TEST_F(RVSelectVideoFrameDialogTest, QRCodeOnlyForShortVideos)
{
    {
        RVSelectVideoFrameDialog dialog(fotoAt("long.mp4"), true, true);
        // Makes sure that the clip really exceeds the limit, otherwise the checks below would
        // prove nothing. Its 400-second gap provides the length.
        ASSERT_GT(RVVideo(fotoAt("long.mp4")).durationInSeconds(), RVVideo::maxVideoLength());
        QCheckBox *box = child<QCheckBox>(dialog, "createQRCodeCheckBox");
        EXPECT_TRUE(box->isHidden());
        EXPECT_FALSE(box->isChecked());
        // Even a box ticked from code must not switch the option on for a long video: the answer
        // depends on more than the check mark.
        box->setChecked(true);
        EXPECT_FALSE(dialog.createQRCode());
    }
    {
        RVSelectVideoFrameDialog dialog(fotoAt(), true, true);
        QCheckBox *box = child<QCheckBox>(dialog, "createQRCodeCheckBox");
        EXPECT_FALSE(box->isHidden());
        EXPECT_TRUE(dialog.createQRCode());
        dialog.setQRCodePriceText("2,99 €");
        EXPECT_EQ(box->text(), "QR Code einfügen (2,99 € für Online-Speicherung)");
        // Without a price the whole bracket disappears, not just the amount.
        dialog.setQRCodePriceText(QString());
        EXPECT_EQ(box->text(), "QR Code einfügen");
    }
    {
        RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
        EXPECT_TRUE(child<QCheckBox>(dialog, "createQRCodeCheckBox")->isHidden());
        EXPECT_FALSE(dialog.createQRCode());
    }
}

TEST_F(RVSelectVideoFrameDialogTest, KeyFrameListBeforeAnyResultAndBack)
{
    RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
    // Frame 30 is selected as a marker, to show at the end that switching lists keeps the
    // selection.
    dialog.framesView()->setCurrentFoto(RVVideo(fotoAt()).frame(30));
    child<QRadioButton>(dialog, "radioButtonShowOnlyKeyframes")->setChecked(true);
    EXPECT_TRUE(dialog.showsKeyFrameListView());
    // The dialog has not been shown and no result has arrived, so the key frame list is still
    // empty.
    EXPECT_EQ(dialog.keyFramesView()->model()->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(dialog, "pageStepLeftPushButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog, "pageStepRightPushButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog, "singleStepRightPushButton")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(dialog, "singleStepLeftPushButton")->isEnabled());
    // A step in an empty list must do nothing: the current row stays -1, which means no selection.
    dialog.stepLeft();
    EXPECT_EQ(currentRow(dialog.keyFramesView()), -1);
    child<QRadioButton>(dialog, "radioButtonShowAllFrames")->setChecked(true);
    EXPECT_FALSE(dialog.showsKeyFrameListView());
    // Returning to all frames brings back the earlier selection, untouched by the step made in the
    // other list.
    EXPECT_EQ(dialog.framesView()->currentFoto().frameNumber(), 30);
}

TEST_F(RVSelectVideoFrameDialogTest, StepsStopAtTheEnds)
{
    RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
    RVFotoListView *view = dialog.framesView();
    // Row 0 is the first frame and row 89 the last. A step past either end keeps the row and does
    // not wrap around, unlike the filling of the strip.
    view->setCurrentIndex(view->model()->index(0, 0));
    dialog.stepLeft();
    EXPECT_EQ(currentRow(view), 0);
    dialog.stepRight();
    EXPECT_EQ(currentRow(view), 1);
    view->setCurrentIndex(view->model()->index(89, 0));
    dialog.stepRight();
    EXPECT_EQ(currentRow(view), 89);
    dialog.stepLeft();
    EXPECT_EQ(currentRow(view), 88);
}

TEST_F(RVSelectVideoFrameDialogTest, StoppingTheSearchEmptiesTheListAndRestartingRefillsIt)
{
    // The delay leaves time to click before the search could finish. Without it the button might
    // already be hidden.
    RVVideoAnalysis::setStartDelayForTesting(1500);
    RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
    dialog.show();
    QPushButton *button = child<QPushButton>(dialog, "searchKeyFramesPushButton");
    EXPECT_EQ(button->text(), "Suche abbrechen");
    button->click();
    EXPECT_EQ(button->text(), "Schlüsselbildsuche neu starten");
    EXPECT_EQ(dialog.keyFramesView()->model()->rowCount(), 0);
    // Set back before the restart, so that the second search begins at once and later tests find
    // the suite's value again.
    RVVideoAnalysis::setStartDelayForTesting(0);
    button->click();
    EXPECT_EQ(button->text(), "Schlüsselbildsuche abbrechen");
    QLabel *found = child<QLabel>(dialog, "keyFramesFoundLabel");
    // The label appears once the restarted search has delivered its result, so the rows are
    // counted only after that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return found->isVisibleTo(&dialog); }, 120000));
    EXPECT_GT(dialog.keyFramesView()->model()->rowCount(), 0);
    // With the search finished there is nothing left to cancel, so the button goes away.
    EXPECT_TRUE(button->isHidden());
}

TEST_F(RVSelectVideoFrameDialogTest, UndecodableVideoOpensEmpty)
{
    RVSelectVideoFrameDialog dialog(fotoAt("broken.mp4"), true, false);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.framesView()->model()->rowCount(), 0);
    EXPECT_EQ(dialog.keyFramesView()->model()->rowCount(), 0);
    EXPECT_TRUE(dialog.frames().isEmpty());
    // Nothing is expected of these steps except that they return: with no rows there is no frame
    // to move to.
    dialog.stepRight();
    dialog.pageStepRight();
}

// Closing during a running search, and destroying a dialog just shown, leave nothing behind.
TEST_F(RVSelectVideoFrameDialogTest, ClosingDuringTheSearch)
{
    {
        RVSelectVideoFrameDialog dialog(fotoAt(), false, false);
        RVModalAnswer answer;
        // Must be registered before exec(), which blocks until the dialog is closed. The answer
        // closes it while the search may still be running.
        answer.then([](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->done(QDialog::Accepted); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        // The chosen frames stay readable after the dialog has closed.
        EXPECT_EQ(numbers(dialog), QList<int>({1, 2, 3}));
    }
    {
        auto *dialog = new RVSelectVideoFrameDialog(fotoAt(), false, false);
        dialog->show();
        // Deleted before any further event is handled, so whatever show() has queued or started
        // must cope with the dialog being gone.
        delete dialog;
    }
    // Lets jobs of both dialogs finish inside this test, so that one reporting to a destroyed
    // dialog would fail here and not in a later test.
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
}

} // namespace
