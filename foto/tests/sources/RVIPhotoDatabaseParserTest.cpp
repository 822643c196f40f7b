/*
 * Writes small AlbumData.xml files, has the parser read them and compares the fotos, albums and
 * persons it hands out. The property list texts come from the fixture's helpers, and parsed() does
 * the writing and reading in one step. The photos named there are real copied pictures, because a
 * record whose file does not exist is not kept. Later tests move on to broken and mangled files,
 * to a library of 400 photos, and to the memory that reading a large one takes.
 */
#include "foto/sources/RVIPhotoDatabaseParser.h"

#include "foto/sources/RVExternalFotoImplDataIPhoto.h"
#include "foto/tests/sources/RVIPhotoLibraryFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace RVIPhotoLibraryFixture;

namespace {

// Gives each test its own tree with two different pictures, so that an image and its thumbnail can
// be told apart by path.
class RVIPhotoDatabaseParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myImage = myTree.copyPhoto("Canon_40D.jpg");
        myThumb = myTree.copyPhoto("Nikon_D70.jpg");
        ASSERT_FALSE(myImage.isEmpty());
        ASSERT_FALSE(myThumb.isEmpty());
    }

    RVIPhotoDatabaseParser parsed(const QByteArray &theContent) const
    {
        // Every call writes to the same file name, so the content of an earlier call is replaced;
        // the parser returned holds what it has read by then.
        RVIPhotoDatabaseParser parser(service());
        parser.parse(QFileInfo(myTree.write("AlbumData.xml", theContent)));
        return parser;
    }

    // The ids are built through the same service as the parser's, so a key from the file is enough
    // to find its record.
    RVExternalId fotoId(const QString &theKey) const { return RVExternalAccess(service()).buildFotoId(theKey); }
    RVExternalId albumId(const QString &theKey) const { return RVExternalAccess(service()).buildAlbumId(theKey); }
    RVExternalId faceId(const QString &theKey) const { return RVExternalAccess(service()).buildFaceId(theKey); }

    RVTestTree myTree;
    QString myImage;
    QString myThumb;
};

} // namespace

TEST_F(RVIPhotoDatabaseParserTest, AlbumKindsByTypeText)
{
    const struct
    {
        const char *type;
        // The expected album type, where 0 means that no album is found. Upper and lower case
        // matter: "Smart" gives 1 and "smart" gives nothing.
        int kind;
    } cases[] = {{"Regular", 1},
                 {"Smart", 1},
                 {"1", 1},
                 {"2", 1},
                 {"4", 1},
                 {"3", 32},
                 {"Special Roll", 32},
                 {"Special Month", 32},
                 {"Flagged Events", 32},
                 {"", 128},
                 {"Folder", 0},
                 {"Book", 0},
                 {"Months", 0},
                 {"smart", 0},
                 {"special month", 0}};
    QStringList albums;
    // Serves as album id in both loops and is set back to 0 between them, so that each case finds
    // the album made from it.
    int n = 0;
    for (const auto &theCase : cases) {
        const QString type = QString::fromUtf8(theCase.type);
        albums.append(album(QString::number(n++), QStringLiteral("A %1").arg(theCase.type), {"1"}, &type));
    }
    // A null type and an empty type text are different cases: the first gives 32, the second 128.
    albums.append(album("untyped", "Ohne Typ", {"1"}, nullptr));
    albums.append(album("", "Ohne Id", {"1"}, nullptr));
    albums.append(album("noname", "", {"1"}, nullptr));
    const RVIPhotoDatabaseParser parser = parsed(plist(array(albums), dict(QString()), dict(QString())));
    const RVExternalAlbumPool pool = parser.albums();
    n = 0;
    for (const auto &theCase : cases) {
        const RVExternalAlbum found = pool.findAlbum(albumId(QString::number(n++)));
        EXPECT_EQ(found.albumType(), theCase.kind) << theCase.type;
        if (theCase.kind) {
            EXPECT_EQ(found.kids(), RVExternalIdList({fotoId("1")})) << theCase.type;
        }
    }
    EXPECT_EQ(pool.findAlbum(albumId("untyped")).albumType(), 32);
    EXPECT_FALSE(pool.containsAlbum(albumId("noname")));
    // Ten cases have a kind, and the untyped album makes eleven. The one more is the album with
    // the empty id, which is kept, while the one with the empty name is dropped.
    EXPECT_EQ(pool.size(), 11 + 1);
    EXPECT_EQ(parser.persons().size(), 0);
}

TEST_F(RVIPhotoDatabaseParserTest, PhotosFacesAndPersons)
{
    const QString regular = "Regular";
    const QString photos =
        dict(key("10",
                 photo(myImage, myThumb, "0",
                       {face("p1", "{{0.25, 0.5}, {0.25, 0.25}}"), face("p1", "{{0.1, 0.2}, {0.3, 0.4}}"),
                        face("p2", "{{0, 0}, {1, 1}}"), face("nobody", "{{0.5, 0.5}, {0.1, 0.1}}")})) +
             key("11", photo(myThumb, myImage, "86400.9", {face("p1", "garbage")})) +
             key("12", photo(myImage, myThumb, "1", {}, "Movie")) +
             key("13", photo(myTree.path("missing.jpg"), myThumb, "1")));
    // p2 has two names, of which the last counts. p3 has an empty name and yields no person.
    const QString persons = dict(key("p1", person("Anna")) + key("p2", dict(text("name", "B") + text("name", "Bert"))) +
                                 key("p3", person("")));
    const RVIPhotoDatabaseParser parser =
        parsed(plist(array({album("a", "Alle", {"10", "11", "12"}, &regular)}), photos, persons));

    const RVExternalFotoPool pool = parser.fotos();
    EXPECT_EQ(pool.count(), 2);
    EXPECT_FALSE(pool.contains(fotoId("12"))); // a movie
    EXPECT_FALSE(pool.contains(fotoId("13"))); // its file is not there
    // Albums keep what the file lists.
    EXPECT_EQ(parser.albums().findAlbum(albumId("a")).kids().size(), 3);

    const RVExternalFoto first = pool.find(fotoId("10"));
    EXPECT_EQ(first.pictureTaken(), QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::LocalTime));
    // 86400.9 seconds are one day after the start of 2001 in local time; the fraction is cut off.
    EXPECT_EQ(pool.find(fotoId("11")).pictureTaken(), QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::LocalTime));
    // A foto keeps its faces in file order with repeats, even one whose key has no entry among the
    // persons.
    EXPECT_EQ(first.allPersonsOnThisFoto(),
              RVExternalIdList({faceId("p1"), faceId("p1"), faceId("p2"), faceId("nobody")}));
    RVFacePositions expected;
    // The file measures y from the bottom, the result from the top, so y becomes 1 - y - height:
    // 0.5 with height 0.25 gives 0.25, and 0.5 with height 0.1 gives 0.4. The text {{0, 0}, {1,
    // 1}} comes out as an empty rectangle.
    for (const QRectF &rect : {QRectF(0.25, 0.25, 0.25, 0.25), QRectF(0.1, 1 - 0.2 - 0.4, 0.3, 0.4), QRectF(0, 0, 0, 0),
                               QRectF(0.5, 0.4, 0.1, 0.1)})
        expected.append(RVFacePosition(rect, FACE_DETECTION_ENGINE_NONE));
    EXPECT_EQ(first.facePositions(), expected);

    const RVExternalAlbumPool people = parser.persons();
    EXPECT_EQ(people.size(), 2);
    const RVExternalAlbum anna = people.findAlbum(faceId("p1"));
    EXPECT_EQ(anna.albumType(), 2);
    EXPECT_EQ(anna.name(), "Anna");
    // Twice on photo 10, listed once.
    RVExternalIdList annasPhotos = anna.kids();
    // Sorted by URL, so that the comparison does not depend on the order in which the fotos were
    // gathered.
    std::sort(annasPhotos.begin(), annasPhotos.end(),
              [](const RVExternalId &a, const RVExternalId &b) { return a.toUrl().toString() < b.toUrl().toString(); });
    // Photo 11 belongs to Anna although the rectangle of her face there is unreadable.
    EXPECT_EQ(annasPhotos, RVExternalIdList({fotoId("10"), fotoId("11")}));
    EXPECT_EQ(people.findAlbum(faceId("p2")).name(), "Bert");
    EXPECT_EQ(people.findAlbum(faceId("p2")).kids(), RVExternalIdList({fotoId("10")}));
}

// The fraction is cut off towards zero before the range is checked. So 2147483647.5 still fits as
// the largest 32-bit value and -2147483648.5 as the smallest, while 2147483648 does not. Text that
// is no number counts as 0, but nan and the infinities give an invalid time.
TEST_F(RVIPhotoDatabaseParserTest, CaptureTimesThatDoNotFitStayUnknown)
{
    const QDateTime epoch = RVIPhotoDatabaseParser::iPhotoEpoch();
    const struct
    {
        const char *text;
        qint64 seconds; // -1: invalid
    } cases[] = {{"0", 0},
                 {"86400.9", 86400},
                 {"-0.9", 0},
                 {"abc", 0},
                 {"", 0},
                 {"2147483647.5", 2147483647},
                 {"-2147483648.5", -2147483648LL},
                 {"2147483648", -1},
                 {"nan", -1},
                 {"inf", -1},
                 {"-inf", -1},
                 {"1e30", -1},
                 {"-1e30", -1}};
    for (const auto &theCase : cases) {
        const QDateTime taken = RVIPhotoDatabaseParser::pictureTaken(QString::fromUtf8(theCase.text));
        if (theCase.seconds == -1) {
            EXPECT_FALSE(taken.isValid()) << theCase.text;
        } else {
            EXPECT_EQ(taken, epoch.addSecs(theCase.seconds)) << theCase.text;
        }
    }
}

TEST_F(RVIPhotoDatabaseParserTest, FileBySizeAndValidity)
{
    // A copy under its own name, so that removing it at the end leaves myImage alone.
    const QString copy = myTree.copyPhoto("Canon_40D.jpg", "IMG_0001.JPG");
    const RVExternalFotoImplDataIPhoto data(fotoId("x"), "IMG_0001.JPG", QDateTime(), QFileInfo(copy),
                                            QFileInfo(myThumb), RVExternalFaceList());
    // The thumbnail serves a wanted size of up to 360 in both directions, 0 included. One side of
    // 361 or a negative side is enough to get the full picture.
    const struct
    {
        QSize size;
        bool thumb;
    } cases[] = {{QSize(360, 360), true},  {QSize(0, 0), true},    {QSize(100, 360), true}, {QSize(361, 100), false},
                 {QSize(100, 361), false}, {QSize(-1, -1), false}, {QSize(-1, 100), false}};
    for (const auto &theCase : cases) {
        EXPECT_EQ(data.fileInfo(theCase.size).absoluteFilePath(), theCase.thumb ? myThumb : copy)
            << theCase.size.width() << "x" << theCase.size.height();
        EXPECT_EQ(data.dataUrl(theCase.size), QUrl::fromLocalFile(theCase.thumb ? myThumb : copy));
    }
    EXPECT_EQ(data.fileFormat(), RVMediaFormat(QStringLiteral("JPG")));
    EXPECT_TRUE(data.isValid());
    ASSERT_TRUE(QFile::remove(copy));
    // The file is looked up at the time of the call, so the same object turns invalid once its
    // picture is gone.
    EXPECT_FALSE(data.isValid());
}

TEST_F(RVIPhotoDatabaseParserTest, BrokenFilesGiveFewerRecords)
{
    const QString regular = "Regular";
    const QByteArray good =
        plist(array({album("a", "Alle", {"10"}, &regular)}),
              dict(key("10", photo(myImage, myThumb, "5", {face("p1", "{{0.1, 0.2}, {0.3, 0.4}}")}))),
              dict(key("p1", person("Anna"))));
    EXPECT_EQ(parsed(good).fotos().count(), 1);

    // Keys without values, values of the wrong kind, and nesting past the loader's bound.
    const QByteArray odd =
        plist("<string>no array</string>", "<array><key>10</key></array>", dict("<key>p1</key><key>p2</key>"));
    EXPECT_EQ(parsed(odd).fotos().count(), 0);
    EXPECT_EQ(parsed(odd).albums().size(), 0);
    // The 300 arrays are never closed, so the file is malformed as well as deep.
    QByteArray deep = "<plist><dict><key>List of Albums</key>";
    for (int i = 0; i < 300; ++i)
        deep += "<array>";
    EXPECT_EQ(parsed(deep + "</plist>").albums().size(), 0);
    EXPECT_EQ(parsed(good.left(good.size() / 2)).fotos().count(), 0);
    EXPECT_EQ(parsed(QByteArray()).fotos().count(), 0);

    for (quint32 seed = 1; seed <= 300; ++seed) {
        const RVIPhotoDatabaseParser parser = parsed(rvMangled(good, seed));
        EXPECT_LE(parser.fotos().count(), 1) << seed;
        // The intact file holds one album and one person; the bound leaves room for one more that
        // the mangling may produce.
        EXPECT_LE(parser.albums().size() + parser.persons().size(), 3) << seed;
    }
}

// A library of many pieces of the file, each photo with faces and listed by an album, reads
// as a whole DOM would: every photo, albums in their order, faces in theirs. A key whose value
// is a key reads that key's empty content, and the key after it still counts.
TEST_F(RVIPhotoDatabaseParserTest, ALargeLibraryReadsRecordByRecord)
{
    const int count = 400;
    QString photos;
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        const QString number = QString::number(i);
        // The album lists the photos from 399 down to 0 while the file holds them from 0 up, so
        // the kids compared below can only match if their order comes from the album.
        keys.prepend(number);
        photos += key(number,
                      photo(myImage, myThumb, number,
                            {face(QString::number(i % 3), "{{0.25, 0.5}, {0.25, 0.25}}"),
                             face(QString::number((i + 1) % 3), "{{0.1, 0.2}, {0.3, 0.4}}")}));
    }
    const QString regular = "Regular";
    QByteArray content = plist(array({album("all", "Alle", keys, &regular)}), dict(photos),
                               dict(key("0", person("Anna")) + key("1", person("Bert"))));
    // "List of Faces" followed by a key: the persons are read from that key, which has none.
    content.replace("<key>List of Faces</key>", "<key>List of Faces</key><key>Ignored</key>");
    // Makes sure that the file is longer than three blocks of 64 KiB.
    ASSERT_GT(content.size(), 3 * 64 * 1024);
    const RVIPhotoDatabaseParser parser = parsed(content);

    EXPECT_EQ(parser.fotos().count(), count);
    RVExternalIdList expected;
    for (const QString &number : qAsConst(keys))
        expected.append(fotoId(number));
    EXPECT_EQ(parser.albums().findAlbum(albumId("all")).kids(), expected);
    const RVExternalFoto last = parser.fotos().find(fotoId(QString::number(count - 1)));
    // For photo 399 the keys are 399 % 3 = 0 and 400 % 3 = 1, in this order.
    EXPECT_EQ(last.allPersonsOnThisFoto(), RVExternalIdList({faceId("0"), faceId("1")}));
    EXPECT_EQ(last.pictureTaken(), RVIPhotoDatabaseParser::iPhotoEpoch().addSecs(count - 1));
    EXPECT_EQ(parser.persons().size(), 0);

    // The same file read whole for its persons: they are there once the key is gone.
    content.replace("<key>Ignored</key>", "");
    const RVExternalAlbumPool persons = parsed(content).persons();
    // Faces also use the key "2", which has no person, so only Anna and Bert appear.
    EXPECT_EQ(persons.size(), 2);
    int withAnna = 0;
    for (int i = 0; i < count; ++i)
        withAnna += i % 3 == 0 || (i + 1) % 3 == 0 ? 1 : 0;
    EXPECT_EQ(persons.findAlbum(faceId("0")).kids().size(), withAnna);
}

// Reading a library takes a few times its file at most, not the many times its DOM would.
TEST_F(RVIPhotoDatabaseParserTest, ReadingALibraryTakesLittleMoreThanItsFile)
{
    const QString path = myTree.path("AlbumData.xml");
    // The test runs twice: the parent writes the library and starts a child process, and the child
    // takes this branch and only parses. What the parent needs to build the texts thus stays out
    // of the measurement.
    if (RVTestChild::isChild()) {
        const bool peakReset = RVResidentMemory::resetPeak();
        const qint64 before = RVResidentMemory::statusKiB("VmRSS");
        RVIPhotoDatabaseParser parser(service());
        parser.parse(QFileInfo(qEnvironmentVariable("RV_IPHOTO_LIBRARY")));
        // The highest resident size counts if the peak could be reset. Otherwise the current size
        // is taken, while the parser is still alive and holds its records.
        const qint64 peak = peakReset ? RVResidentMemory::statusKiB("VmHWM") : RVResidentMemory::statusKiB("VmRSS");
        // Sends the number of albums and the growth in whole MiB, as the values from the status
        // are in KiB.
        RVTestChild::report(QStringLiteral("%1 %2").arg(parser.albums().size()).arg((peak - before) / 1024));
        return;
    }
    // Photos whose files are gone: the records are not kept, what is measured is the reading.
    QString photos;
    QStringList keys;
    for (int i = 0; i < 20000; ++i) {
        keys.append(QString::number(i));
        photos += key(QString::number(i),
                      photo(myTree.path(QStringLiteral("Masters/2020/03/14/20200314-101010/IMG_%1.JPG").arg(i)),
                            myTree.path(QStringLiteral("Thumbnails/2020/03/14/20200314-101010/IMG_%1.jpg").arg(i)),
                            QString::number(i), {face("1", "{{0.25, 0.5}, {0.25, 0.25}}")}));
    }
    const QString regular = "Regular";
    const QString written =
        myTree.write("AlbumData.xml", plist(array({album("all", "Alle", keys, &regular)}), dict(photos), dict("")));
    ASSERT_EQ(written, path);
    const qint64 fileMiB = QFileInfo(path).size() / (1024 * 1024);
    // Below this size the fixed costs of the process would weigh too much against a limit that is
    // a multiple of the file.
    ASSERT_GE(fileMiB, 8);
    RVTestChild child;
    // The records alive at once are what counts.
    child.keepQuarantineSmall();
    child.start({{QStringLiteral("RV_IPHOTO_LIBRARY"), path}});
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    child.waitForFinished();
    // A child that ends without a report leaves one empty part after the split, so the test stops
    // here before the second part is read.
    ASSERT_EQ(report.size(), 2) << child.standardError().right(2000).constData();
    // The one album shows that the child really read the library, since a parse that gave up early
    // would also use little memory.
    EXPECT_EQ(report.at(0), QStringLiteral("1"));
    // A file of 10 MiB, for example, may let the child grow by 40 MiB.
    EXPECT_LE(report.at(1).toInt(), 4 * fileMiB);
}
