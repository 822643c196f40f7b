/*
 * Checks the slide show that keeps a customer patient while an order is processed: a twenty-minute
 * time line whose progress slows down and which sends messages on its way. The tests never wait;
 * runTo() moves the time by hand, and signal spies record frames and messages. One test reads the
 * curve directly, the others compare a full run and an early stop.
 */
#include "networkingvotx/progress/RVVOTXOrderDeclarationProcessingSlideShow.h"
#include "networkingvotx/progress/RVVOTXOrderFinishProcessingSlideShow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const int MINUTE = 60 * 1000;

QStringList messages(const QSignalSpy &theSpy)
{
    QStringList texts;
    for (const QList<QVariant> &signal : theSpy)
        texts.append(signal.at(0).toString());
    return texts;
}

/// Starts the time line and moves it in half-second steps, as its timer would, to theEnd.
void runTo(RVVOTXOrderProcessingSlideShow &theSlideShow, int theEnd)
{
    // The line has to be running, since messages are held back otherwise and the loop would end at
    // once.
    theSlideShow.start();
    // The step equals the update interval. The line stops itself on reaching its duration, which
    // ends the loop even if theEnd lies further on.
    for (int time = 0; time <= theEnd && theSlideShow.state() == QTimeLine::Running; time += 500)
        theSlideShow.setCurrentTime(time);
}

TEST(RVVOTXOrderProcessingSlideShowTest, theCurveSlowsDownAsTabled)
{
    RVVOTXOrderFinishProcessingSlideShow slideShow(nullptr);
    EXPECT_DOUBLE_EQ(slideShow.valueForTime(0), 0.0);
    EXPECT_DOUBLE_EQ(slideShow.valueForTime(60000), 0.3);
    // 450000 ms is 7.5 minutes, halfway between 5 minutes at 0.80 and 10 minutes at 0.90, hence
    // 0.85. Times beyond the duration stay at 1.0.
    EXPECT_DOUBLE_EQ(slideShow.valueForTime(450000), 0.85);
    EXPECT_DOUBLE_EQ(slideShow.valueForTime(2000000), 1.0);
    // Frames are rounded down: one millisecond before two minutes the value is just under 0.6,
    // which is still frame 59.
    const struct
    {
        int msec;
        int frame;
    } frames[] = {{2 * MINUTE - 1, 59}, {2 * MINUTE, 60},  {5 * MINUTE, 80},
                  {10 * MINUTE, 90},    {15 * MINUTE, 95}, {20 * MINUTE, 100}};
    for (const auto &row : frames)
        EXPECT_EQ(slideShow.frameForTime(row.msec), row.frame) << row.msec;
    EXPECT_EQ(slideShow.duration(), 20 * MINUTE);
    EXPECT_EQ(slideShow.updateInterval(), 500);
}

TEST(RVVOTXOrderProcessingSlideShowTest, twentyMinutesShowTheFiveMessagesOnceEachInOrder)
{
    const struct
    {
        const char *name;
        std::function<RVVOTXOrderProcessingSlideShow *()> make;
        QString task;
        QString at95;
    } kinds[] = {
        {"declaration", [] { return new RVVOTXOrderDeclarationProcessingSlideShow(nullptr); },
         QStringLiteral("Auftragsdaten übertragen"), QStringLiteral("wir Ihren Auftrag weiter bearbeiten können.")},
        {"finish", [] { return new RVVOTXOrderFinishProcessingSlideShow(nullptr); },
         QStringLiteral("Auftrag abschließen"), QStringLiteral("wir Ihren Auftrag abschließen können.")},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<RVVOTXOrderProcessingSlideShow> slideShow(kind.make());
        // The spies must be connected before runTo(), because starting the line already sends
        // signals.
        QSignalSpy shown(slideShow.get(), &RVVOTXOrderProcessingSlideShow::slideShowMessage);
        QSignalSpy started(slideShow.get(), &RVVOTXOrderProcessingSlideShow::slideShowStarted);
        QSignalSpy finished(slideShow.get(), &QTimeLine::finished);
        QSignalSpy frames(slideShow.get(), &RVVOTXOrderProcessingSlideShow::frameChanged);
        runTo(*slideShow, 20 * MINUTE);
        ASSERT_EQ(started.size(), 1);
        EXPECT_EQ(started.at(0), (QList<QVariant> {kind.task, 100, false, false}));
        const QStringList texts = messages(shown);
        ASSERT_EQ(texts.size(), 5) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(texts.at(0), QStringLiteral("Bitte haben Sie noch etwas Geduld.<br>Ihr Auftrag wird bearbeitet."));
        EXPECT_TRUE(texts.at(1).startsWith(QStringLiteral("Bitte haben Sie weiterhin Geduld.")));
        EXPECT_TRUE(texts.at(2).startsWith(QStringLiteral("Ihr Auftrag wird weiterhin bearbeitet.")));
        // The fourth message is the one whose wording depends on the kind of slide show.
        EXPECT_TRUE(texts.at(3).contains(kind.at95));
        EXPECT_TRUE(texts.at(4).startsWith(QStringLiteral("Wir bitten die lange Verzögerung")));
        EXPECT_EQ(finished.size(), 1);
        EXPECT_EQ(frames.last().at(0).toInt(), 100);
        // Frame 0 is where the line begins and sends no signal. The fastest stretch has 240 steps
        // for 60 frames, so no frame is skipped.
        EXPECT_EQ(frames.size(), 100 + 1) << "frames 1 to 100, then the end frame at the stop";
    }
}

TEST(RVVOTXOrderProcessingSlideShowTest, aStopBeforeTwoMinutesShowsNoMessageButTheEndFrame)
{
    RVVOTXOrderFinishProcessingSlideShow slideShow(nullptr);
    QSignalSpy shown(&slideShow, &RVVOTXOrderProcessingSlideShow::slideShowMessage);
    QSignalSpy frames(&slideShow, &RVVOTXOrderProcessingSlideShow::frameChanged);
    runTo(slideShow, MINUTE);
    const int reached = frames.size();
    // One minute is value 0.3, hence frame 30.
    EXPECT_EQ(frames.last().at(0).toInt(), 30);
    slideShow.stop();
    EXPECT_TRUE(shown.isEmpty());
    // Stopping jumps to the end frame with a single signal, so the frames between 30 and 100 are
    // not sent.
    ASSERT_EQ(frames.size(), reached + 1);
    EXPECT_EQ(frames.last().at(0).toInt(), 100);
    // A frame reached while stopped is passed on without its message.
    slideShow.setCurrentTime(2 * MINUTE);
    EXPECT_EQ(frames.last().at(0).toInt(), 60);
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
