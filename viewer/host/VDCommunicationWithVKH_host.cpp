/*
 * Starts the host program and marks or orders photos, depending on whether the host is connected.
 * startVKH() and applyMarkForOrder() send a probe first, so that the connection test after it sees
 * the outcome of an attempt. Orders go through orderImage(), which starts the host if needed;
 * marking toggles the shared list and then tells a connected host to read it again.
 */
#include "core/text/RVStringListFileRegistry.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/host/VDInterApplicationMessageHandler.h"
#include "viewer/photos/VDPhoto.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {

// Milliseconds, so one minute; waitForStarted() blocks the calling thread for up to that long.
const int HOST_START_TIMEOUT = 60000;

} // namespace

void VDCommunicationWithVKH::startHostProcess(const QStringList &theArguments, const QString &theWorkingDirectory)
{
    // One process object serves all starts; while it is starting or running, a further call
    // changes nothing.
    if (myVKHProcess->state() != QProcess::NotRunning)
        return;
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const QString program = config->absolutePathToVKH() + QLatin1Char('/') + config->vkhFileName();
    writeDebug(QStringLiteral("VKH Path : %1").arg(program));
    writeDebug(QStringLiteral("Argumente um vkh zu starten : "));
    for (const QString &argument : theArguments)
        writeDebug(argument);
    myVKHProcess->setWorkingDirectory(theWorkingDirectory);
    myVKHProcess->start(program, theArguments);
    myVKHProcess->waitForStarted(HOST_START_TIMEOUT);
    writeDebug(QStringLiteral("myVKHProcess started."));
}

void VDCommunicationWithVKH::startVKH()
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::startVKH()"));
    sendEmptyMessage();
    if (hasConnection()) {
        sendRequestVKHPID();
        sendMessageActivateVKH();
    } else {
        startHostProcess({QStringLiteral("-F"), QString::number(QCoreApplication::applicationPid())}, QString());
    }
    writeDebug(QStringLiteral("VDCommunicationWithVKH::startVKH() end"));
}

void VDCommunicationWithVKH::orderImage(QString absoluteFilePath, uint count, bool allowSetForegroundWindow)
{
    Q_UNUSED(allowSetForegroundWindow)
    if (!hasConnection()) {
        // The host starts in its own folder; the viewer's current folder stays as it is.
        startHostProcess({QStringLiteral("-F"), myMessageHandler->serverName()},
                         VDPhotoToolConfig::instance()->absolutePathToVKH());
        // A started process need not be listening yet. The probe tries to connect, and the order
        // below is sent whether or not that succeeded.
        sendEmptyMessage();
        writeDebug(QStringLiteral("Noch gar keine Verbindung hergestellt."));
    }
    sendMessageRequestOrder(absoluteFilePath, count);
}

void VDCommunicationWithVKH::applyMarkForOrder(VDPhotoToolStartMode orderMode, const VDPhoto *photo, uint count,
                                               bool theOrderImage)
{
    if (photo)
        applyMarkForOrder(orderMode, photo->absoluteFilePath(), count, theOrderImage);
}

void VDCommunicationWithVKH::applyMarkForOrder(VDPhotoToolStartMode orderMode, const QString &absoluteFilePath,
                                               uint count, bool theOrderImage)
{
    if (absoluteFilePath.isEmpty())
        return;
    sendEmptyMessage();
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    if (!hasConnection()) {
        lists->toggle(markedListName(), absoluteFilePath);
        return;
    }
    switch (orderMode) {
    case MARK_FOR_ORDER:
        // Toggling comes before the request, so that the host is told only once the list has
        // changed.
        lists->toggle(markedListName(), absoluteFilePath);
        sendMessageRequestReloadMarkedForOrder();
        break;
    case ORDER_IMAGE:
        orderImage(absoluteFilePath, count, true);
        break;
    case EDIT_IMAGE:
        // In this mode a photo is ordered only when theOrderImage is set; the other modes ignore
        // that flag.
        if (theOrderImage) {
            sendMessageActivateVKH();
            orderImage(absoluteFilePath, count, true);
        }
        break;
    }
}

void VDCommunicationWithVKH::discardOrderedImages()
{
    // The file goes before the host is told to read again, and the list is emptied before the
    // signal, so receivers find it empty. A file that does not exist is no obstacle, as the result
    // of remove() is not used.
    QFile::remove(VDPhotoToolConfig::instance()->velisaImagePath());
    if (hasConnection())
        sendMessageRequestReloadMarkedForOrder();
    RVStringListFileRegistry::instance()->clear(markedListName());
    emit markedForOrderReset(markedListName());
}
