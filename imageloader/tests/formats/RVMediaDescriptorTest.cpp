/*
 * Checks how a frame number and a variant join a file path to identify one medium, and what URL,
 * filename, resource set, hash and format come out of it. The frame tests cover the number alone:
 * parsing it from a URL and writing it back to a URL or a name. The media tests then build whole
 * descriptors through the shared helpers and compare what they derive. The cases need no real
 * files, as they look only at paths and names.
 */
#include "imageloader/formats/RVMediaDescriptor.h"

#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {

QString text(const char *theText)
{
    return QString::fromUtf8(theText);
}

// With the default frame of -1 the result describes the file itself, without a frame.
RVMediaDescriptor descriptor(const char *thePath, int theFrame = -1, int theVariant = 0)
{
    return RVMediaDescriptor(QFileInfo(text(thePath)), RVVideoFrameDescriptor(theFrame), theVariant);
}

TEST(RVVideoFrameDescriptorTest, NegativeFramesAreNone)
{
    // Each negative number collapses to -1, so -5 equals a default-constructed descriptor.
    EXPECT_EQ(RVVideoFrameDescriptor(-5).frame(), -1);
    EXPECT_FALSE(RVVideoFrameDescriptor(-5).isValid());
    EXPECT_TRUE(RVVideoFrameDescriptor(0).isValid());
    EXPECT_EQ(RVVideoFrameDescriptor(-5), RVVideoFrameDescriptor());
}

TEST(RVVideoFrameDescriptorTest, ExtractFromUrlTable)
{
    struct Row
    {
        const char *url;
        int frame;
    };
    // The first "frame" item wins, its key is case-sensitive, and text that isn't a plain decimal
    // number, such as "0x10", gives no frame.
    const Row rows[] = {{"file:///a/b.mov", -1},
                        {"file:///a/b.mov?frame=abc", -1},
                        {"file:///a/b.mov?frame=", -1},
                        {"file:///a/b.mov?frame=7", 7},
                        {"file:///a/b.mov?frame=-3", -1},
                        {"file:///a/b.mov?frame=5&frame=9", 5},
                        {"file:///a/b.mov?x=1&frame=4", 4},
                        {"file:///a/b.mov?frame=0x10", -1},
                        {"file:///a/b.mov?Frame=3", -1}};
    for (const Row &row : rows)
        EXPECT_EQ(RVVideoFrameDescriptor::extractFromUrl(QUrl(text(row.url))).frame(), row.frame) << row.url;
}

TEST(RVVideoFrameDescriptorTest, AddToUrlKeepsExistingItems)
{
    QUrl plain(text("file:///a/b.mov"));
    RVVideoFrameDescriptor(12).addToUrl(plain);
    EXPECT_EQ(plain.toString(), text("file:///a/b.mov?frame=12"));

    QUrl withQuery(text("file:///a/b.mov?x=1&frame=3"));
    RVVideoFrameDescriptor(12).addToUrl(withQuery);
    EXPECT_EQ(withQuery.toString(), text("file:///a/b.mov?x=1&frame=3&frame=12"));
    // The new item is appended behind the old one and the first is read, so 3 comes back and not
    // the 12 just added.
    EXPECT_EQ(RVVideoFrameDescriptor::extractFromUrl(withQuery).frame(), 3);

    QUrl untouched(text("file:///a/b.mov?x=1"));
    RVVideoFrameDescriptor().addToUrl(untouched);
    EXPECT_EQ(untouched.toString(), text("file:///a/b.mov?x=1"));
}

TEST(RVVideoFrameDescriptorTest, AddToFilename)
{
    QString name = text("clip.mov");
    RVVideoFrameDescriptor(12).addToFilename(name);
    EXPECT_EQ(name, text("clip.mov-12"));
    // Without a valid frame the name stays as it is, keeping the suffix from the call before.
    RVVideoFrameDescriptor().addToFilename(name);
    EXPECT_EQ(name, text("clip.mov-12"));
}

TEST(RVMediaDescriptorTest, ResourcesOfAStillAndOfAFrame)
{
    RVMediaDescriptor clip = descriptor("/Users/a/clip.mov");
    EXPECT_EQ(clip.resources(), RVResourceIDSet(RVResourceID(text("/Users/a/clip.mov"), 0)));

    clip.setFrame(RVVideoFrameDescriptor(12));
    // A frame adds its URL to the set, while the plain path stays in it.
    RVResourceIDSet expected(RVResourceID(text("/Users/a/clip.mov"), 0));
    expected.insert(RVResourceID(text("file:///Users/a/clip.mov?frame=12"), 0));
    EXPECT_EQ(clip.resources(), expected);
    EXPECT_EQ(clip.url().toString(), text("file:///Users/a/clip.mov?frame=12"));

    // Two frames of one file still conflict on the file.
    EXPECT_TRUE(clip.resources().intersects(descriptor("/Users/a/clip.mov", 13).resources()));

    clip.setFrame(RVVideoFrameDescriptor());
    EXPECT_EQ(clip.resources().size(), 1);

    const RVMediaDescriptor empty;
    // Even an empty descriptor yields one resource, with a null path, and not an empty set.
    EXPECT_EQ(empty.resources(), RVResourceIDSet(RVResourceID(QString(), 0)));
    EXPECT_EQ(empty.variantIndex(), 0);
    EXPECT_FALSE(empty.frame().isValid());
}

TEST(RVMediaDescriptorTest, HashAndEqualityTable)
{
    // The hash is that of the bare file name plus the frame number, so a still adds -1. Frame 7
    // adds 7, which is 8 more than the still; unsigned wrap-around does no harm.
    const uint still = qHash(text("x.jpg"), 0) - 1;
    struct Row
    {
        const char *name;
        RVMediaDescriptor first, second;
        bool equal, sameHash;
    };
    // Folder and variant count for equality but not for the hash, so unequal descriptors may share
    // one; equal ones must.
    const Row rows[] = {
        {"same path", descriptor("/a/x.jpg"), descriptor("/a/x.jpg"), true, true},
        {"variants differ", descriptor("/a/x.jpg", -1, 0), descriptor("/a/x.jpg", -1, 2), false, true},
        {"same name in two folders", descriptor("/a/x.jpg"), descriptor("/b/x.jpg"), false, true},
        {"frames differ", descriptor("/a/x.mov", 3), descriptor("/a/x.mov", 4), false, false},
        {"path case differs", descriptor("/a/x.jpg"), descriptor("/A/x.jpg"), false, true},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.first == row.second, row.equal) << row.name;
        EXPECT_EQ(row.first != row.second, !row.equal) << row.name;
        EXPECT_EQ(row.first.hash() == row.second.hash(), row.sameHash) << row.name;
    }
    EXPECT_EQ(descriptor("/a/x.jpg").hash(), still);
    EXPECT_EQ(descriptor("/a/x.jpg", 7).hash(), still + 8);
}

TEST(RVMediaDescriptorTest, FormatOfTheSuffixWithoutWarning)
{
    RVMessageCapture capture;
    EXPECT_EQ(descriptor("/p/photo.JPEG").mediaFormat(), MEDIA_FORMAT_JPG);
    // Only the last suffix counts, here "gz", and an unknown or absent one gives no format
    // silently.
    EXPECT_EQ(descriptor("/p/archive.tar.gz").mediaFormat(), MEDIA_FORMAT_NONE);
    EXPECT_EQ(descriptor("/p/README").mediaFormat(), MEDIA_FORMAT_NONE);
    EXPECT_EQ(descriptor("/p/clip.MOV").mediaFormat(), MEDIA_FORMAT_MOV);
    EXPECT_TRUE(capture.messages().isEmpty());
    // The suffix is lower-cased but not unified: "JPEG" becomes "jpeg", not "jpg".
    EXPECT_EQ(descriptor("/p/photo.JPEG").fileFormatAsByteArray(), QByteArray("jpeg"));
    EXPECT_EQ(descriptor("/p/clip.MOV").fileFormatAsByteArray(), QByteArray("mov"));
}

} // namespace
