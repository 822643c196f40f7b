#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessinggui/dialogs/VDWaitDialog.h"
#include "imageprocessinggui/dialogs/VDWaitProgressDialog.h"
#include "testsupport/RVStagedResources.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>

namespace {

/// A converter whose thread ends when the test opens its gate.
class GatedConverter : public RVPhotoConverter
{
public:
    void open() { myGate.release(); }

protected:
    void run() override { myGate.acquire(); }

private:
    QSemaphore myGate;
};

/// A wait dialog that counts the ticks of its poll.
template <typename Dialog>
class Ticking : public Dialog
{
public:
    Ticking(RVPhotoConverter *theConverter, bool theAutoClose, int *theTicks)
        : Dialog(theConverter, nullptr, theAutoClose)
        , myTicks(theTicks)
    {
    }

protected:
    void beforePoll() override
    {
        if (myTicks)
            ++*myTicks;
        Dialog::beforePoll();
    }

private:
    int *const myTicks;
};

/// Both dialogs, made the same way; theTicks, when given, counts their ticks.
std::unique_ptr<RVWaitDialogBase> makeDialog(bool theProgress, RVPhotoConverter *theConverter, bool theAutoClose,
                                             int *theTicks = nullptr)
{
    if (theProgress)
        return std::make_unique<Ticking<VDWaitProgressDialog>>(theConverter, theAutoClose, theTicks);
    return std::make_unique<Ticking<VDWaitDialog>>(theConverter, theAutoClose, theTicks);
}

/// Deferred deletes included; the bound only matters when the converter is never released,
/// and a loaded machine may take seconds to end its thread.
bool waitUntilGone(const QPointer<RVPhotoConverter> &theConverter, int theTimeoutMs = 30000)
{
    return QTest::qWaitFor([&] { return theConverter.isNull(); }, theTimeoutMs);
}

/// The CPU time the process spent in its own code; page faults, which a loaded machine
/// makes costly, count as system time.
qint64 processUserMilliseconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec) * 1000 + usage.ru_utime.tv_usec / 1000;
}

} // namespace

TEST(RVWaitDialogsTest, TheEndIsReportedWithinOneTickExactlyOnce)
{
    for (const bool progress : {false, true}) {
        for (const bool autoClose : {false, true}) {
            SCOPED_TRACE(testing::Message() << "progress " << progress << ", auto close " << autoClose);
            GatedConverter converter;
            converter.start();
            int ticks = 0;
            std::unique_ptr<RVWaitDialogBase> dialog = makeDialog(progress, &converter, autoClose, &ticks);
            QSignalSpy finished(dialog.get(), &RVWaitDialogBase::threadFinished);
            int ticksAtReport = -1;
            QObject::connect(dialog.get(), &RVWaitDialogBase::threadFinished, dialog.get(),
                             [&] { ticksAtReport = ticks; });
            dialog->show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 10000));
            EXPECT_EQ(finished.count(), 0);
            EXPECT_FALSE(dialog->isFinished());
            converter.open();
            ASSERT_TRUE(converter.wait(30000));
            // No tick runs while this thread waits, so the next one is the first after the end.
            const int ticksAtEnd = ticks;
            ASSERT_TRUE(finished.wait(10000));
            EXPECT_EQ(ticksAtReport, ticksAtEnd + 1);
            // Later ticks would report again; the wait is the check.
            QTest::qWait(500);
            ASSERT_EQ(finished.count(), 1);
            EXPECT_EQ(finished.first().first().value<RVPhotoConverter *>(), &converter);
            EXPECT_TRUE(dialog->isFinished());
            EXPECT_EQ(dialog->isVisible(), !autoClose);
            if (autoClose) {
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
            }
        }
    }
}

// Cancel before the job starts, while it runs, as it ends, and between its end and the
// next tick: the converter is gone afterwards, and a dialog kept open never touches it.
TEST(RVWaitDialogsTest, CancelReleasesTheConverterAtAnyMoment)
{
    enum Moment { BeforeStart, Running, AtTheEnd, AfterTheEnd, MomentCount };
    const int rounds = 1000;
    for (int round = 0; round < rounds; ++round) {
        const auto moment = Moment(round % MomentCount);
        const bool progress = (round / MomentCount) % 2;
        SCOPED_TRACE(testing::Message() << "round " << round << ", moment " << moment << ", progress " << progress);
        auto *converter = new GatedConverter;
        const QPointer<RVPhotoConverter> watched(converter);
        if (moment != BeforeStart)
            converter->start();
        std::unique_ptr<RVWaitDialogBase> dialog = makeDialog(progress, converter, false);
        QSignalSpy finished(dialog.get(), &RVWaitDialogBase::threadFinished);
        if (moment == AtTheEnd) {
            converter->open();
            converter->wait();
        } else if (moment == AfterTheEnd) {
            converter->open();
            converter->wait();
            // The thread's end is handled, and no tick runs: posted events only, never timers.
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_EQ(finished.count(), 0);
        dialog->reject();
        EXPECT_TRUE(dialog->isFinished());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        if (moment == Running && watched)
            converter->open();
        ASSERT_TRUE(waitUntilGone(watched));
        // Now and then ticks get the time to report a cancelled job; the wait is the check.
        if (round % 50 == 0)
            QTest::qWait(200);
        EXPECT_EQ(finished.count(), 0);
    }
}

// An accept before the end was reported (a test answering the dialog at once, say) would
// have the creator delete a converter whose thread still runs; it cancels instead. The
// dialog is destroyed while the thread still runs; the converter outlives it.
TEST(RVWaitDialogsTest, EscapeCloseAndAnEarlyAcceptActAsCancel)
{
    const QList<QPair<const char *, std::function<void(QDialog *)>>> ways = {
        {"escape", [](QDialog *theDialog) { QTest::keyClick(theDialog, Qt::Key_Escape); }},
        {"close", [](QDialog *theDialog) { theDialog->close(); }},
        {"accept", [](QDialog *theDialog) { theDialog->accept(); }},
    };
    for (const auto &way : ways) {
        for (const bool progress : {false, true}) {
            SCOPED_TRACE(testing::Message() << way.first << ", progress " << progress);
            auto *converter = new GatedConverter;
            const QPointer<RVPhotoConverter> watched(converter);
            converter->start();
            QSignalSpy cancelled(converter, &RVPhotoConverter::cancelled);
            std::unique_ptr<RVWaitDialogBase> dialog = makeDialog(progress, converter, false);
            QSignalSpy finished(dialog.get(), &RVWaitDialogBase::threadFinished);
            QTimer::singleShot(0, dialog.get(), [&] { way.second(dialog.get()); });
            EXPECT_EQ(dialog->exec(), QDialog::Rejected);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(dialog->isFinished());
            EXPECT_EQ(cancelled.count(), progress ? 1 : 0);
            dialog.reset();
            EXPECT_TRUE(converter->isRunning());
            converter->open();
            EXPECT_TRUE(waitUntilGone(watched));
            EXPECT_EQ(finished.count(), 0);
        }
    }
}

TEST(RVWaitDialogsTest, ProgressShowsStepsBusyStateAndNames)
{
    GatedConverter converter;
    converter.start();
    VDWaitProgressDialog dialog(&converter, nullptr, false);
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("progressLabel"));
    EXPECT_EQ(bar->maximum(), 0);
    dialog.updateProgress(5, 10);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 5);
    dialog.updateProcessName(QStringLiteral("N"), QString());
    EXPECT_EQ(label->text(), QStringLiteral("N"));
    dialog.updateProcessName(QStringLiteral("N"), QStringLiteral("S"));
    EXPECT_EQ(label->text(), QStringLiteral("N, S"));
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("VDWaitProgressDialog.png"))));
    dialog.updateProgress(0, 0);
    EXPECT_EQ(bar->maximum(), bar->minimum());
    // The next tick resets the busy bar.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == -1; }, 10000));
    dialog.updateProgress(3, 4);
    dialog.saveFile();
    EXPECT_EQ(label->text(), QStringLiteral("save"));
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), -1);
    // The converter's signals come through the event loop.
    converter.setProgress(QStringLiteral("Wellen"), QString(), 2, 8);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return bar->maximum() == 8 && label->text() == QStringLiteral("Wellen"); }, 30000));
    converter.open();
    converter.wait();
}

TEST(RVWaitDialogsTest, PleaseWaitDialogShowsItsText)
{
    GatedConverter converter;
    converter.start();
    VDWaitDialog dialog(&converter, nullptr, false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bitte Warten"));
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("VDWaitDialog.png"))));
    converter.open();
    converter.wait();
}

// The real converter running a large effect stops soon after Cancel in the dialog, counted
// in the process's user CPU time, which a loaded machine does not stretch: once cancelled,
// the swirl ends within a few rows (under 0.1 s under the sanitizers); left running, it goes
// on through its rows and converts its result back (1 s and more).
TEST(RVWaitDialogsTest, CancelStopsARunningEffect)
{
    QImage photo(4000, 3000, QImage::Format_ARGB32);
    photo.fill(QColor(120, 160, 200));
    auto *converter = new RVPhotoConverter;
    const QPointer<RVPhotoConverter> watched(converter);
    converter->setPhoto(photo, QStringLiteral("gross.jpg"));
    const QSharedPointer<RVImageProcessor> swirl(new RVImageProcessorSwirl);
    // The first report comes from the converter's thread once the swirl runs.
    std::atomic<bool> swirling {false};
    QObject::connect(
        swirl.data(), &RVImageProcessor::progress, swirl.data(), [&swirling] { swirling = true; },
        Qt::DirectConnection);
    converter->applyImageProcessorThreaded(swirl);
    VDWaitProgressDialog dialog(converter, nullptr, false);
    QSignalSpy finished(&dialog, &RVWaitDialogBase::threadFinished);
    qint64 cpuAtCancel = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (!swirling)
            return;
        poll.stop();
        EXPECT_TRUE(converter->isRunning());
        cpuAtCancel = processUserMilliseconds();
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    poll.start(5);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    ASSERT_TRUE(waitUntilGone(watched));
    EXPECT_LT(processUserMilliseconds() - cpuAtCancel, 300);
    EXPECT_EQ(finished.count(), 0);
}
