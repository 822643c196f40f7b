/*
 * Turns tagged text from the host into signals and stored settings, and builds the tagged text
 * that goes back. An incoming payload reaches handleVKHMessages(), which passes its own copy from
 * handler to handler; values are cut out of it with takeValue(). Outgoing messages are put
 * together with tagged() and leave through the one message handler, paths being checked by
 * isSafeValue() first. A mode is written to the shared settings before showMarkForOrderButton()
 * announces it, so receivers that read the settings already find the new mode.
 */
#include "viewer/host/VDCommunicationWithVKH.h"

#include "core/text/RVStringListFileRegistry.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDInterApplicationMessageHandler.h"
#include "viewer/log/VDMarentaLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>

namespace {

// The prefix and the closing bracket are part of the search text, so a name is matched whole:
// VKHPID is not found inside a RequestVKHPID tag.
QString beginTag(const QString &theName)
{
    return QStringLiteral("<Begin") + theName + QLatin1Char('>');
}

QString endTag(const QString &theName)
{
    return QStringLiteral("<End") + theName + QLatin1Char('>');
}

QString tagged(const QString &theName, const QString &theValue = QString())
{
    return beginTag(theName) + theValue + endTag(theName);
}

// Tests for presence only, not for order. A reversed pair passes here, and takeValue() then
// returns null for it.
bool holdsCommand(const QString &theMessage, const QString &theName)
{
    return theMessage.contains(beginTag(theName)) && theMessage.contains(endTag(theName));
}

// Takes out the markers and leaves the text between them, so that values nested in a command can
// still be read by takeValue(). Every occurrence goes, so a command given twice in one payload is
// handled once.
void removeTags(QString &theMessage, const QString &theName)
{
    theMessage.remove(beginTag(theName)).remove(endTag(theName));
}

// Cuts the first "<BeginName>…<EndName>" out of theMessage and returns what lay between;
// a null string, with theMessage unchanged, when the pair is missing or out of order.
QString takeValue(QString &theMessage, const QString &theName)
{
    const QString begin = beginTag(theName);
    const QString end = endTag(theName);
    const int from = theMessage.indexOf(begin);
    const int to = theMessage.indexOf(end);
    if (from < 0 || to < 0 || to < from)
        return QString();
    // With AreaID holding 3 at the start of the message, the begin tag takes 13 characters and the
    // end tag is found at 14 with 11 of its own, so 25 characters are cut and 3 is left.
    QString piece = theMessage.mid(from, to + end.size() - from);
    theMessage.remove(from, piece.size());
    piece.remove(begin).remove(end);
    // A pair with nothing between must not look like a missing pair, because callers tell the two
    // apart with isNull().
    return piece.isNull() ? QString::fromLatin1("") : piece;
}

std::function<void(const QString &)> &imageEditingModeEntry()
{
    // Held by a function and not by the object, so the entry can be set before instance() has
    // built the object.
    static std::function<void(const QString &)> entry;
    return entry;
}

} // namespace

VDCommunicationWithVKH *VDCommunicationWithVKH::instance()
{
    static VDCommunicationWithVKH *const theInstance = new VDCommunicationWithVKH;
    return theInstance;
}

void VDCommunicationWithVKH::setImageEditingModeEntry(std::function<void(const QString &)> theEntry)
{
    imageEditingModeEntry() = std::move(theEntry);
}

VDCommunicationWithVKH::VDCommunicationWithVKH()
    : myMessageHandler(new VDInterApplicationMessageHandler(this))
    , myVKHProcess(new QProcess)
{
    myMessageHandler->setClientName(VDPhotoToolConfig::instance()->vkhHostname());
    myMessageHandler->sendHostToClientServer();
    // The direct connection runs handleVKHMessages() inside the emission itself, in the emitting
    // thread, so a payload is dealt with before the emission of newMessage() returns.
    connect(myMessageHandler, &VDInterApplicationMessageHandler::newMessage, this,
            &VDCommunicationWithVKH::handleVKHMessages, Qt::DirectConnection);
}

void VDCommunicationWithVKH::handleVKHMessages(QString message)
{
    writeDebug(QStringLiteral("Marenta : VDCommunicationWithVKH::handleVKHMessages(QString message) begin"));
    writeDebug(QStringLiteral("Marenta: Message : %1").arg(message));
    // Separate tests, not a chain: one payload may carry several commands. When ShowNewImage and
    // ShowDirectory each come with a MarkForOrderMode, the first handler takes the first pair out
    // and the second finds the other.
    if (holdsCommand(message, QStringLiteral("RequestMTPID")))
        handleRequestMTPIDMessage(message);
    if (holdsCommand(message, QStringLiteral("ShowNewImage")))
        handleShowNewImageMessage(message);
    if (holdsCommand(message, QStringLiteral("ShowDirectory")))
        handleShowDirectoryMessage(message);
    // quit() returns, so commands tested further down are still carried out for this payload.
    if (holdsCommand(message, QStringLiteral("AbortMarenta")))
        QCoreApplication::quit();
    if (holdsCommand(message, QStringLiteral("VKHIsClosing"))) {
        QGuiApplication::setQuitOnLastWindowClosed(true);
        myMessageHandler->client()->disconnectFromServer();
        QCoreApplication::quit();
    }
    if (holdsCommand(message, QStringLiteral("VKHPID")))
        handleVKHPIDMessage(message);
    if (holdsCommand(message, QStringLiteral("ActivateMT")))
        handleActivateMTMessage(message);
    if (holdsCommand(message, QStringLiteral("RequestMarkForOrderButton")))
        handleRequestMarkForOrderButtonMessage(message);
    if (holdsCommand(message, QStringLiteral("ReloadOrderedImages")))
        handleRequestReloadOrderedImages(message);
    if (holdsCommand(message, QStringLiteral("ReloadMarkedImages")))
        handleRequestReloadMarkedForOrder(message);
    writeDebug(QStringLiteral("Marenta : VDCommunicationWithVKH::handleVKHMessages(QString message) end"));
}

void VDCommunicationWithVKH::handleRequestMTPIDMessage(QString &theMessage)
{
    removeTags(theMessage, QStringLiteral("RequestMTPID"));
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleRequestMTPIDMessage"));
}

void VDCommunicationWithVKH::handleShowNewImageMessage(QString &theMessage)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleShowNewImageMessage begin"));
    removeTags(theMessage, QStringLiteral("ShowNewImage"));
    const uint areaId = takeValue(theMessage, QStringLiteral("AreaID")).toUInt();
    const QString imagePath = takeValue(theMessage, QStringLiteral("ImagePath"));
    bool editMode = false;
    const VDPhotoToolStartMode mode =
        modeFromName(takeValue(theMessage, QStringLiteral("MarkForOrderMode")), &editMode);
    // Three outcomes: a marking or ordering mode leaves edit mode, the exact name EDIT_IMAGE
    // enters it, and an unknown or missing name, which also yields EDIT_IMAGE, emits neither
    // signal.
    if (mode != EDIT_IMAGE) {
        emit leaveEditImageMode();
    } else if (editMode) {
        if (imageEditingModeEntry())
            imageEditingModeEntry()(imagePath);
        emit enterEditImageMode();
    }
    applyMode(mode);
    // The folder is announced before the image in it; for /p/a.jpg the signals carry /p and then
    // the full path.
    emit showDirectory(QFileInfo(imagePath).absolutePath());
    emit showImage(imagePath, areaId);
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleShowNewImageMessage end"));
}

void VDCommunicationWithVKH::handleShowDirectoryMessage(QString &theMessage)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleShowDirectoryMessage begin"));
    removeTags(theMessage, QStringLiteral("ShowDirectory"));
    const QString directoryPath = takeValue(theMessage, QStringLiteral("DirectoryPath"));
    bool editMode = false;
    const VDPhotoToolStartMode mode =
        modeFromName(takeValue(theMessage, QStringLiteral("MarkForOrderMode")), &editMode);
    // The entry function is not called here, as it takes an image path and this command reads only
    // a directory.
    if (editMode)
        emit enterEditImageMode();
    VDPhotoToolConfig::instance()->setShowMarkForOrderButton(mode);
    VDPhotoToolConfig::instance()->setAppendOnLoad(false);
    // The clearing has to be announced before the directory, otherwise it would come after the new
    // photos and could empty the collection again.
    emit clearCollection();
    emit showMarkForOrderButton(mode);
    emit showDirectory(directoryPath);
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleShowDirectoryMessage end"));
}

void VDCommunicationWithVKH::handleVKHPIDMessage(QString &theMessage)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleVKHPIDMessage begin"));
    const QString value = takeValue(theMessage, QStringLiteral("VKHPID"));
    // Null means the tags were in the wrong order; the stored pid then stays as it is. Text that
    // is no number stores 0. The activation below is sent in either case.
    if (!value.isNull())
        VDPhotoToolConfig::instance()->setVKHPid(value.toUInt());
    sendMessageActivateVKH();
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleVKHPIDMessage end"));
}

void VDCommunicationWithVKH::handleActivateMTMessage(QString &theMessage)
{
    removeTags(theMessage, QStringLiteral("ActivateMT"));
    writeDebug(QStringLiteral("Behandle VDCommunicationWithVKH::handleActivateMTMessage"));
    emit activateMarenta();
}

void VDCommunicationWithVKH::handleRequestMarkForOrderButtonMessage(QString &theMessage)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleRequestMarkForOrderButtonMessage begin"));
    const QString name = takeValue(theMessage, QStringLiteral("RequestMarkForOrderButton"));
    // An empty name is not null and goes on as EDIT_IMAGE without entering edit mode; only a
    // reversed pair leaves the mode alone.
    if (!name.isNull()) {
        bool editMode = false;
        const VDPhotoToolStartMode mode = modeFromName(name, &editMode);
        if (editMode)
            emit enterEditImageMode();
        applyMode(mode);
    }
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleRequestMarkForOrderButtonMessage end"));
}

void VDCommunicationWithVKH::handleRequestReloadOrderedImages(QString &theMessage)
{
    removeTags(theMessage, QStringLiteral("ReloadOrderedImages"));
    writeDebug(QStringLiteral("Behandle VDCommunicationWithVKH::handleRequestReloadOrderedImages"));
    // The list is read again before the signal, so receivers that look it up find the new
    // contents.
    RVStringListFileRegistry::instance()->readListFromDisk(orderedListName());
    emit reloadOrderedImages();
}

void VDCommunicationWithVKH::handleRequestReloadMarkedForOrder(QString &theMessage)
{
    removeTags(theMessage, QStringLiteral("ReloadMarkedImages"));
    writeDebug(QStringLiteral("VDCommunicationWithVKH::handleRequestReloadMarkedForOrder(QString& message)"));
    RVStringListFileRegistry::instance()->readListFromDisk(markedListName());
}

VDCommunicationWithVKH::VDPhotoToolStartMode VDCommunicationWithVKH::modeFromName(const QString &theName,
                                                                                  bool *theEditMode)
{
    *theEditMode = theName == QLatin1String("EDIT_IMAGE");
    // The comparison is case sensitive: order_image falls through to EDIT_IMAGE with the flag
    // false. The flag is written on every call, so theEditMode must not be null.
    if (theName == QLatin1String("MARK_FOR_ORDER"))
        return MARK_FOR_ORDER;
    if (theName == QLatin1String("ORDER_IMAGE"))
        return ORDER_IMAGE;
    return EDIT_IMAGE;
}

void VDCommunicationWithVKH::applyMode(VDPhotoToolStartMode theMode)
{
    VDPhotoToolConfig::instance()->setShowMarkForOrderButton(theMode);
    emit showMarkForOrderButton(theMode);
}

bool VDCommunicationWithVKH::isSafeValue(const QString &theValue, const char *theSender) const
{
    // Only the openings of a tag are looked for, so more is refused than real tags: a file name
    // with a left angle bracket followed by Endless is rejected, while one with a bare bracket
    // passes.
    for (const char *tag : {"<Start", "<End", "<Begin"}) {
        if (theValue.contains(QLatin1String(tag))) {
            writeDebug(QStringLiteral("VDCommunicationWithVKH::%1 -- value with tag text not sent: %2")
                           .arg(QLatin1String(theSender), theValue));
            return false;
        }
    }
    return true;
}

void VDCommunicationWithVKH::sendMessageReplaceImage(uint imageArea, QString filePath)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageReplaceImage begin"));
    // A refused path drops the whole message; the caller gets no result, only the log shows it.
    if (isSafeValue(filePath, "sendMessageReplaceImage"))
        myMessageHandler->sendMessage(tagged(QStringLiteral("ReplaceImageInArea"),
                                             tagged(QStringLiteral("AreaID"), QString::number(imageArea)) +
                                                 tagged(QStringLiteral("ImagePath"), filePath)));
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageReplaceImage end"));
}

void VDCommunicationWithVKH::sendMessageImageChanged(QString filePath)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageImageChanged begin"));
    if (isSafeValue(filePath, "sendMessageImageChanged"))
        myMessageHandler->sendMessage(
            tagged(QStringLiteral("ImageChanged"), tagged(QStringLiteral("ImagePath"), filePath)));
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageImageChanged end"));
}

void VDCommunicationWithVKH::sendMessageRequestOrder(QString absoluteFilePath, uint count)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageRequestOrder begin"));
    if (isSafeValue(absoluteFilePath, "sendMessageRequestOrder")) {
        const QString message = tagged(QStringLiteral("RequestImageOrder"),
                                       tagged(QStringLiteral("AbsoluteImagePath"), absoluteFilePath) +
                                           tagged(QStringLiteral("OrderQuantity"), QString::number(count)));
        writeDebug(QStringLiteral("Message : %1").arg(message));
        myMessageHandler->sendMessage(message);
    }
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageRequestOrder end"));
}

void VDCommunicationWithVKH::sendCommand(const QString &theName)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH -- sending %1").arg(theName));
    // Without a value the begin tag is followed directly by the end tag, which is enough for a
    // presence test like holdsCommand().
    myMessageHandler->sendMessage(tagged(theName));
}

void VDCommunicationWithVKH::sendMessageActivateVKH()
{
    sendCommand(QStringLiteral("ActivateVKH"));
}

void VDCommunicationWithVKH::sendMessageMTIsClosing()
{
    sendCommand(QStringLiteral("MTIsClosing"));
}

void VDCommunicationWithVKH::sendEmptyMessage()
{
    sendCommand(QStringLiteral("Empty"));
}

void VDCommunicationWithVKH::sendMTPid()
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMTPid"));
}

void VDCommunicationWithVKH::sendMessageRequestRaiseWindow(WId id)
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageRequestRaiseWindow start"), {QString::number(id)});
    writeDebug(QStringLiteral("VDCommunicationWithVKH::sendMessageRequestRaiseWindow end"));
}

void VDCommunicationWithVKH::sendRequestVKHPID()
{
    sendCommand(QStringLiteral("RequestVKHPID"));
}

void VDCommunicationWithVKH::sendMessageRequestReloadMarkedForOrder()
{
    sendCommand(QStringLiteral("RequestReloadMarkedForOrder"));
}

bool VDCommunicationWithVKH::hasConnection()
{
    writeDebug(QStringLiteral("VDCommunicationWithVKH::hasConnection"));
    // Reads the state of this moment and makes no attempt to connect. Callers that want one made
    // send the Empty probe first, as startVKH() and applyMarkForOrder() do.
    return myMessageHandler->clientState() == QLocalSocket::ConnectedState;
}

void VDCommunicationWithVKH::writeDebug(const QString &theText) const
{
    qCDebug(vdMarentaLog).noquote() << theText;
}

void VDCommunicationWithVKH::writeDebug(const QString &theText, const QStringList &theEntries) const
{
    writeDebug(QStringLiteral("%1 (%2)").arg(theText, theEntries.join(QStringLiteral(", "))));
}
