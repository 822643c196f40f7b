/*
 * Exercises the media loader as the front that passes each descriptor to the still or the video
 * loader, and checks its defaults when neither can answer. The test clips carry their frame number
 * in the picture, which tells whether the right frame came back. Two concurrency tests load the
 * shared singletons: one asks for video frames while stills load, the other races the first
 * instance() calls in a child process. Worker threads report through an atomic or through slots of
 * their own, and are joined before the results are read.
 */
#include "imageloader/loader/RVMediaLoader.h"

#include "imageloader/faces/RVFaceDetection.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/video/RVVideoDecoderRegistry.h"
#include "imageloader/video/RVVideoLoader.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVVideoClips.h"

#include <QBuffer>
#include <QSet>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// The default of -1 is what the still files here are given; the video tests pass a frame number
// from 0 up.
RVMediaDescriptor mediumOf(const QString &thePath, int theFrame = -1)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(theFrame), 0);
}

QString smallClip(const RVTestTree &theTree, const QString &theName)
{
    // Thirty frames bound what the tests may ask for: frame 12 in one, 0 to 27 in the other. The
    // 64 by 48 size is what the size check expects, so the two change together.
    RVClipSettings settings;
    settings.container = "avi";
    settings.codec = "mpeg4";
    settings.width = 64;
    settings.height = 48;
    settings.frames = 30;
    const QString path = theTree.path() + QLatin1Char('/') + theName;
    EXPECT_TRUE(RVVideoClips::write(path, settings));
    return path;
}

TEST(RVMediaLoaderTest, AnythingUnknownGetsTheFailureDefaults)
{
    RVTestTree tree;
    const RVMediaLoader *loader = RVMediaLoader::instance();
    // No loader reads wmf: every answer is the media loader's own default.
    const RVMediaDescriptor figure =
        mediumOf(RVTestEnvironment::writeFile(tree.path(), QStringLiteral("figure.wmf"), "a figure"));
    EXPECT_TRUE(loader->drawable(figure, QSize(100, 100)).isNull());
    EXPECT_EQ(loader->imageOrientation(figure), IMAGE_ORIENTATION_NORMAL);
    EXPECT_EQ(loader->size(figure), QSize(-1, -1));
    EXPECT_EQ(loader->unrotatedSize(figure), QSize(-1, -1));
    EXPECT_FALSE(loader->recordingDate(figure).isValid());
    EXPECT_FALSE(loader->save(figure, RVDrawable(QImage(4, 4, QImage::Format_RGB32))));
    EXPECT_FALSE(loader->save(figure, RVMetaData()));

    // Format 0 goes to the image loader when Qt's plug-ins name formats outside the table;
    // either way a text file gives no picture and no size.
    const RVMediaDescriptor notes =
        mediumOf(RVTestEnvironment::writeFile(tree.path(), QStringLiteral("notes.txt"), "a note"));
    EXPECT_TRUE(loader->drawable(notes, QSize(100, 100)).isNull());
    EXPECT_EQ(loader->size(notes), QSize(-1, -1));
    EXPECT_EQ(loader->unrotatedSize(notes), QSize(-1, -1));
    EXPECT_FALSE(loader->save(notes, RVDrawable(QImage(4, 4, QImage::Format_RGB32))));

    // No loader writes mpo.
    QBuffer buffer;
    // Opened for writing so that a closed buffer cannot be the reason for a failed save; the size
    // check then shows that neither call left a byte behind.
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(loader->save(&buffer, MEDIA_FORMAT_MPO, RVDrawable(QImage(4, 4, QImage::Format_RGB32))));
    EXPECT_FALSE(loader->save(&buffer, MEDIA_FORMAT_MPO, RVDrawable(QImage(4, 4, QImage::Format_RGB32)), RVMetaData()));
    EXPECT_EQ(buffer.size(), 0);
}

TEST(RVMediaLoaderTest, VideoFramesGoToTheVideoLoader)
{
    RVTestTree tree;
    const QString clip = smallClip(tree, QStringLiteral("clip.avi"));
    const RVMediaLoader *loader = RVMediaLoader::instance();
    const RVMediaDescriptor frame = mediumOf(clip, 12);
    const RVDrawable drawable = loader->drawable(frame, QSize(-1, -1));
    // The number is read from the decoded picture, so a neighbouring frame, say 11 instead of 12,
    // fails even though its size would match.
    EXPECT_EQ(RVVideoClips::frameNumber(drawable.image()), 12);
    EXPECT_EQ(loader->imageOrientation(frame), IMAGE_ORIENTATION_NORMAL);
    EXPECT_EQ(loader->size(frame), QSize(64, 48));
    // Comparing with the video loader's own answer shows the delegation without relying on what
    // date the clip records.
    EXPECT_EQ(loader->recordingDate(frame), RVVideoLoader::instance()->recordingDate(frame));
    EXPECT_FALSE(loader->save(frame, drawable));
    EXPECT_TRUE(loader->supportsMediaFormat(MEDIA_FORMAT_MTS));
    EXPECT_TRUE(loader->supportsMediaFormat(MEDIA_FORMAT_JPG));
}

TEST(RVMediaLoaderTest, StillFormatsComeFirst)
{
    const RVMediaFormatList stills = RVImageLoader::instance()->supportedMediaFormats();
    const RVMediaFormatList videos = RVVideoLoader::instance()->supportedMediaFormats();
    // With an empty still list the sum below would equal the videos alone, and the order would go
    // untested.
    ASSERT_FALSE(stills.isEmpty());
    EXPECT_EQ(RVMediaLoader::instance()->supportedMediaFormats(), stills + videos);
    EXPECT_EQ(RVMediaLoader::instance()->writableMediaFormats(),
              RVImageLoader::instance()->writableMediaFormats() + RVVideoLoader::instance()->writableMediaFormats());
}

// Four threads ask for frames of four clips while a fifth loads stills through the media
// loader: all video work goes through the one mutex.
TEST(RVVideoConcurrencyTest, FramesOfFourVideosWhileImagesLoad)
{
    RVTestTree tree;
    QStringList clips;
    for (int i = 0; i < 4; ++i)
        clips.append(smallClip(tree, QStringLiteral("thread%1.avi").arg(i)));
    // The empty file only provides the path; the save on the next line overwrites it with a real
    // png, the format being taken from the suffix.
    const QString still = RVTestEnvironment::writeFile(tree.path(), QStringLiteral("still.png"), QByteArray());
    QImage(32, 32, QImage::Format_RGB32).save(still);

    std::atomic<int> wrong {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // The index is copied because the loop changes it while the thread runs. The clips and the
        // counter are captured by reference, which holds because the threads are joined before
        // either goes out of scope.
        threads.emplace_back([&, i] {
            // Frames 0, 3 and so on up to 27 make ten requests per thread, forty over the four
            // clips.
            for (int frame = 0; frame < 30; frame += 3) {
                const QImage image = RVMediaLoader::instance()->bitmap(mediumOf(clips.at(i), frame), QSize(-1, -1));
                if (RVVideoClips::frameNumber(image) != frame)
                    ++wrong;
            }
        });
    }
    threads.emplace_back([&] {
        for (int i = 0; i < 20; ++i) {
            // The results are dropped: these calls are here to overlap with the video requests,
            // and the test judges the frames alone.
            RVMediaLoader::instance()->drawable(mediumOf(still), QSize(16, 16));
            RVMediaLoader::instance()->size(mediumOf(still));
        }
    });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

// The first instance() of each singleton raced from 16 threads is one object. Run in a
// child, where none was made before.
TEST(RVVideoConcurrencyTest, InstancesRacedFromSixteenThreadsAreOne)
{
    // Both processes run this body. The child takes this branch, reports and returns; without the
    // return it would go on to start a child of its own.
    if (RVTestChild::isChild()) {
        std::vector<std::thread> threads;
        // Thread i fills slots 5i to 5i + 4, so thread 3 writes 15 to 19. No two threads touch the
        // same element and the vector never grows, so the writes need no lock.
        std::vector<const void *> seen(16 * 5, nullptr);
        for (int i = 0; i < 16; ++i) {
            threads.emplace_back([&seen, i] {
                seen[size_t(5 * i)] = RVMediaLoader::instance();
                seen[size_t(5 * i + 1)] = RVVideoLoader::instance();
                seen[size_t(5 * i + 2)] = &RVVideoDecoderRegistry::instance();
                seen[size_t(5 * i + 3)] = RVImageLoader::instance();
                seen[size_t(5 * i + 4)] = RVFaceDetection::instance();
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        // The eighty pointers collapse to one entry per object: five singletons give 5, and a
        // second copy of one of them, seen by a single thread, would give 6.
        QSet<const void *> distinct;
        for (const void *object : seen)
            distinct.insert(object);
        RVTestChild::report(QString::number(distinct.size()));
        return;
    }
    RVTestChild child;
    child.start();
    EXPECT_EQ(child.waitForReport(), QStringLiteral("5"));
    EXPECT_TRUE(child.waitForFinished());
}

} // namespace
