/*
 * Turns dropped data into photo paths and compares the result, order and repetition included. Most
 * cases pass file URLs through dropped(), which wraps them in a QMimeData as a drop would, and use
 * url() for the input and path() for the expected answer on the same relative names. The files are
 * real, because missing ones give nothing. The last test starts itself again in a child process to
 * drop a folder as a user who may not read it.
 */
#include "viewer/collection/VDMimeDataConverter.h"

#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/tests/VDOtherUser.h"

#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QStringList dropped(const QList<QUrl> &theUrls)
{
    QMimeData data;
    data.setUrls(theUrls);
    return VDMimeDataConverter::toPhotoList(data);
}

/// A folder with b.JPG, a.png, notes.txt, a hidden photo and d/e.jpg, and beside it
/// photo.dat holding a JPEG.
class VDMimeDataConverterTest : public ::testing::Test
{
protected:
    // The files in the folder hold no image data, so those accepted are accepted by suffix alone;
    // photo.dat is the opposite case, a real JPEG whose suffix rules it out.
    void SetUp() override
    {
        for (const QString &name :
             {QStringLiteral("drop/b.JPG"), QStringLiteral("drop/a.png"), QStringLiteral("drop/notes.txt"),
              QStringLiteral("drop/.hidden.jpg"), QStringLiteral("drop/d/e.jpg")})
            myTree.write(name, QByteArrayLiteral("content"));
        myFolder = myTree.path(QStringLiteral("drop"));
        QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")),
                    myTree.path(QStringLiteral("photo.dat")));
    }

    QUrl url(const QString &theRelativePath) const { return QUrl::fromLocalFile(myTree.path(theRelativePath)); }
    QString path(const QString &theRelativePath) const { return myTree.path(theRelativePath); }

    RVTestTree myTree;
    QString myFolder;
};

TEST_F(VDMimeDataConverterTest, DroppedDataGivesPhotoPaths)
{
    // A path given as plain text does not count, even though the file exists, and a bare image has
    // no file to name.
    QMimeData text;
    text.setText(path(QStringLiteral("drop/a.png")));
    EXPECT_TRUE(VDMimeDataConverter::toPhotoList(text).isEmpty());
    QMimeData image;
    image.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(VDMimeDataConverter::toPhotoList(image).isEmpty());

    struct Row
    {
        const char *name;
        QList<QUrl> urls;
        QStringList expected;
    };
    // Rows give input and exact answer. In the row with a file and its folder, b.JPG comes first
    // for itself, then the folder adds a.png and b.JPG again: repetitions are kept.
    const QList<Row> rows {
        {"a web address and a file URL with a host",
         {QUrl(QStringLiteral("http://example.com/a.jpg")), QUrl(QStringLiteral("file://server/share/a.jpg"))},
         {}},
        {"a folder: its photos by name ignoring case, no sub-folder, nothing hidden",
         {url(QStringLiteral("drop"))},
         {path(QStringLiteral("drop/a.png")), path(QStringLiteral("drop/b.JPG"))}},
        {"a file with its folder, listed twice",
         {url(QStringLiteral("drop/b.JPG")), url(QStringLiteral("drop"))},
         {path(QStringLiteral("drop/b.JPG")), path(QStringLiteral("drop/a.png")), path(QStringLiteral("drop/b.JPG"))}},
        {"JPEG content under a suffix of no format", {url(QStringLiteral("photo.dat"))}, {}},
        {"a missing path and a text file",
         {url(QStringLiteral("gone.jpg")), url(QStringLiteral("drop/notes.txt"))},
         {}},
        {"no URLs at all", {}, {}},
    };
    for (const Row &row : rows) {
        // Names the row in a failure message; EXPECT_EQ then lets the remaining rows run.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(dropped(row.urls), row.expected);
    }
}

// Many dropped files are converted at once.
TEST_F(VDMimeDataConverterTest, FiveThousandUrlsWithinASecond)
{
    QList<QUrl> urls;
    for (int i = 0; i < 5000; ++i)
        urls.append(QUrl::fromLocalFile(myTree.write(QStringLiteral("many/%1.jpg").arg(i), QByteArrayLiteral("x"))));
    // Started only after the files are written, so that creating them does not count towards the
    // limit.
    RVCpuTimer timer;
    timer.start();
    const QStringList paths = dropped(urls);
    EXPECT_LT(timer.elapsed(), 1000);
    // Guards against a fast answer that leaves files out.
    EXPECT_EQ(paths.size(), 5000);
}

// A folder its user may not read gives nothing.
TEST_F(VDMimeDataConverterTest, UnreadableFolderGivesNothing)
{
    const char variable[] = "VD_UNREADABLE_DROP";
    // The child runs this branch and reports the number of paths; the parent skips it, sets up the
    // folder below and waits for that report.
    if (RVTestChild::isChild()) {
        if (!VDOtherUser::becomeNobody()) {
            RVTestChild::report(QStringLiteral("no nobody"));
            std::_Exit(0);
        }
        const QStringList paths = dropped({QUrl::fromLocalFile(qEnvironmentVariable(variable))});
        RVTestChild::report(QString::number(paths.size()));
        std::_Exit(0);
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop as another user";
    VDOtherUser::openWayTo(myFolder);
    // Leaves the folder to its owner, root at this point, so the child's user cannot list it.
    ASSERT_TRUE(QFile::setPermissions(myFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    RVTestChild child;
    child.start({{QString::fromLatin1(variable), myFolder}});
    const QString outcome = child.waitForReport();
    if (outcome == QLatin1String("no nobody"))
        GTEST_SKIP() << "no user nobody here";
    // The child's error output is attached, since its own failures would not show up here
    // otherwise.
    EXPECT_EQ(outcome, QStringLiteral("0")) << child.standardError().toStdString();
}

} // namespace
