/*
 * Checks which decoders and encoders the shared registry offers for a format, and which formats
 * Qt's own image plug-ins contribute to it. The tests read the one object behind instance() and
 * don't register anything, so they depend on the decoders it already holds. Lookups are compared
 * by decoder name and by order. Lists that are built once per process are examined in a child
 * process, which sends its findings back to the parent as one line of text.
 */
#include "imageloader/decoders/RVBitmapDecoderRegistry.h"

#include "imageloader/decoders/RVBitmapDecoderQt.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

namespace {

// Reduces a decoder list to names in the same order, so one comparison covers both membership and
// registration order, and a failure prints readable names instead of pointers.
QStringList namesOf(const QList<RVBitmapDecoder *> &theDecoders)
{
    QStringList names;
    for (const RVBitmapDecoder *decoder : theDecoders)
        names.append(decoder->name());
    return names;
}

TEST(RVBitmapDecoderRegistryTest, EachFormatHasItsDecodersInRegistrationOrder)
{
    const RVBitmapDecoderRegistry *registry = RVBitmapDecoderRegistry::instance();
    EXPECT_EQ(namesOf(registry->listOfDecoders(MEDIA_FORMAT_SVG)), QStringList {QStringLiteral("SVG")});
    EXPECT_EQ(namesOf(registry->listOfDecoders(MEDIA_FORMAT_JPG)), QStringList {QStringLiteral("Qt")});
    EXPECT_EQ(namesOf(registry->listOfDecoders(MEDIA_FORMAT_MPO)), QStringList {QStringLiteral("Anaglyph")});
    EXPECT_EQ(namesOf(registry->listOfDecoders(MEDIA_FORMAT_JPS)), QStringList {QStringLiteral("Anaglyph")});
    // TIFF and WebP come through Qt's image plug-ins; the WebP decoder is not registered.
    EXPECT_EQ(namesOf(registry->listOfDecoders(MEDIA_FORMAT_TIFF)), QStringList {QStringLiteral("Qt")});
    EXPECT_EQ(namesOf(registry->listOfDecoders(MEDIA_FORMAT_WEBP)), QStringList {QStringLiteral("Qt")});
    EXPECT_EQ(namesOf(registry->listOfDecoders(MEDIA_FORMAT_TGA)), QStringList {QStringLiteral("Qt")});
    // MPO can be decoded but not encoded. The list lookup answers this with an empty list, while
    // primaryEncoder() gives null and a warning.
    EXPECT_TRUE(registry->listOfEncoders(MEDIA_FORMAT_MPO).isEmpty());
    EXPECT_EQ(namesOf(registry->listOfEncoders(MEDIA_FORMAT_SVG)), QStringList {QStringLiteral("SVG")});
    // The primary decoder is the first of the list, so registration order decides which decoder
    // wins when a format has several.
    EXPECT_EQ(registry->primaryDecoder(MEDIA_FORMAT_PNG), registry->listOfDecoders(MEDIA_FORMAT_PNG).first());
}

TEST(RVBitmapDecoderRegistryTest, FormatsWithoutDecoderOrEncoderGiveNullWithAWarning)
{
    const RVBitmapDecoderRegistry *registry = RVBitmapDecoderRegistry::instance();
    // Taken before the failing lookups, so that the comparison at the end would show an entry that
    // one of them inserted.
    const RVMediaFormatList supported = registry->supportedImageFileFormats();
    RVMessageCapture capture;
    EXPECT_EQ(registry->primaryEncoder(MEDIA_FORMAT_JPS), nullptr);
    EXPECT_EQ(registry->primaryDecoder(MEDIA_FORMAT_MP4), nullptr);
    // Two formats combined in one value match no entry, although each of them alone has a decoder.
    // The warning names such a value by JPG only.
    EXPECT_EQ(registry->primaryDecoder(RVMediaFormatEnum(qint32(MEDIA_FORMAT_JPG | MEDIA_FORMAT_PNG))), nullptr);
    EXPECT_EQ(capture.messages(),
              QStringList({QStringLiteral("Kein BitmapEncoder für Format \"JPS\""),
                           QStringLiteral("Kein BitmapDecoder für Format \"MP4\""),
                           QStringLiteral("Kein BitmapDecoder für Format \"JPG\"")}));
    // A lookup never adds a format.
    EXPECT_EQ(registry->supportedImageFileFormats(), supported);
}

TEST(RVBitmapDecoderRegistryTest, SupportedAndWritableListsAreInFormatOrder)
{
    const RVBitmapDecoderRegistry *registry = RVBitmapDecoderRegistry::instance();
    const RVMediaFormatList supported = registry->supportedImageFileFormats();
    // Comparing neighbours with a strict less-than proves ascending order and the absence of
    // duplicates in one pass.
    for (int i = 1; i < supported.size(); ++i)
        EXPECT_TRUE(supported.at(i - 1) < supported.at(i)) << i;
    for (RVMediaFormatEnum format : {MEDIA_FORMAT_JPG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_TIFF, MEDIA_FORMAT_SVG,
                                     MEDIA_FORMAT_MPO, MEDIA_FORMAT_JPS, MEDIA_FORMAT_WEBP, MEDIA_FORMAT_TGA})
        EXPECT_TRUE(supported.contains(format)) << format;

    const RVMediaFormatList writable = registry->writableImageFileFormats();
    EXPECT_TRUE(writable.contains(MEDIA_FORMAT_SVG));
    EXPECT_TRUE(writable.contains(MEDIA_FORMAT_JPG));
    EXPECT_FALSE(writable.contains(MEDIA_FORMAT_MPO));
    EXPECT_FALSE(writable.contains(MEDIA_FORMAT_JPS));
}

// Qt's plug-ins are taken by an allow-list, so names outside the format table ("cur",
// "icns", "wbmp") and MNG stay out without a warning; the list is made once per process.
TEST(RVBitmapDecoderRegistryTest, OnlyThePhotoFormatsOfQtsPluginsAreTaken)
{
    // The test body runs twice: the child takes this branch in a fresh process, where the plug-in
    // list hasn't been built yet and its warnings can still be captured.
    if (RVTestChild::isChild()) {
        RVMessageCapture capture;
        const RVMediaFormatList first = RVBitmapDecoderQt().readableImageFileFormats();
        const RVMediaFormatList second = RVBitmapDecoderQt().readableImageFileFormats();
        // The fields are the entries without a format, the MNG entries, the captured messages and
        // whether both calls agree. The expected report is therefore "0 0 0 1".
        RVTestChild::report(QStringLiteral("%1 %2 %3 %4")
                                .arg(first.count(MEDIA_FORMAT_NONE))
                                .arg(first.count(MEDIA_FORMAT_MNG))
                                .arg(capture.messages().size())
                                .arg(first == second));
        return;
    }
    RVTestChild child;
    child.start();
    EXPECT_EQ(child.waitForReport(), QStringLiteral("0 0 0 1"));
    EXPECT_TRUE(child.waitForFinished());

    const RVMediaFormatList formats = RVBitmapDecoderQt().readableImageFileFormats();
    EXPECT_EQ(formats.count(MEDIA_FORMAT_JPG), 1);
    EXPECT_FALSE(formats.contains(MEDIA_FORMAT_SVG));
    // The Qt decoder writes exactly what it reads, so a format added to one list has to appear in
    // the other.
    EXPECT_EQ(RVBitmapDecoderQt().writableImageFileFormats(), formats);
    EXPECT_TRUE(RVBitmapDecoderRegistry::instance()->listOfDecoders(MEDIA_FORMAT_MNG).isEmpty());
}

} // namespace
