/*
 * Checks the process-wide image loader through its public queries: which formats it reads, writes
 * and converts, its flags, the sizes and orientation it finds, and what it logs when it finds
 * none. A test usually wraps a path in a descriptor, asks the loader and compares the answer;
 * where messages matter, a capture is opened before the call. The loader is one shared object, so
 * a test that changes its flags has to put them back. Two tests do their work through child
 * helpers, one to see the very first creation and one to bound the cost of a huge file.
 */
#include "imageloader/loader/RVImageLoader.h"

#include "imageloader/tests/RVBoundedChild.h"
#include "imageloader/tests/RVDecoderFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QSet>

#include <exiv2/properties.hpp>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Works from the path alone, so tests that only look at the suffix can pass paths such as
// /p/Photo.JpEg that need not exist.
RVMediaDescriptor descriptorOf(const QString &thePath)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0);
}

// The first instance() raced from many threads makes one loader, whose creation
// registered the RUMA namespace. Run in a child, where no test made the loader before.
TEST(RVImageLoaderTest, TheFirstInstanceRacedFromManyThreadsIsOne)
{
    // Both processes run this same body: the child takes this branch, races and reports, while the
    // parent skips it, starts the child and compares the report.
    if (RVTestChild::isChild()) {
        // The vector has its full size before a thread starts, so each thread writes its own
        // element and no lock is needed. Growing it meanwhile would move the elements under the
        // threads.
        std::vector<RVImageLoader *> loaders(16, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < 16; ++i)
            threads.emplace_back([&loaders, i] { loaders[size_t(i)] = RVImageLoader::instance(); });
        // The pointers may be read only after every join, and a std::thread destroyed while still
        // joinable would end the process.
        for (std::thread &thread : threads)
            thread.join();
        // Equal pointers collapse in the set, so sixteen identical results give size 1, the first
        // field of the expected report.
        QSet<RVImageLoader *> distinct;
        for (RVImageLoader *loader : loaders)
            distinct.insert(loader);
        // The namespace is looked up in both directions, from prefix to name and from name to
        // prefix, so a one-sided registration would show in the report.
        RVTestChild::report(QStringLiteral("%1 %2 %3")
                                .arg(distinct.size())
                                .arg(QString::fromStdString(Exiv2::XmpProperties::ns("RUMA")))
                                .arg(QString::fromStdString(Exiv2::XmpProperties::prefix("namespaceRUMA/"))));
        return;
    }
    RVTestChild child;
    child.start();
    EXPECT_EQ(child.waitForReport(), QStringLiteral("1 namespaceRUMA/ RUMA"));
    EXPECT_TRUE(child.waitForFinished());
}

TEST(RVImageLoaderTest, FormatsAreTheRegistrysAndFlagsStartWithTheThumbnailShortcut)
{
    RVImageLoader *loader = RVImageLoader::instance();
    EXPECT_EQ(loader->supportedMediaFormats(), RVBitmapDecoderRegistry::instance()->supportedImageFileFormats());
    EXPECT_EQ(loader->writableMediaFormats(), RVBitmapDecoderRegistry::instance()->writableImageFileFormats());
    EXPECT_TRUE(loader->supportsMediaFormat(MEDIA_FORMAT_MPO));
    EXPECT_FALSE(loader->supportsMediaFormat(MEDIA_FORMAT_MP4));
    // Format 0 stands for Qt formats without a name in the table; no file suffix names it.
    const auto file = [](const char *thePath) {
        return RVMediaDescriptor(QFileInfo(QString::fromLatin1(thePath)), RVVideoFrameDescriptor(), 0);
    };
    EXPECT_TRUE(loader->hasSupportedMediaFormat(file("/p/photo.jpg")));
    EXPECT_FALSE(loader->hasSupportedMediaFormat(file("/p/notes.txt")));
    EXPECT_FALSE(loader->hasSupportedMediaFormat(file("/p/photo.dat")));
    EXPECT_EQ(loader->primaryDecoder(MEDIA_FORMAT_SVG)->name(), QStringLiteral("SVG"));
    EXPECT_EQ(loader->decoders(MEDIA_FORMAT_JPS).size(), 1);

    // This holds only while no earlier test in the process leaves other flags behind.
    EXPECT_EQ(loader->flags(), RVImageLoader::UseExifThumbnail);
    loader->setFlag(RVImageLoader::UseExifThumbnail, false);
    EXPECT_EQ(loader->flags(), 0);
    // The extra bit shows that setFlag clears just the flag it is given: UseExifThumbnail | 4
    // without UseExifThumbnail leaves 4.
    loader->setFlags(RVImageLoader::UseExifThumbnail | 4);
    loader->setFlag(RVImageLoader::UseExifThumbnail, false);
    EXPECT_EQ(loader->flags(), 4);
    // Restores the starting value, because later tests get the same loader.
    loader->setFlags(RVImageLoader::UseExifThumbnail);
}

TEST(RVImageLoaderTest, DumpsEachFormatWithItsDecoders)
{
    const RVImageLoader *loader = RVImageLoader::instance();
    RVMessageCapture capture(QtDebugMsg);
    loader->dumpSupportedFormats();
    // Counts of exactly 1 fail on a line that is dumped twice as well as on a missing one.
    EXPECT_EQ(capture.count(QStringLiteral("RVImageLoader::RVImageLoader supported formats: ")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("format JPG,JPEG - primary decoder: Qt, other decoders: ")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("format MPO - primary decoder: Anaglyph, other decoders: ")), 1);
}

TEST(RVImageLoaderTest, UnrotatedSizeIsTheStoredPixels)
{
    const RVImageLoader *loader = RVImageLoader::instance();
    const QString path = RVTestEnvironment::photoPath(QStringLiteral("orientation/landscape_6.jpg"));
    // The file stores 450 x 600 pixels. Tag 6 asks for a quarter turn, which swaps the sides, so
    // the shown size further down is 600 x 450.
    EXPECT_EQ(loader->unrotatedSize(descriptorOf(path)), QSize(450, 600));
    // The overload that takes the file's bytes must agree with the one that takes only the
    // descriptor.
    EXPECT_EQ(loader->unrotatedSize(descriptorOf(path), RVTestEnvironment::readFile(path)), QSize(450, 600));
    // The shown size is turned by the orientation tag; the stored one never.
    EXPECT_EQ(loader->size(descriptorOf(path)), QSize(600, 450));
    EXPECT_EQ(loader->imageOrientation(descriptorOf(path)), RVImageOrientation(6));
    EXPECT_TRUE(loader->imageIsTiltedByMetadata(descriptorOf(path)));
}

TEST(RVImageLoaderTest, AFormatWithoutDecoderHasNoSize)
{
    RVTestTree tree;
    const QString path = tree.write(QStringLiteral("clip.mp4"), "not a picture");
    const RVImageLoader *loader = RVImageLoader::instance();
    RVMessageCapture capture;
    EXPECT_EQ(loader->unrotatedSize(descriptorOf(path)), QSize(-1, -1));
    // Comparing the whole list, not a count, also proves that nothing else was logged.
    EXPECT_EQ(capture.messages(),
              QStringList(QStringLiteral("RVImageLoader::unrotatedSize Groesse nicht bekannt bei \"%1\"").arg(path)));
}

// exiv2 tells a top-down BMP's height negative and no size of an SVG; the decoders read
// both from the header.
TEST(RVImageLoaderTest, SizesWhereTheMetadataTellsNoneOrANegativeOneComeFromTheHeader)
{
    // The loop below stores the height -12 in little-endian order: quint32(-12) is 0xFFFFFFF4, so
    // bytes 22 to 25 become F4 FF FF FF. The pixel rows stay as encoded, which merely flips the
    // picture, and only sizes are compared here.
    QByteArray bmp = RVDecoderFixtures::encoded(RVDecoderFixtures::gradient(16, 12), "bmp");
    // BITMAPFILEHEADER (14), then the info header's size (4), width (4), height (4).
    for (int i = 0; i < 4; ++i)
        bmp[22 + i] = char(quint32(-12) >> (8 * i));
    RVTestTree tree;
    const QString topDown = tree.write(QStringLiteral("top-down.bmp"), bmp);
    const QString drawing = tree.write(QStringLiteral("drawing.svg"),
                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\"/>");
    const QString broken = tree.write(QStringLiteral("broken.png"), "no picture");
    const RVImageLoader *loader = RVImageLoader::instance();
    EXPECT_EQ(loader->size(descriptorOf(topDown)), QSize(16, 12));
    EXPECT_EQ(loader->unrotatedSize(descriptorOf(topDown)), QSize(16, 12));
    EXPECT_EQ(loader->size(descriptorOf(drawing)), QSize(400, 200));
    RVMessageCapture capture;
    EXPECT_EQ(loader->size(descriptorOf(broken)), QSize(-1, -1));
    // Counts this one message instead of comparing the list, so other messages about the broken
    // file do not fail the test.
    EXPECT_EQ(capture.count(QStringLiteral("RVImageLoader::size Groesse nicht bekannt bei \"%1\"").arg(broken)), 1);
}

// An SVG photo past the XML loader's byte bound is not read: one attribute of 32 MiB would
// take seconds and most of a gigabyte before the decoder refused it.
TEST(RVImageLoaderTest, AnSvgPhotoPastTheByteBoundIsNotRead)
{
    const QByteArray large = RVDecoderFixtures::svgPastTheByteBound();
    RVBoundedChild::expectBounded(QStringLiteral("large svg photo"), [&] {
        const QString path = RVDecoderFixtures::writtenToSandbox(QStringLiteral("large.svg"), large);
        RVMessageCapture capture;
        // Both conditions are needed: a null drawable could come from any failed decoding, while
        // the message shows that the size bound refused the file.
        return RVImageLoader::instance()->drawable(descriptorOf(path), QSize(100, 100)).isNull() &&
            capture.count(QStringLiteral("too large")) == 1;
    });
}

TEST(RVImageLoaderTest, SupportedFilesHaveTheirSuffixInLowerOrUpperCase)
{
    // Mixed case as in c.Jpg is dropped, as are the unsupported d.txt and g, which has no suffix.
    // The others keep their input order.
    const QList<QFileInfo> files = RVImageLoader::instance()->extractSupportedImageFiles(
        {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.JPG"), QStringLiteral("/p/c.Jpg"), QStringLiteral("/p/d.txt"),
         QStringLiteral("/p/e.mpo"), QStringLiteral("/p/f.SVGZ"), QStringLiteral("/p/g")});
    QStringList names;
    for (const QFileInfo &file : files)
        names.append(file.fileName());
    EXPECT_EQ(names,
              QStringList({QStringLiteral("a.jpg"), QStringLiteral("b.JPG"), QStringLiteral("e.mpo"),
                           QStringLiteral("f.SVGZ")}));
}

TEST(RVImageLoaderTest, ConvertableFormatsKeepTransparencyAsWellAsTheSource)
{
    const RVImageLoader *loader = RVImageLoader::instance();
    const RVMediaFormatList jpg = loader->convertableFormats(MEDIA_FORMAT_JPG);
    // Stops the test here if the list is too short, since at(0) and at(1) below need those entries
    // to exist.
    ASSERT_GE(jpg.size(), 3);
    EXPECT_EQ(jpg.at(0), MEDIA_FORMAT_JPG);
    EXPECT_EQ(jpg.at(1), MEDIA_FORMAT_PNG);
    EXPECT_TRUE(jpg.contains(MEDIA_FORMAT_BMP));
    EXPECT_FALSE(jpg.contains(MEDIA_FORMAT_SVG));
    EXPECT_FALSE(jpg.contains(MEDIA_FORMAT_NONE));

    // PNG can hold graded transparency, so the opaque JPG and BMP drop out, and so does GIF, whose
    // pixels are either fully transparent or opaque.
    const RVMediaFormatList png = loader->convertableFormats(MEDIA_FORMAT_PNG);
    EXPECT_EQ(png.first(), MEDIA_FORMAT_PNG);
    EXPECT_TRUE(png.contains(MEDIA_FORMAT_TIFF));
    EXPECT_TRUE(png.contains(MEDIA_FORMAT_TGA));
    EXPECT_FALSE(png.contains(MEDIA_FORMAT_JPG));
    EXPECT_FALSE(png.contains(MEDIA_FORMAT_BMP));
    EXPECT_FALSE(png.contains(MEDIA_FORMAT_GIF));

    EXPECT_EQ(loader->convertableFormats(MEDIA_FORMAT_SVG), RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_SVG}));
    EXPECT_TRUE(loader->convertableFormats(MEDIA_FORMAT_NONE).isEmpty());
    // A stereo source may be saved as any opaque bitmap, but never as itself.
    const RVMediaFormatList mpo = loader->convertableFormats(MEDIA_FORMAT_MPO);
    EXPECT_FALSE(mpo.contains(MEDIA_FORMAT_MPO));
    // With the source format itself left out, PNG moves up to the first place.
    EXPECT_EQ(mpo.first(), MEDIA_FORMAT_PNG);
}

TEST(RVImageLoaderTest, TheGraphicsFormatIsTheLowerCaseSuffix)
{
    // Only the case changes: the suffix JpEg gives jpeg and is not shortened to jpg.
    EXPECT_EQ(RVImageLoader::graphicsFormat(descriptorOf(QStringLiteral("/p/Photo.JpEg"))), QByteArray("jpeg"));
}

} // namespace
