/*
 * Checks how the image collection names, copies, exports and deletes files, using real files in a
 * test folder. Most tests write small files, import them as photos, call one collection method and
 * then compare the bytes on disk with the signals and message boxes that resulted. The contents
 * are plain words, not images, so a match shows that bytes were copied and not encoded anew. Where
 * a call opens a box, the answers are queued before the call, because the call does not return
 * until the box is closed.
 */
#include "core/platform/RVPlatformIndependent.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/collection/VDCollectionFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

namespace {

using VDImageCollectionFilesTest = VDCollectionFixture;

// A file that cannot be opened gives the same empty result as an empty one, so the tests compare
// against non-empty text.
QByteArray contentOf(const QString &thePath)
{
    QFile file(thePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Presses the message box button with theText.
RVModalAnswer::Step pressText(const QString &theText)
{
    // The text is captured by value because the step runs later, when theText's caller has already
    // moved on.
    return [theText](QWidget *theWidget) {
        auto *box = qobject_cast<QMessageBox *>(theWidget);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == theText) {
                button->click();
                return;
            }
        }
        // Reached only when no button matched, since a match returns from the loop.
        ADD_FAILURE() << "no button " << theText.toStdString();
    };
}

TEST_F(VDImageCollectionFilesTest, NewFileNames)
{
    const QString pics = myTree.path(QStringLiteral("pics"));
    const QFileInfo image(pics + QStringLiteral("/IMG_1.jpg"));
    // The folder has to exist first, otherwise the name would be built in the start folder, as the
    // last case shows.
    QDir().mkpath(pics);
    EXPECT_EQ(VDImageCollection::createNewFileName(image, QStringLiteral("png")), pics + QStringLiteral("/IMG_1.png"));
    file(QStringLiteral("pics/IMG_1.png"));
    EXPECT_EQ(VDImageCollection::createNewFileName(image, QStringLiteral("png")), pics + QStringLiteral("/IMG_1A.png"));
    // Together with IMG_1.png from above, this takes the plain name and all 26 one-letter names.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        file(QStringLiteral("pics/IMG_1%1.png").arg(QLatin1Char(letter)));
    // Letters count like digits with A as zero: Z is 25, so the next value, 26, is written BA and
    // not AA.
    EXPECT_EQ(VDImageCollection::createNewFileName(image, QStringLiteral("png")),
              pics + QStringLiteral("/IMG_1BA.png"));
    // The base name ends at the first dot, so "archive.tar.gz" loses both suffixes and not just
    // ".gz".
    EXPECT_EQ(VDImageCollection::createNewFileName(QFileInfo(pics + QStringLiteral("/archive.tar.gz")),
                                                   QStringLiteral("png")),
              pics + QStringLiteral("/archive.png"));
    // Nothing stands before the first dot of ".hidden", so the base name is empty and "image"
    // takes its place.
    EXPECT_EQ(VDImageCollection::createNewFileName(QFileInfo(pics + QStringLiteral("/.hidden")), QStringLiteral("png")),
              pics + QStringLiteral("/image.png"));

    // A missing folder falls back to the start folder.
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // The configuration is shared by the whole process, so the old start folder is put back at the
    // end for later tests.
    const QString savedStart = config->startDirectory();
    config->setStartDirectory(myTree.path());
    EXPECT_EQ(VDImageCollection::createNewFileName(QFileInfo(myTree.path(QStringLiteral("none/x.jpg"))),
                                                   QStringLiteral("jpg")),
              myTree.path(QStringLiteral("x.jpg")));
    config->setStartDirectory(savedStart);
}

TEST_F(VDImageCollectionFilesTest, PathsWithTheFormatsSuffix)
{
    // The photo.tif case below depends on this: a suffix is replaced when it is a known image
    // format, while an unknown one such as xyz is kept and the new suffix is added after it.
    ASSERT_TRUE(VDPhotoToolConfig::instance()->supportedImageWriteFormats().contains(QStringLiteral("tif")));
    const QString a = myTree.path(QStringLiteral("a"));
    const QString jpg = QStringLiteral("jpg");
    EXPECT_EQ(myCollection.createPathWithCorrectFormatSuffix(QFileInfo(a + QStringLiteral("/photo.JPG")), jpg),
              a + QStringLiteral("/photo.jpg"));
    // Nothing in the test made this folder; the call above created it while building the path.
    EXPECT_TRUE(QFileInfo(a).isDir());
    EXPECT_EQ(myCollection.createPathWithCorrectFormatSuffix(QFileInfo(a + QStringLiteral("/photo.tif")), jpg),
              a + QStringLiteral("/photo.jpg"));
    EXPECT_EQ(myCollection.createPathWithCorrectFormatSuffix(QFileInfo(a + QStringLiteral("/photo.xyz")), jpg),
              a + QStringLiteral("/photo.xyz.jpg"));
    // Only the end of the file name may change; the ".jpg" inside the folder name must survive.
    EXPECT_EQ(myCollection.createPathWithCorrectFormatSuffix(QFileInfo(a + QStringLiteral("/b.jpg.d/photo.png")), jpg),
              a + QStringLiteral("/b.jpg.d/photo.jpg"));
}

// Copying into the photo's own folder with "Überschreiben" keeps the file.
TEST_F(VDImageCollectionFilesTest, CopyIntoTheOwnFolderKeepsTheFile)
{
    const QString path = myTree.write(QStringLiteral("a/IMG_1.jpg"), "photo bytes");
    const VDPhoto *photo = myCollection.importPhoto(path);
    QSignalSpy created(&myCollection, &VDImageCollection::fileCreated);
    RVModalAnswer answer;
    // Source and target are the same file here, so clearing the target before copying would
    // destroy the only copy. The second step closes the box that follows the overwrite question.
    answer.then(pressText(QStringLiteral("Überschreiben"))).press(QMessageBox::Ok);
    myCollection.copyPhotoIntoDirectory(photo, myTree.path(QStringLiteral("a")));
    EXPECT_EQ(contentOf(path), QByteArray("photo bytes"));
    EXPECT_TRUE(created.isEmpty());
}

// Over another file: "Überschreiben" replaces it; the signal names the target.
TEST_F(VDImageCollectionFilesTest, CopyOverAnotherFile)
{
    const QString path = myTree.write(QStringLiteral("a/IMG_1.jpg"), "new bytes");
    const QString target = myTree.write(QStringLiteral("b/IMG_1.jpg"), "old bytes");
    const VDPhoto *photo = myCollection.importPhoto(path);
    // The spy covers both attempts, so the single signal expected at the end also shows that the
    // cancelled copy sent none.
    QSignalSpy created(&myCollection, &VDImageCollection::fileCreated);
    {
        // The block ends the first answer object before the second one is set up for the next
        // copy.
        RVModalAnswer answer;
        answer.then(pressText(QStringLiteral("Abbrechen")));
        myCollection.copyPhotoIntoDirectory(photo, myTree.path(QStringLiteral("b")));
    }
    EXPECT_EQ(contentOf(target), QByteArray("old bytes"));
    RVModalAnswer answer;
    answer.then(pressText(QStringLiteral("Überschreiben")));
    myCollection.copyPhotoIntoDirectory(photo, myTree.path(QStringLiteral("b")));
    EXPECT_EQ(contentOf(target), QByteArray("new bytes"));
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.at(0).at(0).toString(), target);
}

// A copy that cannot replace the target leaves it as it was and says so.
TEST_F(VDImageCollectionFilesTest, FailedCopyKeepsTheOldTarget)
{
    const QString path = myTree.write(QStringLiteral("a/IMG_1.jpg"), "new bytes");
    // A folder of the target's name cannot be replaced by a file.
    const QString kept = myTree.write(QStringLiteral("b/IMG_1.jpg/inside.txt"), "old bytes");
    const VDPhoto *photo = myCollection.importPhoto(path);
    QSignalSpy created(&myCollection, &VDImageCollection::fileCreated);
    QString warning;
    RVModalAnswer answer;
    // The text is read before the button is pressed, while the box is still certain to exist.
    answer.then(pressText(QStringLiteral("Überschreiben"))).then([&warning](QWidget *theWidget) {
        warning = qobject_cast<QMessageBox *>(theWidget)->text();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    myCollection.copyPhotoIntoDirectory(photo, myTree.path(QStringLiteral("b")));
    EXPECT_EQ(contentOf(kept), QByteArray("old bytes"));
    EXPECT_EQ(warning,
              QStringLiteral("Das Kopieren von %1 nach %2 ist fehlgeschlagen")
                  .arg(path, myTree.path(QStringLiteral("b/IMG_1.jpg"))));
    EXPECT_TRUE(created.isEmpty());
}

// An export that could not be written keeps the edit temporary, so its file is still cleaned up.
TEST_F(VDImageCollectionFilesTest, FailedExportKeepsTheTemporaryFlag)
{
    const QString parent = file(QStringLiteral("a.jpg"));
    const QString temporary = file(QStringLiteral("a_edit.png"));
    VDPhoto *copy = editedCopy(parent, temporary);
    // The file's content is no image, so the edit gets its pixels directly and the export has
    // something to write.
    copy->vdPixelMap(false)->setPixmap(myDecoder.fitted(QSize()));
    myCollection.importPhoto(copy, nullptr);
    QStringList warnings;
    // The warner is process-wide and refers to a local list, so it must be reset before that list
    // goes out of scope.
    VDPhoto::setSaveWarner([&warnings](const QString &theName) { warnings.append(theName); });
    // A file stands where the target's folder would have to be.
    myCollection.exportPhoto(copy, parent + QStringLiteral("/out.jpg"));
    VDPhoto::setSaveWarner(VDPhoto::SaveWarner());
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_TRUE(copy->isTemporaryFile());
    EXPECT_EQ(copy->fileInfo().absoluteFilePath(), temporary);

    const QString target = myTree.path(QStringLiteral("out/exported.jpg"));
    // The same photo is exported again, now to a folder that can be created. Success ends the
    // temporary state and removes the edit's own file.
    myCollection.exportPhoto(copy, target);
    EXPECT_FALSE(copy->isTemporaryFile());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(temporary));
}

// A duplicate and an outsider: one copy, range 3, the file's own suffix; what was not
// copied is named at the end.
TEST_F(VDImageCollectionFilesTest, ExportCopiesBytesAndReportsWhatWasNotCopied)
{
    const QString tif = myTree.write(QStringLiteral("a/IMG_1.tif"), "tiff bytes");
    const QString jpg = myTree.write(QStringLiteral("a/IMG_2.jpg"), "jpeg bytes");
    const VDPhoto *tifPhoto = myCollection.importPhoto(tif);
    const QString out = myTree.path(QStringLiteral("out/deep"));
    // This photo is never imported and lives on the stack, so the collection neither knows nor
    // owns it.
    VDPhoto outsider;
    int range = 0;
    QTimer probe;
    // The export blocks this function, so its progress dialog can only be observed from inside the
    // event loop. The timer with interval 0 fires whenever that loop runs; range stays 0 if no
    // dialog is ever seen.
    QObject::connect(&probe, &QTimer::timeout, [&range] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(widget))
                range = progress->maximum();
        }
    });
    probe.start(0);
    myCollection.exportPhotos(QFileInfo(out), {tifPhoto, tifPhoto, &outsider});
    probe.stop();
    // The range counts the entries as passed, including the duplicate and the outsider, although
    // only one file is copied.
    EXPECT_EQ(range, 3);
    EXPECT_EQ(contentOf(out + QStringLiteral("/IMG_1.tif")), QByteArray("tiff bytes"));
    // A second copy of the duplicate under another name, such as IMG_1A.tif, would show up here.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList {QStringLiteral("IMG_1.tif")});

    // An existing target is named in the final report.
    const VDPhoto *jpgPhoto = myCollection.importPhoto(jpg);
    myTree.write(QStringLiteral("out/deep/IMG_2.jpg"), "older");
    QString report;
    RVModalAnswer answer;
    answer.then([&report](QWidget *theWidget) {
        report = qobject_cast<QMessageBox *>(theWidget)->text();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    const QString vanished = myTree.write(QStringLiteral("a/IMG_3.jpg"), "gone soon");
    const VDPhoto *vanishedPhoto = myCollection.importPhoto(vanished);
    // Removed only after the import, so the collection still holds a photo whose source is gone.
    QFile::remove(vanished);
    myCollection.exportPhotos(QFileInfo(out), {jpgPhoto, vanishedPhoto});
    EXPECT_TRUE(report.contains(out + QStringLiteral("/IMG_2.jpg"))) << report.toStdString();
    EXPECT_TRUE(report.contains(vanished)) << report.toStdString();
    EXPECT_EQ(contentOf(out + QStringLiteral("/IMG_2.jpg")), QByteArray("older"));
}

// A photo whose file became a pipe, or a link to a device, since it was read is named in the
// report, never waited on or copied without end. In a child under a watchdog: an open
// that waits never returns.
TEST_F(VDImageCollectionFilesTest, ExportRefusesWhatIsNoLongerAFile)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The object needs a name: an unnamed temporary would be destroyed at the end of this line and
    // guard nothing.
    const RVTestWatchdog watchdog(30);
    const QString pipe = myTree.write(QStringLiteral("a/IMG_4.jpg"), "jpeg bytes");
    const QString device = myTree.write(QStringLiteral("a/IMG_5.jpg"), "jpeg bytes");
    const VDPhoto *pipePhoto = myCollection.importPhoto(pipe);
    const VDPhoto *devicePhoto = myCollection.importPhoto(device);
    // Both names must be free first, because neither mkfifo nor link replaces an existing file.
    ASSERT_TRUE(QFile::remove(pipe) && QFile::remove(device));
    // Opening a pipe for reading normally waits until some process opens it for writing, and here
    // none does.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Reading /dev/zero never reaches an end, so a plain copy loop would keep filling the disk.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    QString report;
    RVModalAnswer answer;
    answer.then([&report](QWidget *theWidget) {
        report = qobject_cast<QMessageBox *>(theWidget)->text();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    const RVMessageCapture quiet;
    const QString out = myTree.path(QStringLiteral("out"));
    myCollection.exportPhotos(QFileInfo(out), {pipePhoto, devicePhoto});
    EXPECT_TRUE(report.contains(pipe)) << report.toStdString();
    EXPECT_TRUE(report.contains(device)) << report.toStdString();
    // Hidden entries are listed too, so a partly written file left under a dot name would also
    // fail the test.
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Deleting moves the file to the sandbox's trash and drops the photo from every list.
TEST_F(VDImageCollectionFilesTest, DeleteMovesToTheTrash)
{
    ASSERT_TRUE(RVPlatformIndependent::instance()->canMoveToTrash());
    const QString path = myTree.write(QStringLiteral("a/IMG_9.jpg"), "bytes");
    const VDPhoto *photo = myCollection.importPhoto(path);
    QSignalSpy deleted(&myCollection, &VDImageCollection::fileDeleted);
    EXPECT_TRUE(myCollection.deletePhoto(QFileInfo(path)));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(myCollection.photos().isEmpty());
    // The photo is compared by address only; it must not be dereferenced after the deletion.
    EXPECT_EQ(myLists.invalidated, QList<const VDPhoto *> {photo});
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toString(), path);
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    // The wildcard also accepts a name that was altered because the trash already held an
    // IMG_9.jpg.
    QDirIterator found(trash, {QStringLiteral("IMG_9*")}, QDir::Files);
    EXPECT_TRUE(found.hasNext());
}

} // namespace
