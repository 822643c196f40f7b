/*
 * Checks how an iPhoto or Aperture library is found, read and served, using real files in a test
 * tree. The tests store the path of a property list in the application's preferences, build a
 * library object that picks it up, and compare the counts, names and file paths it reports. A
 * further test loads both shared library instances with the same photo key and follows an id
 * through retriever, pixels and metadata. Preferences and shared instances outlive a single test,
 * so a test that fills them has to empty them again.
 */
#include "foto/sources/RVIPhotoDatabase.h"

#include "foto/metadata/RVFotoMetaData.h"
#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVFotoRetrieverDataIPhoto.h"
#include "foto/sources/RVFotoRetrieverInterfaceIPhoto.h"
#include "foto/sources/RVFotoRetrieverMetaDataIPhoto.h"
#include "foto/sources/RVPicasaLocalDatabase.h"
#include "foto/tests/sources/RVIPhotoLibraryFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace RVIPhotoLibraryFixture;

namespace {

const QString DATA_FILE = QStringLiteral("XMLDataFilePath");
const QString ROOT = QStringLiteral("RootDirectory");

// Clears the application's preferences first, so no value of an earlier call survives. A null
// string leaves its key out, which is not the same as storing an empty value.
void setPreferences(const QString &theApplication, const QString &theDataFile, const QString &theRoot)
{
    QSettings preferences(QStringLiteral("apple"), theApplication);
    preferences.clear();
    if (!theDataFile.isNull())
        preferences.setValue(DATA_FILE, theDataFile);
    if (!theRoot.isNull())
        preferences.setValue(ROOT, theRoot);
    preferences.sync();
}

// Makes a new, independent library object on each call. The preferences have to be set before,
// since they tell it where its files are.
std::unique_ptr<RVIPhotoDatabase> iPhoto()
{
    return std::make_unique<RVIPhotoDatabase>("iphoto", "iPhoto", "/Applications/iPhoto.app", "AlbumData.xml",
                                              "Database/apdb/Library.apdb");
}

std::unique_ptr<RVIPhotoDatabase> aperture()
{
    return std::make_unique<RVIPhotoDatabase>("aperture", "Aperture", "/Applications/Aperture.app", "ApertureData.xml",
                                              "./Database/apdb/Library.apdb");
}

class RVIPhotoDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myFull = myTree.copyPhoto("gps/DSCN0010.jpg", "IMG_0001.JPG");
        myOther = myTree.copyPhoto("Canon_40D.jpg", "holiday.2012.jpg");
        myThumb = myTree.copyPhoto("Nikon_D70.jpg", "thumb.jpg");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // three photos.
        ASSERT_FALSE(myFull.isEmpty() || myOther.isEmpty() || myThumb.isEmpty());
    }

    // The preferences are stored outside the test tree; left in place they would point later
    // libraries to files of a finished test.
    void TearDown() override
    {
        setPreferences("iphoto", QString(), QString());
        setPreferences("aperture", QString(), QString());
    }

    // A library of two photos, four albums and a person.
    QString writeLibrary(const QString &theFile) const
    {
        // The albums cover awkward names: two share "Urlaub", and "alle" starts with a small
        // letter.
        const QString regular = "Regular";
        const QString smart = "Smart";
        const QString event = "Special Month";
        const QString albums = array({album("a", "Urlaub", {"1", "2"}, &regular), album("b", "alle", {"1"}, &smart),
                                      album("c", "Urlaub", {"2"}, &regular), album("d", "Juni", {"2"}, &event)});
        // Dates count seconds from the start of 2001: 86400 is 2 January 2001, while 400000000 /
        // 86400 gives 4629 full days and leads to 4 September 2013. The two photos thus fall into
        // two years and two months.
        const QString photos =
            dict(key("1", photo(myFull, myThumb, "86400", {face("p1", "{{0.25, 0.5}, {0.25, 0.25}}")})) +
                 key("2", photo(myOther, myThumb, "400000000")));
        return myTree.write(theFile, plist(albums, photos, dict(key("p1", person("Anna")))));
    }

    RVTestTree myTree;
    QString myFull;
    QString myOther;
    QString myThumb;
};

} // namespace

TEST_F(RVIPhotoDatabaseTest, PreferencesNameTheDescriptionFile)
{
    const QString home = QDir::homePath();
    // With both values set the data file decides; nothing of "/elsewhere" appears in the result.
    setPreferences("iphoto", "~/Pictures/iPhoto Library/AlbumData.xml", "/elsewhere");
    EXPECT_EQ(iPhoto()->standardAlbumDataFile().filePath(), home + "/Pictures/iPhoto Library/AlbumData.xml");
    // Each tilde is replaced, not just the leading one: with the home folder /h the result is
    // /h/a//h/AlbumData.xml.
    setPreferences("iphoto", "~/a/~/AlbumData.xml", QString());
    EXPECT_EQ(iPhoto()->standardAlbumDataFile().filePath(), home + "/a/" + home + "/AlbumData.xml");
    // With the root alone, the library appends its own file names to it. The "./" in the database
    // path stays, because filePath returns a path uncleaned.
    setPreferences("aperture", QString(), "~/Pictures/Aperture Library");
    const std::unique_ptr<RVIPhotoDatabase> library = aperture();
    EXPECT_EQ(library->standardAlbumDataFile().filePath(), home + "/Pictures/Aperture Library/ApertureData.xml");
    EXPECT_EQ(library->watchFile().filePath(), home + "/Pictures/Aperture Library/./Database/apdb/Library.apdb");

    // Without either value there is no library, not one in the folder the program runs in.
    setPreferences("iphoto", QString(), QString());
    writeLibrary("AlbumData.xml");
    const QString before = QDir::currentPath();
    // A readable AlbumData.xml now lies in the current folder, so falling back to the bare file
    // name would give counts above 0. The current folder belongs to the whole process and is
    // therefore set back right after the construction.
    ASSERT_TRUE(QDir::setCurrent(myTree.path()));
    const std::unique_ptr<RVIPhotoDatabase> none = iPhoto();
    QDir::setCurrent(before);
    EXPECT_TRUE(none->standardAlbumDataFile().filePath().isEmpty());
    EXPECT_EQ(none->countFotos(), 0);
    EXPECT_EQ(none->albums().size(), 0);
    EXPECT_FALSE(none->appIsRunning());
}

TEST_F(RVIPhotoDatabaseTest, ReadsPhotosAlbumsPersonsAndMonths)
{
    setPreferences("iphoto", writeLibrary("Library/AlbumData.xml"), QString());
    // The test makes no parse call of its own: the counts below already come from the file named
    // in the preferences.
    const std::unique_ptr<RVIPhotoDatabase> library = iPhoto();
    const RVExternalAccess ids(library->service());
    EXPECT_EQ(library->service().internalName(), "iphoto");
    EXPECT_EQ(library->externalName(), "iPhoto");
    EXPECT_EQ(library->countFotos(), 2);
    // The smart album "b" counts as regular, beside "a" and "c"; "d" with the type "Special Month"
    // is the event.
    EXPECT_EQ(library->countAlbums(RVExternalAlbumType::Regular), 3);
    EXPECT_EQ(library->countAlbums(RVExternalAlbumType::Event), 1);
    EXPECT_EQ(library->countAlbums(RVExternalAlbumType::Person), 1);
    EXPECT_EQ(library->countAlbums(RVExternalAlbumType::Year), 2);
    EXPECT_EQ(library->countAlbums(RVExternalAlbumType::Month), 2);
    // Sorted with capitals before small letters, and equal names are both kept. The order of the
    // file would be Urlaub, alle, Urlaub.
    EXPECT_EQ(library->allRegularAlbums(), QStringList({"Urlaub", "Urlaub", "alle"}));
    EXPECT_EQ(library->albumByVisibleName("Anna"), ids.buildFaceId("p1"));
    EXPECT_EQ(library->albumByVisibleName("alle"), ids.buildAlbumId("b"));
    // The lookup by name distinguishes capitals from small letters.
    EXPECT_FALSE(library->albumByVisibleName("Alle").isValid());
    EXPECT_EQ(library->albumName(RVExternalId("iphoto", "month", "2001-01")).isEmpty(), false);

    // Only the full file is a library photo.
    const QUrl full = QUrl::fromLocalFile(myFull);
    EXPECT_EQ(library->transformFileSystemUrlToExternalDatabaseUrlIfPossible(full), ids.buildFotoId("1").toUrl());
    // The thumbnail, a file outside the library and an empty URL all come back unchanged.
    for (const QUrl &other : {QUrl::fromLocalFile(myThumb), QUrl::fromLocalFile(myTree.path("foreign.jpg")), QUrl()})
        EXPECT_EQ(library->transformFileSystemUrlToExternalDatabaseUrlIfPossible(other), other);

    EXPECT_EQ(library->filenameHint(ids.buildFotoId("1"), QSize(1000, 800)), "IMG_0001");
    // The hint ends at the first dot, so holiday.2012.jpg gives "holiday". The requested size
    // selects the file that lends its name: 1000 x 800 takes the image, 100 x 80 the thumbnail.
    EXPECT_EQ(library->filenameHint(ids.buildFotoId("2"), QSize(1000, 800)), "holiday");
    EXPECT_EQ(library->filenameHint(ids.buildFotoId("2"), QSize(100, 80)), "thumb");
    EXPECT_TRUE(library->filenameHint(ids.buildFotoId("9"), QSize(1000, 800)).isEmpty());
    EXPECT_TRUE(library->download(ids.buildFotoId("1"), QSize(-1, -1)).filePath().isEmpty());

    // A reading replaces everything.
    library->parseFile(QFileInfo(myTree.path("missing.xml")));
    EXPECT_EQ(library->countFotos(), 0);
    EXPECT_EQ(library->albums().size(), 0);
    // The lookup by path is emptied as well: the URL that was translated above now comes back as
    // it is.
    EXPECT_EQ(library->transformFileSystemUrlToExternalDatabaseUrlIfPossible(full), full);
}

TEST_F(RVIPhotoDatabaseTest, RunningApplicationIsToldOnce)
{
    const QString dataFile = writeLibrary("Library/AlbumData.xml");
    // An empty file is enough, as this test needs just its existence and its modification time.
    const QString database = myTree.write("Library/Database/apdb/Library.apdb", QByteArray());
    setPreferences("iphoto", dataFile, QString());
    const std::unique_ptr<RVIPhotoDatabase> library = iPhoto();
    EXPECT_EQ(library->watchFile().absoluteFilePath(), database);
    // Both files are dated from this one base, so the gap does not depend on how long the calls
    // take.
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    // A failing ASSERT leaves the lambda alone, not the test; the checks after the call would
    // still run.
    const auto setGap = [&](qint64 theSeconds) {
        QFile data(dataFile);
        QFile db(database);
        ASSERT_TRUE(data.open(QIODevice::ReadWrite) && db.open(QIODevice::ReadWrite));
        ASSERT_TRUE(data.setFileTime(base, QFileDevice::FileModificationTime));
        ASSERT_TRUE(db.setFileTime(base.addSecs(theSeconds), QFileDevice::FileModificationTime));
    };
    // The times may differ by up to 60 seconds in either direction; from 61 on the application
    // counts as running.
    const struct
    {
        qint64 gap;
        bool running;
    } cases[] = {{0, false}, {60, false}, {-60, false}, {61, true}, {-61, true}};
    for (const auto &theCase : cases) {
        setGap(theCase.gap);
        EXPECT_EQ(library->appIsRunning(), theCase.running) << theCase.gap;
    }

    setGap(0);
    EXPECT_FALSE(library->parseStandardFile(true)); // not running: the flag stays clear
    // The call with false neither reports the running application nor uses the report up: the
    // first call with true still returns true, the second one false.
    setGap(61);
    EXPECT_FALSE(library->parseStandardFile(false));
    EXPECT_TRUE(library->parseStandardFile(true));
    EXPECT_FALSE(library->parseStandardFile(true));
    // Repeated readings do not add up; there are still the two photos of the file.
    EXPECT_EQ(library->countFotos(), 2);
    // Without the database there is no time to compare, and the application counts as not running.
    QFile::remove(database);
    EXPECT_FALSE(library->appIsRunning());
}

TEST_F(RVIPhotoDatabaseTest, RetrieversServeTheLibraryOfTheirId)
{
    // The same key in both libraries: the id's scheme chooses.
    RVIPhotoDatabase::instance()->parseFile(QFileInfo(writeLibrary("iPhoto/AlbumData.xml")));
    const QString regular = "Regular";
    // Photo "1" here has the other library's full image as its thumbnail and holiday.2012.jpg as
    // its image, so an answer from the wrong library shows in the paths below.
    RVIPhotoDatabase::apertureInstance()->parseFile(QFileInfo(
        myTree.write("Aperture/ApertureData.xml",
                     plist(array({album("a", "Aperture", {"1"}, &regular)}),
                           dict(key("1", photo(myOther, myFull, "0", {face("p2", "{{0.1, 0.2}, {0.3, 0.4}}")}))),
                           dict(key("p2", person("Bert")))))));
    const RVExternalId inIPhoto = RVExternalAccess(service("iphoto")).buildFotoId("1");
    const RVExternalId inAperture = RVExternalAccess(service("aperture")).buildFotoId("1");
    EXPECT_EQ(RVIPhotoDatabase::libraryOf(inAperture), RVIPhotoDatabase::apertureInstance());
    EXPECT_EQ(RVIPhotoDatabase::libraryOf(inIPhoto), RVIPhotoDatabase::instance());

    RVFotoRetrieverInterfaceIPhoto fromIPhoto(inIPhoto);
    RVFotoRetrieverInterfaceIPhoto fromAperture(inAperture);
    EXPECT_EQ(fromIPhoto.primaryFile().absoluteFilePath(), myFull);
    // At 360 x 360 the thumbnail is served in place of the image.
    EXPECT_EQ(fromIPhoto.file(QSize(360, 360)).absoluteFilePath(), myThumb);
    EXPECT_EQ(fromAperture.primaryFile().absoluteFilePath(), myOther);
    EXPECT_TRUE(RVFotoRetrieverInterfaceIPhoto(RVExternalAccess(service("iphoto")).buildFotoId("9"))
                    .primaryFile()
                    .filePath()
                    .isEmpty());
    const std::unique_ptr<RVFotoRetrieverInterface> copy(fromAperture.clone());
    EXPECT_TRUE(*copy == fromAperture);
    EXPECT_EQ(copy->hash(), inAperture.hash());
    // Both ids carry the key "1", so the comparison has to include the library and not just the
    // key.
    EXPECT_FALSE(fromIPhoto == fromAperture);

    const std::unique_ptr<RVFotoRetrieverData> pixels(fromIPhoto.retrieve(QSize(100, 100)));
    // The cast is unchecked and relies on retrieve making exactly this type.
    EXPECT_EQ(static_cast<RVFotoRetrieverDataIPhoto *>(pixels.get())->medium().fileInfo().absoluteFilePath(), myThumb);
    EXPECT_FALSE(pixels->drawable(QSize(100, 100)).isNull());
    const QByteArray handedOut = pixels->file(RVMediaFormat(QStringLiteral("JPG")));
    // FF D8 is the marker that opens a JPEG file.
    EXPECT_TRUE(handedOut.startsWith("\xff\xd8")) << handedOut.size();

    // The file's own metadata (the GPS photo keeps its position) with the library's faces.
    const std::unique_ptr<RVFotoRetrieverMetaData> iPhotoMeta(fromIPhoto.retrieveMetaData());
    const RVFotoMetaData meta = iPhotoMeta->metaData();
    EXPECT_TRUE(meta.geoPosition().isValid());
    EXPECT_TRUE(meta.hasFlag(2));
    EXPECT_EQ(meta.facePositions().count(), 1);
    const std::unique_ptr<RVFotoRetrieverMetaData> apertureMeta(fromAperture.retrieveMetaData());
    const RVFotoMetaData other = apertureMeta->metaData();
    EXPECT_TRUE(other.hasFlag(2));
    EXPECT_EQ(other.facePositions(), RVIPhotoDatabase::apertureInstance()->createFacePositions(inAperture, true));
    EXPECT_EQ(other.facePositions().count(), 1);

    // The shared instances outlive the tree whose files they list, so reading a nameless file
    // empties them. A fatal assertion added further up would leave the test before this point.
    RVIPhotoDatabase::instance()->parseFile(QFileInfo());
    RVIPhotoDatabase::apertureInstance()->parseFile(QFileInfo());
}

// The photo builder may make the local libraries first from a pool thread: they still
// live in the GUI thread, which makes their icons.
TEST(RVLocalLibraryStart, FirstUseFromAWorkerThread)
{
    // The body runs just where inFreshProcess returns true. Earlier tests in the same process may
    // have made these instances already, and only their first use shows which thread they end up
    // in.
    if (!RVTestChild::inFreshProcess())
        return;
    RVMessageCapture messages;
    QObject *libraries[3] = {};
    std::thread worker([&libraries] {
        libraries[0] = RVIPhotoDatabase::instance();
        libraries[1] = RVIPhotoDatabase::apertureInstance();
        libraries[2] = RVPicasaLocalDatabase::instance();
    });
    // After the join the pointers written by the worker can be read here without a lock.
    worker.join();
    for (QObject *library : libraries)
        EXPECT_EQ(library->thread(), QCoreApplication::instance()->thread());
    // Runs what is queued for this thread, so messages from that work are captured before the
    // counts. Qt's warnings about pixmaps outside the GUI thread and about children of a parent in
    // another thread start with these class names.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.count("QPixmap"), 0);
    EXPECT_EQ(messages.count("QObject"), 0);
    EXPECT_NE(RVIPhotoDatabase::instance()->treeModel(), nullptr);
}
