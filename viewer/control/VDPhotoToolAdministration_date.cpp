// The capture-date correction dialog of the controller, made once and kept.
#include "viewer/collection/VDImageCollection.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/panels/VDDateBatchAdjustDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

// Keeps one dialog for the whole run, so each call first moves both of its sides back to the
// current folder.
void VDPhotoToolAdministration::startSyncronizeDateDialog()
{
    QMessageBox wait(QMessageBox::NoIcon, QString(), tr("Bitte warten, Aufnahmedaten werden geladen ... "),
                     QMessageBox::NoButton);
    wait.setModal(true);
    wait.open();
    // open() returns at once; this lets the wait box appear before building the dialog and loading
    // the folders block the event loop.
    QCoreApplication::processEvents();
    static VDDateBatchAdjustDialog *ourDialog = new VDDateBatchAdjustDialog(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Measured on each call: an available area of 1920 x 1080 gives a dialog of 1910 x 1050.
    ourDialog->resize(screen.width() - 10, screen.height() - 30);
    const QString directory = VDPhotoToolConfig::instance()->currentDirectory();
    ourDialog->handleSourceDirectoryChanged(directory);
    ourDialog->handleTargetDirectoryChanged(directory);
    wait.accept();
    QCoreApplication::processEvents();
    // The offset is read after the dialog closed; a cancelled one changes no dates.
    if (ourDialog->exec() == QDialog::Accepted)
        VDImageCollection::instance()->synchronizeDateTimeOriginal(
            QStringLiteral("SourceList"), QStringLiteral("TargetList"), ourDialog->offsetInSeconds(), false);
}
