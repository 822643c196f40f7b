// The Instagram and Picasa web-album sources against loopback HTTPS fakes of 100 albums of
// 200 photos each: a whole sign-in's reading (tokens already there, so no dialog) in ms per
// album, against the bare transfer of the same answers; and the Atom parse of one 200-photo
// feed against its transfer from the loopback server.
#include "core/config/RVConfig.h"
#include "core/config/RVXMLLoader.h"
#include "foto/web/instagram/RVInstagramDatabase.h"
#include "foto/web/instagram/RVInstagramLogin.h"
#include "foto/web/picasa/RVPicasaDatabase.h"
#include "foto/web/picasa/RVPicasaLogin.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestCertificate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int ALBUMS = 100;
constexpr int PHOTOS = 200;
const QString SIZES = QStringLiteral("94,110,128,200,220,288,320,400,512,576,640,720,800,912,1024,1152,1280,1440,1600");

void setSetting(const QString &theGroup, const QString &theKey, const QString &theValue)
{
    RVConfig config;
    config.startSettings();
    config.beginGroup(theGroup);
    config.writeEntry(theKey, theValue);
    config.endSettings();
}

QByteArray atomFeed(int theAlbum)
{
    QByteArray feed =
        "<?xml version='1.0' encoding='UTF-8'?><feed xmlns='http://www.w3.org/2005/Atom' "
        "xmlns:gphoto='http://schemas.google.com/photos/2007' xmlns:media='http://search.yahoo.com/mrss/'>";
    for (int i = 0; i < PHOTOS; ++i) {
        const QByteArray id = QByteArray::number(theAlbum * 1000 + i);
        feed += "<entry><gphoto:id>" + id + "</gphoto:id><title>IMG_" + id +
            ".JPG</title><gphoto:width>4000</gphoto:width><gphoto:height>3000</gphoto:height>"
            "<gphoto:timestamp>1273497600000</gphoto:timestamp><media:group><media:content url='https://lh.test/" +
            id + "/d/x.jpg' type='image/jpeg'/>";
        for (const QString &size : SIZES.split(','))
            feed += "<media:thumbnail url='https://lh.test/" + id + "/s" + size.toLatin1() + "/x.jpg' width='" +
                size.toLatin1() + "' height='" + size.toLatin1() + "'/>";
        feed += "</media:group></entry>";
    }
    return feed + "</feed>";
}

QByteArray mediaPage(int theAlbum)
{
    QJsonArray data;
    for (int i = 0; i < PHOTOS; ++i) {
        const QString id = QString::number(theAlbum * 1000 + i);
        QJsonObject images;
        for (const char *name : {"low_resolution", "thumbnail", "standard_resolution"})
            images.insert(name,
                          QJsonObject {{"width", 640}, {"height", 640}, {"url", "https://cdn.test/" + id + ".jpg"}});
        data.append(QJsonObject {{"id", id},
                                 {"created_time", "1400000000"},
                                 {"images", images},
                                 {"caption", QJsonObject {{"text", "Bild " + id}}}});
    }
    return QJsonDocument(QJsonObject {{"data", data}}).toJson(QJsonDocument::Compact);
}

RVLoopbackHttpServer::Answer answer(const QByteArray &theBody, const QByteArray &theType)
{
    RVLoopbackHttpServer::Answer result;
    result.body = theBody;
    result.contentType = theType;
    return result;
}

double msSince(const QElapsedTimer &theClock)
{
    return double(theClock.nsecsElapsed()) / 1e6;
}

// The bare transfer of every answer that one reading asks for, in ms.
double transferMs(const QList<QUrl> &theUrls)
{
    QElapsedTimer clock;
    clock.start();
    for (const QUrl &url : theUrls)
        delete RVNetworkAccessManager::instance()->syncronGet(url, 120);
    return msSince(clock);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    RVLoopbackHttpServer server(4 * ALBUMS + 50, 600000);
    const RVTestCertificate authority = RVTestCertificate::authority(QStringLiteral("Bench CA"));
    const RVTestCertificate certificate = RVTestCertificate::server(QStringLiteral("127.0.0.1"), &authority);
    server.useTls(certificate.certificate(), certificate.privateKey());
    {
        QFile bundle(home.filePath(QStringLiteral("vkh-ca-bundle.crt")));
        bundle.open(QIODevice::WriteOnly);
        bundle.write(authority.certificatePem());
        bundle.close();
        RVResourceOverride resources;
        resources.point(home.path());
        RVNetworkAccessManager::instance()->loadSslCertificates();
    }
    const QString root = server.url(QString()).toString(QUrl::RemovePath | QUrl::StripTrailingSlash);
    const QString authorityText = QStringLiteral("127.0.0.1:%1").arg(server.port());

    // Picasa: the album feed and 100 photo feeds.
    setSetting("picasa", "feedHost", authorityText);
    setSetting("picasa", "accountsHost", authorityText);
    setSetting("picasa", "clientID", "123456789012-abc.apps.googleusercontent.com");
    setSetting("picasa", "clientSecret", "aBcDeFgHiJkLmNoPqRsTuV-_");
    QByteArray albums = "<?xml version='1.0'?><feed xmlns:gphoto='http://schemas.google.com/photos/2007'>";
    QList<QUrl> picasaUrls {server.url("/data/feed/api/user/default/?kind=album")};
    const QByteArray feed = atomFeed(0);
    for (int a = 0; a < ALBUMS; ++a) {
        albums += "<entry><gphoto:id>" + QByteArray::number(a) + "</gphoto:id><title>Album " + QByteArray::number(a) +
            "</title></entry>";
        const QByteArray path = "/data/feed/api/user/default/albumid/" + QByteArray::number(a) + "/";
        server.route(path, answer(a == 0 ? feed : atomFeed(a), "application/atom+xml"));
        picasaUrls << server.url(QString::fromLatin1(path) + "?kind=photo");
    }
    server.route("/data/feed/api/user/default/", answer(albums + "</feed>", "application/atom+xml"));

    // Instagram: the user, 99 followed accounts and one media page of 200 for each.
    setSetting("instagram", "apiRoot", root);
    QJsonArray followed;
    QList<QUrl> instagramUrls {server.url("/v1/users/self/follows"), server.url("/v1/users/self/")};
    for (int a = 0; a < ALBUMS; ++a) {
        if (a > 0)
            followed.append(QJsonObject {{"id", QString::number(a)}, {"username", QStringLiteral("user%1").arg(a)}});
        const QByteArray path = "/v1/users/" + QByteArray::number(a) + "/media/recent";
        server.route(path, answer(mediaPage(a), "application/json"));
        instagramUrls << server.url(QString::fromLatin1(path));
    }
    server.route("/v1/users/self/",
                 answer(QJsonDocument(QJsonObject {{"data", QJsonObject {{"id", "0"}, {"username", "ich"}}}}).toJson(),
                        "application/json"));
    server.route("/v1/users/self/follows",
                 answer(QJsonDocument(QJsonObject {{"data", followed}}).toJson(), "application/json"));

    const double picasaTransfer = transferMs(picasaUrls);
    RVPicasaDatabase *picasa = RVPicasaDatabase::instance();
    picasa->access().login()->setTokens(
        QJsonObject {{"access_token", "a"}, {"refresh_token", "r"}, {"token_type", "Bearer"}, {"expires_in", 3600}});
    QElapsedTimer clock;
    clock.start();
    const bool picasaIn = picasa->tryLogin();
    const double picasaMs = msSince(clock);

    const double instagramTransfer = transferMs(instagramUrls);
    RVInstagramDatabase *instagram = RVInstagramDatabase::instance();
    instagram->access().login()->setAccessToken("t");
    clock.restart();
    const bool instagramIn = instagram->tryLogin();
    const double instagramMs = msSince(clock);
    if (!picasaIn || !instagramIn || picasa->countFotos() != ALBUMS * PHOTOS ||
        instagram->countFotos() != ALBUMS * PHOTOS) {
        std::fprintf(stderr, "reading failed: %d photos of Picasa, %d of Instagram\n", picasa->countFotos(),
                     instagram->countFotos());
        return 1;
    }

    // One 200-photo feed: its transfer, then its parse into photo records; best of five.
    double feedTransfer = 1e300;
    double feedParse = 1e300;
    double domParse = 1e300;
    for (int run = 0; run < 5; ++run) {
        feedTransfer = qMin(feedTransfer, transferMs({picasaUrls.at(1)}));
        clock.restart();
        QDomDocument document;
        RVXMLLoader::parse(feed, QStringLiteral("bench"), &document);
        const double dom = msSince(clock);
        const RVExternalFotoPool fotos = picasa->access().parseFotoList(document);
        feedParse = qMin(feedParse, msSince(clock));
        domParse = qMin(domParse, dom);
        if (fotos.count() != PHOTOS)
            return 1;
    }

    std::printf(
        "Picasa tryLogin, %d albums x %d photos: %.2f ms per album; / bare transfer %.2fx (%.0f ms / %.0f ms)\n",
        ALBUMS, PHOTOS, picasaMs / ALBUMS, picasaMs / picasaTransfer, picasaMs, picasaTransfer);
    std::printf(
        "Instagram tryLogin, %d albums x %d photos: %.2f ms per album; / bare transfer %.2fx (%.0f ms / %.0f ms)\n",
        ALBUMS, PHOTOS, instagramMs / ALBUMS, instagramMs / instagramTransfer, instagramMs, instagramTransfer);
    std::printf("Atom parse of one %d-photo feed (%d KB) / its transfer: %.2fx (%.2f ms / %.2f ms)\n", PHOTOS,
                int(feed.size() / 1024), feedParse / feedTransfer, feedParse, feedTransfer);
    std::printf("  of which the checked DOM parse: %.2f ms, the photo records: %.2f ms\n", domParse,
                feedParse - domParse);
    return 0;
}
