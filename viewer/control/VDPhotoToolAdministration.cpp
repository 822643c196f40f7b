/*
 * Ties the viewer together: it creates the main window and the editing interface, connects their
 * signals with the collection, the main photo list and the host, runs the slide show and imports
 * photos. A folder path from the window or the host is first checked for a held photo and unsaved
 * edits; then the QDir version of importDirectory() sets the main list's query and fills the
 * collection. Whenever the collection reports a change, the main list is reloaded. myLastDirectory
 * remembers the folder imported last, so that the same folder is not imported twice in a row.
 * handleModifiedImages() settles unsaved edits before the collection is emptied here, and a cancel
 * there stops the action.
 */
#include "viewer/control/VDPhotoToolAdministration.h"

#include "core/platform/RVPlatformIndependent.h"
#include "core/text/RVStringListFileRegistry.h"
#include "core/text/RVStringSet.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDProgrammCleanup.h"
#include "viewer/editing/VDImageEditingInterface.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDMainWindow.h"
#include "viewer/window/VDMarentaAboutScreen.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

// mainList(), the reloads and the collection query must all use this one name, or they would work
// on different lists.
const QString MAIN_SELECTION = QStringLiteral("MainSelection");

/// Names no folder, so that the first import of a run is never taken for a repeat.
const QString NO_DIRECTORY = QStringLiteral("hopefullyInvalid1234xzyABCalleMeineEntchenHaenschenKlein");

// When set, replaces the Qt file dialog in importImages(). There is one chooser for the whole
// program, not one for each object.
VDPhotoToolAdministration::OpenFilesChooser ourOpenFilesChooser;

QStringList chooseFilesToOpen(QWidget *theParent, const QString &theCaption, const QString &theDirectory)
{
    if (ourOpenFilesChooser)
        return ourOpenFilesChooser(theParent, theCaption, theDirectory);
    return QFileDialog::getOpenFileNames(theParent, theCaption, theDirectory);
}

/// A folder chooser; the first chosen path, empty when cancelled.
QString chooseDirectory(QFileDialog &theDialog)
{
    theDialog.setFileMode(QFileDialog::Directory);
    theDialog.setOption(QFileDialog::ShowDirsOnly);
    if (theDialog.exec() != QDialog::Accepted || theDialog.selectedFiles().isEmpty())
        return QString();
    return theDialog.selectedFiles().first();
}

} // namespace

VDPhotoToolAdministration::VDPhotoToolAdministration()
    : myLastDirectory(QString())
{
    VDPhotoListManager::instance()->reloadList(MAIN_SELECTION, nullptr);
    // The window has to exist before the editing interface, which takes it, and both before
    // connectWindow(), which connects them.
    myMainWindow = new VDMainWindow;
    myImageEditingInterface = new VDImageEditingInterface(myMainWindow);
    VDActionRegistry::instance()->connectWithPhotoToolAdministration(*this);
    // The setting is in seconds, the timer wants milliseconds: 5 becomes 5000.
    mySlideShowTimer.setInterval(VDPhotoToolConfig::instance()->slideShowDelay() * 1000);
    connectWindow();
    // An empty QDir stands for the working directory, so with the initial value a first import of
    // that directory would be taken for a repeat.
    myLastDirectory = QDir(NO_DIRECTORY);
}

VDPhotoToolAdministration::~VDPhotoToolAdministration()
{
    delete myImageEditingInterface;
}

VDPhotoList *VDPhotoToolAdministration::mainList()
{
    return VDPhotoListManager::instance()->photoList(MAIN_SELECTION);
}

// Called by the constructor. A second call would make each connection again, and the slots would
// then run twice for one signal.
void VDPhotoToolAdministration::connectWindow()
{
    VDPhotoList *list = mainList();
    VDImageCollection *collection = VDImageCollection::instance();
    VDCommunicationWithVKH *host = VDCommunicationWithVKH::instance();
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    VDImageEditingInterface *editing = myImageEditingInterface;
    VDMainWindow *window = myMainWindow;
    // importDirectory() is overloaded. This picks the version taking a path, which checks for a
    // held photo and unsaved edits before it imports.
    const auto importPath = qOverload<const QString &, bool, QString>(&VDPhotoToolAdministration::importDirectory);

    connect(&mySlideShowTimer, &QTimer::timeout, list, &VDPhotoList::nextImage);
    connect(list, &VDPhotoList::removePhotoFromImageCollection, collection,
            qOverload<const VDPhoto *, bool>(&VDImageCollection::removePhoto));
    // Subfolders are left out here; the recursive setting applies to the folder dialog of
    // importDirectory().
    connect(window, &VDMainWindow::directoryChanged, this,
            [this, importPath](const QString &thePath) { (this->*importPath)(thePath, false, QString()); });
    connect(window, &VDMainWindow::refreshDirectory, this, &VDPhotoToolAdministration::reimportDirectory,
            Qt::DirectConnection);
    connect(window, &VDMainWindow::saveImage, this, &VDPhotoToolAdministration::saveImage, Qt::DirectConnection);
    connect(window, qOverload<const QRect &>(&VDMainWindow::cut), editing, &VDImageEditingInterface::cut);
    connect(window, &VDMainWindow::removeRedEyesIn, editing, &VDImageEditingInterface::removeRedEyeInRegion);
    connect(window, qOverload<QPointF>(&VDMainWindow::removeRedEyesAroundPoint), editing,
            &VDImageEditingInterface::removeRedEyeAroundPoint);
    connect(collection, &VDImageCollection::fileCreated, window, &VDMainWindow::checkFileCreated);
    connect(collection, &VDImageCollection::fileDeleted, window, &VDMainWindow::checkFileDeleted);
    // A direct connection runs the reload inside the emit, so the main list is up to date when the
    // collection carries on.
    connect(collection, &VDImageCollection::imageCollectionChanged, this,
            &VDPhotoToolAdministration::adjustViewToNewImageCollection, Qt::DirectConnection);
    connect(window, &VDMainWindow::pixmapSizeHint, collection, &VDImageCollection::givePixmapSizeHint);
    connect(window, &VDMainWindow::addImages, this, &VDPhotoToolAdministration::addImages);
    connect(host, &VDCommunicationWithVKH::enterEditImageMode, window, &VDMainWindow::enterEditImageMode);
    connect(host, &VDCommunicationWithVKH::leaveEditImageMode, window, &VDMainWindow::leaveEditImageMode);
    connect(host, &VDCommunicationWithVKH::showImage, this,
            &VDPhotoToolAdministration::setCurrentImageToFileWithVKHInformation);
    connect(host, &VDCommunicationWithVKH::markedForOrderReset, window, &VDMainWindow::update);
    // The host chooses the photo to edit: its folder and photo pass a held current photo.
    connect(host, &VDCommunicationWithVKH::showDirectory, this, [this, importPath](const QString &thePath) {
        // The inner function refers to the slot's parameter, so it may run only while this slot
        // does; runUnheld() must not put it off.
        mainList()->runUnheld([this, importPath, &thePath] { (this->*importPath)(thePath, false, QString()); });
    });
    connect(host, &VDCommunicationWithVKH::clearCollection, this, &VDPhotoToolAdministration::clearCollection);
    connect(host, &VDCommunicationWithVKH::activateMarenta, this, &VDPhotoToolAdministration::bringApplicationToFront,
            Qt::DirectConnection);
    connect(host, &VDCommunicationWithVKH::markedForOrderReset, lists, &RVStringListFileRegistry::readListFromDisk);
    connect(lists->stringSet(VDCommunicationWithVKH::orderedListName()), &RVStringSet::statusChanged, window,
            &VDMainWindow::handleModelChanged);
    connect(lists->stringSet(VDCommunicationWithVKH::markedListName()), &RVStringSet::statusChanged, window,
            &VDMainWindow::handleModelChanged);
}

void VDPhotoToolAdministration::setWindow(VDMainWindow *theWindow)
{
    // Changes the pointer only. The connections made by connectWindow() and the editing interface
    // stay with the window they were made for, and the former window is not deleted.
    myMainWindow = theWindow;
}

void VDPhotoToolAdministration::setOpenFilesChooser(const OpenFilesChooser &theChooser)
{
    ourOpenFilesChooser = theChooser;
}

void VDPhotoToolAdministration::toggleSlideShow()
{
    if (mySlideShowRunning) {
        mySlideShowTimer.stop();
        mySlideShowRunning = false;
        myMainWindow->stopSlideShow();
        myMainWindow->leaveFullscreenMode();
    } else {
        // The timer will move on to other photos, so unsaved edits of the current one are settled
        // first. After a cancel neither the timer nor the window has changed.
        if (mainList()->handleSaveIfNecessary() == VDPhoto::CANCELLED)
            return;
        myMainWindow->enterFullscreenMode();
        // Read again, so that a delay changed in the options counts from this start.
        mySlideShowTimer.setInterval(VDPhotoToolConfig::instance()->slideShowDelay() * 1000);
        mySlideShowTimer.start();
        mySlideShowRunning = true;
        myMainWindow->startSlideShow();
    }
    // Set from the state, because the show can also end without a click on the action, through
    // stopSlideShow().
    VDActionRegistry::instance()->toggleSlideShow()->setChecked(mySlideShowRunning);
}

void VDPhotoToolAdministration::stopSlideShow()
{
    if (mySlideShowRunning)
        toggleSlideShow();
}

void VDPhotoToolAdministration::pauseSlideShow()
{
    // Stops the timer but leaves mySlideShowRunning set and the window in full screen, so
    // playSlideShow() can resume and stopSlideShow() can still end the show.
    if (mySlideShowRunning)
        mySlideShowTimer.stop();
}

void VDPhotoToolAdministration::playSlideShow()
{
    // Starting the timer begins a whole interval, also when it is already running, so the photo
    // shown gets its full delay again.
    if (mySlideShowRunning)
        mySlideShowTimer.start();
}

// Looks in the collection first, so that a file already there is not imported a second time. The
// result is null when the import yields no photo either.
const VDPhoto *VDPhotoToolAdministration::photoForFile(const QString &theAbsoluteFilePath)
{
    VDImageCollection *collection = VDImageCollection::instance();
    const VDPhoto *photo = collection->getPhotoWithPath(theAbsoluteFilePath);
    return photo ? photo : collection->importPhoto(theAbsoluteFilePath);
}

// The result tells whether a photo was found for the path; what becomes of the switch is up to
// setCurrentPhotoTo().
bool VDPhotoToolAdministration::setCurrentImageToFile(const QString &theAbsoluteFilePath)
{
    const VDPhoto *photo = photoForFile(theAbsoluteFilePath);
    if (!photo)
        return false;
    mainList()->setCurrentPhotoTo(photo);
    return true;
}

bool VDPhotoToolAdministration::setCurrentImageToFileWithVKHInformation(const QString &theAbsoluteFilePath,
                                                                        uint theAreaNumber)
{
    const VDPhoto *photo = photoForFile(theAbsoluteFilePath);
    if (!photo)
        return false;
    VDImageCollection *collection = VDImageCollection::instance();
    // The host's data is set before the photo becomes current, so whatever reacts to the change
    // already finds the area number.
    collection->setSendInformationToVKH(photo, true);
    collection->setVKHAreaNumber(photo, theAreaNumber);
    mainList()->runUnheld([photo] { mainList()->setCurrentPhotoTo(photo); });
    return true;
}

// Stops at the first path that yields a photo. If a.txt yields none and b.jpg does, b.jpg becomes
// current and later paths are not tried; if none does, the current photo stays.
void VDPhotoToolAdministration::setCurrentImageToFirstValidFile(const QStringList &thePaths)
{
    for (const QString &path : thePaths) {
        if (setCurrentImageToFile(path))
            return;
    }
}

void VDPhotoToolAdministration::adjustViewToNewImageCollection(const VDPhoto *theNewCurrentPhoto)
{
    // Without a photo of its own the change keeps the one shown where it is still listed: a
    // sorted list would otherwise start again at its first photo whenever a folder import
    // (of the capture-date dialog, say) adds nothing to it.
    const VDPhoto *keep = theNewCurrentPhoto ? theNewCurrentPhoto : mainList()->currentPhoto();
    VDPhotoListManager::instance()->reloadList(MAIN_SELECTION, keep);
}

void VDPhotoToolAdministration::importDirectory()
{
    QFileDialog dialog(myMainWindow, tr("Importiere Verzeichnis"), QDir::homePath());
    const QString path = chooseDirectory(dialog);
    if (!path.isEmpty())
        importDirectory(QDir(path), VDPhotoToolConfig::instance()->recursiveDirectoryRead(), QString());
}

void VDPhotoToolAdministration::importDirectory(const QDir &theDir, bool theIncludeSubdirectories,
                                                QString theNewCurrentPhoto)
{
    if (!theDir.exists() || theDir == myLastDirectory)
        return;
    VDMetaDataQuery query;
    query.setDirectories({theDir});
    // The query comes before the import, so a reload set off by the import already selects from
    // the new folder. The collection is not emptied here; the query is what ties the main list to
    // the folder.
    VDPhotoListManager::instance()->setImageCollectionQuery(MAIN_SELECTION, query, false);
    VDImageCollection::instance()->importPhotosFromDirectory(
        theDir, theIncludeSubdirectories ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags,
        theNewCurrentPhoto);
    VDPhotoToolConfig::instance()->setCurrentDirectory(theDir.absolutePath());
    myLastDirectory = theDir;
}

void VDPhotoToolAdministration::importDirectory(const QString &theAbsoluteDirPath, bool theIncludeSubdirectories,
                                                QString /*theNewCurrent*/)
{
    // The path may name a folder or a file. For /a/b.JPG the folder is /a and, as the suffix is
    // compared in lower case, /a/b.JPG becomes the photo to show. A path that is no folder counts
    // as a file, so a missing /a/x still opens /a. The third argument is ignored.
    const QFileInfo path(theAbsoluteDirPath);
    const QDir folder = path.isDir() ? QDir(theAbsoluteDirPath) : path.absoluteDir();
    QString photo;
    if (path.isFile() && VDPhotoToolConfig::instance()->supportedImageReadFormats().contains(path.suffix().toLower()))
        photo = path.absoluteFilePath();
    if (!folder.exists())
        return;
    // The folder is already loaded, so only the current photo changes, without an import or a
    // question about edits.
    if (folder == myLastDirectory) {
        setCurrentImageToFile(photo);
        return;
    }
    // Another folder would replace the photo being edited.
    if (mainList()->currentPhotoHeld())
        return;
    emit imageCollectionReset();
    // A cancelled save question keeps the folder and its edits.
    if (!handleModifiedImages(false))
        return;
    importDirectory(folder, theIncludeSubdirectories, photo);
}

void VDPhotoToolAdministration::reimportDirectory(QDir theDirectory)
{
    // Must come before the clearing below, which drops the photos together with their edits. A
    // held photo or a cancel leaves everything as it is.
    if (mainList()->currentPhotoHeld() || !handleModifiedImages(false))
        return;
    if (theDirectory == myLastDirectory)
        myLastDirectory = QDir(QString());
    QElapsedTimer clock;
    clock.start();
    // Cleared along with the collection, so that the import reads files changed on disk anew
    // instead of taking remembered metadata.
    RVImageLoader::instance()->clearMetaDataCache();
    VDImageCollection::instance()->clearCollection();
    importDirectory(theDirectory, false, QString());
    qCDebug(vdMarentaLog) << "reimportDirectory took" << clock.elapsed() << "ms";
}

void VDPhotoToolAdministration::clearCollection()
{
    if (handleModifiedImages(false))
        VDImageCollection::instance()->clearCollection();
}

void VDPhotoToolAdministration::importImages()
{
    QStringList files = chooseFilesToOpen(myMainWindow, tr("Fotos Importieren"), QDir::homePath());
    if (files.isEmpty())
        return;
    for (QString &file : files)
        file = QDir::fromNativeSeparators(file);
    // Shown without exec(), so the import goes on while it is open; the same box then gives the
    // result.
    QMessageBox box;
    box.setText(tr("Öffnen der Dateien läuft ..."));
    box.show();
    files = VDImageCollection::getAllReadableFiles(files, QDirIterator::NoIteratorFlags, true);
    const VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // Emptying the collection asks about unsaved edits first; a cancel adds nothing.
    if (!config->appendOnLoad() && !handleModifiedImages(false))
        return;
    if (!config->appendOnLoad())
        VDImageCollection::instance()->clearCollection();
    addImages(files);
    // Counts files by suffix, not photos in the collection: a.jpg, b.txt and c.png give 2 when jpg
    // and png are supported.
    int readable = 0;
    for (const QString &file : qAsConst(files)) {
        const QFileInfo info(file);
        if (info.isFile() && config->supportedImageReadFormats().contains(info.suffix().toLower()))
            ++readable;
    }
    box.setText(tr("Es wurden %1 Dateien als Bilddateien erkannt und importiert.").arg(readable));
    // Closes the box after three seconds. With the box as context object, the call is dropped if
    // the user closes it sooner and it is already destroyed.
    QTimer::singleShot(3000, &box, &QMessageBox::accept);
    box.exec();
}

void VDPhotoToolAdministration::addImages(const QStringList &theImageList)
{
    // Adding images ends with one of them becoming current, which must not happen to a held photo.
    if (mainList()->currentPhotoHeld())
        return;
    VDImageCollection::instance()->importPhotos(theImageList, QString());
    setCurrentImageToFirstValidFile(theImageList);
}

// Has the collection save each photo that needs it. The first cancel returns false at once; photos
// dealt with before it stay saved or removed, so a cancel does not restore the earlier state.
bool VDPhotoToolAdministration::handleModifiedImages(bool theProgramQuit)
{
    VDImageCollection *collection = VDImageCollection::instance();
    // A copy of the collection's list, because removePhoto() below changes the collection during
    // the loop. The QPointers turn null when a photo is deleted meanwhile.
    QList<QPointer<const VDPhoto>> photos;
    for (const VDPhoto *photo : collection->photos())
        photos.append(photo);
    // Opened at its first update and hidden while a question is open: shown under a modal
    // question right away it would stay unpainted there.
    std::unique_ptr<QProgressDialog> progress;
    int counter = 1;
    for (const QPointer<const VDPhoto> &photo : qAsConst(photos)) {
        ++counter;
        // Events processed below may have dropped a photo.
        if (photo) {
            if (progress && photo->saveAsksFirst())
                progress->hide();
            const int result = collection->saveIfNecesarry(photo, !theProgramQuit, true);
            if (result == VDPhoto::CANCELLED)
                return false;
            if (result == VDPhoto::DISCARDED)
                collection->removePhoto(photo, false);
        }
        // The counter starts at 1 and is raised before this test, so the first update comes at the
        // ninth photo and then at every tenth after it. With eight photos or fewer no dialog
        // appears.
        if (counter % 10 == 0) {
            if (!progress) {
                progress = std::make_unique<QProgressDialog>(tr("Aufräumen"), QString(), 0, photos.size());
                // The loop does not ask whether the dialog was cancelled, so no button is offered.
                // Being modal, the dialog keeps input from the other windows while processEvents()
                // runs.
                progress->setCancelButton(nullptr);
                progress->setModal(true);
            }
            progress->show();
            progress->setValue(counter);
            QCoreApplication::processEvents();
        }
    }
    return true;
}

void VDPhotoToolAdministration::exitProgramm()
{
    if (!VDProgrammCleanup::instance()->handleModified(true))
        return;
    QApplication::closeAllWindows();
    // Where the application is set not to quit with its last window, the windows close but the
    // event loop goes on.
    if (QGuiApplication::quitOnLastWindowClosed())
        QCoreApplication::quit();
}

void VDPhotoToolAdministration::showAboutScreen()
{
    VDMarentaAboutScreen about;
    about.show();
}

void VDPhotoToolAdministration::bringApplicationToFront()
{
    RVPlatformIndependent::instance()->bringApplicationToFront();
    // Ends a running show before the window is raised, since toggleSlideShow() also leaves full
    // screen mode.
    stopSlideShow();
    myMainWindow->show();
    myMainWindow->raise();
    myMainWindow->activateWindow();
    // show() leaves a minimised window minimised, so this step brings it back, maximised whatever
    // its size was before.
    if (myMainWindow->isMinimized())
        myMainWindow->showMaximized();
}
