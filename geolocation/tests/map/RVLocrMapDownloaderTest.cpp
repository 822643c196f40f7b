/*
 * Runs the map downloader against a local HTTP server and checks when a fetched image replaces the
 * target file and when the old file has to stay. The fixture starts the server first and then
 * writes a "locr.xml" that names it as the map host, because addresses elsewhere are refused.
 * Print maps report failures through an RVErrorHistory, previews through two signals, and the
 * helper preview() gathers the latter into one result. Two tests outside the fixture set up their
 * own server: one fills a tiny disk, the other never gets an answer.
 */
#include "geolocation/map/RVLocrMapDownloader.h"

#include "core/files/RVErrorHistory.h"
#include "geolocation/tests/map/RVLocrFolder.h"
#include "networking/errors/RVNetworkingError.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>

namespace {

// Encodes a small one-coloured picture on each call. Comparing a downloaded file with a new call
// relies on the same picture giving the same bytes, and on the downloader storing them as
// received.
QByteArray png()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Plain text that no PNG encoder produces, so a target that was overwritten, cut short or emptied
// differs from it at once.
const QByteArray OLD_IMAGE = "the previous image";

// A map service on the loopback server, named as the map host by the test's "locr.xml".
class RVLocrMapDownloaderTest : public ::testing::Test
{
protected:
    // The routes cover a good image, an image type without a body, and a page where an image is
    // expected. A path without a route serves as the missing file.
    RVLocrMapDownloaderTest()
        : myServer(50, 20000)
    {
        RVLoopbackHttpServer::Answer image;
        image.body = png();
        image.contentType = "image/png";
        myServer.route("/map", image);
        RVLoopbackHttpServer::Answer empty;
        empty.contentType = "image/png";
        myServer.route("/empty", empty);
        myServer.page("/text", "<html>Wartung</html>");
        // The address holds ampersands between its query items and goes into an XML attribute, so
        // it has to be escaped.
        const QByteArray map = QString::fromLatin1(address("/map").toEncoded()).toHtmlEscaped().toLatin1();
        // The folder can only be built here, once the server is running and its address with the
        // port is known.
        myLocr =
            std::make_unique<RVLocrFolder>("<locr print-map-url=\"" + map + "\" preview-map-url=\"" + map + "\"/>");
    }

    // The address carries size and box like a real map address, and the size matches the 4x3
    // picture. It lies on the map host, so tests for refused addresses start from it and change
    // one part.
    QUrl address(const QByteArray &thePath) const
    {
        return myServer.url(QString::fromLatin1(thePath) +
                            QStringLiteral("?width=4&height=3&longitude_min=9&longitude_max=10&latitude_min=50&"
                                           "latitude_max=51"));
    }

    // A map centred at 50.1725 N, 9.15 E, both images at theUrl.
    RVLocrMapConfig config(const QUrl &theUrl) const
    {
        // The centre is given explicitly, because the message of a failed print map quotes it.
        QDomDocument document;
        document.setContent(QStringLiteral("<map latitude=\"50.1725\" longitude=\"9.15\"/>"));
        RVLocrMapConfig map(document.documentElement());
        map.setPrintUrl(theUrl);
        map.setPreviewUrl(theUrl);
        return map;
    }

    // The target, holding the old image.
    QFileInfo target(const QString &theName) const { return QFileInfo(myTree.write(theName, OLD_IMAGE)); }

    // Outcome of one preview download: the return value, how often previewDownloadFailed() came,
    // and the codes sent with networkErrorOccured().
    struct Preview
    {
        bool result = false;
        int failures = 0;
        QList<int> networkErrors;
    };

    Preview preview(const QUrl &theUrl, const QFileInfo &theTarget) const
    {
        RVLocrMapDownloader downloader;
        Preview outcome;
        QObject::connect(&downloader, &RVLocrMapDownloader::previewDownloadFailed, [&outcome] { ++outcome.failures; });
        // Only the code is taken, while the signal is being handled, so the outcome does not
        // depend on how long the error object lives.
        QObject::connect(&downloader, &RVLocrMapDownloader::networkErrorOccured,
                         [&outcome](RVNetworkingError *theError) { outcome.networkErrors << theError->errorCode(); });
        outcome.result = downloader.downloadPreview(config(theUrl), theTarget);
        return outcome;
    }

    RVLoopbackHttpServer myServer;
    RVTestTree myTree;
    // Declared last and so destroyed first: the default configuration is restored while the server
    // named in the temporary one still exists.
    std::unique_ptr<RVLocrFolder> myLocr;
};

TEST_F(RVLocrMapDownloaderTest, ImagesReplaceTheTargets)
{
    const QFileInfo print = target(QStringLiteral("print.png"));
    RVErrorHistory history;
    EXPECT_TRUE(RVLocrMapDownloader().downloadPrintMap(config(address("/map")), print, &history));
    EXPECT_TRUE(history.isEmpty());
    EXPECT_EQ(RVTestEnvironment::readFile(print.absoluteFilePath()), png());

    // Here the target does not exist yet. The neighbouring file puts the cache folder in place,
    // since a download into a missing folder fails.
    const QFileInfo cached(myTree.path(QStringLiteral("cache/preview.png")));
    myTree.write(QStringLiteral("cache/other"), "x");
    const Preview outcome = preview(address("/map"), cached);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_TRUE(outcome.networkErrors.isEmpty());
    EXPECT_EQ(RVTestEnvironment::readFile(cached.absoluteFilePath()), png());
}

// Every failure keeps the old image and reports its kind.
TEST_F(RVLocrMapDownloaderTest, FailuresKeepTheOldImage)
{
    // An HTTP error is a network error, with Qt's code added to 3500: 203 for content not found
    // gives 3703. A reply that arrives but holds no image is an invalid map instead, and the
    // preview then sends the other signal.
    const struct
    {
        QByteArray path;
        RVErrorType printType;
        int networkError; // 0: previewDownloadFailed() instead
    } rows[] = {
        {"/missing", RVErrorMapDownloadFailed, 3500 + QNetworkReply::ContentNotFoundError},
        {"/empty", RVErrorMapInvalid, 0},
        {"/text", RVErrorMapInvalid, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        // Written anew in each round, so that a target damaged by one row cannot affect the next.
        const QFileInfo print = target(QStringLiteral("print.png"));
        RVErrorHistory history;
        EXPECT_FALSE(RVLocrMapDownloader().downloadPrintMap(config(address(row.path)), print, &history));
        ASSERT_EQ(history.events().size(), 1);
        EXPECT_EQ(history.events().at(0).type(), row.printType);
        // The message names the map by its centre, longitude first, and not by its address.
        EXPECT_EQ(history.events().at(0).message(), QStringLiteral("Kartenmittelpunkt bei E 9.15 N 50.1725"));
        EXPECT_EQ(RVTestEnvironment::readFile(print.absoluteFilePath()), OLD_IMAGE);
        // The history is optional: without one the failure still shows in the return value.
        EXPECT_FALSE(RVLocrMapDownloader().downloadPrintMap(config(address(row.path)), print, nullptr));

        const QFileInfo cached = target(QStringLiteral("preview.png"));
        const Preview outcome = preview(address(row.path), cached);
        EXPECT_FALSE(outcome.result);
        // Exactly one of the two signals tells of a failure, so a listener connected to both is
        // not told twice.
        EXPECT_EQ(outcome.failures, row.networkError == 0 ? 1 : 0);
        EXPECT_EQ(outcome.networkErrors, row.networkError == 0 ? QList<int>() : QList<int> {row.networkError});
        EXPECT_EQ(RVTestEnvironment::readFile(cached.absoluteFilePath()), OLD_IMAGE);

        // A preview that never came leaves no file behind, so the next attempt fetches again.
        const QFileInfo fresh(myTree.path(QStringLiteral("fresh.png")));
        EXPECT_FALSE(preview(address(row.path), fresh).result);
        EXPECT_FALSE(QFileInfo::exists(fresh.absoluteFilePath()));
    }
}

TEST_F(RVLocrMapDownloaderTest, UnwritableTargetsAreReported)
{
    // The server would deliver this image, so the failure comes from the missing folder. The
    // message is then the path of the target, not the centre of the map.
    const QFileInfo print(myTree.path(QStringLiteral("no/such/folder/print.png")));
    RVErrorHistory history;
    EXPECT_FALSE(RVLocrMapDownloader().downloadPrintMap(config(address("/map")), print, &history));
    ASSERT_EQ(history.events().size(), 1);
    EXPECT_EQ(history.events().at(0).type(), RVErrorCouldNotWriteFile);
    EXPECT_EQ(history.events().at(0).message(), print.absoluteFilePath());

    const Preview outcome = preview(address("/map"), QFileInfo(myTree.path(QStringLiteral("no/such/preview.png"))));
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.failures, 1);
}

// A full disk while the new image is written keeps the old one. The disk is a tiny tmpfs
// in a mount namespace of this process only, which needs root and a process without
// threads yet (CTest runs each test in a process of its own).
TEST(RVLocrMapDownloaderDiskTest, AFullDiskKeepsTheOldImage)
{
    RVTestTree tree;
    const QString disk = tree.path(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // The second call runs only if the first succeeded. Making the whole mount tree private keeps
    // the tmpfs below from spreading to the namespace the process came from.
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no private mount namespace: " << std::strerror(errno);
    ASSERT_EQ(mount("tmpfs", qPrintable(disk), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
    // Runs also when an assertion leaves the test early. It is declared after the tree and so
    // destroyed before it, which takes the disk away before the temporary folder is removed.
    // MNT_DETACH lets this work even if a file on it is still open.
    struct Unmount
    {
        QByteArray path;
        ~Unmount() { umount2(path.constData(), MNT_DETACH); }
    } const unmount {disk.toLocal8Bit()};
    // Both old images must be written before the filler, as there is no room for them afterwards.
    const QString print = RVTestEnvironment::writeFile(disk, QStringLiteral("print.png"), OLD_IMAGE);
    const QString preview = RVTestEnvironment::writeFile(disk, QStringLiteral("preview.png"), OLD_IMAGE);
    QFile filler(disk + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // QFile buffers what it is given, so only the flush shows that the disk is full. With 64k
    // there is room for at most 16 blocks of 4096 bytes, and the loop ends quickly.
    while (filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush()) { }
    filler.close();

    RVLoopbackHttpServer server;
    RVLoopbackHttpServer::Answer image;
    image.body = png();
    image.contentType = "image/png";
    server.route("/map", image);
    const QUrl url = server.url(QStringLiteral("/map"));
    const RVLocrFolder locr("<locr print-map-url=\"" + url.toEncoded() + "\"/>");
    // The null element makes the print address come from the "locr.xml" above; the preview address
    // is then set by hand.
    RVLocrMapConfig config((QDomElement()));
    config.setPreviewUrl(url);

    RVErrorHistory history;
    EXPECT_FALSE(RVLocrMapDownloader().downloadPrintMap(config, QFileInfo(print), &history));
    ASSERT_EQ(history.events().size(), 1);
    EXPECT_EQ(history.events().at(0).type(), RVErrorCouldNotWriteFile);
    EXPECT_EQ(RVTestEnvironment::readFile(print), OLD_IMAGE);

    RVLocrMapDownloader downloader;
    int failures = 0;
    QObject::connect(&downloader, &RVLocrMapDownloader::previewDownloadFailed, [&failures] { ++failures; });
    EXPECT_FALSE(downloader.downloadPreview(config, QFileInfo(preview)));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(RVTestEnvironment::readFile(preview), OLD_IMAGE);
    // One request for each image shows that both were fetched, so the failures came from writing
    // and not from a refusal.
    EXPECT_EQ(server.requests().size(), 2);
}

// Addresses from project files reach only the map host over http or https: anything else
// is refused before a request goes out.
TEST_F(RVLocrMapDownloaderTest, OnlyTheMapHostIsAsked)
{
    // A real image, so that fetching it would succeed and change the target, and the test would
    // notice.
    const QString secret = myTree.write(QStringLiteral("secret.png"), png());
    QUrl otherHost = address("/map");
    // The name leads to this same machine, so reaching the server is not enough: the host in the
    // address has to match the configured one.
    otherHost.setHost(QStringLiteral("localhost"));
    QUrl otherScheme = address("/map");
    otherScheme.setScheme(QStringLiteral("ftp"));
    // Another service on the map host: an https address on the map's port, and the map's
    // scheme on another port (one that the second server listens on, so it would answer).
    QUrl otherWebScheme = address("/map");
    otherWebScheme.setScheme(QStringLiteral("https"));
    RVLoopbackHttpServer otherService(5, 20000);
    otherService.page("/map", png());
    QUrl otherPort = address("/map");
    otherPort.setPort(otherService.port());
    // Local files, Qt resources and an empty address are refused in the same way as a different
    // host, scheme or port.
    const QList<QUrl> refused = {QUrl::fromLocalFile(secret),
                                 QUrl(QStringLiteral("qrc:/icons/x.png")),
                                 otherHost,
                                 otherScheme,
                                 otherWebScheme,
                                 otherPort,
                                 QUrl()};
    for (const QUrl &url : refused) {
        SCOPED_TRACE(url.toString().toStdString());
        const QFileInfo print = target(QStringLiteral("print.png"));
        RVErrorHistory history;
        EXPECT_FALSE(RVLocrMapDownloader().downloadPrintMap(config(url), print, &history));
        ASSERT_EQ(history.events().size(), 1);
        EXPECT_EQ(history.events().at(0).type(), RVErrorMapDownloadFailed);
        EXPECT_EQ(RVTestEnvironment::readFile(print.absoluteFilePath()), OLD_IMAGE);

        const Preview outcome = preview(url, target(QStringLiteral("preview.png")));
        EXPECT_FALSE(outcome.result);
        // 3701 is 3500 plus 201, Qt's code for denied access to content, so a refusal looks to
        // listeners like a network error.
        EXPECT_EQ(outcome.networkErrors, QList<int> {3701});
    }
    // Error codes alone could also follow a request that was sent; the empty lists show that
    // neither server was contacted.
    EXPECT_TRUE(myServer.requests().isEmpty());
    EXPECT_TRUE(otherService.requests().isEmpty());
}

// An image that announces more than the cap for map images is not fetched.
TEST_F(RVLocrMapDownloaderTest, AnImagePastTheCapIsNotFetched)
{
    RVLoopbackHttpServer::Answer huge;
    huge.body = png();
    huge.contentType = "image/png";
    // The body is the small valid image, and only the announced length is one byte over the limit.
    // The download therefore has to stop at the announcement, as counting received bytes would
    // find nothing wrong.
    huge.announcedLength = RVNetworkAccessManager::ourMaximumImageBytes + 1;
    myServer.route("/map", huge);
    const Preview outcome = preview(address("/map"), target(QStringLiteral("preview.png")));
    EXPECT_FALSE(outcome.result);
    // 3799 is 3500 plus 299, Qt's code for an unknown content error.
    EXPECT_EQ(outcome.networkErrors, QList<int> {3799});
    EXPECT_EQ(RVTestEnvironment::readFile(myTree.path(QStringLiteral("preview.png"))), OLD_IMAGE);
}

// The refused address reaches the log without its credentials.
TEST_F(RVLocrMapDownloaderTest, ARefusedAddressIsLoggedMasked)
{
    QUrl url = address("/map");
    // The different host provokes the refusal, which is what writes the address to the log.
    url.setHost(QStringLiteral("localhost"));
    // The four values to be masked share one word, so a single search covers them. The zoom has to
    // remain readable, which shows that the query is masked item by item and not dropped.
    url.setQuery(QStringLiteral("access_token=geheim1&password=geheim2&pw=geheim3&apikey=geheim4&zoom=12"));
    // Must exist before the download, or the message would be missed.
    const RVMessageCapture capture;
    RVErrorHistory history;
    EXPECT_FALSE(RVLocrMapDownloader().downloadPrintMap(config(url), target(QStringLiteral("print.png")), &history));
    const QString log = capture.messages().join(QLatin1Char('\n'));
    EXPECT_EQ(capture.count(QStringLiteral("refused to fetch")), 1) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("geheim"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("zoom=12"))) << log.toStdString();
}

// A server that takes the request and then stays silent, long past the bound without
// progress (shortened here to 1 s), does not hold the download until the overall bound.
TEST(RVLocrMapDownloaderHangTest, AHangingServerEndsAsAFailedDownload)
{
    RVLoopbackHttpServer server(5, 60000);
    RVLoopbackHttpServer::Answer hang;
    hang.behaviour = RVLoopbackHttpServer::Behaviour::Hang;
    server.route("/hang", hang);
    const QUrl url = server.url(QStringLiteral("/hang"));
    const RVLocrFolder locr("<locr print-map-url=\"" + url.toEncoded() + "\"/>");
    RVTestTree tree;
    const QFileInfo print(tree.write(QStringLiteral("print.png"), OLD_IMAGE));
    RVLocrMapConfig config((QDomElement()));
    RVErrorHistory history;
    QElapsedTimer clock;
    clock.start();
    // The 1 is the bound without progress in seconds. The lower limit of 900 ms shows that the
    // downloader really waited, with some room for timer accuracy, and the upper one that it gave
    // up soon after.
    EXPECT_FALSE(RVLocrMapDownloader(1).downloadPrintMap(config, print, &history));
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 10000);
    ASSERT_EQ(history.events().size(), 1);
    EXPECT_EQ(history.events().at(0).type(), RVErrorMapDownloadFailed);
    EXPECT_EQ(RVTestEnvironment::readFile(print.absoluteFilePath()), OLD_IMAGE);
    // One request only: the silent server was reached, and the downloader did not try again.
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace
