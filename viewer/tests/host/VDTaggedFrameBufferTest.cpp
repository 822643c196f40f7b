/*
 * Feeds byte chunks to the frame buffer and compares the contents it hands back. A feed returns
 * the frames completed by that chunk, stripped of their tags, and keeps an unfinished rest for the
 * next call. Fixed cases cover cut tags and garbage, one test covers the size cap, and a seeded
 * random run combines them all.
 */
#include "viewer/host/VDTaggedFrameBuffer.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

const QByteArray ourStart = QByteArrayLiteral("<StartMessage>");
const QByteArray ourEnd = QByteArrayLiteral("<EndMessage>");

// One table row: the chunks fed in order, and the contents expected from all of those feeds
// together.
struct FramingCase
{
    const char *name;
    QList<QByteArray> reads;
    QList<QByteArray> frames;
};

TEST(VDTaggedFrameBufferTest, FramesComeWholeWhateverSurroundsThem)
{
    // In the NUL case the length is given explicitly, as the literal would otherwise end at the
    // NUL: 14 bytes of start tag, 3 of content and 12 of end tag make 29.
    const FramingCase cases[] = {
        {"two in one read", {"<StartMessage>a<EndMessage><StartMessage>b<EndMessage>"}, {"a", "b"}},
        {"split over reads", {"<StartMes", "sage>a<End", "Message>"}, {"a"}},
        {"leading garbage", {"junk<Start<StartMessage>a<EndMessage>"}, {"a"}},
        {"stray end tag first", {"<EndMessage><StartMessage>a<EndMessage>"}, {"a"}},
        {"tail of a lost frame", {"x<EndMessage><StartMessage>a<EndMessage><StartMessage>b<EndMessage>"}, {"a", "b"}},
        {"nested start keeps the inner frame", {"<StartMessage>broken<StartMessage>a<EndMessage>"}, {"a"}},
        {"no end yet", {"<StartMessage>a"}, {}},
        {"end arrives later", {"<StartMessage>a", "", "<EndMessage>"}, {"a"}},
        {"NUL bytes stay inside", {QByteArray("<StartMessage>a\0b<EndMessage>", 29)}, {QByteArray("a\0b", 3)}},
        {"empty content", {"<StartMessage><EndMessage>"}, {""}},
    };
    for (const FramingCase &c : cases) {
        // A new buffer for each case, so that the unfinished rest of "no end yet" cannot leak into
        // the next one.
        VDTaggedFrameBuffer buffer(ourStart, ourEnd);
        QList<QByteArray> frames;
        for (const QByteArray &read : c.reads)
            frames += buffer.feed(read);
        EXPECT_EQ(frames, c.frames) << c.name;
    }
}

TEST(VDTaggedFrameBufferTest, AnUnfinishedFrameBeyondTheCapIsDroppedAndTheNextOneStillComes)
{
    VDTaggedFrameBuffer buffer(ourStart, ourEnd, 1000);
    bool dropped = false;
    // 14 bytes of tag and 600 of content make 614, under the cap of 1000. The next 600 would bring
    // it to 1214, so the whole unfinished frame goes and the buffer is empty.
    EXPECT_TRUE(buffer.feed(ourStart + QByteArray(600, 'x'), &dropped).isEmpty());
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(buffer.feed(QByteArray(600, 'y'), &dropped).isEmpty());
    EXPECT_TRUE(dropped);
    EXPECT_EQ(buffer.size(), 0);
    // The end of the dropped frame arrives without its start and yields nothing. The flag is
    // written on every feed, so it is false again here.
    EXPECT_EQ(buffer.feed("tail<EndMessage><StartMessage>next<EndMessage>", &dropped), QList<QByteArray> {"next"});
    EXPECT_FALSE(dropped);
}

// Random cuts of a stream that mixes whole frames with garbage, stray and nested tags and
// huge unfinished frames: every whole frame that follows clean text arrives exactly once,
// in order, nothing else arrives, and the buffer never holds more than the cap.
TEST(VDTaggedFrameBufferTest, SeededFuzzKeepsWholeFramesAndTheCap)
{
    // The fixed seed makes every run build the same streams and cuts, so a failing round can be
    // repeated.
    QRandomGenerator random(45);
    const int cap = 4096;
    // The two 5000-byte pieces are larger than the cap of 4096, so they force drops in the middle
    // of a stream.
    const QList<QByteArray> noise = {"<EndMessage>",
                                     "<Start",
                                     "Message>",
                                     QByteArray(1, '\0'),
                                     "\xff\xfe",
                                     "<StartId>",
                                     "<EndId>",
                                     QByteArray(5000, 'z'),
                                     ourStart + QByteArray(5000, 'z')};
    for (int round = 0; round < 200; ++round) {
        QByteArray stream;
        QList<QByteArray> expected;
        for (int piece = 0; piece < 20; ++piece) {
            if (random.bounded(3) == 0) {
                // Garbage, then a whole frame: the frame survives once the garbage ends in
                // an end tag, which closes whatever it opened.
                stream += noise.at(random.bounded(noise.size()));
                stream += ourEnd;
            }
            // Round and piece number make each content unique, so a lost, doubled or swapped frame
            // shows in the comparison.
            const QByteArray content = "frame" + QByteArray::number(round) + "-" + QByteArray::number(piece);
            stream += ourStart + content + ourEnd;
            expected.append(content);
        }
        VDTaggedFrameBuffer buffer(ourStart, ourEnd, cap);
        QList<QByteArray> frames;
        for (int at = 0; at < stream.size();) {
            // Between 1 and 300 bytes: never 0, which would stall the loop, and often short enough
            // to cut inside a tag. mid() shortens the last piece by itself.
            const int length = 1 + random.bounded(300);
            frames += buffer.feed(stream.mid(at, length));
            ASSERT_LE(buffer.size(), cap);
            at += length;
        }
        EXPECT_EQ(frames, expected) << "round " << round;
    }
}

} // namespace
