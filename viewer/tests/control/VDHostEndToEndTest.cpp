/*
 * Sends commands from the fake host, works on the photo through the viewer's editing interface,
 * and checks the outcome in the messages the host receives, in the files on disk and in the
 * viewer's own state. Everything passes through sockets and the event loop, so the tests wait for
 * a condition instead of expecting an immediate effect. The first test follows one photo from the
 * host's request through two edits to a saved copy. The second checks that unsaved work survives
 * when the host asks for another folder and the questions are cancelled.
 */
#include "testsupport/RVExiftool.h"
#include "testsupport/RVModalAnswer.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/tests/control/VDControllerHostFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/*
 * The viewer's controller and editing beside a fake host over real local sockets: what the
 * host asks for, the viewer does, and what the viewer reports, the host receives.
 */
class VDHostEndToEndTest : public VDControllerHostFixture
{
protected:
    /// The host shows thePath for area theArea in edit mode; true once it is current.
    bool showForEditing(const QString &thePath, uint theArea)
    {
        myHost.send(VDFakeHost::command(
            QStringLiteral("ShowNewImage"),
            VDFakeHost::command(QStringLiteral("AreaID"), QString::number(theArea)) +
                VDFakeHost::command(QStringLiteral("ImagePath"), thePath) +
                VDFakeHost::command(QStringLiteral("MarkForOrderMode"), QStringLiteral("EDIT_IMAGE"))));
        // The command arrives later through the event loop, and until then there may be no current
        // photo at all, hence the null check.
        return VDFakeHost::waitFor(
            [&thePath] { return current() && current()->fileInfo().absoluteFilePath() == thePath; });
    }

    /// The path of the next ReplaceImageInArea for theArea the host receives; empty when none
    /// comes.
    QString nextReplacement(uint theArea)
    {
        // Searching for the complete AreaID command keeps digits elsewhere in the payload, such as
        // those in a file name, from matching.
        const QString area = VDFakeHost::command(QStringLiteral("AreaID"), QString::number(theArea));
        QString path;
        VDFakeHost::waitFor([this, &area, &path] {
            // Starts after the last message already returned, so each one is reported once. If a
            // match sits at index 4, the next call begins at 5, even when it asks for another
            // area; without a match the position stays.
            for (int i = myReplacementsSeen; i < myHost.payloads().size(); ++i) {
                const QString payload = myHost.payloads().at(i);
                if (payload.contains(QLatin1String("<BeginReplaceImageInArea>")) && payload.contains(area)) {
                    myReplacementsSeen = i + 1;
                    // The opening tag has 16 characters, so this is the first character of the
                    // path itself.
                    const int begin = payload.indexOf(QLatin1String("<BeginImagePath>")) + 16;
                    path = payload.mid(begin, payload.indexOf(QLatin1String("<EndImagePath>")) - begin);
                    return true;
                }
            }
            return false;
        });
        return path;
    }

    RVTestTree myTree;
    // Counts payloads of all kinds, not just replacements, because it is an index into the host's
    // full list.
    int myReplacementsSeen = 0;
};

TEST_F(VDHostEndToEndTest, EditsForAHostAreaAreReportedAndSavedWithTheirMetadata)
{
    QDir().mkpath(myTree.path(QStringLiteral("area")));
    const QString photo = myTree.path(QStringLiteral("area/DSCN0010.jpg"));
    ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("gps/DSCN0010.jpg")), photo));
    ASSERT_TRUE(showForEditing(photo, 7));
    EXPECT_EQ(VDPhotoToolConfig::instance()->showMarkForOrderButton(), VDCommunicationWithVKH::EDIT_IMAGE);
    const VDPhoto *original = current();
    // The photo carries the area it was shown for, which lets a later edit be reported under the
    // same number.
    EXPECT_TRUE(original->sendInformationToVKH());
    EXPECT_EQ(original->vkhAreaNumber(), 7u);

    // No dialog is answered at this point, so it is switched off before the edit.
    VDPhotoToolConfig::instance()->setShowGrayscaleDialog(false);
    VDControllerFixture::editing()->grayscale();
    const QString grey = nextReplacement(7);
    ASSERT_FALSE(grey.isEmpty()) << "the host hears of the edit";
    EXPECT_EQ(grey, current()->fileInfo().absoluteFilePath());
    const QImage greyImage(grey);
    ASSERT_FALSE(greyImage.isNull()) << "the file the host is given holds the result";
    // Equal red, green and blue mean grey; the middle of the picture serves as the sample.
    const QRgb pixel = greyImage.pixel(greyImage.width() / 2, greyImage.height() / 2);
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));

    VDControllerFixture::editing()->softRotateCW();
    // The path is the same as before, so only the remembered position tells this second message
    // from the first.
    const QString turned = nextReplacement(7);
    ASSERT_EQ(turned, grey) << "the turn is written into the same temporary file";
    // QImage loads the stored pixels without applying the orientation tag. Had the pixels
    // themselves been turned by 90 degrees, width and height would be swapped.
    EXPECT_EQ(QImage(turned).size(), greyImage.size()) << "turned by its orientation only";

    // Saved under a new name, the result keeps capture date, camera and position.
    const QString saved = myTree.path(QStringLiteral("area/saved.jpg"));
    {
        // Must be prepared before the export, which blocks in the file dialog until it is
        // answered.
        RVModalAnswer answers;
        answers.then([&saved](QWidget *theWidget) {
            auto *dialog = qobject_cast<QFileDialog *>(theWidget);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(saved);
            // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        VDControllerFixture::administration()->exportCurrentImage();
    }
    ASSERT_TRUE(QFileInfo::exists(saved));
    const QJsonObject before = RVExiftool::json(photo);
    const QJsonObject after = RVExiftool::json(saved);
    for (const QString &tag :
         {QStringLiteral("ExifIFD:DateTimeOriginal"), QStringLiteral("IFD0:Make"), QStringLiteral("IFD0:Model")}) {
        // Without this check, a tag missing from both files would count as preserved.
        EXPECT_FALSE(before.value(tag).toString().isEmpty()) << qPrintable(tag);
        EXPECT_EQ(after.value(tag).toString(), before.value(tag).toString()) << qPrintable(tag);
    }
    // Positions are compared with a tolerance, since they may be rounded when stored again;
    // 0.00001 degrees of latitude is about one metre.
    for (const QString &tag : {QStringLiteral("GPS:GPSLatitude"), QStringLiteral("GPS:GPSLongitude")})
        EXPECT_NEAR(after.value(tag).toDouble(), before.value(tag).toDouble(), 1e-5) << qPrintable(tag);
}

TEST_F(VDHostEndToEndTest, ShowDirectoryOverAnUnsavedEditAsksFirst)
{
    QDir().mkpath(myTree.path(QStringLiteral("area")));
    QDir().mkpath(myTree.path(QStringLiteral("other")));
    const QString photo = myTree.path(QStringLiteral("area/DSCN0012.jpg"));
    ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("gps/DSCN0012.jpg")), photo));
    ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg")),
                            myTree.path(QStringLiteral("other/Nikon_D70.jpg"))));
    ASSERT_TRUE(showForEditing(photo, 3));
    VDControllerFixture::editing()->flipImageVertical();
    const VDPhoto *edited = current();
    ASSERT_TRUE(edited->isTemporaryFile());

    // The host empties the collection, then shows the folder: both ask, both are cancelled.
    // Every question is cancelled, however many come, so that a repeated one cannot block
    // the test in a dialog nobody answers.
    int cancelled = 0;
    // Keeps firing while a modal dialog runs its own event loop, which is how the question can be
    // answered from within the same thread.
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&cancelled] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // reject() hides the dialog, so the visibility check keeps a later tick from counting the
        // same question twice.
        if (dialog && dialog->isVisible()) {
            ++cancelled;
            dialog->reject();
        }
    });
    canceller.start(5);
    myHost.send(VDFakeHost::command(
        QStringLiteral("ShowDirectory"),
        VDFakeHost::command(QStringLiteral("DirectoryPath"), myTree.path(QStringLiteral("other")))));
    EXPECT_TRUE(VDFakeHost::waitFor([&cancelled] { return cancelled >= 2; }));
    // The condition is never met, so this just lets events run for the whole time limit. A further
    // question or a late change of folder would happen now, while the canceller is still active.
    VDFakeHost::waitFor([] { return false; }, 300);
    canceller.stop();
    // Looks for the pointer in the collection before anything else, without touching the photo it
    // points to.
    EXPECT_TRUE(VDControllerFixture::collection()->photos().contains(edited));
    EXPECT_EQ(current(), edited);
    EXPECT_EQ(VDPhotoToolConfig::instance()->currentDirectory(), myTree.path(QStringLiteral("area")));
}

} // namespace
