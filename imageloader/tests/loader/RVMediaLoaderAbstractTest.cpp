/*
 * Checks the answers the abstract loader works out by itself, using a small fake subclass whose
 * overrides return fixed values. The base methods under test, such as size, bitmap, mediaFormat
 * and convertableFormats, build on those overrides or on the file name. Paths like /p/a.jpg are
 * only wrapped in descriptors: the tests create no such files, and the fake's overrides ignore the
 * descriptor they are handed.
 */
#include "imageloader/loader/RVMediaLoaderAbstract.h"

#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {

// A loader that reads jpg and png, writes png, and knows one size.
class FakeLoader : public RVMediaLoaderAbstract
{
public:
    RVMediaFormatList writableMediaFormats() const override
    {
        // Leaving jpg out here while supportedMediaFormats has it gives the tests a format that
        // can be read but not written.
        return RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_PNG});
    }
    RVMediaFormatList supportedMediaFormats() const override
    {
        return RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_JPG, MEDIA_FORMAT_PNG});
    }
    bool supportsMediaFormat(RVMediaFormat theFormat) const override { return isSupportedFormat(theFormat); }
    RVDrawable drawable(const RVMediaDescriptor &, const QSize &theSize) const override
    {
        // The picture takes the requested size, so bitmap() with 7 by 5 must come back as 7 by 5.
        // Its pixels are never filled, so only the size may be compared.
        return RVDrawable(QImage(theSize, QImage::Format_RGB32));
    }
    QSize unrotatedSize(const RVMediaDescriptor &) const override { return QSize(40, 30); }
    QDateTime recordingDate(const RVMediaDescriptor &) const override { return QDateTime(); }
    bool save(QBuffer *, const RVMediaFormat &, const RVDrawable &, const RVMetaData &) const override { return false; }
    bool save(QBuffer *, const RVMediaFormat &, const RVDrawable &) const override { return false; }
    bool save(const RVMediaDescriptor &, const RVDrawable &) const override { return false; }
    bool save(const RVMediaDescriptor &, const RVMetaData &) const override { return false; }
    bool save(const RVMediaDescriptor &, const RVDrawable &, const RVMetaData &) const override { return false; }
};

RVMediaDescriptor descriptorOf(const char *thePath)
{
    return RVMediaDescriptor(QFileInfo(QString::fromLatin1(thePath)), RVVideoFrameDescriptor(), 0);
}

TEST(RVMediaLoaderAbstractTest, BaseFormsOfOrientationSizeAndFormat)
{
    const FakeLoader loader;
    EXPECT_EQ(loader.imageOrientation(descriptorOf("/p/a.jpg")), IMAGE_ORIENTATION_NORMAL);
    EXPECT_EQ(loader.size(descriptorOf("/p/a.jpg")), QSize(40, 30));
    EXPECT_EQ(loader.bitmap(descriptorOf("/p/a.jpg"), QSize(7, 5)).size(), QSize(7, 5));

    // Started before the lookups, so the check below shows that an unknown suffix gives
    // MEDIA_FORMAT_NONE without a message.
    RVMessageCapture capture;
    EXPECT_EQ(loader.mediaFormat(descriptorOf("/p/photo.JpG")), MEDIA_FORMAT_JPG);
    EXPECT_EQ(loader.mediaFormat(descriptorOf("/p/notes.txt")), MEDIA_FORMAT_NONE);
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_TRUE(loader.hasSupportedMediaFormat(descriptorOf("/p/photo.PNG")));
    EXPECT_FALSE(loader.hasSupportedMediaFormat(descriptorOf("/p/notes.txt")));
    EXPECT_TRUE(loader.isSupportedWritableFormat(MEDIA_FORMAT_PNG));
    EXPECT_FALSE(loader.isSupportedWritableFormat(MEDIA_FORMAT_JPG));
}

TEST(RVMediaLoaderAbstractTest, ConvertableFormatsPutTheSourceFirstOnlyWhenItCanBeWritten)
{
    const FakeLoader loader;
    // jpg is not writable here, so only png qualifies.
    EXPECT_EQ(loader.convertableFormats(MEDIA_FORMAT_JPG), RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_PNG}));
    // The source is also the one writable format, and it must be listed once, not twice.
    EXPECT_EQ(loader.convertableFormats(MEDIA_FORMAT_PNG), RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_PNG}));
    // A video format is its own first choice, and no bitmap follows it.
    EXPECT_EQ(loader.convertableFormats(MEDIA_FORMAT_MOV), RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_MOV}));
    // Png is writable here, yet it is not offered for svg or for no format, as it is for jpg.
    EXPECT_TRUE(loader.convertableFormats(MEDIA_FORMAT_SVG).isEmpty());
    EXPECT_TRUE(loader.convertableFormats(MEDIA_FORMAT_NONE).isEmpty());
}

} // namespace
