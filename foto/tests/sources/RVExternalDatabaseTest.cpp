/*
 * Drives an online photo source through downloads, logout, albums and parallel use, with a
 * loopback HTTP server in place of a real host. Tests put records with addresses into the source's
 * pool; download() looks up the record by its id, chooses an address for the wanted size and
 * stores the reply in the source's temporary folder. The pool must therefore be filled before a
 * download. One source serves the whole process, so the fixture clears it before and after each
 * test, and the parallel test, which has no fixture, clears it itself.
 */
#include "core/files/RVErrorEvent.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/sources/RVExternalMonthSynthesizer.h"
#include "foto/sources/RVGenericUrlTreeModel.h"
#include "foto/web/RVExternalRemoteDatabase.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <vector>

namespace {

// The source and the ids of its photos and albums must carry the same service key, so both take it
// from here.
const QString SERVICE = QStringLiteral("testremote");

/*
 * An online source whose login the test drives; it records the order in which logout
 * reaches its parts. Like every source it lives as long as the process: photo keys keep
 * pointing to it.
 */
class RVTestRemoteSource : public RVExternalRemoteDatabase
{
public:
    static RVTestRemoteSource &instance()
    {
        // Created on first use, which the language makes safe between threads, and never deleted,
        // so no destructor runs at process exit.
        static auto *theSource = new RVTestRemoteSource;
        return *theSource;
    }

    using RVExternalRemoteDatabase::tryLogin;
    bool isLoggedIn() const override { return myLoggedIn; }
    // Succeeds without asking anybody. An override hides the base class's overload that takes a
    // login, hence the using declaration above, which the logout test depends on.
    bool tryLogin() override
    {
        myLoggedIn = true;
        return true;
    }
    void clearLoginData() override
    {
        myLoggedIn = false;
        // Notes how many photos the pool holds at the moment the login data go. In the logout test
        // it is 1, which proves that the pools are emptied afterwards.
        myFotosAtClear = countFotos();
    }

    bool myLoggedIn = false;
    // -1 means that clearLoginData() has not run yet, which a count of 0 could not express.
    int myFotosAtClear = -1;

private:
    RVTestRemoteSource()
        : RVExternalRemoteDatabase(
              RVExternalService(SERVICE, QStringLiteral("Test"), QString(), QUrl(), QUrl(), QIcon(), QImage()))
    {
    }
};

RVExternalId fotoId(const QString &theIdentifier)
{
    return RVExternalId(SERVICE, QStringLiteral("foto"), theIdentifier);
}

// Format and full size are the same for all records; tests vary only the address, the date and the
// variants, each of which pairs a size with an address of its own.
RVExternalFoto record(const RVExternalId &theId, const QUrl &theFull, const QDateTime &theTaken = QDateTime(),
                      const QList<RVExternalFotoImplDataWebService::Variant> &theVariants = {})
{
    return RVExternalFoto(RVExternalFotoImplDataWebService(theId, theId.toUrl().fragment(),
                                                           RVMediaFormat(MEDIA_FORMAT_JPG), theTaken, QSize(800, 600),
                                                           RVGeoPosition(), theFull, theVariants));
}

RVExternalFotoPool poolOf(const QList<RVExternalFoto> &theFotos)
{
    RVExternalFotoPool pool;
    for (const RVExternalFoto &foto : theFotos)
        pool.add(foto);
    return pool;
}

// An unreadable file gives an empty array instead of an error, so SetUp asserts that the sample
// photo is not empty before tests compare against it.
QByteArray readAll(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RVExternalDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mySource.clearAll();
        QDir folder = mySource.safeContainer()->temporaryDir();
        // Clearing the pools is not relied on to remove downloaded files, so they are deleted
        // here. The hidden filter also catches names with a leading dot; a leftover would upset
        // the tests that compare the complete file list.
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
        myJpeg = readAll(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
        ASSERT_FALSE(myJpeg.isEmpty());
    }
    void TearDown() override { mySource.clearAll(); }

    // Lists hidden files as well, so that a partial download left under a dotted name would show
    // up.
    QStringList filesInFolder() const
    {
        return mySource.safeContainer()->temporaryDir().entryList(QDir::Files | QDir::Hidden);
    }

    RVTestRemoteSource &mySource = RVTestRemoteSource::instance();
    QByteArray myJpeg;
};

} // namespace

TEST_F(RVExternalDatabaseTest, FileNameHints)
{
    // A size with -1 in either dimension counts as incomplete and gives the name of the full
    // photo. A complete one is written height first: width 640 and height 480 become "480x640".
    EXPECT_EQ(mySource.filenameHint(fotoId("123"), QSize(-1, -1)), "X123_full.JPG");
    EXPECT_EQ(mySource.filenameHint(fotoId("123"), QSize(640, -1)), "X123_full.JPG");
    EXPECT_EQ(mySource.filenameHint(fotoId("123"), QSize(640, 480)), "X123 480x640.JPG");
}

TEST_F(RVExternalDatabaseTest, DownloadsFromAFileHostIntoTheContainer)
{
    RVLoopbackHttpServer server;
    server.page("/full.jpg", myJpeg);
    const QByteArray small = readAll(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg")));
    server.page("/640.jpg", small);
    mySource.setFotos(poolOf(
        {record(fotoId("123"), server.url("/full.jpg"), QDateTime(), {{QSize(640, 640), server.url("/640.jpg")}}),
         record(fotoId("404"), server.url("/missing.jpg?access_token=secret"))}));
    const QDir folder = mySource.safeContainer()->temporaryDir();

    const QFileInfo full = mySource.download(fotoId("123"), QSize(-1, -1));
    EXPECT_EQ(full.absoluteFilePath(), folder.absoluteFilePath("X123_full.JPG"));
    EXPECT_EQ(readAll(full.absoluteFilePath()), myJpeg);
    // The request for 640 by 480 is served from the 640 by 640 variant, but the file is named
    // after the requested size. The full photo and the sized one thus lie side by side.
    const QFileInfo sized = mySource.download(fotoId("123"), QSize(640, 480));
    EXPECT_EQ(sized.fileName(), "X123 480x640.JPG");
    EXPECT_EQ(readAll(sized.absoluteFilePath()), small);

    QSignalSpy errors(&mySource, &RVExternalDatabase::errorOccured);
    // The history belongs to the shared source and may hold events of earlier tests, so only the
    // increase is checked.
    const int before = mySource.errorHistory().events().size();
    // The server has no page for this address. The failure shows as an empty path, one signal and
    // one history event, and no file is left under the name the photo would have had.
    EXPECT_TRUE(mySource.download(fotoId("404"), QSize(-1, -1)).filePath().isEmpty());
    EXPECT_EQ(errors.count(), 1);
    ASSERT_EQ(mySource.errorHistory().events().size(), before + 1);
    EXPECT_EQ(int(mySource.errorHistory().events().last().type()), 14);
    EXPECT_FALSE(QFileInfo::exists(folder.absoluteFilePath("X404_full.JPG")));
    // The address carries its token in the query; the message kept in the history must not repeat
    // it.
    EXPECT_FALSE(mySource.errorHistory().events().last().message().contains("secret"));

    // Not in the pool: no address, a warning and nothing in the history.
    RVMessageCapture capture;
    EXPECT_TRUE(mySource.download(fotoId("unknown"), QSize(-1, -1)).filePath().isEmpty());
    EXPECT_EQ(capture.count("Url ist empty"), 1);
    EXPECT_EQ(mySource.errorHistory().events().size(), before + 1);
}

TEST_F(RVExternalDatabaseTest, BrokenRepliesLeaveTheEarlierCopyAlone)
{
    RVLoopbackHttpServer server;
    server.page("/good.jpg", myJpeg);
    RVLoopbackHttpServer::Answer slow;
    slow.body = readAll(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg")));
    slow.behaviour = RVLoopbackHttpServer::Behaviour::Drip;
    slow.dripBytes = 1500;
    slow.dripIntervalMs = 10;
    server.route("/slow.jpg", slow);
    RVLoopbackHttpServer::Answer dropped;
    dropped.body = slow.body;
    dropped.behaviour = RVLoopbackHttpServer::Behaviour::ResetMidBody;
    server.route("/dropped.jpg", dropped);
    RVLoopbackHttpServer::Answer shortBody;
    shortBody.body = slow.body;
    shortBody.behaviour = RVLoopbackHttpServer::Behaviour::WrongLength;
    // The body arrives undamaged but is only half of the announced length, so nothing except a
    // comparison of the lengths can reveal that the reply is incomplete.
    shortBody.announcedLength = slow.body.size() * 2;
    server.route("/short.jpg", shortBody);

    const RVExternalId id = fotoId("7");
    mySource.setFotos(poolOf({record(id, server.url("/good.jpg"))}));
    const QFileInfo first = mySource.download(id, QSize(-1, -1));
    ASSERT_EQ(readAll(first.absoluteFilePath()), myJpeg);

    for (const char *path : {"/dropped.jpg", "/short.jpg"}) {
        // The id stays the same while its address changes, so each download aims at the name of
        // the good copy, X7_full.JPG. A failed one must leave the bytes of that copy as they were.
        mySource.setFotos(poolOf({record(id, server.url(path))}));
        EXPECT_TRUE(mySource.download(id, QSize(-1, -1)).filePath().isEmpty()) << path;
        EXPECT_EQ(readAll(first.absoluteFilePath()), myJpeg) << path;
        // Comparing the whole list, not just the one name, also catches a partial file left
        // behind.
        EXPECT_EQ(filesInFolder(), QStringList {"X7_full.JPG"}) << path;
    }
    mySource.setFotos(poolOf({record(id, server.url("/slow.jpg"))}));
    // A reply that trickles in is no error. The earlier copy is replaced by the new bytes, so a
    // file already present does not stop a download.
    EXPECT_EQ(readAll(mySource.download(id, QSize(-1, -1)).absoluteFilePath()), slow.body);
    EXPECT_EQ(filesInFolder(), QStringList {"X7_full.JPG"});
}

TEST_F(RVExternalDatabaseTest, TwoDownloadsOfOnePhotoGiveOneIntactFile)
{
    RVLoopbackHttpServer server;
    RVLoopbackHttpServer::Answer answer;
    answer.body = myJpeg;
    // Sending 1000 bytes every 5 ms stretches the transfer, so that the two downloads are likely
    // to overlap.
    answer.behaviour = RVLoopbackHttpServer::Behaviour::Drip;
    answer.dripBytes = 1000;
    answer.dripIntervalMs = 5;
    server.route("/same.jpg", answer);
    const RVExternalId id = fotoId("42");
    mySource.setFotos(poolOf({record(id, server.url("/same.jpg"))}));
    std::vector<std::thread> threads;
    std::atomic<int> succeeded {0};
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&] {
            if (!mySource.download(id, QSize(-1, -1)).filePath().isEmpty())
                ++succeeded;
        });
    for (std::thread &thread : threads)
        thread.join();
    // Neither caller is turned away: both get a path, and the folder holds one complete file
    // without any leftovers.
    EXPECT_EQ(succeeded.load(), 2);
    EXPECT_EQ(filesInFolder(), QStringList {"X42_full.JPG"});
    EXPECT_EQ(readAll(mySource.safeContainer()->temporaryDir().absoluteFilePath("X42_full.JPG")), myJpeg);
}

TEST_F(RVExternalDatabaseTest, HostileIdentifiersStayInTheFolder)
{
    RVLoopbackHttpServer server;
    server.page("/x.jpg", myJpeg);
    // The canonical form resolves links. The file's path is made canonical too, since otherwise a
    // temporary directory reached through a link would make equal folders look different.
    const QString canonicalFolder = mySource.safeContainer()->temporaryDir().canonicalPath();
    const QStringList identifiers {
        "../../evil", "a/b",         "..\\x",  "C:\\x", QString("a") + QChar(0) + "b", QString("\x01\x1f\x7f"),
        "..",         "/etc/passwd", ".hidden"};
    for (const QString &identifier : identifiers) {
        const RVExternalId id = fotoId(identifier);
        mySource.setFotos(poolOf({record(id, server.url("/x.jpg"))}));
        const QFileInfo file = mySource.download(id, QSize(-1, -1));
        // Refusing such an identifier is accepted; if a file is delivered, it must lie directly in
        // the folder, with the right content and no leading dot.
        if (file.filePath().isEmpty())
            continue;
        EXPECT_EQ(QFileInfo(file.canonicalFilePath()).absolutePath(), canonicalFolder) << identifier.toStdString();
        EXPECT_FALSE(file.fileName().contains('/'));
        EXPECT_FALSE(file.fileName().startsWith('.'));
        EXPECT_EQ(readAll(file.absoluteFilePath()), myJpeg);
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(canonicalFolder).absoluteFilePath("../../evil_full.JPG")));
    EXPECT_EQ(RVExternalRemoteDatabase::safeFileName("X123_full.JPG"), "X123_full.JPG");
    // The fixed seed yields the same hints in every run, so a failure can be repeated.
    std::mt19937 random(1219);
    for (int round = 0; round < 2000; ++round) {
        QString hint;
        // The start value is 0 to 15 and the loop includes 0, so hints have 1 to 16 characters and
        // are never empty. About a third of them are drawn from all of ASCII, control characters
        // included; the rest are dots, slashes, backslashes and colons.
        for (int i = int(random() % 16); i >= 0; --i)
            hint.append(
                QChar(ushort(random() % 3 == 0 ? random() % 0x80 : QString("./\\:")[int(random() % 4)].unicode())));
        const QString name = RVExternalRemoteDatabase::safeFileName(hint);
        // Characters are replaced one for one, not removed, so the length stays the same.
        ASSERT_EQ(name.size(), hint.size());
        ASSERT_FALSE(name.startsWith('.')) << hint.toStdString();
        for (const QChar character : name)
            ASSERT_TRUE(character.unicode() >= 0x20 && character.unicode() != 0x7f && character != '/' &&
                        character != '\\' && character != ':')
                << hint.toStdString();
    }
    // The first dot and the slash become underscores. The second dot stays, because a dot is only
    // unwanted at the start of the name.
    EXPECT_EQ(RVExternalRemoteDatabase::safeFileName("../a"), "_._a");
}

TEST_F(RVExternalDatabaseTest, LogoutClearsThenRebuildsThenTells)
{
    mySource.tryLogin();
    mySource.setFotos(poolOf({record(fotoId("1"), QUrl("http://h/1"))}));
    mySource.addAlbum(
        RVExternalAlbum(RVExternalAccess(mySource.service()).buildAlbumId("a"), "Urlaub", {fotoId("1")}, 1));
    mySource.updateTreeModel();
    RVGenericUrlTreeModel *model = mySource.treeModel();
    ASSERT_EQ(model->rowCount(), 1);
    // One album below the single top row is the starting state; the same row must be empty when
    // the logout signal arrives.
    EXPECT_EQ(model->item(0)->rowCount(), 1);

    QList<int> albumRowsAtSignal;
    // The lambda runs inside the emission and so sees the tree as a listener would. Its single
    // entry of 0 shows that the tree was rebuilt before the signal and that the signal came once.
    const QMetaObject::Connection connection =
        QObject::connect(&mySource, &RVExternalRemoteDatabase::loginStatusChanged,
                         [&] { albumRowsAtSignal.append(mySource.treeModel()->item(0)->rowCount()); });
    QSignalSpy status(&mySource, &RVExternalRemoteDatabase::loginStatusChanged);
    mySource.logout();
    // The lambda refers to a local list while the source outlives the test, so a connection left
    // in place would write to a dead variable at the next signal.
    QObject::disconnect(connection);
    EXPECT_EQ(mySource.myFotosAtClear, 1);
    EXPECT_EQ(mySource.countFotos(), 0);
    EXPECT_EQ(mySource.countAlbums(2047), 0);
    EXPECT_EQ(albumRowsAtSignal, QList<int> {0});
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toBool(), false);
    EXPECT_EQ(status.at(0).at(1).toString(), QString());
    EXPECT_FALSE(mySource.isLoggedIn());
    // This is the base class's overload with credentials, not the override above. It refuses the
    // login, but that does not count as cancelled by the user.
    EXPECT_FALSE(mySource.tryLogin(RVRemoteServiceLogin("user", "secret")));
    EXPECT_FALSE(mySource.lastLoginCancelled());
}

TEST_F(RVExternalDatabaseTest, TreeModelIsMadeOnceAndNotEditable)
{
    RVGenericUrlTreeModel *model = mySource.treeModel();
    EXPECT_EQ(mySource.treeModel(), model);
    EXPECT_FALSE(model->itemsEditable());
    mySource.updateTreeModel();
    // An update refills the existing model instead of making a new one, so views may keep their
    // pointer to it.
    EXPECT_EQ(mySource.treeModel(), model);
    // The pools are empty here, yet a top row must exist: without it the index in the next check
    // would be invalid and say nothing about editing.
    ASSERT_GT(model->rowCount(), 0);
    EXPECT_FALSE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
}

TEST_F(RVExternalDatabaseTest, AlbumsAndPhotosOfThePools)
{
    const RVExternalAccess access(mySource.service());
    QList<RVExternalFoto> fotos;
    // Photos 0 to 3 are dated the first of January to April 2013, so each month album gets one
    // photo.
    for (int i = 0; i < 4; ++i)
        fotos.append(
            record(fotoId(QString::number(i)), QUrl("http://h/"), QDateTime(QDate(2013, 1 + i, 1), QTime(0, 0))));
    mySource.setFotos(poolOf(fotos));
    mySource.setAlbums(RVExternalMonthSynthesizer(fotos).synthetiseMonthAlbums());
    mySource.addAlbum(RVExternalAlbum(access.buildAlbumId("r"), "Regulär", {fotoId("0"), fotoId("1")}, 1));
    mySource.addAlbum(
        RVExternalAlbum(access.buildAlbumId("f"), "Freund", {fotoId("0"), fotoId("1"), fotoId("2"), fotoId("3")}, 512));
    // Photo 3 is listed twice on purpose, which gives the album five entries for four photos.
    mySource.addAlbum(RVExternalAlbum(access.buildAlbumId("p"), "Person",
                                      {fotoId("0"), fotoId("1"), fotoId("2"), fotoId("3"), fotoId("3")}, 2));

    // The year album reports no photos of its own, although its months have some; 2013-02 holds
    // just photo 1.
    EXPECT_TRUE(mySource.fotosInAlbum(RVExternalId(SERVICE, "year", "2013")).isEmpty());
    EXPECT_EQ(mySource.fotosInAlbum(access.buildAlbumId("r")).size(), 2);
    EXPECT_EQ(mySource.fotosInAlbum(RVExternalId(SERVICE, "month", "2013-02")).size(), 1);
    // Photo 0 is also in two larger albums, but only the regular one counts here. Photo 3 is in no
    // regular album, so the answer for it is the null id.
    EXPECT_EQ(mySource.findBiggestRegularAlbumWithFoto(fotoId("0")), access.buildAlbumId("r"));
    EXPECT_EQ(mySource.findBiggestRegularAlbumWithFoto(fotoId("3")), RVExternalId());
    // The search for the most important place is not limited to regular albums: it prefers
    // "Person" to "Freund" and to the April album.
    EXPECT_EQ(mySource.findMostImportantPlaceFor(fotoId("3")), access.buildAlbumId("p"));
    EXPECT_EQ(mySource.albumName(access.buildAlbumId("r")), "Regulär");
    EXPECT_EQ(mySource.albumName(access.buildAlbumId("none")), QString());

    EXPECT_FALSE(mySource.findFoto(fotoId("missing")).isValid());
    // Looking up a photo and creating it from the same id must give equal photos, while an id
    // without a record gives an invalid one.
    EXPECT_EQ(mySource.findFoto(fotoId("2")), mySource.createFoto(fotoId("2")));
    EXPECT_EQ(mySource.mediaFormat(fotoId("2")), RVMediaFormat(MEDIA_FORMAT_JPG));
}

// Jobs read records, formats, names and photos while the GUI thread refills, clears and
// rebuilds the source.
TEST(RVExternalDatabaseConcurrency, JobsReadWhileTheGuiThreadRefills)
{
    RVTestRemoteSource &source = RVTestRemoteSource::instance();
    QList<RVExternalFoto> fotos;
    for (int i = 0; i < 50; ++i)
        fotos.append(record(fotoId(QString::number(i)), QUrl("http://h/"),
                            QDateTime(QDate(2010 + i % 5, 1 + i % 12, 1), QTime(0, 0))));
    // The pools are built before the threads start, so that the refill rounds only have to hand
    // them over.
    const RVExternalFotoPool all = poolOf(fotos);
    const RVExternalAlbumPool albums = RVExternalMonthSynthesizer(fotos).synthetiseMonthAlbums();
    std::atomic<bool> stop {false};
    std::atomic<long> reads {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; !stop.load(); ++i) {
                // Each thread starts at a different photo, so that they do not all ask for the
                // same record in step.
                const RVExternalId id = fotoId(QString::number((i + t) % 50));
                source.findExternalFoto(id);
                source.mediaFormat(id);
                // The width runs through -1, 0 and 1, so the incomplete size that leads to the
                // full name comes up as well. The results are not checked, because at any moment
                // the photo may or may not be in the pool.
                source.filenameHint(id, QSize(i % 3 - 1, 100));
                source.findFoto(id);
                ++reads;
            }
        });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Four steps repeat for five seconds: refill, add a few, clear, rebuild the tree. The rebuild
    // thus follows a clear, and readers meet the pool both full and empty.
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        switch (round % 4) {
        case 0:
            source.setFotos(all);
            source.setAlbums(albums);
            break;
        case 1:
            // The added photos are already in the pool from the round before, so duplicates are
            // exercised too. Near the end the slice gets shorter: round 49 adds only the last
            // photo.
            source.addFotos(poolOf(fotos.mid(round % 50, 5)));
            break;
        case 2:
            source.clearAll();
            break;
        default:
            source.updateTreeModel();
        }
    }
    // Must be set before the joins, since the readers loop until they see it.
    stop = true;
    for (std::thread &worker : workers)
        worker.join();
    // Makes sure the readers really ran; beyond that, the test passes by getting through without a
    // crash or a hang.
    EXPECT_GT(reads.load(), 0);
    source.clearAll();
}
