/*
 * Checks how retriever handles deliver files, drawables and metadata for local files, a fake
 * remote source, maps and the null kind. A handle wraps an interface for one kind of photo;
 * retrieve() and retrieveMetaData() return source objects that the caller owns and then asks for
 * the data. Copied handles share their interface until one of them is used. The tests count
 * downloads, server requests, clones and captured messages to show when work is really done. The
 * fake remote source, the map configuration and the temporary directory are shared across tests,
 * so they are reset or tidied up.
 */
#include "foto/retrievers/RVFotoRetriever.h"

#include "core/config/RVConfigBasic.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoKeyLocrMap.h"
#include "foto/retrievers/RVFotoRetrieverData.h"
#include "foto/retrievers/RVFotoRetrieverInterfaceFileInfo.h"
#include "foto/retrievers/RVFotoRetrieverInterfaceLocrMap.h"
#include "foto/retrievers/RVFotoRetrieverInterfaceNull.h"
#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "foto/tests/RVFotoFixtures.h"
#include "foto/tests/sources/RVFakeRemoteFotoSource.h"
#include "foto/web/RVFotoRetrieverDataExternalService.h"
#include "foto/web/RVFotoRetrieverInterfaceExternalService.h"
#include "geolocation/map/RVLocrConfig.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVVideoClips.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>

using namespace RVFotoFixtures;

namespace {

RVMediaDescriptor still(const QString &thePath)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0);
}

// Takes the handle by value because retrieve() may swap the handle's interface for a clone, which
// lets callers pass a const handle. The source object is deleted on return and just the bytes
// survive.
QByteArray fileOf(RVFotoRetriever theRetriever, RVMediaFormatEnum theFormat)
{
    const std::unique_ptr<RVFotoRetrieverData> source(theRetriever.retrieve(QSize(-1, -1)));
    return source->file(RVMediaFormat(theFormat));
}

// A map whose addresses are on no map host: nothing is ever fetched for it.
RVLocrMapConfig mapConfig(const QString &theTag)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("map"));
    element.setAttribute(QStringLiteral("latitude"), QStringLiteral("52.5"));
    element.setAttribute(QStringLiteral("longitude"), QStringLiteral("13.25"));
    element.setAttribute(QStringLiteral("zoom"), QStringLiteral("9"));
    element.setAttribute(QStringLiteral("print-map-url"),
                         QStringLiteral("http://127.0.0.1:9/print?width=800&height=600&tag=") + theTag);
    // The preview size is fractional on purpose of rounding: 200.5 x 150.4 is expected as a
    // preferred size of 201 x 150 in the metadata test below. The tag goes into both addresses, so
    // maps made with different tags have different addresses.
    element.setAttribute(QStringLiteral("preview-map-url"),
                         QStringLiteral("http://127.0.0.1:9/preview?width=200.5&height=150.4&tag=") + theTag);
    return RVLocrMapConfig(element);
}

TEST(RVFotoRetrieverFileTest, OwnFormatGivesTheBytesOtherFormatsAConversion)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    {
        // The wrapper is scoped so that it is gone before the file is read through the retriever.
        // Rating and rotation are written first because the converted file has to treat them
        // differently: the rating is carried over, the rotation is used up.
        RVExiv2Wrapper wrapper {QFileInfo(path)};
        wrapper.setXmpInt("Xmp.xmp.Rating", 4);
        wrapper.setExifRotation(IMAGE_ORIENTATION_ROTATE_90_CW);
        ASSERT_TRUE(wrapper.writeIntoExiv2(QFileInfo(path)));
    }
    const RVFotoRetriever retriever(RVFoto(still(path)).createRetriever());
    // JPEG is the file's own format, so the exact bytes are expected and not a newly encoded
    // picture.
    EXPECT_EQ(fileOf(retriever, MEDIA_FORMAT_JPG), RVTestEnvironment::readFile(path));

    const QByteArray png = fileOf(retriever, MEDIA_FORMAT_PNG);
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    // The converted bytes are written to a file because exiftool() takes a path.
    const QString pngPath = tree.write(QStringLiteral("child.png"), png);
    const QJsonObject tool = exiftool(pngPath);
    EXPECT_EQ(tool.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(), QStringLiteral("2008:05:30 15:56:01"));
    EXPECT_EQ(tool.value(QStringLiteral("XMP-xmp:Rating")).toInt(), 4);
    // The source says 90 degrees clockwise. The conversion turns the pixels, so the tag must be
    // back at 1, or the picture would be turned twice when shown.
    EXPECT_EQ(tool.value(QStringLiteral("IFD0:Orientation")).toInt(), 1);
    // The pixels are turned upright, so the tilted photo comes out tall.
    const QImage image = QImage::fromData(png);
    EXPECT_GT(image.height(), image.width());

    // Created after the two valid requests, so the count belongs to the request without a format
    // alone.
    RVMessageCapture capture;
    EXPECT_TRUE(fileOf(retriever, MEDIA_FORMAT_NONE).isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("RVFotoRetrieverDataFileInfo::file theImageFileFormat is not supported")),
              1);
}

// A video is handed on as it is, and its metadata comes from the video decoder.
TEST(RVFotoRetrieverFileTest, ALocalVideoGivesItsBytesAndDecoderMetaData)
{
    RVTestTree tree;
    RVClipSettings settings;
    settings.width = 64;
    settings.height = 48;
    settings.frames = 10;
    const QString path = tree.path(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(RVVideoClips::write(path, settings));
    RVFotoRetriever retriever(new RVFotoRetrieverInterfaceFileInfo(still(path)));
    EXPECT_EQ(fileOf(retriever, MEDIA_FORMAT_MP4), RVTestEnvironment::readFile(path));
    const std::unique_ptr<RVFotoRetrieverMetaData> source(retriever.retrieveMetaData());
    const RVFotoMetaData value = source->metaData();
    EXPECT_TRUE(value.isValid());
    // The size has to match the 64 x 48 that the clip was written with, which shows that it was
    // read from the video.
    EXPECT_EQ(value.preferredSize(), QSize(64, 48));
}

TEST(RVFotoRetrieverIdentityTest, EqualDescriptorsEqualRetrieversOfOneKindOnly)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    // Two interfaces are allocated separately, so equality has to come from the descriptor and not
    // from the pointer. Equal handles must also give equal hashes to work as keys in a hash.
    const RVFotoRetriever one(new RVFotoRetrieverInterfaceFileInfo(still(path)));
    const RVFotoRetriever two(new RVFotoRetrieverInterfaceFileInfo(still(path)));
    EXPECT_TRUE(one == two);
    EXPECT_EQ(one.hash(), two.hash());
    // This file is never created; tree.path() is used just for a different name, which is enough
    // to make the handles unequal.
    const RVFotoRetriever other(new RVFotoRetrieverInterfaceFileInfo(still(tree.path(QStringLiteral("b.jpg")))));
    EXPECT_FALSE(one == other);
    const RVFotoRetriever remote(new RVFotoRetrieverInterfaceExternalService(
        RVFakeRemoteFotoSource::id(QStringLiteral("x")), &RVFakeRemoteFotoSource::instance()));
    // Compared in both directions, so the result must not depend on which kind stands on the left.
    EXPECT_FALSE(one == remote);
    EXPECT_FALSE(remote == one);
    // A handle made from a null pointer counts as the null kind and equals one that holds an
    // explicit null interface.
    EXPECT_TRUE(RVFotoRetriever(nullptr) == RVFotoRetriever(new RVFotoRetrieverInterfaceNull));
    EXPECT_FALSE(RVFotoRetriever(nullptr) == one);
    EXPECT_TRUE(RVFotoRetriever(new RVFotoRetrieverInterfaceLocrMap(mapConfig(QStringLiteral("a")))) ==
                RVFotoRetriever(new RVFotoRetrieverInterfaceLocrMap(mapConfig(QStringLiteral("a")))));
    // Every key kind makes its own interface now.
    for (const RVFoto &foto :
         {RVFoto(still(path)), RVFoto(), RVFoto(RVFotoKeyLocrMap(mapConfig(QStringLiteral("k"))))}) {
        // createRetriever() hands over ownership, so the pointer is kept in a unique_ptr. Even the
        // default photo without a file must give an interface and not a null pointer.
        const std::unique_ptr<RVFotoRetrieverInterface> created(foto.createRetriever());
        EXPECT_NE(created, nullptr);
    }
}

// Counts its clones, to see when a handle makes its interface its own.
class RVCountingInterface : public RVFotoRetrieverInterfaceNull
{
public:
    explicit RVCountingInterface(int *theClones)
        : myClones(theClones)
    {
    }
    // The clone gets the same counter pointer, so clones of clones add to one total. The counter
    // belongs to the test and must outlive the handles.
    RVFotoRetrieverInterface *clone() const override
    {
        ++*myClones;
        return new RVCountingInterface(myClones);
    }

private:
    int *myClones;
};

TEST(RVFotoRetrieverIdentityTest, ASharedHandleClonesItsInterfaceOnUse)
{
    int clones = 0;
    RVFotoRetriever first(new RVCountingInterface(&clones));
    RVFotoRetriever second(first);
    // Comparing and hashing leave the interface shared, so the clone count is still 0 after both.
    EXPECT_TRUE(first == second);
    EXPECT_EQ(second.hash(), first.hash());
    EXPECT_EQ(clones, 0);
    // The first use of a shared handle separates it: second gets a clone and the count goes from 0
    // to 1. The returned source belongs to the caller, hence the delete.
    delete second.retrieve(QSize(10, 10));
    EXPECT_EQ(clones, 1);
    // Each handle has its own interface now.
    delete first.retrieveMetaData();
    second.storeMetaData(nullptr);
    // After the split, first is the sole holder of the original and second of the clone. Further
    // use of either handle has no reason to clone, so the count stays at 1.
    EXPECT_EQ(clones, 1);
    // The handles now hold two different objects and still compare equal, because equality goes by
    // content and not by address.
    EXPECT_TRUE(first == second);
}

TEST(RVFotoRetrieverIdentityTest, ReadOnlyKindsWarnOnEveryStoreTheNullKindIsSilent)
{
    RVFotoRetriever remote(new RVFotoRetrieverInterfaceExternalService(RVFakeRemoteFotoSource::id(QStringLiteral("x")),
                                                                       &RVFakeRemoteFotoSource::instance()));
    RVFotoRetriever map(new RVFotoRetrieverInterfaceLocrMap(mapConfig(QStringLiteral("w"))));
    RVFotoMetaData value;
    for (RVFotoRetriever *retriever : {&remote, &map}) {
        // A new capture per handle makes the counts start at zero for each kind.
        RVMessageCapture capture;
        retriever->storeDrawable(RVDrawable());
        retriever->storeMetaData(&value);
        // The second identical store must warn again, which gives the count of 2; a warning shown
        // just once would give 1.
        retriever->storeMetaData(&value);
        EXPECT_EQ(capture.count(QStringLiteral("RVFotoRetrieverInterfaceReadOnly::storeDrawable: is read only!")), 1);
        EXPECT_EQ(capture.count(QStringLiteral("RVFotoRetrieverInterfaceReadOnly::storeMetaData: is read only!")), 2);
    }
    RVMessageCapture capture(QtDebugMsg);
    RVFotoRetriever none(nullptr);
    none.storeDrawable(RVDrawable());
    none.storeMetaData(&value);
    // The null kind still returns source objects, so callers can use the result without a null
    // check and get empty answers instead.
    const std::unique_ptr<RVFotoRetrieverData> source(none.retrieve(QSize(10, 10)));
    EXPECT_TRUE(source->drawable(QSize(10, 10)).isNull());
    EXPECT_TRUE(source->file(RVMediaFormat(MEDIA_FORMAT_JPG)).isEmpty());
    const std::unique_ptr<RVFotoRetrieverMetaData> meta(none.retrieveMetaData());
    EXPECT_FALSE(meta->metaData().isValid());
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join(QLatin1Char('\n')).toStdString();
}

class RVFotoRetrieverRemoteTest : public ::testing::Test
{
protected:
    // The fake source is a single instance used by several tests. Resetting it before each test
    // gives a known photo, folder and recorded size, and lets the download count start at 0.
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        RVFakeRemoteFotoSource::instance().reset(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")),
                                                 myTree.path(), QSize(640, 480));
    }
    RVFotoRetriever retriever(const QString &theId) const
    {
        return RVFotoRetriever(
            RVFakeRemoteFotoSource::instance().createRetrieverInterface(RVFakeRemoteFotoSource::id(theId)));
    }
    RVTestTree myTree;
};

TEST_F(RVFotoRetrieverRemoteTest, EachSizeIsDownloadedOncePerSource)
{
    RVFotoRetriever remote = retriever(QStringLiteral("p1"));
    // The same source object is used for the whole test, since what is counted is how often one
    // source downloads. The second request for 160 x 160 must be served from the file already
    // fetched, and 500 x 500 needs a download of its own.
    const std::unique_ptr<RVFotoRetrieverData> source(remote.retrieve(QSize(160, 160)));
    EXPECT_FALSE(source->drawable(QSize(160, 160)).isNull());
    EXPECT_FALSE(source->drawable(QSize(160, 160)).isNull());
    EXPECT_EQ(RVFakeRemoteFotoSource::instance().downloads(), 1);
    EXPECT_FALSE(source->drawable(QSize(500, 500)).isNull());
    EXPECT_EQ(RVFakeRemoteFotoSource::instance().downloads(), 2);
    // A file that went away is fetched again.
    auto *remoteSource = dynamic_cast<RVFotoRetrieverDataExternalService *>(source.get());
    ASSERT_NE(remoteSource, nullptr);
    // getFileInfo() with the same size names the file that the earlier request filled. Removing it
    // forces the third download, so the source has to look at the disk and not just remember that
    // it once fetched the size.
    ASSERT_TRUE(QFile::remove(remoteSource->getFileInfo(QSize(160, 160)).absoluteFilePath()));
    EXPECT_FALSE(source->drawable(QSize(160, 160)).isNull());
    EXPECT_EQ(RVFakeRemoteFotoSource::instance().downloads(), 3);
}

TEST_F(RVFotoRetrieverRemoteTest, FilesInTheOwnFormatAreTheFullDownloadVideoFormatsAreRefused)
{
    RVFotoRetriever remote = retriever(QStringLiteral("p2"));
    // The full-size file in the source's own format must be the downloaded photo byte for byte,
    // not an encoding of a decoded picture.
    EXPECT_EQ(fileOf(remote, MEDIA_FORMAT_JPG),
              RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"))));
    RVMessageCapture capture;
    EXPECT_TRUE(fileOf(remote, MEDIA_FORMAT_MP4).isEmpty());
    EXPECT_EQ(
        capture.count(QStringLiteral("RVFotoRetrieverDataExternalService::file theImageFileFormat is not supported")),
        1);
}

TEST_F(RVFotoRetrieverRemoteTest, MetaDataComesFromTheRecordAndASizelessOneDownloadsOnce)
{
    RVFotoRetriever remote = retriever(QStringLiteral("p3"));
    {
        const std::unique_ptr<RVFotoRetrieverMetaData> source(remote.retrieveMetaData());
        const RVFotoMetaData value = source->metaData();
        EXPECT_EQ(value.preferredSize(), QSize(640, 480));
        EXPECT_EQ(value.pictureTaken(), QDateTime(QDate(2021, 6, 5), QTime(10, 30)));
        EXPECT_NEAR(value.geoPosition().latitude().decimalGrad(), 48.5, 1e-9);
        // The record has size, date and position, so reading them must not cost a download.
        EXPECT_EQ(RVFakeRemoteFotoSource::instance().downloads(), 0);
    }
    // The record now has no valid size, so the size has to come from the photo itself, 100 x 68.
    // The second question to the same source must not download again, which keeps the count at 1.
    RVFakeRemoteFotoSource::instance().reset(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")),
                                             myTree.path(), QSize(-1, -1));
    const std::unique_ptr<RVFotoRetrieverMetaData> source(remote.retrieveMetaData());
    EXPECT_EQ(source->metaData().preferredSize(), QSize(100, 68));
    EXPECT_EQ(source->metaData().preferredSize(), QSize(100, 68));
    EXPECT_EQ(RVFakeRemoteFotoSource::instance().downloads(), 1);
}

TEST(RVFotoRetrieverMapTest, APreviewOnDiskIsNotFetchedAgain)
{
    const RVLocrMapConfig config = mapConfig(QStringLiteral("disk"));
    // The file name must be built from the map's hint in the same way as the retriever builds it.
    // With another name the prepared preview would not be found and a download would be tried.
    const QString name =
        RVMediaFormat(MEDIA_FORMAT_JPG).createFilename(RVFotoKeyFileInfo::safeBaseName(config.filenameHint()));
    const QString path = QDir(RVConfigBasic::instance()->temporaryDirectory()).filePath(name);
    QImage preview(200, 150, QImage::Format_RGB32);
    preview.fill(Qt::darkGreen);
    // mkpath() also succeeds when the directory already exists, so this holds for a first run and
    // for later ones.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(preview.save(path, "JPEG"));
    RVFotoRetriever map(new RVFotoRetrieverInterfaceLocrMap(config));
    const std::unique_ptr<RVFotoRetrieverData> source(map.retrieve(QSize(100, 100)));
    RVMessageCapture capture;
    // The drawable is fitted into the requested box with its proportions kept: 200 x 150 in 100 x
    // 100 gives 100 x 75. The file request below still gives the stored bytes unscaled.
    EXPECT_EQ(source->drawable(QSize(100, 100)).image().size(), QSize(100, 75));
    EXPECT_EQ(source->file(RVMediaFormat(MEDIA_FORMAT_JPG)), RVTestEnvironment::readFile(path));
    // A refused download would have been reported.
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join(QLatin1Char('\n')).toStdString();
    QFile::remove(path);
}

// The map service on the loopback server, named as the map host by a "locr.xml" of the
// test's own: the first source fetches the preview, later ones find it on disk.
TEST(RVFotoRetrieverMapTest, APreviewIsFetchedOnceIntoTheTemporaryDirectory)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    RVLoopbackHttpServer::Answer preview;
    {
        // The buffer writes straight into preview.body. The block ends its life before the answer
        // is handed to the server, so the body is complete by then.
        QBuffer buffer(&preview.body);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
    }
    preview.contentType = "image/jpeg";
    RVLoopbackHttpServer server;
    server.route("/preview", preview);
    const QUrl url = server.url(QStringLiteral("/preview?width=40&height=30&longitude_min=9&longitude_max=10&"
                                               "latitude_min=50&latitude_max=51"));
    // The address contains ampersands, which must be escaped to stand in an XML attribute;
    // unescaped they would make locr.xml unreadable.
    const QByteArray address = QString::fromLatin1(url.toEncoded()).toHtmlEscaped().toLatin1();
    RVTestTree resources;
    resources.write(QStringLiteral("locr.xml"),
                    "<locr print-map-url=\"" + address + "\" preview-map-url=\"" + address + "\"/>");
    {
        RVResourceOverride override;
        ASSERT_TRUE(override.point(resources.path()));
        // The configuration has to be reloaded after the override points to the test's folder,
        // otherwise the loopback server would not be known as the map host.
        RVLocrConfig::instance()->reload();
        QDomDocument document;
        document.setContent(QStringLiteral("<map latitude=\"50.5\" longitude=\"9.5\"/>"));
        RVLocrMapConfig config(document.documentElement());
        config.setPrintUrl(url);
        config.setPreviewUrl(url);
        const QString path = QDir(RVConfigBasic::instance()->temporaryDirectory())
                                 .filePath(RVMediaFormat(MEDIA_FORMAT_JPG)
                                               .createFilename(RVFotoKeyFileInfo::safeBaseName(config.filenameHint())));
        // A preview left over from an earlier run would be found on disk, and the server would
        // then see no request instead of one.
        QFile::remove(path);
        RVFotoRetriever map(new RVFotoRetrieverInterfaceLocrMap(config));
        // The first pass fetches the preview and the second, with a new source object, must find
        // it on disk. Each pass asks for a drawable, 40 x 30 fitted to 20 x 15, and for the file,
        // and the server still sees one request in total.
        for (int source = 0; source < 2; ++source) {
            const std::unique_ptr<RVFotoRetrieverData> data(map.retrieve(QSize(20, 20)));
            EXPECT_EQ(data->drawable(QSize(20, 20)).image().size(), QSize(20, 15));
            EXPECT_EQ(data->file(RVMediaFormat(MEDIA_FORMAT_JPG)), preview.body);
        }
        EXPECT_EQ(server.requests().size(), 1);
        QFile::remove(path);
    }
    // The override has ended with the block above, so this reload brings back the normal map
    // configuration for the tests that follow.
    RVLocrConfig::instance()->reload();
}

TEST(RVFotoRetrieverMapTest, AMissingPreviewGivesNothingAndMetaDataIsNewOnEveryCall)
{
    RVFotoRetriever map(new RVFotoRetrieverInterfaceLocrMap(mapConfig(QStringLiteral("missing"))));
    const std::unique_ptr<RVFotoRetrieverData> source(map.retrieve(QSize(100, 100)));
    RVMessageCapture capture;
    EXPECT_TRUE(source->file(RVMediaFormat(MEDIA_FORMAT_JPG)).isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("RVFotoRetrieverDataLocrMap::file() -- downloaded file")), 1);
    // Asks the same source for a video format, which is refused with a message of its own,
    // separate from the one for the missing preview.
    EXPECT_TRUE(source->file(RVMediaFormat(MEDIA_FORMAT_MP4)).isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("RVFotoRetrieverDataLocrMap::file() -- the image file format")), 1);

    const std::unique_ptr<RVFotoRetrieverMetaData> meta(map.retrieveMetaData());
    const QDateTime before = QDateTime::currentDateTime();
    const RVFotoMetaData first = meta->metaData();
    // The time must lie between the moments just before and just after the call, with one
    // millisecond of slack at the lower end.
    EXPECT_GE(first.pictureTaken(), before.addMSecs(-1));
    EXPECT_LE(first.pictureTaken(), QDateTime::currentDateTime());
    EXPECT_EQ(first.preferredSize(), QSize(201, 150));
    EXPECT_NEAR(first.geoPosition().latitude().decimalGrad(), 52.5, 1e-9);
    // The pause lets the clock move on, so a time that is made anew on the second call must be
    // strictly later. A remembered value would be equal and fail.
    QThread::msleep(5);
    EXPECT_GT(meta->metaData().pictureTaken(), first.pictureTaken());
}

} // namespace
