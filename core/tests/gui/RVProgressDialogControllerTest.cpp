/*
 * Drives a progress dialog controller through opening, updating, closing and cancelling, and reads
 * the results from the real Qt widgets. Updates that come soon after a redraw are held back and
 * drawn together, so most checks depend on the time that has passed. The fixture therefore
 * replaces the controller's clock by a value that moves only through advance(). The last test does
 * without the fixture: it runs on real time and needs the event loop to fire the redraw timer.
 */
#include "core/gui/RVProgressDialogController.h"

#include "core/gui/RVMainWindowHandle.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

// A controller on a clock the test moves by hand.
class RVProgressDialogControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myNow = QDateTime(QDate(2026, 12, 17), QTime(12, 0));
        // The lambda reads myNow at every call, so advance() takes effect without setting the
        // clock again.
        myController.setClock([this] { return myNow; });
    }

    void advance(int theMs) { myNow = myNow.addMSecs(theMs); }

    // Looked up anew each time, because opening and reopening may put another dialog in place; it
    // needs an open one, as progressDialog() can be null.
    QProgressBar *bar() const { return myController.progressDialog()->findChild<QProgressBar *>(); }

    // Declared before the controller and so destroyed after it: the controller's clock reads this
    // value through the fixture.
    QDateTime myNow;
    RVProgressDialogController myController;
};

TEST_F(RVProgressDialogControllerTest, UpdatesWithinTwoSecondsAreBatchedIntoOneRedraw)
{
    myController.openProgress(QStringLiteral("Kopieren"), 10, 0, nullptr);
    ASSERT_TRUE(myController.isOpen());
    EXPECT_EQ(bar()->value(), 0); // the first update is shown at once
    // Set up after the opening, so that the first value shown is not counted.
    QSignalSpy redraws(bar(), &QProgressBar::valueChanged);
    advance(100);
    myController.setProgress(1);
    advance(40);
    myController.setProgress(2);
    advance(40);
    myController.setProgress(3);
    EXPECT_TRUE(redraws.isEmpty());
    EXPECT_TRUE(myController.isUpdatePending());
    // Only 680 ms have passed since the opening, so no further setProgress() would be drawn yet.
    // fireUpdate() draws regardless of the clock, and only the last of the values 1, 2 and 3
    // reaches the bar.
    advance(500);
    myController.fireUpdate(); // what the pending timer does when it runs out
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(bar()->value(), 3);
    EXPECT_FALSE(myController.isUpdatePending());
}

// The label shows from the start and whole: the usual size, or higher for a longer text.
TEST_F(RVProgressDialogControllerTest, ANewDialogShowsItsWholeLabelAtOnce)
{
    const QString texts[] = {
        QStringLiteral("Kommunikation mit dem Server ..."),
        QStringLiteral("Die Bestellung wird übertragen, bitte warten Sie, bis alle Fotos angekommen sind ..."),
    };
    int i = 0;
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        myController.openProgress(text, 10, 0, nullptr);
        QProgressDialog *dialog = myController.progressDialog();
        EXPECT_EQ(dialog->labelText(), text);
        EXPECT_FALSE(myController.isUpdatePending());
        EXPECT_GE(dialog->width(), 300);
        EXPECT_GE(dialog->height(), 100);
        const QLabel *label = dialog->findChild<QLabel *>();
        ASSERT_NE(label, nullptr);
        // Whole, a long one wrapped: as wide as its longest word, as high as its lines.
        EXPECT_GE(label->width(), label->minimumSizeHint().width());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_TRUE(dialog->rect().contains(label->geometry()));
        const QImage shot = dialog->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        // The picture is for looking at only: the result of save() is ignored, so a folder that
        // cannot be written does not fail the test.
        shot.save(QDir(qEnvironmentVariable("RV_SCREENSHOT_DIR", QDir::tempPath()))
                      .filePath(QStringLiteral("RVProgressDialog_%1.png").arg(i++)));
        myController.closeProgress(0);
    }
}

// The labels of one run, as an order's actions set them one after the other: the dialog
// keeps its width and shows each label whole, wrapped when it is long.
TEST_F(RVProgressDialogControllerTest, KeepsItsWidthFromLabelToLabel)
{
    const QString labels[] = {
        QStringLiteral("Kommunikation mit dem Server ..."),
        QStringLiteral("Kundendaten werden übertragen ..."),
        QStringLiteral("Verbindung ..."),
        QStringLiteral("Die Bestellung wird übertragen, bitte warten Sie, bis alle Fotos angekommen sind ..."),
        QStringLiteral("Auftragsdaten werden übertragen ..."),
    };
    myController.openProgress(labels[0], 10, 0, nullptr);
    QProgressDialog *dialog = myController.progressDialog();
    const QLabel *label = dialog->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    QList<int> widths;
    int i = 0;
    for (const QString &text : labels) {
        SCOPED_TRACE(text.toStdString());
        // Three seconds are beyond the two second limit, so each label is drawn at once instead of
        // being held back.
        advance(3000);
        myController.setLabelText(text);
        // Lets posted layout events run before the sizes are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->labelText(), text);
        widths << dialog->width();
        EXPECT_GE(dialog->height(), 100);
        // Whole: as wide as its longest word and as high as its lines at that width.
        EXPECT_GE(label->width(), label->minimumSizeHint().width());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_TRUE(dialog->rect().contains(label->geometry()));
        dialog->grab().save(QDir(qEnvironmentVariable("RV_SCREENSHOT_DIR", QDir::tempPath()))
                                .filePath(QStringLiteral("RVProgressDialog_label_%1.png").arg(i++)));
    }
    // One entry for each label, the long fourth one included: it has to grow in height, not in
    // width.
    EXPECT_EQ(widths, QList<int>({300, 300, 300, 300, 300}));

    // A word longer than the dialog widens it once; a later short label keeps that width.
    advance(3000);
    // The 60 letters and the ending make one word of 64 characters without a blank, which word
    // wrapping cannot break.
    myController.setLabelText(QStringLiteral("Übertragen: ") + QString(60, QLatin1Char('x')) + QStringLiteral(".jpg"));
    const int wide = dialog->width();
    EXPECT_GT(wide, 300);
    EXPECT_GE(label->width(), label->minimumSizeHint().width());
    advance(3000);
    myController.setLabelText(labels[2]);
    EXPECT_EQ(dialog->width(), wide);
    // A new dialog starts at the usual width again.
    myController.openProgress(labels[2], 10, 0, nullptr);
    EXPECT_EQ(myController.progressDialog()->width(), 300);
    myController.closeProgress(0);
}

TEST_F(RVProgressDialogControllerTest, DoneAndOldUpdatesAreShownAtOnce)
{
    myController.openProgress(QStringLiteral("Kopieren"), 10, 0, nullptr);
    advance(100);
    // Step 10 of 10 is done, so it is drawn although only 100 ms have passed since the last
    // redraw.
    myController.setProgress(10);
    EXPECT_EQ(bar()->value(), 10);
    EXPECT_TRUE(myController.allDone());
    myController.setTotalSteps(20);
    // Exactly 2000 ms after the redraw at step 10, so the limit itself already counts as old.
    // Without this step 15 of 20, which is not done, would be held back.
    advance(2000);
    myController.setProgress(15);
    EXPECT_EQ(bar()->value(), 15);
    EXPECT_EQ(bar()->maximum(), 20);
}

TEST_F(RVProgressDialogControllerTest, IncreaseBeyondTheTotalStartsOverAtZero)
{
    myController.openProgress(QStringLiteral("Kopieren"), 10, 9, nullptr);
    // 9 + 2 = 11 goes beyond the total of 10. The count then starts over with the increase alone,
    // giving step 2, and the total drops to 0, which stands for unknown from here on.
    myController.increaseProgress(2);
    EXPECT_EQ(myController.currentStep(), 2);
    EXPECT_EQ(myController.totalSteps(), 0);
    // With a total of 0 every increase goes beyond it: 2 + 1 = 3 is more than 0, so the step
    // becomes the increase again, 1.
    myController.increaseProgress();
    EXPECT_EQ(myController.currentStep(), 1);
}

TEST_F(RVProgressDialogControllerTest, LargeCountsKeepTheirRatio)
{
    myController.openProgress(QStringLiteral("Hochladen"), 100, 0, nullptr);
    // Both numbers exceed the range of an int, about 2.1 billion, which is what a Qt progress bar
    // works with. They have to be scaled down by the same factor; the tolerance below leaves room
    // for rounding.
    myController.setProgress(Q_INT64_C(5000000000), Q_INT64_C(10000000000));
    // Stops the test before the division if the total came out as 0, or negative from an overflow.
    ASSERT_GT(myController.totalSteps(), 0);
    EXPECT_NEAR(double(myController.currentStep()) / myController.totalSteps(), 0.5, 1e-6);
    // Counts that fit are passed on unscaled. The casts keep the call on 64-bit arguments.
    myController.setProgress(qlonglong(3), qlonglong(7));
    EXPECT_EQ(myController.currentStep(), 3);
    EXPECT_EQ(myController.totalSteps(), 7);
}

TEST_F(RVProgressDialogControllerTest, CloseAndReopenKeepLabelStepsAndParent)
{
    // Destroyed at the end of the test, before the fixture's controller and with the reopened
    // dialog still its child. The controller has to cope with its dialog being deleted from
    // outside.
    QWidget parent;
    myController.openProgress(QStringLiteral("Exportieren"), 8, 3, &parent);
    EXPECT_EQ(myController.progressDialog()->windowTitle(), QStringLiteral("Bitte warten"));
    EXPECT_TRUE(myController.progressDialog()->windowFlags() & Qt::Tool);
    EXPECT_TRUE(myController.progressDialog()->isModal());
    myController.closeProgress(0);
    EXPECT_FALSE(myController.isOpen());
    EXPECT_FALSE(myController.wasCancelled());
    myController.closeProgress(2); // nothing open: returns at once
    // A step set while no dialog is open is remembered: the reopened one starts at 5, not at the 3
    // it was opened with.
    myController.setProgress(5);
    myController.reopenProgress();
    ASSERT_TRUE(myController.isOpen());
    QProgressDialog *dialog = myController.progressDialog();
    EXPECT_EQ(dialog->parentWidget(), &parent);
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Exportieren"));
    EXPECT_EQ(dialog->maximum(), 8);
    EXPECT_EQ(dialog->value(), 5);
    // Reopening with a dialog already open keeps that same dialog.
    myController.reopenProgress();
    EXPECT_EQ(myController.progressDialog(), dialog);
}

TEST_F(RVProgressDialogControllerTest, WithoutParentASheetOfTheMainWindow)
{
    // The handle is shared by the whole process, so this also requires that no earlier test left a
    // window in it.
    EXPECT_EQ(RVMainWindowHandle::instance()->mainWindow(), nullptr);
    myController.openProgress(QStringLiteral("Laden"), 4, 0, nullptr);
    EXPECT_EQ(myController.progressDialog()->parentWidget(), nullptr);
    {
        QMainWindow window;
        RVMainWindowHandle::instance()->init(&window);
        EXPECT_EQ(RVMainWindowHandle::instance()->mainWindow(), &window);
        // The dialog opened above has no parent and is still open; the new run must end up with
        // the window as its parent.
        myController.initProgress(4, QStringLiteral("Laden"));
        EXPECT_EQ(myController.progressDialog()->parentWidget(), &window);
        // Window types are values of several bits that overlap, Qt::Tool and Qt::Sheet among them,
        // so the type is masked out and compared as a whole.
        EXPECT_EQ(myController.progressDialog()->windowFlags() & Qt::WindowType_Mask, Qt::Sheet);
        EXPECT_TRUE(myController.progressDialog()->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    // The window took its dialog with it.
    EXPECT_EQ(RVMainWindowHandle::instance()->mainWindow(), nullptr);
    // The controller must notice the deletion by itself; a stale pointer here would be used by its
    // next call.
    EXPECT_EQ(myController.progressDialog(), nullptr);
}

TEST_F(RVProgressDialogControllerTest, CancelIsForwardedAndTheButtonCanGo)
{
    myController.openProgress(QStringLiteral("Laden"), 4, 0, nullptr);
    myController.setCancelButtonText(QStringLiteral("Stopp"));
    QPushButton *button = myController.progressDialog()->findChild<QPushButton *>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Stopp"));
    QSignalSpy cancelled(&myController, &RVProgressDialogController::processCanceled);
    // click() emits directly, so the signal has been counted when it returns.
    button->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(myController.wasCancelled());
    myController.openProgress(QStringLiteral("Laden"), 4, 0, nullptr);
    myController.removeCancelButton();
    // No events run in between, so the button must be gone when removeCancelButton() returns, not
    // at some later deletion.
    EXPECT_EQ(myController.progressDialog()->findChild<QPushButton *>(), nullptr);
}

// A controller made on a worker and moved to the GUI thread takes its redraw timer along,
// so the delayed redraws still happen there.
TEST(RVProgressDialogControllerConcurrency, MovedFromAWorkerItsTimerRunsInTheGuiThread)
{
    std::unique_ptr<RVProgressDialogController> controller;
    QThread *const gui = QThread::currentThread();
    std::thread worker([&] {
        controller = std::make_unique<RVProgressDialogController>();
        // Qt lets an object be moved only from the thread it lives in, so the worker has to do
        // this itself. Children move with their parent, a timer only if it is one.
        controller->moveToThread(gui);
    });
    // The join makes the pointer written by the worker visible here; nothing may touch the
    // controller before it.
    worker.join();
    controller->openProgress(QStringLiteral("eins"), 10);
    // Comes right after the opening on the real clock, so it is held back and only the timer can
    // show it.
    controller->setLabelText(QStringLiteral("zwei"));
    QElapsedTimer clock;
    clock.start();
    // A timer fires only while its thread processes events. The 30 seconds are an upper bound for
    // a loaded machine; normally the loop ends with the redraw.
    while (controller->progressDialog()->labelText() != QStringLiteral("zwei") && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(controller->progressDialog()->labelText(), QStringLiteral("zwei"));
    controller->closeProgress();
}

} // namespace
