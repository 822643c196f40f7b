#include "imageloader/loader/RVImageFileHandler.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/tests/loader/RVLoaderFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace RVLoaderFixtures;
using namespace RVMetadataFixtures;

namespace {

const RVImageLoader *loader()
{
    return RVImageLoader::instance();
}

struct WriteSeam : RVExiv2Wrapper
{
    using RVExiv2Wrapper::setBeforeWriteSeam;
};

// The bytes from the last start-of-scan marker on: the entropy-coded picture.
QByteArray entropyCoded(const QByteArray &theJpeg)
{
    return theJpeg.mid(theJpeg.lastIndexOf(QByteArray("\xFF\xDA", 2)));
}

// The ways the suite saves over a photo: pixels with metadata through the loader, the
// metadata alone, PNG and 8-bit JPEG through the file handler.
bool saveBy(const QString &theWay, const QString &thePath, const RVMetaData &theMetaData)
{
    const QImage image = filled({64, 48}, qRgb(10, 200, 30));
    if (theWay == QLatin1String("loader"))
        return loader()->save(descriptorOf(thePath), RVDrawable(image), theMetaData);
    if (theWay == QLatin1String("metadata"))
        return loader()->save(descriptorOf(thePath), theMetaData);
    if (theWay == QLatin1String("png"))
        return RVImageFileHandler::saveQImageAsPNG(image, QFileInfo(thePath));
    return RVImageFileHandler::save8BitJPG(QFileInfo(thePath), image);
}

// A full disk, a read-only folder and failing write() and rename() calls: every save
// reports false, the photo stays byte-identical and no temporary file stays behind.
TEST(RVImageLoaderSaveTest, FailedSavesLeaveThePhotoAsItWas)
{
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    const QString folder = RVFaultInjection::folder();
    RVFaultInjection::enter();
    RVTestTree source;
    const QString original = source.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    const RVMetaData metaData {QFileInfo(original)};
    const QStringList names = {QStringLiteral("photo.jpg"), QStringLiteral("photo.png"), QStringLiteral("small.jpg")};
    for (const QString &name : names)
        ASSERT_TRUE(QFile::copy(original, folder + QLatin1Char('/') + name));
    RVFaultInjection::arm();
    const QByteArray bytes = RVTestEnvironment::readFile(original);
    const QStringList before = RVFaultInjection::filesIn(folder);
    const QStringList ways = {QStringLiteral("loader"), QStringLiteral("png"), QStringLiteral("8bit")};
    RVMessageCapture quiet;
    for (int i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(ways.at(i).toStdString());
        const QString path = folder + QLatin1Char('/') + names.at(i);
        bool saved = false;
        {
            const RVFaultInjection::FailingIo failing;
            saved = saveBy(ways.at(i), path, metaData);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(RVTestEnvironment::readFile(path), bytes);
    }
    EXPECT_EQ(RVFaultInjection::filesIn(folder), before);
}

bool isOfType(const QString &thePath, mode_t theType)
{
    struct stat entry;
    return ::lstat(QFile::encodeName(thePath).constData(), &entry) == 0 && (entry.st_mode & S_IFMT) == theType;
}

// Entries planted at a photo's path by someone who can write its folder: a pipe is refused
// without blocking the save and stays; a link to another user's photo or to /dev/null is
// replaced by the saved photo, and what it points to stays as it was. In a child, so a
// save that blocks fails the test instead of hanging it.
TEST(RVImageLoaderSaveTest, PlantedPipesAndLinksAreNeverWrittenThrough)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    const QString victim = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("victim.jpg"));
    const QByteArray victimBytes = RVTestEnvironment::readFile(victim);
    RVMetaData metaData {QFileInfo(victim)};
    metaData.setTitle(QStringLiteral("Gepflanzt"));
    RVMessageCapture quiet;
    for (const QString &way :
         {QStringLiteral("loader"), QStringLiteral("metadata"), QStringLiteral("png"), QStringLiteral("8bit")}) {
        SCOPED_TRACE(way.toStdString());
        const QString suffix = way == QLatin1String("png") ? QStringLiteral(".png") : QStringLiteral(".jpg");
        const QString pipe = tree.path(way + QStringLiteral("-pipe") + suffix);
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        EXPECT_FALSE(saveBy(way, pipe, metaData));
        EXPECT_TRUE(isOfType(pipe, S_IFIFO));

        // The metadata alone is read through the link, so only a photo can be its target.
        QStringList targets = {victim};
        if (way != QLatin1String("metadata"))
            targets.append(QStringLiteral("/dev/null"));
        for (const QString &target : targets) {
            SCOPED_TRACE(target.toStdString());
            const QString link = tree.path(way + QStringLiteral("-link-") + QFileInfo(target).baseName() + suffix);
            ASSERT_TRUE(QFile::link(target, link));
            EXPECT_TRUE(saveBy(way, link, metaData));
            EXPECT_TRUE(isOfType(link, S_IFREG));
            EXPECT_TRUE(QImageReader(link).canRead());
        }
        EXPECT_EQ(RVTestEnvironment::readFile(victim), victimBytes);
        EXPECT_TRUE(isOfType(QStringLiteral("/dev/null"), S_IFCHR));
    }
    EXPECT_EQ(RVFaultInjection::filesIn(tree.path()).size(), 1 + 4 + 7);
}

// A kill at any moment of a save leaves the old photo or the new one, whole, and no part of
// one beside it.
TEST(RVImageLoaderSaveTest, KillDuringSavesLeavesAWholePhoto)
{
    const auto save = [](const QString &thePath) {
        RVMetaData metaData {QFileInfo(thePath)};
        metaData.setTitle(QStringLiteral("Unterbrochen"));
        return loader()->save(descriptorOf(thePath), RVDrawable(filled({640, 480}, qRgb(90, 30, 200))), metaData);
    };
    if (RVTestChild::isChild()) {
        const QString path = RVFaultInjection::folder() + QStringLiteral("/photo.jpg");
        RVFaultInjection::saveUntilKilled([&] { save(path); });
    }
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), QStringLiteral("photo.jpg"));
    const QByteArray original = RVTestEnvironment::readFile(path);
    RVTestTree elsewhere;
    const QString expectedPath = elsewhere.copyPhoto(QStringLiteral("Nikon_D70.jpg"));
    ASSERT_TRUE(save(expectedPath));
    const QByteArray edited = RVTestEnvironment::readFile(expectedPath);
    RVFaultInjection::killWhileSaving(tree.path(), [&] {
        const QByteArray now = RVTestEnvironment::readFile(path);
        EXPECT_TRUE(now == original || now == edited) << now.size();
        EXPECT_TRUE(RVFaultInjection::onlyWholeCopiesBeside(
            tree.path(), QStringLiteral("photo.jpg"), [&](const QByteArray &theCopy) { return theCopy == edited; }))
            << RVFaultInjection::filesIn(tree.path()).join(QLatin1Char(' ')).toStdString();
    });
}

// The pixels were made sRGB on loading: the saved file keeps the metadata but not the
// profile, and the caller's metadata keeps its profile.
TEST(RVImageLoaderSaveTest, ASavedPhotoCarriesItsMetadataWithoutProfile)
{
    RVTestTree tree;
    const QString source = RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
    const RVMetaData metaData = loader()->copyMetaData(descriptorOf(source));
    ASSERT_TRUE(metaData.hasIccData());
    const RVDrawable drawable = loader()->drawable(descriptorOf(source), QSize(-1, -1));
    for (const QString &name : {QStringLiteral("copy.jpg"), QStringLiteral("copy.tif")}) {
        SCOPED_TRACE(name.toStdString());
        const QString target = tree.path(name);
        ASSERT_TRUE(loader()->save(descriptorOf(target), drawable, metaData));
        const QJsonObject dump = exiftool(target);
        EXPECT_EQ(dump.value(QStringLiteral("IFD0:Make")).toString(), QStringLiteral("Canon"));
        for (const QString &key : dump.keys())
            EXPECT_FALSE(key.startsWith(QLatin1String("ICC"))) << key.toStdString();
        EXPECT_EQ(QImageReader(target).size(), drawable.image().size());
    }
    EXPECT_TRUE(metaData.hasIccData());
    EXPECT_FALSE(loader()->save(descriptorOf(tree.path(QStringLiteral("copy.xyz"))), drawable, metaData));
    EXPECT_FALSE(QFile::exists(tree.path(QStringLiteral("copy.xyz"))));
}

// Lost metadata is a failed save where the format could hold it; BMP holds none.
TEST(RVImageLoaderSaveTest, ABufferSaveFailsWhenItsMetadataIsLost)
{
    const RVMetaData metaData =
        loader()->copyMetaData(descriptorOf(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg"))));
    const RVDrawable drawable(filled({32, 24}, qRgb(1, 2, 3)));
    RVMessageCapture quiet;
    WriteSeam::setBeforeWriteSeam([] { throw std::runtime_error("kaputt"); });
    for (const RVMediaFormatEnum format : {MEDIA_FORMAT_JPG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_BMP}) {
        SCOPED_TRACE(int(format));
        QByteArray data;
        QBuffer buffer(&data);
        const bool holds = format == MEDIA_FORMAT_JPG || format == MEDIA_FORMAT_PNG;
        EXPECT_EQ(loader()->save(&buffer, RVMediaFormat(format), drawable, metaData), !holds);
        EXPECT_FALSE(data.isEmpty());
    }
    WriteSeam::setBeforeWriteSeam(nullptr);
    QByteArray data;
    QBuffer buffer(&data);
    EXPECT_TRUE(loader()->save(&buffer, RVMediaFormat(MEDIA_FORMAT_JPG), drawable, metaData));
    EXPECT_EQ(RVMetaData(QFileInfo(QStringLiteral("x.jpg")), data).model(), metaData.model());
}

// New pixels get their EXIF block laid out anew, and a Nikon maker note keeps a directory
// after its own end: the pixel save leaves the note out rather than write it broken,
// while a keyword save keeps every value of it.
TEST(RVImageLoaderSaveTest, ANikonMakerNoteIsNeverWrittenBroken)
{
    RVTestTree tree;
    const QString pixels = tree.copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("pixels.jpg"));
    const QString keywords = tree.copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("keywords.jpg"));
    const auto nikonWarnings = [](const QString &thePath) {
        return RVExiftool::warnings(thePath).filter(QStringLiteral("Nikon"));
    };
    ASSERT_EQ(nikonWarnings(pixels), QStringList());
    const QJsonObject original = exiftool(pixels);
    ASSERT_TRUE(original.contains(QStringLiteral("Nikon:ISO")));

    const RVMetaData metaData = loader()->copyMetaData(descriptorOf(pixels));
    ASSERT_TRUE(loader()->save(descriptorOf(pixels), RVDrawable(filled({64, 48}, qRgb(10, 200, 30))), metaData));
    EXPECT_EQ(nikonWarnings(pixels), QStringList());
    const auto saved = exiv2Entries(pixels);
    EXPECT_EQ(saved.value(QStringLiteral("Exif.Image.Model")).second, QStringLiteral("COOLPIX P6000"));
    EXPECT_EQ(saved.value(QStringLiteral("Exif.Photo.DateTimeOriginal")).second, QStringLiteral("2008:10:22 16:28:39"));
    EXPECT_FALSE(saved.contains(QStringLiteral("Exif.Photo.MakerNote")));

    RVMetaData tagged = loader()->copyMetaData(descriptorOf(keywords));
    tagged.setKeywords(QStringList {QStringLiteral("Urlaub")});
    ASSERT_TRUE(loader()->save(descriptorOf(keywords), tagged));
    EXPECT_EQ(nikonWarnings(keywords), QStringList());
    EXPECT_EQ(changedKeys(original, exiftool(keywords)).filter(QStringLiteral("Nikon")), QStringList());
}

TEST(RVImageLoaderSaveTest, SoftRotationTouchesOnlyTheTag)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("orientation/landscape_1.jpg"));
    const QByteArray pixels = entropyCoded(RVTestEnvironment::readFile(path));
    ASSERT_EQ(loader()->imageOrientation(descriptorOf(path)), RVImageOrientation(1));
    EXPECT_TRUE(loader()->softRotate(descriptorOf(path), true));
    EXPECT_EQ(loader()->imageOrientation(descriptorOf(path)), RVImageOrientation(6));
    EXPECT_TRUE(loader()->softRotate(descriptorOf(path, 2), true));
    EXPECT_EQ(loader()->imageOrientation(descriptorOf(path)), RVImageOrientation(3));
    EXPECT_EQ(exiftool(path).value(QStringLiteral("IFD0:Orientation")).toInt(), 3);
    EXPECT_EQ(entropyCoded(RVTestEnvironment::readFile(path)), pixels);

    const QString jps = tree.write(QStringLiteral("pair.jps"), RVTestEnvironment::readFile(path));
    const bool layout = loader()->copyMetaData(descriptorOf(jps)).setJPSLayout(true);
    EXPECT_EQ(loader()->setJPSLayout(descriptorOf(jps), true), layout);
    EXPECT_FALSE(loader()->setJPSLayout(descriptorOf(jps), true));
}

} // namespace
