#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <qwindowdefs.h>

#include <functional>

class QProcess;
class VDInterApplicationMessageHandler;
class VDPhoto;

/*
 * The viewer's one point of contact with the host editor VKH. It turns the host's
 * payloads into signals and settings, composes the viewer's messages, starts the host
 * and marks or orders photos.
 *
 * Host commands, tested in this fixed order; one applies when its begin and end tag both
 * occur, and each handler takes out what it read, so the next one sees the rest:
 * RequestMTPID, ShowNewImage, ShowDirectory, AbortMarenta, VKHIsClosing, VKHPID,
 * ActivateMT, RequestMarkForOrderButton, ReloadOrderedImages, ReloadMarkedImages.
 * A value is the text between "<BeginName>" and "<EndName>"; a missing one is empty, a
 * number that does not parse is 0. Mode names are exact; another text, or none, gives
 * EDIT_IMAGE without entering edit mode.
 *
 * Paths go on the wire between tags unescaped, so a path sender refuses (and logs) a
 * value holding "<Start", "<End" or "<Begin".
 *
 * A process-wide object, created by the first instance() call and never deleted; its
 * server listens under "marentaServer" from then on. GUI thread only.
 */
class VDCommunicationWithVKH : public QObject
{
    Q_OBJECT

public:
    /// What the viewer was started for: marking photos, ordering one or editing one.
    enum VDPhotoToolStartMode { MARK_FOR_ORDER = 0, ORDER_IMAGE = 1, EDIT_IMAGE = 2 };
    Q_ENUM(VDPhotoToolStartMode)

    static VDCommunicationWithVKH *instance();

    /// Called with the image path when ShowNewImage asks for edit mode, before
    /// enterEditImageMode() is emitted; the photo lists set it. Empty by default.
    static void setImageEditingModeEntry(std::function<void(const QString &)> theEntry);

    /// The marked-photos list, which the host reads too.
    static QString markedListName() { return QStringLiteral("meineVorgemerktenFotos"); }
    /// The list of photos handed over for ordering.
    static QString orderedListName() { return QStringLiteral("tempBestell"); }

    /// applyMarkForOrder() with the absolute path of the photo's file; nothing without a photo.
    void applyMarkForOrder(VDCommunicationWithVKH::VDPhotoToolStartMode orderMode, const VDPhoto *photo, uint count = 1,
                           bool theOrderImage = false);

Q_SIGNALS:
    void showImage(QString filePath, uint areaNumber);
    void showDirectory(QString directoryPath);
    void showMarkForOrderButton(VDCommunicationWithVKH::VDPhotoToolStartMode mode);
    void activateMarenta();
    void markedForOrderReset(QString listName);
    void reloadOrderedImages();
    void enterEditImageMode();
    void leaveEditImageMode();
    void clearCollection();

public Q_SLOTS:
    void handleVKHMessages(QString message);

    void sendMessageReplaceImage(uint imageArea, QString filePath);
    void sendMessageImageChanged(QString filePath);
    void sendMessageRequestOrder(QString absoluteFilePath, uint count = 1);
    void sendMessageActivateVKH();
    void sendMessageMTIsClosing();
    /// A probe that makes the client connect, or waits in the queue when it cannot.
    void sendEmptyMessage();
    /// Sends nothing: the host asks for the viewer's process id instead.
    void sendMTPid();
    void sendRequestVKHPID();
    void sendMessageRequestReloadMarkedForOrder();
    /// True when the viewer's client is connected to the host's server.
    bool hasConnection();

    /// Marks, orders or does nothing by mode; without a host it toggles the path in the
    /// marked-photos list whatever the mode. An empty path does nothing.
    void applyMarkForOrder(VDCommunicationWithVKH::VDPhotoToolStartMode orderMode, const QString &absoluteFilePath,
                           uint count = 1, bool theOrderImage = false);
    /// Starts the host with "-F marentaServer" when none is connected, then asks it to
    /// order the photo.
    void orderImage(QString absoluteFilePath, uint count, bool allowSetForegroundWindow = true);
    /// Activates a connected host, or starts it with "-F <viewer pid>".
    void startVKH();
    /// Deletes the marked-photos file and empties the list.
    void discardOrderedImages();

    VDInterApplicationMessageHandler *messageHandler() { return myMessageHandler; }
    /// Sends nothing; the window raises itself.
    void sendMessageRequestRaiseWindow(WId id);

private:
    VDCommunicationWithVKH();
    Q_DISABLE_COPY(VDCommunicationWithVKH)

    void handleRequestMTPIDMessage(QString &theMessage);
    void handleShowNewImageMessage(QString &theMessage);
    void handleShowDirectoryMessage(QString &theMessage);
    void handleVKHPIDMessage(QString &theMessage);
    void handleActivateMTMessage(QString &theMessage);
    void handleRequestMarkForOrderButtonMessage(QString &theMessage);
    void handleRequestReloadOrderedImages(QString &theMessage);
    void handleRequestReloadMarkedForOrder(QString &theMessage);

    /// The mode a name stands for; *theEditMode tells whether it was "EDIT_IMAGE" exactly.
    static VDPhotoToolStartMode modeFromName(const QString &theName, bool *theEditMode);
    /// Stores the mode in the settings and announces it.
    void applyMode(VDPhotoToolStartMode theMode);
    /// False, logged, when theValue holds tag text and must not go on the wire.
    bool isSafeValue(const QString &theValue, const char *theSender) const;
    /// Sends the command theName without values.
    void sendCommand(const QString &theName);
    /// Starts the host program of the settings with theArguments unless it runs already.
    void startHostProcess(const QStringList &theArguments, const QString &theWorkingDirectory);

    void writeDebug(const QString &theText) const;
    /// theText followed by the entries in parentheses, separated by ", ".
    void writeDebug(const QString &theText, const QStringList &theEntries) const;

    VDInterApplicationMessageHandler *myMessageHandler;
    QProcess *myVKHProcess;
};
