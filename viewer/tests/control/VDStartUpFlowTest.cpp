#include "testsupport/RVModalAnswer.h"
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDStartUp.h"
#include "viewer/control/VDVelarraInit.h"
#include "viewer/tests/control/VDControllerHostFixture.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDGridView.h"
#include "viewer/window/VDMainWindow.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QEventLoop>
#include <QImageReader>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// What a display without a window manager gives the viewer: no activation of any window.
/// An application filter, so that it sees the events before the window's own filters.
class VDNoActivations : public QObject
{
public:
    VDNoActivations() { QCoreApplication::instance()->installEventFilter(this); }
    ~VDNoActivations() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *theEvent) override { return theEvent->type() == QEvent::WindowActivate; }
};

/*
 * The program's start as main() runs it, with the controller of the tests and a fake host
 * over real local sockets: the start folder and file of the settings, the start mode, the
 * first activation of the main window and the quit.
 */
class VDStartUpFlowTest : public VDControllerHostFixture
{
protected:
    void TearDown() override
    {
        VDControllerHostFixture::TearDown();
        VDVelarraInit::instance()->setImageCollection(nullptr);
        VDPhotoToolConfig::instance()->setStartFileName(QString());
        VDPhotoToolConfig::instance()->setStartAreaID(0);
    }

    static QString currentPath() { return current() ? current()->fileInfo().absoluteFilePath() : QString(); }

    /// Makes theFolder of the tree, with copies of theSharedPhotos, the start folder and
    /// theFile in it the start file for theArea; the start file's path.
    QString startWith(const QString &theFolder, const QStringList &theSharedPhotos, const QString &theFile,
                      uint theArea = 0)
    {
        QDir().mkpath(myTree.path(theFolder));
        for (const QString &photo : theSharedPhotos)
            EXPECT_TRUE(QFile::copy(RVTestEnvironment::photoPath(photo),
                                    myTree.path(theFolder + QLatin1Char('/') + QFileInfo(photo).fileName())));
        VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
        config->setStartDirectory(myTree.path(theFolder));
        config->setStartFileName(theFile);
        config->setStartAreaID(theArea);
        return myTree.path(theFolder + QLatin1Char('/') + theFile);
    }

    /// The first payload of theKind the host receives within theTimeout ms; empty when none.
    QString nextPayload(const QString &theKind, int theTimeout = 5000)
    {
        QString found;
        VDFakeHost::waitFor(
            [this, &theKind, &found] {
                for (const QString &payload : myHost.payloads()) {
                    if (payload.contains(theKind)) {
                        found = payload;
                        return true;
                    }
                }
                return false;
            },
            theTimeout);
        return found;
    }

    RVTestTree myTree;
};

// A start file with an area id is reported to the host for that area: its edit is sent as
// the area's replacement. With area id 0 it is shown all the same, and the host hears nothing.
TEST_F(VDStartUpFlowTest, StartFileIsReportedToTheHostOnlyForAnArea)
{
    VDVelarraInit::instance()->setImageCollection(VDControllerFixture::administration());
    for (const uint area : {7u, 0u}) {
        SCOPED_TRACE(area);
        const QString start = startWith(QStringLiteral("area%1").arg(area),
                                        {QStringLiteral("Nikon_D70.jpg"), QStringLiteral("Canon_40D.jpg")},
                                        QStringLiteral("Canon_40D.jpg"), area);
        VDVelarraInit::instance()->startInit();
        ASSERT_EQ(currentPath(), start);
        EXPECT_EQ(current()->sendInformationToVKH(), area != 0);

        myHost.clearRecords();
        VDControllerFixture::editing()->flipImageHorizontal();
        const QString replacement = nextPayload(QStringLiteral("<BeginReplaceImageInArea>"), area ? 5000 : 1000);
        if (area) {
            EXPECT_TRUE(replacement.contains(VDFakeHost::command(QStringLiteral("AreaID"), QStringLiteral("7"))))
                << replacement.toStdString();
        } else {
            EXPECT_TRUE(replacement.isEmpty()) << replacement.toStdString();
        }
        VDControllerFixture::endTest();
    }
}

// Started in the mode EDIT_IMAGE, the window is in edit mode as soon as it shows, before the
// event loop runs, and already when the first activation loads the start photo. Only that
// first activation loads; a later one loads nothing.
TEST_F(VDStartUpFlowTest, EditModeComesFirstAndOnlyTheFirstActivationLoads)
{
    // The first-show loader runs once per process.
    if (!inFreshProcess())
        return;
    const QString start =
        startWith(QStringLiteral("start"), {QStringLiteral("Nikon_D70.jpg"), QStringLiteral("Canon_40D.jpg")},
                  QStringLiteral("Nikon_D70.jpg"));
    const QString other = myTree.path(QStringLiteral("start/Canon_40D.jpg"));
    VDPhotoToolConfig::instance()->setShowMarkForOrderButton(VDCommunicationWithVKH::EDIT_IMAGE);
    // Any action that no edit needs is switched off in edit mode.
    QAction *outsideEditing = VDActionRegistry::instance()->importDirectory();
    ASSERT_TRUE(outsideEditing->isEnabled());
    QList<bool> editModeAtLoading;
    const QObject watch;
    QObject::connect(VDControllerFixture::mainList(), &VDPhotoList::currentPhotoChanged, &watch,
                     [&editModeAtLoading, outsideEditing] { editModeAtLoading.append(!outsideEditing->isEnabled()); });

    VDStartUp::showMainWindow(VDControllerFixture::administration());
    EXPECT_FALSE(outsideEditing->isEnabled()) << "edit mode before the event loop";
    // The show, or the platform's activation of the shown window, loads.
    ASSERT_TRUE(VDFakeHost::waitFor([&start] { return currentPath() == start; }));
    EXPECT_EQ(VDControllerFixture::collection()->photos().size(), 2);
    ASSERT_FALSE(editModeAtLoading.isEmpty());
    EXPECT_TRUE(editModeAtLoading.first()) << "edit mode before the loading";
    EXPECT_FALSE(outsideEditing->isEnabled()) << "still in edit mode after the loading";
    // The mode keeps the start photo: the directory dock's way to another photo moves nothing.
    ASSERT_TRUE(VDControllerFixture::administration()->setCurrentImageToFile(other));
    EXPECT_EQ(currentPath(), start);

    // Out of the mode the user moves on and drops the start photo; neither comes back.
    VDControllerFixture::administration()->getMainWindow()->leaveEditImageMode();
    ASSERT_TRUE(VDControllerFixture::administration()->setCurrentImageToFile(other));
    VDControllerFixture::collection()->removePhoto(QFileInfo(start));
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(VDControllerFixture::administration()->getMainWindow(), &activation);
    QCoreApplication::processEvents();
    EXPECT_EQ(currentPath(), other);
    ASSERT_EQ(VDControllerFixture::collection()->photos().size(), 1);
    EXPECT_EQ(VDControllerFixture::collection()->photos().first()->fileInfo().absoluteFilePath(), other);
}

// Without a window manager the window is shown but never activated: the show alone loads the
// start folder and file, once. An activation that comes at last loads nothing again.
TEST_F(VDStartUpFlowTest, ShownButNeverActivatedWindowLoadsTheStartFolderOnce)
{
    if (!inFreshProcess())
        return;
    const QString start =
        startWith(QStringLiteral("bare"), {QStringLiteral("Nikon_D70.jpg"), QStringLiteral("Canon_40D.jpg")},
                  QStringLiteral("Nikon_D70.jpg"));
    const QString other = myTree.path(QStringLiteral("bare/Canon_40D.jpg"));
    VDMainWindow *window = VDControllerFixture::administration()->getMainWindow();
    {
        const VDNoActivations bareDisplay;
        VDStartUp::showMainWindow(VDControllerFixture::administration());
        ASSERT_TRUE(VDFakeHost::waitFor([&start] { return currentPath() == start; }));
        EXPECT_EQ(VDControllerFixture::collection()->photos().size(), 2);
        EXPECT_EQ(window->windowTitle().count(QStringLiteral("Nikon_D70.jpg")), 1) << "the window shows the photo";
        // The user moves on and drops the start photo; a second load would bring it back.
        ASSERT_TRUE(VDControllerFixture::administration()->setCurrentImageToFile(other));
        VDControllerFixture::collection()->removePhoto(QFileInfo(start));
        QCoreApplication::processEvents();
    }
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activation);
    QCoreApplication::processEvents();
    EXPECT_EQ(currentPath(), other);
    EXPECT_EQ(VDControllerFixture::collection()->photos().size(), 1);
}

// An activation that comes before the event loop has turned once loads at once; the load the
// show asked for finds it done.
TEST_F(VDStartUpFlowTest, ActivationRightAfterTheShowLoadsOnce)
{
    if (!inFreshProcess())
        return;
    const QString start =
        startWith(QStringLiteral("early"), {QStringLiteral("Nikon_D70.jpg"), QStringLiteral("Canon_40D.jpg")},
                  QStringLiteral("Nikon_D70.jpg"));
    const QString other = myTree.path(QStringLiteral("early/Canon_40D.jpg"));
    VDStartUp::showMainWindow(VDControllerFixture::administration());
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(VDControllerFixture::administration()->getMainWindow(), &activation);
    ASSERT_EQ(currentPath(), start);
    ASSERT_TRUE(VDControllerFixture::administration()->setCurrentImageToFile(other));
    VDControllerFixture::collection()->removePhoto(QFileInfo(start));
    QCoreApplication::processEvents();
    EXPECT_EQ(currentPath(), other);
    EXPECT_EQ(VDControllerFixture::collection()->photos().size(), 1);
}

// Cancelling the save question of the quit action keeps the viewer as it is: no window
// closes, nobody asks the application to quit, and the host hears nothing.
TEST_F(VDStartUpFlowTest, CancelledSaveQuestionOfTheQuitKeepsTheWindowsAndTellsTheHostNothing)
{
    // A quit would end every event loop of the process.
    if (!inFreshProcess())
        return;
    startWith(QStringLiteral("quit"), {QStringLiteral("Nikon_D70.jpg")}, QStringLiteral("Nikon_D70.jpg"));
    VDStartUp::showMainWindow(VDControllerFixture::administration());
    VDMainWindow *window = VDControllerFixture::administration()->getMainWindow();
    ASSERT_TRUE(VDFakeHost::waitFor([] { return current(); }));
    VDControllerFixture::editing()->flipImageHorizontal();
    const VDPhoto *edited = current();
    ASSERT_TRUE(edited->isTemporaryFile());
    QAction *quit = VDActionRegistry::instance()->quit();
    ASSERT_TRUE(quit->isEnabled());
    QWidgetList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget);
    }
    ASSERT_TRUE(shown.contains(window));
    QCoreApplication::processEvents();
    myHost.clearRecords();

    RVModalAnswer answers;
    answers.reject();
    // A quit ends this loop with 0 at once; otherwise it ends with 1 after the quit action.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop, quit] {
        quit->trigger();
        QTimer::singleShot(500, &loop, [&loop] { loop.exit(1); });
    });
    EXPECT_EQ(loop.exec(), 1) << "nobody asked to quit";
    EXPECT_TRUE(answers.done()) << "the save question was asked";
    for (QWidget *widget : qAsConst(shown))
        EXPECT_TRUE(widget->isVisible()) << widget->metaObject()->className();
    EXPECT_TRUE(VDControllerFixture::collection()->photos().contains(edited));
    EXPECT_TRUE(myHost.payloads().isEmpty()) << myHost.payloads().join(QLatin1Char(' ')).toStdString();
}

// The staged sample folder that scripts/run shows: started on it, the viewer lists every
// sample photo, and exactly those that cannot be decoded show the "Defekt" placeholder. The
// broken samples decode in part, so a file without any picture joins them.
TEST_F(VDStartUpFlowTest, StagedSamplesShowTheUndecodableOnesAsDefekt)
{
    const QDir staged(QStringLiteral(RV_STAGE_DIR "/Resources/samples"));
    ASSERT_TRUE(staged.exists()) << "The staged samples are missing: " << staged.path().toStdString();
    // A copy, as the viewer may write beside its photos.
    QDirIterator files(staged.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = myTree.path(QStringLiteral("samples/") + staged.relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(source, target));
    }
    myTree.write(QStringLiteral("samples/0_undecodable.jpg"), QByteArrayLiteral("no picture in here"));
    QStringList samples;
    QStringList broken;
    QDirIterator copies(myTree.path(QStringLiteral("samples")), QDir::Files, QDirIterator::Subdirectories);
    while (copies.hasNext()) {
        const QString copy = copies.next();
        if (!VDPhotoToolConfig::instance()->supportedImageReadFormats().contains(copies.fileInfo().suffix().toLower()))
            continue;
        samples.append(copy);
        if (QImageReader(copy).read().isNull())
            broken.append(copy);
    }
    ASSERT_GT(samples.size(), 30);
    VDPhotoToolConfig::instance()->setStartDirectory(myTree.path(QStringLiteral("samples")));
    VDVelarraInit::instance()->setImageCollection(VDControllerFixture::administration());
    VDVelarraInit::instance()->startInit();

    const VDPhotoListModel *model = VDControllerFixture::administration()->getMainWindow()->gridView()->listModel();
    ASSERT_NE(model, nullptr);
    QStringList shown;
    QStringList defect;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const auto *photo = static_cast<const VDPhoto *>(index.data(Qt::UserRole).value<void *>());
        const QSize size = index.data(Qt::SizeHintRole).toSize();
        // The first request starts the loading; the decoration is the image once it is there.
        ASSERT_TRUE(VDFakeHost::waitFor(
            [&index, photo, &size] {
                index.data(Qt::DecorationRole);
                return photo->vdPixelMap(false)->sizeIsAlreadyPresent(size);
            },
            20000));
        shown.append(photo->fileInfo().absoluteFilePath());
        if (index.data(Qt::DecorationRole).value<QImage>() == VDPixelMap::brokenPlaceholder())
            defect.append(photo->fileInfo().absoluteFilePath());
    }
    samples.sort();
    broken.sort();
    shown.sort();
    defect.sort();
    EXPECT_EQ(shown, samples);
    EXPECT_EQ(defect, broken);
}

} // namespace
