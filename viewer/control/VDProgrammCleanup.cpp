/*
 * Ties the shutdown of the host link to the application's aboutToQuit() signal. The connection is
 * made in the constructor, so instance() has to be called before the quit;
 * VDStartUp::showMainWindow() does that when it hands over the controller.
 */
#include "viewer/control/VDProgrammCleanup.h"

#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/host/VDInterApplicationMessageHandler.h"
#include "viewer/host/VDInterProcessCommunicationClientTCP.h"
#include "viewer/host/VDInterProcessCommunicationServerTCP.h"

#include <QCoreApplication>

VDProgrammCleanup::VDProgrammCleanup()
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &VDProgrammCleanup::cleanup);
}

VDProgrammCleanup *VDProgrammCleanup::instance()
{
    static VDProgrammCleanup *ourInstance = new VDProgrammCleanup;
    return ourInstance;
}

void VDProgrammCleanup::setPhotoAdministration(VDPhotoToolAdministration *theAdministration)
{
    myAdministration = theAdministration;
}

bool VDProgrammCleanup::handleModified(bool theProgramQuit)
{
    return !myAdministration || myAdministration->handleModifiedImages(theProgramQuit);
}

void VDProgrammCleanup::cleanup()
{
    VDCommunicationWithVKH *link = VDCommunicationWithVKH::instance();
    link->sendMessageActivateVKH();
    link->sendMessageMTIsClosing();
    VDInterProcessCommunicationClientTCP *client = link->messageHandler()->client();
    // The order matters: both messages are pushed out before the connection is closed, pending
    // events get one turn, and abort() then ends whatever is still open without waiting.
    client->flush();
    client->disconnectFromServer();
    QCoreApplication::processEvents();
    client->abort();
    link->messageHandler()->server()->closeServer();
}
