// The controller's commands on the files of photos: save as, export, copy, delete, remove
// and the export that comes before marking or ordering an unsaved edit.
#include "core/platform/RVPlatformIndependent.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/window/VDCopyToDirectoryInfoBox.h"
#include "viewer/window/VDMainWindow.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Empty until setTrashProbe() fills it; an empty std::function tests false, which makes
// filesGoToTrash() ask the platform.
VDPhotoToolAdministration::TrashProbe ourTrashProbe;

/// Bounds the search for a free name; a folder this full gets the proposal as it is.
constexpr int MAX_NAME_ATTEMPTS = 10000;

/// theFile when it does not exist, else the first free "<base>_<n>.<suffix>" beside it, so
/// that Enter in the save dialog never lands on an overwrite question.
QString freeFileName(const QFileInfo &theFile)
{
    if (!theFile.exists())
        return theFile.fileName();
    const QDir folder = theFile.absoluteDir();
    // The dot belongs to the suffix, so a name without one gets no trailing dot. An existing
    // "a.b.jpg" has the complete base name "a.b" and becomes "a.b_1.jpg", or "a.b_2.jpg" when that
    // is taken too.
    const QString suffix = theFile.suffix().isEmpty() ? QString() : QLatin1Char('.') + theFile.suffix();
    for (int number = 1; number <= MAX_NAME_ATTEMPTS; ++number) {
        const QString name = theFile.completeBaseName() + QLatin1Char('_') + QString::number(number) + suffix;
        if (!folder.exists(name))
            return name;
    }
    return theFile.fileName();
}

} // namespace

void VDPhotoToolAdministration::setTrashProbe(const TrashProbe &theProbe)
{
    ourTrashProbe = theProbe;
}

bool VDPhotoToolAdministration::filesGoToTrash()
{
    return ourTrashProbe ? ourTrashProbe() : RVPlatformIndependent::instance()->canMoveToTrash();
}

// Does nothing without a current photo. A cancelled save dialog comes back as an empty list and
// leaves the photo as it was, which exportTemporaryCurrentImage() relies on to notice the cancel.
void VDPhotoToolAdministration::exportCurrentImage()
{
    const VDPhoto *photo = mainList()->currentPhoto();
    if (!photo)
        return;
    const QStringList names = getSaveAsFileName(photo);
    if (!names.isEmpty())
        VDImageCollection::instance()->exportPhoto(photo, names.first());
}

QStringList VDPhotoToolAdministration::getSaveAsFileName(const VDPhoto *thePhoto)
{
    const QFileInfo parent = thePhoto->parentPhoto();
    QFileDialog dialog(myMainWindow, tr("Foto speichern als"), parent.absolutePath());
    // An edit kept in a temporary file of another format is offered in its original's.
    QFileInfo proposal = thePhoto->fileInfo();
    // Works on the local copy, so the photo keeps its own file. An original without a suffix
    // leaves the proposal's suffix alone.
    if (!parent.suffix().isEmpty())
        VDPhoto::replaceFileSuffix(proposal, parent.suffix());
    // Only the proposal's name is used, joined to the original's folder, so a temporary folder is
    // not offered and the search for a free name looks where the file will land. With "a.jpg" as
    // original and an edit in "a.png", the proposal is "a.jpg", or "a_1.jpg" while the original
    // still exists.
    dialog.selectFile(freeFileName(QFileInfo(parent.absoluteDir(), proposal.fileName())));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, tr("Speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

void VDPhotoToolAdministration::exportVisibleImagesIntoDirectory()
{
    VDPhotoList *list = mainList();
    list->handleSaveImage();
    // Handles the events pending so far before the folder dialog opens. Handlers run inside this
    // call, so nothing read from the list beforehand should be relied on afterwards.
    QCoreApplication::processEvents();
    const VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    QFileDialog dialog(myMainWindow, tr("Wählen Sie das Verzeichnis, in das die Fotos exportiert werden sollen."),
                       config->currentDirectory());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The list's photos are read only now, after the dialog closed, so the export covers what the
    // list holds at this moment.
    VDImageCollection::instance()->exportPhotos(QFileInfo(dialog.selectedFiles().first()), list->photoList(),
                                                config->imageWriteFormat(), config->imageSaveQuality());
}

void VDPhotoToolAdministration::copyCurrentImageToUserDirectory()
{
    const VDPhoto *photo = mainList()->currentPhoto();
    // The order counts: without a photo no box appears, and a declined info box ends the command
    // before a folder is asked for.
    if (!photo || !VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox() || !getCopyPhotoIntoDirectory())
        return;
    VDImageCollection::instance()->copyPhotoIntoDirectory(photo, VDPhotoToolConfig::instance()->saveInDirectory());
}

bool VDPhotoToolAdministration::getCopyPhotoIntoDirectory()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const QString saveIn = config->saveInDirectory();
    // A stored folder that was deleted or is no directory counts as none, so the user is asked
    // again.
    if (!saveIn.isEmpty() && QFileInfo(saveIn).isDir())
        return true;
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("chooseSaveInDirectoryDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setMinimumSize(640, 480);
    dialog.setDirectory(VDPhotoToolConfig::findSystemPicturesHome());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty() && QFileInfo(chosen.first()).isDir())
        config->setSaveInDirectory(QFileInfo(chosen.first()).absoluteFilePath());
    return true;
}

// Picks the successor first, then asks if the file would be gone for good, then deletes and moves
// on. A declined question leaves both the file and the current photo unchanged.
void VDPhotoToolAdministration::deleteCurrentImage()
{
    VDPhotoList *list = mainList();
    const VDPhoto *photo = list->currentPhoto();
    // Determined while the current photo still has its place in the list; after the deletion there
    // would be no position to search from.
    const VDPhoto *next = list->findNewCurrentPhoto(true);
    if (!photo)
        return;
    // A copy, so that the question and the deletion need the photo object no longer.
    const QFileInfo file = photo->fileInfo();
    if (!filesGoToTrash()) {
        QMessageBox question(QMessageBox::Question, VDPhotoToolConfig::instance()->marentaFileNameWithoutExtension(),
                             tr("Möchten Sie die Datei endgültig von der Festplatte löschen?\n") + tr("Dateiname: ") +
                                 file.absoluteFilePath(),
                             QMessageBox::Ok | QMessageBox::Cancel);
        // Only the label changes; the button stays QMessageBox::Ok, which the result is compared
        // with. Escape counts as Cancel.
        question.button(QMessageBox::Ok)->setText(tr("Löschen"));
        if (question.exec() != QMessageBox::Ok)
            return;
    }
    VDImageCollection::instance()->deletePhoto(file);
    list->setCurrentPhotoTo(next);
}

// Takes the photo out of the collection by its file info and asks no question. As in
// deleteCurrentImage(), the successor is found before the removal; here it is made current even
// when there was no photo to remove.
void VDPhotoToolAdministration::removeCurrentImageFromCollection()
{
    VDPhotoList *list = mainList();
    const VDPhoto *photo = list->currentPhoto();
    const VDPhoto *next = list->findNewCurrentPhoto(true);
    if (photo)
        VDImageCollection::instance()->removePhoto(photo->fileInfo());
    list->setCurrentPhotoTo(next);
}

// exportCurrentImage() reports no result, so success is judged by the state afterwards: if the
// current photo still lies in a temporary file, the export did not happen. Having no current photo
// counts as nothing left to save, before as well as after the export.
bool VDPhotoToolAdministration::exportTemporaryCurrentImage()
{
    const VDPhoto *photo = mainList()->currentPhoto();
    if (!photo || !photo->isTemporaryFile())
        return true;
    exportCurrentImage();
    // An export over the original replaces the photo: look at the current one afresh.
    const VDPhoto *exported = mainList()->currentPhoto();
    return !exported || !exported->isTemporaryFile();
}

void VDPhotoToolAdministration::markForOrder()
{
    // A cancelled save dialog ends the command here, so an edit that exists only in a temporary
    // file does not get marked.
    if (exportTemporaryCurrentImage())
        myMainWindow->markForOrder();
}

void VDPhotoToolAdministration::orderCurrentImage()
{
    // The same condition as for marking: the window takes the order only once the edit has been
    // exported.
    if (exportTemporaryCurrentImage())
        myMainWindow->orderCurrentImage();
}

void VDPhotoToolAdministration::saveImage(const VDPhoto *thePhoto)
{
    if (thePhoto)
        VDImageCollection::instance()->savePhoto(thePhoto);
}

void VDPhotoToolAdministration::deleteAllCopysOfParentFile(QString theAbsoluteFilePath)
{
    VDImageCollection::instance()->deleteAllCopysOfParentFile(theAbsoluteFilePath);
}

const VDPhoto *VDPhotoToolAdministration::parentPhoto(const VDPhoto *thePhoto) const
{
    return VDImageCollection::instance()->findParentPhoto(thePhoto);
}
