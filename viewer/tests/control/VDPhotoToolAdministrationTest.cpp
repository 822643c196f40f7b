/*
 * Drives the photo tool's controller through folder imports, deletion, marking, saving and date
 * adjustment, working on real photo files copied into a test tree. The tests fill a folder with
 * folderWith() or showCopies(), call administration(), and then read the outcome from the
 * collection, the current photo, the config singleton and the disk. A modal dialog blocks the
 * command that opens it, so its answers have to be queued in an RVModalAnswer before the command
 * runs. ShownDialogs, defined near the end, takes that role where the wording of the dialogs is
 * checked: it records what appears and rejects it.
 */
#include "viewer/control/VDPhotoToolAdministration.h"

#include "core/text/RVStringListFileRegistry.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/control/VDControllerFixture.h"
#include "viewer/window/VDMainWindow.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using VDPhotoToolAdministrationTest = VDControllerFixture;

/// The paths of the collection's photos.
QStringList collectionPaths()
{
    // The list keeps the collection's order, so comparing it with == checks order as well as
    // content. The callers here compare with a single entry or use contains(), which leaves them
    // independent of the import order.
    QStringList paths;
    for (const VDPhoto *photo : VDImageCollection::instance()->photos())
        paths.append(photo->fileInfo().absoluteFilePath());
    return paths;
}

TEST_F(VDPhotoToolAdministrationTest, FirstImportRunsARepeatDoesNothingAReimportRunsAgain)
{
    const QString folder = folderWith({QStringLiteral("Nikon_D70.jpg"), QStringLiteral("Canon_40D.jpg")});
    const QString nikon = folder + QStringLiteral("/Nikon_D70.jpg");
    administration()->importDirectory(QDir(folder));
    EXPECT_EQ(collection()->photos().size(), 2);
    EXPECT_EQ(VDPhotoToolConfig::instance()->currentDirectory(), folder);

    // Taking one photo out of the collection makes a second read of the folder visible: the count
    // would go back from 1 to 2. The file itself stays on disk, which the reimport further down
    // relies on.
    collection()->removePhoto(QFileInfo(nikon));
    administration()->importDirectory(QDir(folder));
    EXPECT_EQ(collectionPaths(), QStringList {folder + QStringLiteral("/Canon_40D.jpg")}) << "a repeat imports nothing";
    // A file of the shown folder only becomes current.
    administration()->importDirectory(folder + QStringLiteral("/Canon_40D.jpg"));
    EXPECT_EQ(current()->fileInfo().fileName(), QStringLiteral("Canon_40D.jpg"));
    EXPECT_EQ(collection()->photos().size(), 1);

    administration()->reimportDirectory(QDir(folder));
    EXPECT_EQ(collection()->photos().size(), 2);
    // A missing folder is ignored.
    administration()->importDirectory(myTree.path(QStringLiteral("missing")));
    // Together with the line above this covers both overloads, the path and the QDir one. The
    // count would fall below 2 if either emptied the collection before noticing that the folder
    // does not exist.
    administration()->importDirectory(QDir(myTree.path(QStringLiteral("missing"))));
    EXPECT_EQ(collection()->photos().size(), 2);
}

// A folder import names each file it leaves out, and why, once; the photos and the files of
// subfolders that a flat import does not look at go unmentioned.
TEST_F(VDPhotoToolAdministrationTest, FolderImportNamesTheFilesItSkips)
{
    const QString folder = folderWith({QStringLiteral("Nikon_D70.jpg")});
    // The start of an HEIC file: a format the viewer cannot read.
    const QByteArray heic = QByteArray::fromHex("0000001866747970686569630000000068656963");
    // Written to photos/, the folder folderWith() fills when it gets no name, so this file lies
    // beside the Nikon photo and within reach of the flat import. The next one lies a level
    // deeper, where only the recursive import looks.
    const QString skipped = myTree.write(QStringLiteral("photos/IMG_0001.HEIC"), heic);
    const QString inner = myTree.write(QStringLiteral("photos/inner/IMG_0002.heic"), heic);

    const RVMessageCapture flat(QtInfoMsg);
    administration()->importDirectory(QDir(folder));
    EXPECT_EQ(collectionPaths(), QStringList {folder + QStringLiteral("/Nikon_D70.jpg")});
    EXPECT_EQ(flat.count(skipped), 1) << flat.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(flat.count(QStringLiteral("unsupported format")), 1);
    EXPECT_EQ(flat.count(QStringLiteral("Nikon_D70.jpg")), 0);
    EXPECT_EQ(flat.count(inner), 0);

    // The counts of the flat capture are read before this point, because it stays alive to the end
    // of the test. The recursive import starts at the tree's root and names the skipped file of
    // photos/ once more, as each import reports for itself.
    const RVMessageCapture deep(QtInfoMsg);
    administration()->importDirectory(QDir(myTree.path()), true);
    EXPECT_EQ(deep.count(skipped), 1);
    EXPECT_EQ(deep.count(inner), 1);
}

TEST_F(VDPhotoToolAdministrationTest, FileOfAnotherFolderSwitchesAndBecomesCurrent)
{
    administration()->importDirectory(QDir(folderWith({QStringLiteral("Nikon_D70.jpg")}, QStringLiteral("first"))));
    // Both folders hold a Nikon_D70.jpg, so the check below has to compare the full path; the file
    // name alone would also match the photo of the first folder. The requested file comes second
    // by name, which tells it apart from simply showing the first one.
    const QString second =
        folderWith({QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")}, QStringLiteral("second"));
    administration()->importDirectory(second + QStringLiteral("/Nikon_D70.jpg"));
    EXPECT_EQ(VDPhotoToolConfig::instance()->currentDirectory(), second);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->fileInfo().absoluteFilePath(), second + QStringLiteral("/Nikon_D70.jpg"));
}

// Re-reading or leaving the folder, and emptying the collection for the host, would throw an
// unsaved edit away: each asks first, and a cancel keeps edit and folder.
TEST_F(VDPhotoToolAdministrationTest, UnsavedEditIsAskedForAndCancelKeepsIt)
{
    const VDPhoto *original = showCopies({QStringLiteral("Nikon_D70.jpg")});
    const QString folder = original->fileInfo().absolutePath();
    editing()->flipImageHorizontal();
    const VDPhoto *edited = current();
    // A precondition of the whole loop: without a temporary, unsaved photo there is nothing to ask
    // about, and the queued rejections would stay unused.
    ASSERT_TRUE(edited->isTemporaryFile());
    const QString other = folderWith({QStringLiteral("Canon_40D.jpg")}, QStringLiteral("other"));

    VDCommunicationWithVKH *host = VDCommunicationWithVKH::instance();
    const QList<std::function<void()>> commands = {
        [folder] { administration()->reimportDirectory(QDir(folder)); },
        [host, other] { emit host->showDirectory(other); },
        [host] { emit host->clearCollection(); },
        [other] { administration()->importDirectory(other); },
    };
    // The four commands run one after the other on the same edit. Each round therefore depends on
    // the cancel of the round before having kept both the edit and the folder; after a failure,
    // look at the lowest trace index first.
    for (int i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        RVModalAnswer answers;
        answers.reject();
        commands.at(i)();
        // Gives work that a command left to the event loop its turn, so that a late import or
        // clearing shows up in the checks below.
        QCoreApplication::processEvents();
        EXPECT_TRUE(answers.done()) << "the save question was asked";
        EXPECT_TRUE(collection()->photos().contains(edited));
        EXPECT_EQ(VDPhotoToolConfig::instance()->currentDirectory(), folder);
        EXPECT_FALSE(collectionPaths().contains(other + QStringLiteral("/Canon_40D.jpg")));
    }
}

TEST_F(VDPhotoToolAdministrationTest, SaveQuestionsUpdateTheProgressEveryTenthPhoto)
{
    QDir().mkpath(myTree.path(QStringLiteral("many")));
    // The zero-padded names run from photo00.jpg to photo24.jpg. With 25 photos an update at every
    // tenth gives exactly 10 and 20, and the five left over must not cause a third one.
    for (int i = 0; i < 25; ++i)
        QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg")),
                    myTree.path(QStringLiteral("many/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
    administration()->importDirectory(QDir(myTree.path(QStringLiteral("many"))));
    ASSERT_EQ(collection()->photos().size(), 25);

    QList<int> values;
    QString label;
    // A timer with interval 0 fires whenever events are processed, so it sees the progress dialog
    // only while handleModifiedImages() itself lets events run. It may see the same value many
    // times, hence the comparison with the last entry. The variables it writes to are declared
    // before it and so outlive it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&values, &label] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (progress && progress->isVisible()) {
                label = progress->labelText();
                if (values.isEmpty() || values.last() != progress->value())
                    values.append(progress->value());
            }
        }
    });
    watch.start(0);
    // None of the 25 photos is edited, so no save question is expected, no answer is queued, and
    // the call has to return true.
    EXPECT_TRUE(administration()->handleModifiedImages(false));
    EXPECT_EQ(values, (QList<int> {10, 20}));
    EXPECT_EQ(label, QStringLiteral("Aufräumen"));
}

TEST_F(VDPhotoToolAdministrationTest, DeletingTheLastPhotoSelectsThePreviousOne)
{
    // The samples come from a gps subfolder but land directly in the new folder, so the paths
    // below carry no gps part. The current photo then walks backwards through them: deleting 0021
    // selects 0012, deleting 0012 selects 0010, and removing 0010 leaves none.
    const QString folder = folderWith(
        {QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("gps/DSCN0012.jpg"), QStringLiteral("gps/DSCN0021.jpg")});
    administration()->importDirectory(QDir(folder));
    ASSERT_TRUE(administration()->setCurrentImageToFile(folder + QStringLiteral("/DSCN0021.jpg")));

    // Linux has a trash: no question.
    administration()->deleteCurrentImage();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/DSCN0021.jpg")));
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->fileInfo().fileName(), QStringLiteral("DSCN0012.jpg"));

    // Without a trash the question comes first; Cancel keeps file and photo.
    VDPhotoToolAdministration::setTrashProbe([] { return false; });
    const QString path = folder + QStringLiteral("/DSCN0012.jpg");
    {
        RVModalAnswer answers;
        answers.press(QMessageBox::Cancel);
        administration()->deleteCurrentImage();
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(current()->fileInfo().absoluteFilePath(), path);
    {
        RVModalAnswer answers;
        answers.press(QMessageBox::Ok);
        administration()->deleteCurrentImage();
    }
    EXPECT_FALSE(collectionPaths().contains(path));
    EXPECT_EQ(current()->fileInfo().fileName(), QStringLiteral("DSCN0010.jpg"));

    // Removing keeps the file; the only photo leaves none current.
    administration()->removeCurrentImageFromCollection();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/DSCN0010.jpg")));
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(collection()->photos().isEmpty());
}

TEST_F(VDPhotoToolAdministrationTest, MarkingAnUnsavedEditWhoseSaveIsCancelledMarksNothing)
{
    showCopies({QStringLiteral("Nikon_D70.jpg")});
    editing()->flipImageHorizontal();
    const VDPhoto *edited = current();
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    const QString marked = VDCommunicationWithVKH::markedListName();
    // The registry is a singleton and may hold entries from elsewhere. Starting from an empty list
    // is what lets the check in the loop prove that the command added nothing.
    lists->clear(marked);

    // Both commands have the same signature, so one loop can call them through member pointers.
    // The second round uses the same edit and therefore needs the first cancel to have left it
    // unsaved and current.
    for (const auto command :
         {&VDPhotoToolAdministration::markForOrder, &VDPhotoToolAdministration::orderCurrentImage}) {
        RVModalAnswer answers;
        answers.then([](QWidget *theWidget) {
            EXPECT_NE(qobject_cast<QFileDialog *>(theWidget), nullptr) << "the save dialog comes first";
            qobject_cast<QDialog *>(theWidget)->reject();
        });
        (administration()->*command)();
        EXPECT_TRUE(answers.done());
        EXPECT_EQ(current(), edited);
        EXPECT_TRUE(edited->isTemporaryFile());
        EXPECT_TRUE(lists->stringSet(marked)->isEmpty());
    }
}

TEST_F(VDPhotoToolAdministrationTest, SaveDialogOffersAnEditUnderItsOriginalsFormatAndFolder)
{
    const VDPhoto *original = showCopies({QStringLiteral("Nikon_D70.jpg")});
    editing()->flipImageHorizontal();
    const VDPhoto *edited = current();
    // The edit is a PNG while its original is a JPEG. Only with this difference does the .jpg in
    // the proposal show that the format was taken from the original and not from the edited file.
    ASSERT_EQ(edited->fileInfo().suffix(), QStringLiteral("png"));
    QString folder;
    QStringList proposal;
    RVModalAnswer answers;
    answers.then([&folder, &proposal](QWidget *theWidget) {
        auto *dialog = qobject_cast<QFileDialog *>(theWidget);
        folder = dialog->directory().absolutePath();
        proposal = dialog->selectedFiles();
        dialog->reject();
    });
    EXPECT_TRUE(administration()->getSaveAsFileName(edited).isEmpty());
    EXPECT_EQ(folder, original->fileInfo().absolutePath());
    ASSERT_EQ(proposal.size(), 1);
    // The original's own name is taken by the original.
    EXPECT_EQ(QFileInfo(proposal.first()).fileName(), edited->fileInfo().completeBaseName() + QStringLiteral("_1.jpg"));
}

// An unedited photo would be proposed under its own name, so that Enter in the dialog meant
// overwriting it: the proposal takes the first free name beside it instead.
TEST_F(VDPhotoToolAdministrationTest, SaveDialogProposesANameThatIsFree)
{
    const VDPhoto *photo = showCopies({QStringLiteral("Nikon_D70.jpg")});
    const QDir folder = photo->fileInfo().absoluteDir();
    const auto proposal = [photo] {
        QStringList selected;
        RVModalAnswer answers;
        answers.then([&selected](QWidget *theWidget) {
            auto *dialog = qobject_cast<QFileDialog *>(theWidget);
            selected = dialog->selectedFiles();
            dialog->reject();
        });
        EXPECT_TRUE(administration()->getSaveAsFileName(photo).isEmpty());
        // Anything but exactly one selected file becomes an empty string, so the comparison fails
        // with a readable message instead of first() being called on an empty list.
        return selected.size() == 1 ? QFileInfo(selected.first()).fileName() : QString();
    };
    EXPECT_EQ(proposal(), QStringLiteral("Nikon_D70_1.jpg"));
    // With Nikon_D70.jpg and Nikon_D70_1.jpg both on disk the next free number is 2. The second
    // call must look at the folder again to find that out.
    ASSERT_TRUE(QFile::copy(photo->fileInfo().absoluteFilePath(), folder.filePath(QStringLiteral("Nikon_D70_1.jpg"))));
    EXPECT_EQ(proposal(), QStringLiteral("Nikon_D70_2.jpg"));
}

// The capture-date dialog imports the shown folder for both of its sides, and Apply rewrites
// photos of it: the main window, its list sorted as the film strip's sort boxes leave it,
// stays on its photo whether the dialog is cancelled or used.
// Opening the capture-date dialog reads the shown folder once: both sides show it.
TEST_F(VDPhotoToolAdministrationTest, DateDialogReadsTheFolderOnce)
{
    const QString folder = folderWith({QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("gps/DSCN0012.jpg")});
    administration()->importDirectory(QDir(folder));
    int imports = 0;
    const QObject watch;
    // Connected after the first import, so that one is not counted. The bound of 1 also accepts 0,
    // since the folder is already loaded when the dialog opens.
    QObject::connect(collection(), &VDImageCollection::imageCollectionChanged, &watch, [&imports] { ++imports; });
    RVModalAnswer answers;
    answers.thenOn("VDDateBatchAdjustDialog", [](QWidget *theDialog) { qobject_cast<QDialog *>(theDialog)->reject(); });
    administration()->startSyncronizeDateDialog();
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.done());
    EXPECT_LE(imports, 1);
}

TEST_F(VDPhotoToolAdministrationTest, DateDialogKeepsTheCurrentPhoto)
{
    const QString folder = folderWith(
        {QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("gps/DSCN0012.jpg"), QStringLiteral("gps/DSCN0021.jpg")});
    administration()->importDirectory(QDir(folder));
    VDPhotoListManager::instance()->sortByFileName();
    ASSERT_TRUE(administration()->setCurrentImageToFile(folder + QStringLiteral("/DSCN0012.jpg")));
    const VDPhoto *shown = current();
    const int index = mainList()->photoList().indexOf(shown);
    // Sorted by name the three files have the indexes 0, 1 and 2. The title counts from one, so
    // index 1 appears there as 2/3.
    ASSERT_EQ(index, 1);
    const QString title = administration()->getMainWindow()->windowTitle();
    ASSERT_TRUE(title.contains(QStringLiteral("Foto   2/3"))) << title.toStdString();

    struct Use
    {
        const char *name;
        RVModalAnswer::Step step;
        bool apply;
    };
    const QList<Use> uses = {
        {"cancelled", [](QWidget *theDialog) { qobject_cast<QDialog *>(theDialog)->reject(); }, false},
        {"applied",
         [](QWidget *theDialog) {
             auto *time = theDialog->findChild<QTimeEdit *>(QStringLiteral("timeEditResult"));
             // QTime::addSecs() wraps at midnight, whereas the QDateTime::addSecs() of the check
             // moves on to the next day. The two agree only while the time shown here is before
             // 23:00, which matters when choosing another sample.
             time->setTime(time->time().addSecs(3600));
             RVModalAnswer::pressButton(theDialog, QDialogButtonBox::Apply);
             // Apply leaves the dialog open, so it still has to be closed. The reject must not
             // take back what Apply has already written.
             qobject_cast<QDialog *>(theDialog)->reject();
         },
         true},
    };
    for (const Use &use : uses) {
        SCOPED_TRACE(use.name);
        // Read anew in each round, as the applied one changes it: a photo taken at 14:00 must
        // still say 14:00 after the cancel and 15:00 after Apply.
        const QDateTime taken = shown->vdMetaData()->dateTimeOriginal();
        RVModalAnswer answers;
        answers.thenOn("VDDateBatchAdjustDialog", use.step);
        // Both sides show the same folder, so the reference photo moves along: Yes.
        if (use.apply)
            answers.thenOn("QMessageBox",
                           [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Yes); });
        administration()->startSyncronizeDateDialog();
        QCoreApplication::processEvents();

        EXPECT_TRUE(answers.done());
        EXPECT_EQ(shown->vdMetaData()->dateTimeOriginal(), use.apply ? taken.addSecs(3600) : taken);
        // Compares pointers: the very same photo object has to stay current, not just a new one
        // for the same file.
        EXPECT_EQ(current(), shown);
        EXPECT_EQ(mainList()->photoList().indexOf(shown), index);
        EXPECT_EQ(administration()->getMainWindow()->windowTitle(), title);
    }
    // The sort order belongs to the shared list manager, so it is reset here to keep it from
    // reaching later tests.
    VDPhotoListManager::instance()->doNotSort();
}

/// What the user sees of every dialog that shows up while it lives, one text per sight: the
/// window title, the text or label and the accept button's text. Every modal dialog is
/// rejected as soon as it runs, and what it says then counts too.
class ShownDialogs : public QObject
{
public:
    ShownDialogs()
    {
        qApp->installEventFilter(this);
        // The timer fires inside the nested event loop of a modal dialog, and its reject() is what
        // lets the blocked command return. Of several stacked dialogs the active one is closed
        // first and the others on later ticks.
        connect(&myTimer, &QTimer::timeout, this, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                add(describe(dialog));
                dialog->reject();
            }
        });
        myTimer.start(5);
    }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }
    QStringList texts;

    // Builds the text by kind of dialog, with parts joined by a bar. A message box without a title
    // therefore starts with the bar, and one without an Ok button ends after its text. Dialogs of
    // other kinds give their class name.
    static QString describe(QWidget *theWidget)
    {
        if (auto *box = qobject_cast<QMessageBox *>(theWidget)) {
            QString text = box->windowTitle() + QLatin1Char('|') + box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                text += QLatin1Char('|') + ok->text();
            return text;
        }
        if (auto *files = qobject_cast<QFileDialog *>(theWidget))
            return files->windowTitle() + QLatin1Char('|') + files->labelText(QFileDialog::Accept) + QLatin1Char('|') +
                files->objectName();
        if (auto *progress = qobject_cast<QProgressDialog *>(theWidget))
            return progress->labelText();
        return QString::fromLatin1(theWidget->metaObject()->className());
    }

protected:
    bool eventFilter(QObject *theObject, QEvent *theEvent) override
    {
        auto *widget = qobject_cast<QWidget *>(theObject);
        if (theEvent->type() == QEvent::Show && widget && widget->isWindow() && qobject_cast<QDialog *>(widget))
            add(describe(widget));
        // The event is only watched: returning true would swallow it and keep it from the dialog.
        return false;
    }

private:
    void add(const QString &theText)
    {
        if (!texts.contains(theText))
            texts.append(theText);
    }

    QTimer myTimer;
};

TEST_F(VDPhotoToolAdministrationTest, EveryDialogSaysWhatItShould)
{
    const VDPhoto *photo = showCopies({QStringLiteral("Nikon_D70.jpg")});
    const QString path = photo->fileInfo().absoluteFilePath();
    const QString folder = photo->fileInfo().absolutePath();
    const QString title = VDPhotoToolConfig::instance()->marentaFileNameWithoutExtension();
    // Chosen together with the real photo below, this text file must be left out, which is why the
    // import message speaks of 1 file although two were picked.
    const QString notAPhoto = myTree.write(QStringLiteral("photos/notes.txt"), QByteArrayLiteral("no photo"));
    VDPhotoToolConfig::instance()->setSaveInDirectory(QString());
    VDPhotoToolConfig::instance()->setAppendOnLoad(true);
    QString openCaption;
    VDPhotoToolAdministration::setOpenFilesChooser(
        [&openCaption, path, notAPhoto](QWidget *, const QString &theCaption, const QString &) {
            openCaption = theCaption;
            return QStringList {path, notAPhoto};
        });
    VDPhotoToolAdministration::setTrashProbe([] { return false; });

    // A command with the beginnings of the texts it must show. As only the start is compared, an
    // entry can leave out the rest, such as a file dialog's accept label or object name.
    struct Row
    {
        std::function<void()> command;
        QStringList shown;
    };
    // The rows share one photo and run in order. The delete question is rejected like every modal
    // dialog here, so the file is still there for the import and the date dialog after it.
    const QList<Row> rows = {
        {[] { administration()->importDirectory(); }, {QStringLiteral("Importiere Verzeichnis|")}},
        {[] { administration()->exportCurrentImage(); }, {QStringLiteral("Foto speichern als|Speichern|")}},
        {[] { administration()->exportVisibleImagesIntoDirectory(); },
         {QStringLiteral("Wählen Sie das Verzeichnis, in das die Fotos exportiert werden sollen.|")}},
        // No caption of its own: Qt's.
        {[] { administration()->getCopyPhotoIntoDirectory(); },
         {QStringLiteral("Find Directory|&Choose|chooseSaveInDirectoryDialog")}},
        {[] { administration()->deleteCurrentImage(); },
         {title + QStringLiteral("|Möchten Sie die Datei endgültig von der Festplatte löschen?\nDateiname: ") + path +
          QStringLiteral("|Löschen")}},
        {[] { administration()->importImages(); },
         {QStringLiteral("|Öffnen der Dateien läuft ..."),
          QStringLiteral("|Es wurden 1 Dateien als Bilddateien erkannt und importiert.")}},
        {[] { administration()->startSyncronizeDateDialog(); },
         {QStringLiteral("|Bitte warten, Aufnahmedaten werden geladen ... "),
          QStringLiteral("VDDateBatchAdjustDialog")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.shown.first().toStdString());
        ShownDialogs shown;
        row.command();
        // Each expected text begins one that was seen.
        for (const QString &expected : row.shown)
            EXPECT_TRUE(std::any_of(shown.texts.cbegin(), shown.texts.cend(),
                                    [&expected](const QString &theSeen) { return theSeen.startsWith(expected); }))
                << expected.toStdString() << " in " << shown.texts.join(QStringLiteral(" / ")).toStdString();
    }
    // The replaced chooser opens no dialog that ShownDialogs could record, so its caption is
    // checked separately.
    EXPECT_EQ(openCaption, QStringLiteral("Fotos Importieren"));
}

} // namespace
