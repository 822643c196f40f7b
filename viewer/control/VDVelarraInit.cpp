/*
 * Filters the main window's events until a show or an activation leads to loadOnce(), which runs
 * initVelarra() and then repaints the window. An activation loads directly inside the filter,
 * while a show only queues the load. initVelarra() reads the marked list, imports the start folder
 * and then makes the start photo current, so the photo is chosen after the import call. Without a
 * controller from setImageCollection() the filter passes events on and loads nothing.
 */
#include "viewer/control/VDVelarraInit.h"

#include "core/text/RVStringListFileRegistry.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/window/VDMainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

VDVelarraInit *VDVelarraInit::instance()
{
    static VDVelarraInit *ourInstance = new VDVelarraInit;
    return ourInstance;
}

void VDVelarraInit::setImageCollection(VDPhotoToolAdministration *theAdministration)
{
    myAdministration = theAdministration;
}

bool VDVelarraInit::eventFilter(QObject *theObject, QEvent *theEvent)
{
    // The null test must stand before getMainWindow(); once the load has begun, the filter only
    // passes events on.
    if (myHasBeenInitialized || !myAdministration || theObject != myAdministration->getMainWindow())
        return QObject::eventFilter(theObject, theEvent);
    if (theEvent->type() == QEvent::WindowActivate && loadOnce())
        return true;
    // The show event comes before the window is on the screen: load from the event loop.
    if (theEvent->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &VDVelarraInit::loadOnce, Qt::QueuedConnection);
    return QObject::eventFilter(theObject, theEvent);
}

bool VDVelarraInit::loadOnce()
{
    // A load queued by the show can arrive after an activation has already loaded; it ends here.
    if (myHasBeenInitialized || !myAdministration)
        return false;
    myHasBeenInitialized = true;
    initVelarra();
    myAdministration->getMainWindow()->update();
    return true;
}

void VDVelarraInit::startInit()
{
    // Goes past loadOnce(): the flag is neither tested nor set on this way.
    initVelarra();
}

void VDVelarraInit::initVelarra()
{
    QCoreApplication::processEvents();
    RVStringListFileRegistry::instance()->readListFromDisk(VDCommunicationWithVKH::markedListName());
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    if (myAdministration) {
        const QString directory = config->startDirectory();
        if (!directory.isEmpty() && QFileInfo(directory).isDir())
            myAdministration->importDirectory(QDir(directory), false, QString());
        const QString file = config->startFileNameWithPath();
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            // The start photo is the one an edit mode of the start is for.
            VDPhotoListManager::instance()
                ->photoList(QStringLiteral("MainSelection"))
                ->runUnheld([this, config, &file] {
                    if (config->startAreaID() != 0)
                        myAdministration->setCurrentImageToFileWithVKHInformation(file, config->startAreaID());
                    else
                        myAdministration->setCurrentImageToFile(file);
                });
        }
    }
    // Reached without a controller, folder or file too, so an empty start is also recorded.
    config->writeMTStartComplete();
}
