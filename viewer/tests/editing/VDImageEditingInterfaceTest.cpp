/*
 * Drives the viewer's image editing through the controller fixture and checks what each edit
 * leaves in the collection, in the current photo and on disk. Edits run synchronously behind modal
 * dialogs, so a test must set up its dialog answers or watchers before it calls the editor, and
 * can read the result right after the call. Fake processors with a shared state stand in for real
 * effects where a test needs a failing, waiting or counted job. Tests that need failing writes, a
 * read-only file or untouched once-per-run choices go on in a child process, while the parent
 * returns early.
 */
#include "viewer/editing/VDImageEditingInterface.h"

#include "guiwidgets/dialogs/RVHTMLInfoMessageBox.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/RVWaitDialogBase.h"
#include "testsupport/RVExiftool.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVMTFakeProcessor.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/host/VDInterApplicationMessageHandler.h"
#include "viewer/host/VDInterProcessCommunicationClientTCP.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/VDOtherUser.h"
#include "viewer/tests/control/VDControllerFixture.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"
#include "viewercomponent/editor/RVMTImageEditor.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QSharedPointer<RVImageProcessor> fake(const std::shared_ptr<RVMTFakeState> &theState)
{
    // Each call makes a new processor, but the state is shared: a test sets the behaviour
    // beforehand and counts the runs afterwards, whichever object ran.
    return QSharedPointer<RVImageProcessor>(new RVMTFakeProcessor(theState));
}

/// Ticks the check box of theWidget whose text is theText, then accepts it; the text the
/// box shows goes to theShown.
RVModalAnswer::Step tickAndAccept(const QString &theText, QString *theShown = nullptr)
{
    // theShown is written only when the dialog appears, so the string it points to must outlive
    // the RVModalAnswer that holds this step.
    return [theText, theShown](QWidget *theWidget) {
        if (theShown)
            *theShown = theWidget->findChild<QTextEdit *>()->toPlainText();
        // The box is found by its visible text. With no match nothing is ticked and the dialog is
        // still accepted; the tests notice that by the setting or by a further dialog.
        for (QCheckBox *box : theWidget->findChildren<QCheckBox *>()) {
            if (box->text() == theText)
                box->setChecked(true);
        }
        qobject_cast<QDialog *>(theWidget)->accept();
    };
}

/// Rejects and counts every modal dialog but the wait dialogs that shows up while it lives.
class UnexpectedDialogs : public QObject
{
public:
    UnexpectedDialogs()
    {
        // A modal dialog blocks the call under test in an event loop of its own. The timer still
        // fires inside that loop, which is how the dialog can be closed from here.
        connect(&myTimer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Wait dialogs are left alone because rejecting one cancels the job it belongs to.
            if (dialog && !qobject_cast<RVWaitDialogBase *>(dialog)) {
                ++myCount;
                dialog->reject();
            }
        });
        myTimer.start(5);
    }
    int count() const { return myCount; }

private:
    QTimer myTimer;
    int myCount = 0;
};

using VDImageEditingInterfaceTest = VDControllerFixture;

// The first edit of an original makes a new photo, written to a temporary file and linked to its
// parent. An edit of that photo keeps the object, its path and the size of the collection, and
// only replaces the content.
TEST_F(VDImageEditingInterfaceTest, FirstEditAddsAWrittenTemporaryPhotoAndASecondRewritesIt)
{
    const VDPhoto *original = showCopies({QStringLiteral("Canon_40D.jpg")});
    ASSERT_NE(original, nullptr);
    const QString originalPath = original->fileInfo().absoluteFilePath();
    const int before = collection()->photos().size();

    editing()->flipImageHorizontal();
    const VDPhoto *edited = current();
    ASSERT_NE(edited, original);
    EXPECT_EQ(collection()->photos().size(), before + 1);
    EXPECT_EQ(edited->parentPhoto().absoluteFilePath(), originalPath);
    EXPECT_EQ(edited->vdMetaData()->software(), QStringLiteral("Marenta"));
    EXPECT_TRUE(edited->isTemporaryFile());
    EXPECT_FALSE(edited->isOriginalImage());
    EXPECT_TRUE(edited->saveWithNameRequested());
    const QString temporary = edited->fileInfo().absoluteFilePath();
    ASSERT_TRUE(QFileInfo::exists(temporary)) << "the edit is on disk before anyone is told";
    // Loaded now, because the next edit overwrites this file and the comparison below needs the
    // earlier pixels.
    const QImage first(temporary);
    EXPECT_EQ(first.size(), original->vdPixelMap(false)->getOriginalPixmap().size());

    editing()->flipImageVertical();
    EXPECT_EQ(current(), edited);
    EXPECT_EQ(collection()->photos().size(), before + 1);
    EXPECT_EQ(edited->fileInfo().absoluteFilePath(), temporary);
    // Both images are brought to one pixel format, so that a difference comes from the pixels and
    // not from how they are stored.
    EXPECT_NE(QImage(temporary).convertToFormat(QImage::Format_ARGB32), first.convertToFormat(QImage::Format_ARGB32))
        << "the second edit is written over the temporary file";
}

// A processor that delivers a null image must lead to a false return, one warning, and an
// unchanged collection and current photo.
TEST_F(VDImageEditingInterfaceTest, NullResultChangesNothingAndTellsTheUser)
{
    const VDPhoto *original = showCopies({QStringLiteral("Nikon_D70.jpg")});
    const int before = collection()->photos().size();
    auto state = std::make_shared<RVMTFakeState>();
    state->nullResult = true;

    QString warning;
    RVModalAnswer answers;
    // The wait dialog runs its course; then comes the warning.
    answers.then([](QWidget *) {}).then([&warning](QWidget *theWidget) {
        warning = qobject_cast<QMessageBox *>(theWidget)->text();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    EXPECT_FALSE(editing()->applyEffect(fake(state), false, false));
    // One run shows that the job itself was started and failed, not that it was turned away
    // beforehand.
    EXPECT_EQ(state->runs, 1);
    EXPECT_EQ(warning, QStringLiteral("Die Bearbeitung ist fehlgeschlagen. Das Foto bleibt unverändert."));
    EXPECT_EQ(collection()->photos().size(), before);
    EXPECT_EQ(current(), original);
}

TEST_F(VDImageEditingInterfaceTest, PreviewDialogOnlyForVisibleParametersThatAreNotPreset)
{
    showCopies({QStringLiteral("Nikon_D70.jpg")});
    auto state = std::make_shared<RVMTFakeState>();
    state->visibleParameters = true;

    // A cancelled preview starts nothing.
    {
        // The answers live in a block of their own, so that they are gone before UnexpectedDialogs
        // watches the later calls.
        RVModalAnswer answers;
        answers.then([](QWidget *theWidget) {
            EXPECT_NE(qobject_cast<RVImageProcessingDialog *>(theWidget), nullptr);
            qobject_cast<QDialog *>(theWidget)->reject();
        });
        // The second argument says that the parameters are preset, the third that a dialog is
        // allowed. Only false and true together with visible parameters bring up the preview.
        EXPECT_FALSE(editing()->applyEffect(fake(state), false, true));
    }
    EXPECT_EQ(state->runs, 0);

    // No visible parameter, parameters preset or no dialog allowed: the job runs at once.
    UnexpectedDialogs none;
    EXPECT_TRUE(editing()->applyEffect(fake(std::make_shared<RVMTFakeState>()), false, true));
    EXPECT_TRUE(editing()->applyEffect(fake(state), true, true));
    EXPECT_TRUE(editing()->applyEffect(fake(state), false, false));
    // The first of the three jobs had a state of its own, so only the last two count here: one
    // with preset parameters, one without leave for a dialog.
    EXPECT_EQ(state->runs, 2);
    EXPECT_EQ(none.count(), 0);
}

// Each of the six settings is switched off and on again, and showDialog must follow it for the
// matching processor type. Going through both values makes the check independent of the setting's
// start value.
TEST_F(VDImageEditingInterfaceTest, SixEffectsAskTheirPreviewSetting)
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    struct Row
    {
        QSharedPointer<RVImageProcessor> processor;
        // The setter is kept as a pointer to member, so that one loop can pair each processor with
        // its own switch.
        void (VDPhotoToolConfig::*set)(bool);
    };
    const QList<Row> rows = {
        {QSharedPointer<RVImageProcessor>(new RVImageProcessorBlackWhite), &VDPhotoToolConfig::setShowBWDialog},
        {QSharedPointer<RVImageProcessor>(new RVImageProcessorShade), &VDPhotoToolConfig::setShowShadeDialog},
        {QSharedPointer<RVImageProcessor>(new RVImageProcessorPosterize), &VDPhotoToolConfig::setShowPosterizeDialog},
        {QSharedPointer<RVImageProcessor>(new RVImageProcessorGrayscale), &VDPhotoToolConfig::setShowGrayscaleDialog},
        {QSharedPointer<RVImageProcessor>(new RVImageProcessorStrongContur),
         &VDPhotoToolConfig::setShowStrongConturDialog},
        {QSharedPointer<RVImageProcessor>(new RVImageProcessorWeakContur), &VDPhotoToolConfig::setShowWeakConturDialog},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.processor->metaObject()->className());
        (config->*row.set)(false);
        EXPECT_FALSE(editing()->showDialog(row.processor));
        (config->*row.set)(true);
        EXPECT_TRUE(editing()->showDialog(row.processor));
    }
    // Every other effect, and none, may show its preview.
    EXPECT_TRUE(editing()->showDialog(QSharedPointer<RVImageProcessor>(new RVImageProcessorSepia)));
    // A null processor must be accepted too; it has no setting that could forbid the preview.
    EXPECT_TRUE(editing()->showDialog(QSharedPointer<RVImageProcessor>()));
}

TEST_F(VDImageEditingInterfaceTest, CancelledJobLeavesNothingBehindAndTheNextJobRuns)
{
    const VDPhoto *original = showCopies({QStringLiteral("Nikon_D70.jpg")});
    const int before = collection()->photos().size();
    // The fake job waits at this semaphore, so it is certainly unfinished when the wait dialog is
    // rejected. The gate has to outlive the job, which is why it is released and the event loop
    // turned before the test ends.
    QSemaphore gate;
    auto state = std::make_shared<RVMTFakeState>();
    state->gate = &gate;

    {
        RVModalAnswer answers;
        // The only dialog here is the wait dialog, since no preview is allowed; rejecting it
        // cancels the job.
        answers.reject();
        EXPECT_FALSE(editing()->applyEffect(fake(state), false, false));
    }
    EXPECT_EQ(collection()->photos().size(), before);
    EXPECT_EQ(current(), original);
    // The cancelled job is still waiting at its gate while the next one runs.
    EXPECT_TRUE(editing()->applyEffect(fake(std::make_shared<RVMTFakeState>()), false, false));
    EXPECT_EQ(collection()->photos().size(), before + 1);
    // Remembered before the gate opens, to show later that the cancelled job did not replace it.
    const VDPhoto *result = current();
    gate.release();
    // The cancelled converter ends and deletes itself; none of it reaches the collection.
    QElapsedTimer clock;
    clock.start();
    // Half a second of event processing lets a late result arrive. If the cancelled job still
    // delivered one, the count or the current photo would change in this time.
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(collection()->photos().size(), before + 1);
    EXPECT_EQ(current(), result);
}

// Red-eye removal marks its use in the metadata. After a cancelled job the original must stay
// current and carry no such mark.
TEST_F(VDImageEditingInterfaceTest, CancelledRedEyeRemovalMarksNothing)
{
    const VDPhoto *original = showCopies({QStringLiteral("Canon_40D.jpg")});
    {
        RVModalAnswer answers;
        answers.reject();
        editing()->removeRedEye();
    }
    EXPECT_EQ(current(), original);
    EXPECT_FALSE(original->vdMetaData()->redEyeCorrectionUsed());
}

/// Accepts every modal dialog but the wait dialogs that shows up while it lives, as they
/// are: preview and scale dialogs keep their parameters. Remembers the classes it met.
class AcceptedDialogs : public QObject
{
public:
    AcceptedDialogs()
    {
        connect(&myTimer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // The watcher looks again every 5 ms, so it takes only a dialog that is on screen, and
            // leaves the wait dialogs to end by themselves.
            if (dialog && !qobject_cast<RVWaitDialogBase *>(dialog) && dialog->isVisible()) {
                // One entry is added for each accepted dialog, duplicates included: the effect
                // test counts how often a class occurs.
                myClasses.append(QString::fromLatin1(dialog->metaObject()->className()));
                dialog->accept();
            }
        });
        myTimer.start(5);
    }
    QStringList classes() const { return myClasses; }

private:
    QTimer myTimer;
    QStringList myClasses;
};

// One trigger of an effect's shared action runs the effect in the viewer and in an editor
// component of the same process; both take the same result from the same photo.
TEST_F(VDImageEditingInterfaceTest, EveryEffectActionLandsTheSameResultInBothEditors)
{
    // Counts the effects compared in both editors. Without the check at the end, a catalogue with
    // no such effect would pass unnoticed.
    int ranInBoth = 0;
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        if (!entry.has(RVEffectCatalogue::EditingCommand))
            continue;
        SCOPED_TRACE(entry.effectName.toStdString());
        // A fresh original each time: going back to the last one would ask to save its edit.
        endTest();
        // The entry's id names the folder, so each effect works on its own copy of the photo.
        const QString folder = folderWith({QStringLiteral("Canon_40D.jpg")}, QString::number(entry.id));
        administration()->importDirectory(QDir(folder));
        administration()->setCurrentImageToFile(folder + QStringLiteral("/Canon_40D.jpg"));
        const VDPhoto *original = current();
        ASSERT_NE(original, nullptr);
        // Taken before the trigger, so that the editor component starts from the same pixels as
        // the viewer.
        const QImage source = original->vdPixelMap(false)->getOriginalPixmap();
        const int before = collection()->photos().size();
        RVMTImageEditor component(nullptr, source);
        // From here on the shared actions reach the component as well, so the single trigger below
        // starts both edits.
        RVMTActionRegistry::instance()->connectWithImageEditor(component);
        QSignalSpy landed(&component, &RVMTImageEditor::imageAdded);
        // Must exist before the trigger: the trigger returns only after the dialogs it opens have
        // been closed.
        AcceptedDialogs dialogs;
        VDViewerRegistries::actions()->effectAction(entry.id)->trigger();

        const VDPhoto *result = current();
        ASSERT_NE(result, original) << "nothing landed in the viewer";
        EXPECT_EQ(collection()->photos().size(), before + 1);
        const QImage viewed = result->vdPixelMap(false)->getOriginalPixmap();
        ASSERT_FALSE(viewed.isNull());
        const QStringList shown = dialogs.classes();
        EXPECT_FALSE(shown.contains(QStringLiteral("QMessageBox"))) << "a failure was told";
        // The viewer previews what its settings let it, the component what the entry offers;
        // the scale asks for its size instead, the red-eye removal runs at once.
        const bool ownWay = entry.has(RVEffectCatalogue::OwnDialog) || entry.id == RVEffectCatalogue::RedEyeRemoval;
        // The catalogue hands over a processor with sole ownership; release() passes it on to the
        // shared pointer that showDialog takes.
        const QSharedPointer<RVImageProcessor> sample(entry.create().release());
        // Adds up the previews of both editors. An effect with visible parameters, its viewer
        // setting on and ComponentPreview gives 1 + 1 = 2; with the setting off only the
        // component's 1 is left. An effect that goes its own way adds 0 for the viewer.
        const int previews = int(!ownWay && entry.hasVisibleParameters && editing()->showDialog(sample)) +
            int(entry.has(RVEffectCatalogue::ComponentPreview) && entry.hasVisibleParameters);
        EXPECT_EQ(shown.count(QStringLiteral("RVImageProcessingDialog")), previews) << qPrintable(shown.join(' '));
        // An effect with its own dialog asks once in the viewer and once in the component, hence
        // 2.
        EXPECT_EQ(shown.count(QStringLiteral("RVScaleImageDialog")), entry.has(RVEffectCatalogue::OwnDialog) ? 2 : 0);
        // Effects without a component command run in the viewer only: nothing may land in the
        // component, and there is no second result to compare.
        if (!entry.has(RVEffectCatalogue::ComponentCommand)) {
            EXPECT_EQ(landed.count(), 0);
            continue;
        }
        ASSERT_EQ(landed.count(), 1) << "nothing landed in the editor component";
        // The spray and the collage draw random numbers: two runs agree only in size.
        if (entry.id == RVEffectCatalogue::Splash || entry.id == RVEffectCatalogue::FotoCollage)
            EXPECT_EQ(viewed.size(), component.result().size());
        else
            EXPECT_EQ(viewed.convertToFormat(QImage::Format_ARGB32),
                      component.result().convertToFormat(QImage::Format_ARGB32));
        ++ranInBoth;
    }
    EXPECT_GT(ranInBoth, 0);
}

/// The entropy-coded data of a JPEG file: everything from its first start of scan on.
QByteArray scanData(const QString &thePath)
{
    // Equal scan bytes before and after a turn prove that the picture was not encoded again. If
    // the marker were missing, indexOf would give -1 and mid would return the whole file, which
    // only makes the comparison stricter.
    const QByteArray bytes = RVTestEnvironment::readFile(thePath);
    return bytes.mid(bytes.indexOf(QByteArrayLiteral("\xFF\xDA")));
}

/// exiftool's view of a file without the file system's entries, the orientation and the
/// name of the XMP writer, as text.
QString metaDataBesidesOrientation(const QString &thePath)
{
    QJsonObject tags = RVExiftool::json(thePath);
    // keys() returns a list of its own, so entries can be removed from tags during the loop.
    for (const QString &key : tags.keys()) {
        if (key.startsWith(QLatin1String("System:")) || key.startsWith(QLatin1String("File:")) ||
            key.endsWith(QLatin1String(":Orientation")) || key.startsWith(QLatin1String("ExifTool:")) ||
            key == QLatin1String("XMP-x:XMPToolkit"))
            tags.remove(key);
    }
    return QString::fromUtf8(QJsonDocument(tags).toJson());
}

// Turning a JPEG clockwise moves its EXIF orientation along 1, 6, 3, 8 and back to 1. Only that
// tag may change: the scan data, the other metadata and the photo object stay the same, and
// nothing is left to save.
TEST_F(VDImageEditingInterfaceTest, QuarterTurnsRewriteOnlyTheOrientation)
{
    struct Row
    {
        QString photo;
        int afterOneTurn;
    };
    // A mirrored orientation stays as it is.
    const QList<Row> rows = {{QStringLiteral("landscape_1.jpg"), 6},
                             {QStringLiteral("landscape_6.jpg"), 3},
                             {QStringLiteral("portrait_8.jpg"), 1},
                             {QStringLiteral("landscape_2.jpg"), 2}};
    QStringList shared;
    for (const Row &row : rows)
        shared.append(QStringLiteral("orientation/") + row.photo);
    const QString folder = folderWith(shared);
    administration()->importDirectory(QDir(folder));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.photo.toStdString());
        // The names passed to folderWith carry the orientation/ subfolder, but the copies lie
        // directly in the folder.
        const QString path = folder + QLatin1Char('/') + row.photo;
        ASSERT_TRUE(administration()->setCurrentImageToFile(path));
        const VDPhoto *photo = current();
        // Both references are taken before the first turn, because the turn rewrites this very
        // file.
        const QByteArray scan = scanData(path);
        const QString before = metaDataBesidesOrientation(path);

        editing()->softRotateCW();
        EXPECT_EQ(current(), photo);
        // Read afresh from disk first, then from the photo in memory: the two must agree.
        EXPECT_EQ(RVMetaData(QFileInfo(path)).exifRotation(), row.afterOneTurn);
        EXPECT_EQ(photo->vdMetaData()->orientation(), row.afterOneTurn) << "read back from the file";
        EXPECT_EQ(metaDataBesidesOrientation(path), before);
        EXPECT_FALSE(photo->overwriteRequested() || photo->saveWithNameRequested() ||
                     photo->metaDataOverwriteRequested() || photo->metaDataWithNameRequested())
            << "a turned file has nothing left to save";

        // Four quarter turns in all.
        editing()->softRotate180();
        // Starting at 1, the first turn gave 6, the half turn gives 8 and this one leads back to
        // 1. The reference is the shared test photo, as the copy has been rewritten meanwhile.
        editing()->softRotateCW();
        EXPECT_EQ(RVMetaData(QFileInfo(path)).exifRotation(),
                  RVMetaData(QFileInfo(RVTestEnvironment::photoPath(QStringLiteral("orientation/") + row.photo)))
                      .exifRotation());
        EXPECT_EQ(scanData(path), scan) << "the pixels are never decoded and encoded again";
    }
}

/// A BMP made from a camera photo in theFolder; its path.
QString writeBmp(const QString &theFolder)
{
    const QString path = theFolder + QStringLiteral("/shot.bmp");
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(QImage(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg"))).save(path));
    return path;
}

// A BMP is not rewritten in place. The turn makes a PNG in the same folder, which becomes current
// and is announced once, while the BMP keeps its bytes and its place in the collection.
TEST_F(VDImageEditingInterfaceTest, BmpTurnsIntoANewPngCopy)
{
    const QString folder = folderWith({});
    const QString bmp = writeBmp(folder);
    const QByteArray bytes = RVTestEnvironment::readFile(bmp);
    administration()->importDirectory(QDir(folder));
    ASSERT_TRUE(administration()->setCurrentImageToFile(bmp));
    const VDPhoto *original = current();
    // Taken from the original before the turn; the copy must show width and height exchanged.
    const QSize size = original->vdPixelMap(false)->getOriginalPixmap().size();

    QSignalSpy added(editing(), &VDImageEditingInterface::imageAdded);
    editing()->softRotateCW();
    const VDPhoto *copy = current();
    ASSERT_NE(copy, original);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(copy->fileInfo().suffix(), QStringLiteral("png"));
    EXPECT_EQ(copy->fileInfo().absolutePath(), folder);
    EXPECT_EQ(RVMetaData(copy->fileInfo()).exifRotation(), 6) << "the copy is turned by its orientation";
    EXPECT_EQ(copy->vdPixelMap(false)->getOriginalPixmap().size(), size.transposed());
    EXPECT_EQ(RVTestEnvironment::readFile(bmp), bytes);
    EXPECT_EQ(collection()->getPhotoWithPath(bmp), original);
}

/// Runs the calling test again in a child in which every write into a file fails while a
/// RVFaultInjection::FailingIo lives. False in the parent.
bool inChildWithFailingWrites()
{
    // A preloaded library takes effect only when a process starts, so a child is needed. The extra
    // ASan option goes behind those already set; without it ASan may refuse to start when another
    // library is loaded ahead of its runtime.
    return RVTestChild::inFreshProcess(
        {{QStringLiteral("RV_FAULT_KIND"), QStringLiteral("write")},
         {QStringLiteral("LD_PRELOAD"), QStringLiteral(RV_FAILING_IO_SHIM)},
         {QStringLiteral("ASAN_OPTIONS"),
          QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0")}});
}

// When the PNG copy cannot be written, the user is warned once, and neither the collection nor the
// folder shows a trace of the attempt.
TEST_F(VDImageEditingInterfaceTest, FailedBmpCopyWarnsAndImportsNothing)
{
    if (!inChildWithFailingWrites())
        return;
    const QString folder = folderWith({});
    const QString bmp = writeBmp(folder);
    administration()->importDirectory(QDir(folder));
    ASSERT_TRUE(administration()->setCurrentImageToFile(bmp));
    const VDPhoto *original = current();
    const int before = collection()->photos().size();
    QStringList warned;
    // The warner is set for the class as a whole and refers to the local list, so no save may fail
    // after this test has ended.
    VDPhoto::setSaveWarner([&warned](const QString &theName) { warned.append(theName); });
    {
        // Writes fail only within this block: the BMP was written before it, and the checks come
        // after it.
        RVFaultInjection::FailingIo failing;
        editing()->softRotateCW();
    }
    EXPECT_EQ(warned.size(), 1);
    EXPECT_EQ(collection()->photos().size(), before);
    EXPECT_EQ(current(), original);
    // The BMP alone is left, so not even a partly written PNG remains.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList {QStringLiteral("shot.bmp")});
}

// Unlike the failed BMP copy, a failed first write of an edit keeps the new photo: it is current
// and has its pixels, but no file. The host must not be told to replace its picture by a file that
// does not exist.
TEST_F(VDImageEditingInterfaceTest, FailedFirstWriteKeepsTheEditAndTellsTheHostNothing)
{
    if (!inChildWithFailingWrites())
        return;
    const VDPhoto *original = showCopies({QStringLiteral("Nikon_D70.jpg")});
    // Ties the original to an area of the host. Without this, the missing replace message at the
    // end would prove little.
    collection()->setSendInformationToVKH(original, true);
    collection()->setVKHAreaNumber(original, 7);
    VDInterProcessCommunicationClientTCP *client = VDCommunicationWithVKH::instance()->messageHandler()->client();
    // Drops what the set-up has queued, so that the messages checked below come from the edit.
    client->clearMessageQueue();
    const int before = collection()->photos().size();
    QStringList warned;
    VDPhoto::setSaveWarner([&warned](const QString &theName) { warned.append(theName); });
    {
        RVFaultInjection::FailingIo failing;
        editing()->flipImageHorizontal();
    }
    EXPECT_EQ(warned.size(), 1);
    const VDPhoto *edited = current();
    ASSERT_NE(edited, original);
    EXPECT_EQ(collection()->photos().size(), before + 1) << "the edit stays, in memory";
    EXPECT_FALSE(edited->fileInfo().exists());
    EXPECT_FALSE(edited->vdPixelMap(false)->getOriginalPixmap().isNull());
    // Other messages may be queued; only the one that replaces the image in its area is forbidden.
    for (const QString &message : client->messageQueue())
        EXPECT_FALSE(message.contains(QLatin1String("ReplaceImageInArea"))) << qPrintable(message);
}

/// A read-only copy turns for display only: the file stays as it was.
class VDReadOnlyRotationTest : public VDControllerFixture
{
protected:
    /// The warning's choices last for the process, so each test runs in a child of its
    /// own, which shows a read-only copy. As root, whom no permission stops, the child goes
    /// on as "nobody". Null in the parent, and in a child that cannot become "nobody".
    const VDPhoto *showReadOnlyCopyInFreshProcess()
    {
        // Done by the parent before the child starts, since the child may later have to reach its
        // folders as "nobody".
        if (!RVTestChild::isChild())
            VDOtherUser::openWayTo(RVTestEnvironment::sandboxPath() + QStringLiteral("/child"));
        if (!RVTestChild::inFreshProcess())
            return nullptr;
        const QString folder = folderWith({QStringLiteral("Nikon_D70.jpg")});
        myPath = folder + QStringLiteral("/Nikon_D70.jpg");
        // The reference for the later checks that a turn leaves the file untouched.
        myBytes = RVTestEnvironment::readFile(myPath);
        // The warning is switched on and stored, so that the first turn shows it whatever was set
        // before.
        myConfig->setShowRotationImpossibleDialog(true);
        myConfig->write();
        // Root may write in spite of the permission bits, so a read-only file would not look
        // read-only to it; hence the change of user below.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot)
            openSandbox();
        // Has to come after openSandbox(), which would make the photo writable again, and before
        // the change of user, while the process surely may change the permissions.
        QFile::setPermissions(myPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // The user is changed before the import, so that the viewer meets the photo without root's
        // rights.
        if (asRoot && !VDOtherUser::becomeNobody())
            return nullptr;
        administration()->importDirectory(QDir(folder));
        administration()->setCurrentImageToFile(myPath);
        return current();
    }

    /// The settings and photos made so far stay writable for another user.
    static void openSandbox()
    {
        const QString sandbox = RVTestEnvironment::sandboxPath();
        // Each hex digit of QFile's permissions stands for one party: owner, current user, group
        // and others. A 7 grants reading, writing and executing.
        QFile::setPermissions(sandbox, QFile::Permissions(0x7777));
        QDirIterator entries(sandbox, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            QFile::setPermissions(entries.next(), QFile::Permissions(0x7777));
    }

    /// The file is untouched and the shown image is on its side.
    void expectTurnedForDisplayOnly(const VDPhoto *thePhoto, const QSize &theFileSize)
    {
        EXPECT_EQ(RVTestEnvironment::readFile(myPath), myBytes);
        // Exchanged sides show an odd number of quarter turns, not their direction.
        EXPECT_EQ(thePhoto->vdPixelMap(false)->getOriginalPixmap().size(), theFileSize.transposed());
    }

    VDPhotoToolConfig *myConfig = VDPhotoToolConfig::instance();
    QString myPath;
    QByteArray myBytes;
};

// With the "never again" box ticked, the turn is still shown, the choice is stored, and further
// turns bring up no dialog.
TEST_F(VDReadOnlyRotationTest, NeverAgainSwitchesTheWarningOffForGood)
{
    const VDPhoto *photo = showReadOnlyCopyInFreshProcess();
    if (!photo)
        return;
    const QSize fileSize = photo->vdPixelMap(false)->getOriginalPixmap().size();
    QString warning;
    {
        RVModalAnswer answers;
        answers.then(tickAndAccept(QStringLiteral("Nie wieder anzeigen"), &warning));
        editing()->softRotateCW();
    }
    EXPECT_EQ(warning,
              QStringLiteral("Das Foto ist schreibgeschützt oder befindet sich auf einem nicht beschreibbaren "
                             "Medium, zum Beispiel einer CD. Die Drehung wird nicht gespeichet."));
    EXPECT_EQ(current(), photo);
    expectTurnedForDisplayOnly(photo, fileSize);
    // Reads the stored settings again, so the check sees what was saved and not just the value in
    // memory.
    myConfig->read();
    EXPECT_FALSE(myConfig->showRotationImpossibleDialog());
    // No warning any more; two more quarter turns.
    UnexpectedDialogs none;
    // Together with the first turn these make three quarter turns, so the sides are still
    // exchanged at the end.
    editing()->softRotateCW();
    editing()->softRotateCW();
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(photo->vdPixelMap(false)->getOriginalPixmap().size(), fileSize.transposed());
    EXPECT_EQ(RVTestEnvironment::readFile(myPath), myBytes);
}

// The choice for the current run silences the warning as well, but must not reach the stored
// setting.
TEST_F(VDReadOnlyRotationTest, NotDuringThisRunKeepsTheSetting)
{
    const VDPhoto *photo = showReadOnlyCopyInFreshProcess();
    if (!photo)
        return;
    const QSize fileSize = photo->vdPixelMap(false)->getOriginalPixmap().size();
    {
        RVModalAnswer answers;
        answers.then(tickAndAccept(QStringLiteral("Während des aktuellen Programmlaufs nicht mehr anzeigen.")));
        editing()->softRotateCCW();
    }
    expectTurnedForDisplayOnly(photo, fileSize);
    // Loaded from the stored settings, where the warning is still on; the silence checked next
    // therefore comes from the running process alone.
    myConfig->read();
    EXPECT_TRUE(myConfig->showRotationImpossibleDialog());
    UnexpectedDialogs none;
    // A quarter turn back and a half turn leave the image on its side, so the size is still the
    // exchanged one.
    editing()->softRotate180();
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(photo->vdPixelMap(false)->getOriginalPixmap().size(), fileSize.transposed());
}

} // namespace
