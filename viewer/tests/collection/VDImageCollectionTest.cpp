/*
 * Exercises the image collection on real files in a test tree: importing, looking up, reloading
 * and removing photos, and what each step announces. Many tests attach a QSignalSpy to
 * imageCollectionChanged and read its argument, a photo or null, so the spy's count and order
 * matter as much as the resulting list. The lists seen by the collection are stood in for by
 * myLists, whose current photo a test sets and whose invalidated photos it reads back. Two tests
 * need more than the fixture: one runs itself again in a child process under another user, the
 * other talks to a host and has its own class.
 */
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/tests/VDOtherUser.h"
#include "viewer/tests/collection/VDCollectionFixture.h"
#include "viewer/tests/host/VDHostLinkFixture.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>

#include <cstdio>
#include <cstdlib>

namespace {

using VDImageCollectionTest = VDCollectionFixture;

// Keeps order and repetitions, so one comparison covers which photos are there, where they stand
// and how often.
QStringList pathsOf(const QList<const VDPhoto *> &thePhotos)
{
    QStringList paths;
    for (const VDPhoto *photo : thePhotos)
        paths.append(photo->fileInfo().absoluteFilePath());
    return paths;
}

TEST_F(VDImageCollectionTest, ImportAddsDuplicatesOnlyWhenAskedForOnePath)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const QString b = file(QStringLiteral("b.jpg"));
    QSignalSpy changed(&myCollection, &VDImageCollection::imageCollectionChanged);

    // A single-path import does not look for an existing photo: the second call with the same path
    // adds another one, giving two photos and two signals.
    const VDPhoto *first = myCollection.importPhoto(a);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isOriginalImage());
    EXPECT_NE(myCollection.importPhoto(a), nullptr);
    EXPECT_EQ(myCollection.photos().size(), 2);
    EXPECT_EQ(changed.size(), 2);

    // Not a regular file: nothing, not even a signal.
    EXPECT_EQ(myCollection.importPhoto(myTree.path()), nullptr);
    EXPECT_EQ(myCollection.importPhoto(myTree.path(QStringLiteral("missing.jpg"))), nullptr);
    EXPECT_EQ(changed.size(), 2);

    changed.clear();
    // Of the four paths only the first b is new: a is already present, the second b repeats, and
    // the last has no file. The two a photos from before stay, so the result is a, a, b. The whole
    // batch sends one signal, which carries the photo of the path in the second argument.
    myCollection.importPhotos({b, a, b, myTree.path(QStringLiteral("missing.jpg"))}, b);
    EXPECT_EQ(pathsOf(myCollection.photos()), (QStringList {a, a, b}));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<const VDPhoto *>(), myCollection.getPhotoWithPath(b));

    // A batch that adds nothing still announces itself, and an empty path to show gives null.
    myCollection.importPhotos({b}, QString());
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<const VDPhoto *>(), nullptr);
    // Two photos share this path; the lookup returns the one imported first.
    EXPECT_EQ(myCollection.getPhotoWithPath(a), first);
}

TEST_F(VDImageCollectionTest, ImportSeesPhotosRemovedMeanwhile)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const QString b = file(QStringLiteral("b.jpg"));
    myCollection.importPhotos({a}, QString());
    // A queued removal that runs between two files of an import.
    QMetaObject::invokeMethod(
        &myCollection, [this, a] { myCollection.removePhoto(myCollection.getPhotoWithPath(a)); }, Qt::QueuedConnection);
    // When the import starts, a is still present; the queued removal takes it out before its turn
    // comes, so it is imported anew behind b. If the paths already present were gathered once at
    // the start, a would be skipped and only b would remain.
    myCollection.importPhotos({b, a}, QString());
    EXPECT_EQ(pathsOf(myCollection.photos()), (QStringList {b, a}));
}

TEST_F(VDImageCollectionTest, NeighbourPlacesThePhoto)
{
    myCollection.importPhotos(
        {file(QStringLiteral("1.jpg")), file(QStringLiteral("2.jpg")), file(QStringLiteral("3.jpg"))}, QString());
    const QList<const VDPhoto *> before = myCollection.photos();
    auto *added = new VDPhoto();
    // The new photo goes directly behind its neighbour: the neighbour has index 1, so the new one
    // gets index 2 and the former third photo moves on.
    myCollection.importPhoto(added, before.at(1));
    EXPECT_EQ(myCollection.photos().indexOf(added), 2);

    // This photo is never imported, so as a neighbour it cannot be found and the new photo goes to
    // the end. For the same reason the test has to delete it itself.
    auto *stranger = new VDPhoto();
    auto *appended = new VDPhoto();
    myCollection.importPhoto(appended, stranger);
    EXPECT_EQ(myCollection.photos().last(), appended);
    delete stranger;
}

TEST_F(VDImageCollectionTest, ExpandsEveryFolder)
{
    const QString x = file(QStringLiteral("a/x.jpg"));
    const QString y = file(QStringLiteral("a/y.png"));
    const QString deep = file(QStringLiteral("a/sub/z.jpg"));
    file(QStringLiteral("a/notes.txt"));
    const QString b1 = file(QStringLiteral("b/1.jpg"));
    const QString a = myTree.path(QStringLiteral("a"));
    const QString b = myTree.path(QStringLiteral("b"));

    // With true, a file brings in its folder too: x stays in front, then come the folder and its
    // other photo, without x a second time. The text file and the sub-folder's photo are left out.
    EXPECT_EQ(VDImageCollection::getAllReadableFiles({x}, QDirIterator::NoIteratorFlags, true),
              (QStringList {x, a, y}));
    // The folders given come first, then the photos of each in turn.
    EXPECT_EQ(VDImageCollection::getAllReadableFiles({a, b}, QDirIterator::NoIteratorFlags, false),
              (QStringList {a, b, x, y, b1}));
    // The sub-folder's photo sorts by its path, so a/sub/z.jpg stands before a/x.jpg; the
    // sub-folder has no entry of its own.
    EXPECT_EQ(VDImageCollection::getAllReadableFilesInDirectory(QDir(a), QDirIterator::Subdirectories),
              (QStringList {a, deep, x, y}));

    // The folder's own path is part of the file list but does not become a photo.
    myCollection.importPhotosFromDirectory(QDir(a), QDirIterator::NoIteratorFlags, y);
    EXPECT_EQ(pathsOf(myCollection.photos()), (QStringList {x, y}));
}

// Qt lists no name that is not valid in the system's encoding (UTF-8), and no path in a
// QString reaches such a file: each such photo of the folder is reported, the others
// imported.
TEST_F(VDImageCollectionTest, UndecodableFileNamesAreReported)
{
    // The locale codec is shared by the whole process and decides how Qt converts file names, so
    // the present one is kept and put back after the import.
    QTextCodec *const previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const QString a = file(QStringLiteral("a.jpg"));
    // In UTF-8 the byte E9 must be followed by continuation bytes, which a dot is not, and FF and
    // FE never occur, so neither name can be decoded.
    for (const char *name : {"/caf\xe9.jpg", "/\xff\xfe.jpg"}) {
        // A QString cannot carry these bytes, so the file is made with fopen: the folder's path is
        // encoded first and the raw name appended to it.
        std::FILE *undecodable = std::fopen((QFile::encodeName(myTree.path()) + name).constData(), "wb");
        ASSERT_NE(undecodable, nullptr);
        std::fclose(undecodable);
    }
    RVMessageCapture capture;
    myCollection.importPhotosFromDirectory(QDir(myTree.path()), QDirIterator::NoIteratorFlags, QString());
    QTextCodec::setCodecForLocale(previous);
    EXPECT_EQ(pathsOf(myCollection.photos()), QStringList {a});
    EXPECT_EQ(capture.count(QStringLiteral("photo left out")), 2) << capture.messages().join('\n').toStdString();
    // The message shows at least the readable start of the name, so the user can find the file.
    EXPECT_EQ(capture.count(QStringLiteral("/caf")), 1);
}

TEST_F(VDImageCollectionTest, LookupsAndQueries)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const QString b = file(QStringLiteral("b.jpg"));
    myCollection.importPhotos({a, b}, QString());
    const VDPhoto *parent = myCollection.getPhotoWithPath(a);
    const VDPhoto *copy = myCollection.importPhoto(editedCopy(a, myTree.path(QStringLiteral("tmp.png"))), nullptr);

    // An original counts as its own parent, so callers need not tell originals from copies first.
    EXPECT_EQ(myCollection.findParentPhoto(copy), parent);
    EXPECT_EQ(myCollection.findParentPhoto(parent), parent);
    EXPECT_EQ(myCollection.getPhotoWithPath(myTree.path(QStringLiteral("c.jpg"))), nullptr);

    QList<const VDPhoto *> list = myCollection.photos();
    // The static lookup returns an iterator into the list it was given, so a missing path gives
    // end(), where the member function gives null.
    EXPECT_EQ(*VDImageCollection::getPhotoWithPath(list, b), myCollection.getPhotoWithPath(b));
    EXPECT_EQ(VDImageCollection::getPhotoWithPath(list, QStringLiteral("/none")), list.end());

    // A query without conditions selects all photos, in the collection's order.
    VDMetaDataQuery everything;
    EXPECT_EQ(myCollection.queryPhotos(everything), myCollection.photos());
}

TEST_F(VDImageCollectionTest, RemovingDropsThePhotoEverywhere)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const QString b = file(QStringLiteral("b.jpg"));
    const QString temporary = file(QStringLiteral("tmp/edit.png"));
    myCollection.importPhotos({a, b}, QString());
    const VDPhoto *photoA = myCollection.getPhotoWithPath(a);
    const VDPhoto *photoB = myCollection.getPhotoWithPath(b);
    const VDPhoto *copy = myCollection.importPhoto(editedCopy(a, temporary), nullptr);
    myLists.current = photoB;
    QSignalSpy changed(&myCollection, &VDImageCollection::imageCollectionChanged);

    // The copy's temporary file goes with it, while its parent's file stays. The signal names b,
    // the current photo, because the removal did not touch it.
    myCollection.removePhoto(copy);
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_EQ(myLists.invalidated, QList<const VDPhoto *> {copy});
    // takeFirst() also empties the spy, so the later isEmpty() proves that no further signal came.
    EXPECT_EQ(changed.takeFirst().at(0).value<const VDPhoto *>(), photoB);

    // Now the current photo itself goes, so null is announced. Its file is not temporary and stays
    // on disk.
    myCollection.removePhoto(QFileInfo(b));
    EXPECT_EQ(changed.takeFirst().at(0).value<const VDPhoto *>(), nullptr);
    EXPECT_TRUE(QFile::exists(b));

    // Null and a path no longer in the collection are both ignored without a signal.
    myCollection.removePhoto(static_cast<const VDPhoto *>(nullptr));
    myCollection.removePhoto(QFileInfo(b));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(myCollection.photos(), QList<const VDPhoto *> {photoA});
}

// The copies of an overwritten file go, and with them their temporary files, never the parent.
TEST_F(VDImageCollectionTest, OverwrittenParentDropsItsCopies)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const QString firstTemporary = file(QStringLiteral("IMG_1A.png"));
    const QString secondTemporary = file(QStringLiteral("IMG_1B.png"));
    const VDPhoto *original = myCollection.importPhoto(a);
    const VDPhoto *first = myCollection.importPhoto(editedCopy(a, firstTemporary), nullptr);
    myCollection.importPhoto(editedCopy(a, secondTemporary), nullptr);
    // The file of this copy is the parent's file itself. The copy must leave the collection, but
    // deleting its file as a temporary one would destroy the original.
    VDPhoto *selfCopy = editedCopy(a, a);
    myCollection.importPhoto(selfCopy, nullptr);
    myLists.current = first;
    QSignalSpy changed(&myCollection, &VDImageCollection::imageCollectionChanged);

    myCollection.deleteAllCopysOfParentFile(a);
    EXPECT_EQ(myCollection.photos(), QList<const VDPhoto *> {original});
    EXPECT_EQ(myLists.invalidated.size(), 3);
    EXPECT_FALSE(QFile::exists(firstTemporary));
    EXPECT_FALSE(QFile::exists(secondTemporary));
    EXPECT_TRUE(QFile::exists(a));
    // The current photo was one of the dropped copies, so null is announced.
    EXPECT_EQ(changed.takeFirst().at(0).value<const VDPhoto *>(), nullptr);

    // No copies are left, yet the call still announces the current photo, since the file behind it
    // has changed.
    myLists.current = original;
    myCollection.deleteAllCopysOfParentFile(a);
    EXPECT_EQ(changed.takeFirst().at(0).value<const VDPhoto *>(), original);
}

TEST_F(VDImageCollectionTest, ReloadsAndClears)
{
    const QString a = file(QStringLiteral("a.jpg"));
    const VDPhoto *photo = myCollection.importPhoto(a);
    // Asking for a pixmap of this size puts it in the cache; the later checks use the same size to
    // see whether it is still there.
    photo->vdPixelMap(false)->pixmap(QSize(111, 84));
    EXPECT_GT(myCollection.memoryInUse(), 0U);
    QSignalSpy changed(&myCollection, &VDImageCollection::imageCollectionChanged);

    // The photo asks for its reload through the event loop.
    emit const_cast<VDPhoto *>(photo)->requestReload(a);
    // The request is only queued here; the reload runs in processEvents(), drops the cached pixmap
    // and sends one signal.
    EXPECT_TRUE(changed.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_FALSE(photo->vdPixelMap(false)->sizeIsAlreadyPresent(QSize(111, 84)));

    myCollection.clearCollection();
    EXPECT_EQ(myCollection.memoryInUse(), 0U);
    EXPECT_TRUE(myCollection.photos().isEmpty());
    EXPECT_EQ(changed.last().at(0).value<const VDPhoto *>(), nullptr);
}

// A folder its user may not read imports nothing and breaks nothing.
TEST_F(VDImageCollectionTest, UnreadableFolderAddsNothing)
{
    const char variable[] = "VD_UNREADABLE_FOLDER";
    // The test plays both roles: the parent at the end prepares the folder and starts the child,
    // which runs this branch. Changing the user would affect all later tests, so it happens in the
    // child alone, which leaves through _Exit without running destructors.
    if (RVTestChild::isChild()) {
        if (!VDOtherUser::becomeNobody()) {
            RVTestChild::report(QStringLiteral("no nobody"));
            std::_Exit(0);
        }
        // The folder comes through the environment, as it belongs to the parent's tree and not to
        // this process's myTree.
        myCollection.importPhotosFromDirectory(QDir(qEnvironmentVariable(variable)), QDirIterator::Subdirectories,
                                               QString());
        RVTestChild::report(QString::number(myCollection.photos().size()));
        std::_Exit(0);
    }
    // Only root can change to another user, and root itself would read the folder whatever its
    // permissions.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to import as another user";
    const QString folder = myTree.path(QStringLiteral("closed"));
    file(QStringLiteral("closed/a.jpg"));
    file(QStringLiteral("closed/sub/b.jpg"));
    VDOtherUser::openWayTo(folder);
    // Access is left to the owner alone, after the way to the folder was opened, so it is the
    // folder itself that keeps the other user out.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    RVTestChild child;
    child.start({{QString::fromLatin1(variable), folder}});
    const QString outcome = child.waitForReport();
    if (outcome == QLatin1String("no nobody"))
        GTEST_SKIP() << "no user nobody here";
    EXPECT_EQ(outcome, QStringLiteral("0")) << child.standardError().toStdString();
}

class VDImageCollectionHostTest : public VDHostLinkFixture
{
protected:
    void SetUp() override
    {
        VDHostLinkFixture::SetUp();
        VDPhotoFixtures::startUp();
    }
    RVTestTree myTree;
    // Declared after myTree and so destroyed before it, while the files still exist.
    VDImageCollection myCollection;
};

// The host gets the parent file back in the area, also for an original.
TEST_F(VDImageCollectionHostTest, RemovalShowsTheParentInTheHostArea)
{
    const QString path = myTree.write(QStringLiteral("a.jpg"), "x");
    const VDPhoto *photo = myCollection.importPhoto(path);
    // This first photo has an area but was not set to send, so its removal must stay silent. The
    // expected list with exactly one payload, from the second removal, proves it.
    myCollection.setVKHAreaNumber(photo, 4);
    myCollection.removePhoto(QFileInfo(path));
    const VDPhoto *again = myCollection.importPhoto(path);
    myCollection.setVKHAreaNumber(again, 4);
    myCollection.setSendInformationToVKH(again, true);
    myCollection.removePhoto(again);
    // Payloads arrive asynchronously, so wait before comparing.
    ASSERT_TRUE(myHost.waitForPayloads(1));
    EXPECT_EQ(myHost.payloads(),
              QStringList {QStringLiteral("<BeginReplaceImageInArea><BeginAreaID>4<EndAreaID><BeginImagePath>") + path +
                           QStringLiteral("<EndImagePath><EndReplaceImageInArea>")});
}

} // namespace
