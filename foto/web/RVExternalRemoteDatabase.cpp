/*
 * Turns the identifier of an online photo into a file on disk. The identifier gives a file-name
 * hint, which is made a plain name in the temporary folder of this source's own container, and the
 * record's address for the wanted size is then fetched into that file. Callers learn of a failure
 * from an empty file info. Photos get here through the retriever interface made below, which keeps
 * a pointer to this source.
 */
#include "foto/web/RVExternalRemoteDatabase.h"

#include "core/files/RVErrorEvent.h"
#include "foto/log/RVFotoLog.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/web/RVFotoRetrieverInterfaceExternalService.h"
#include "networking/transfer/RVNetworkConnection.h"
#include "networking/transfer/RVNetworking.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {
constexpr int DOWNLOAD_TIMEOUT_SECONDS = 60;
const RVErrorType DOWNLOAD_FAILED = RVErrorType(14);
const QChar REPLACEMENT = QLatin1Char('_');
// Addresses of online photos may carry an access token in their query or user part: it
// never goes to the log or into a message the user may see.
const QUrl::FormattingOptions SHOWN_PARTS = QUrl::RemoveUserInfo | QUrl::RemoveQuery;
} // namespace

RVExternalRemoteDatabase::RVExternalRemoteDatabase(const RVExternalService &theService)
    : RVExternalDatabase(theService)
    , mySafeContainer(std::make_unique<RVFotoSafeContainer>())
{
}

RVExternalRemoteDatabase::~RVExternalRemoteDatabase() = default;

RVFotoRetrieverInterface *RVExternalRemoteDatabase::createRetrieverInterface(const RVExternalId &theId) const
{
    // The cast is needed because the retrievers call download later, which is not const.
    return new RVFotoRetrieverInterfaceExternalService(theId, const_cast<RVExternalRemoteDatabase *>(this));
}

QFileInfo RVExternalRemoteDatabase::download(const RVExternalId &theId, const QSize &theSize)
{
    return downloadWithHeaders(theId, theSize, RVNetworkAccessManager::HeaderMap());
}

QFileInfo RVExternalRemoteDatabase::downloadWithHeaders(const RVExternalId &theId, const QSize &theSize,
                                                        const RVNetworkAccessManager::HeaderMap &theHeaders)
{
    const QDir folder = mySafeContainer->temporaryDir();
    const QString name = safeFileName(filenameHint(theId, theSize));
    const QFileInfo target(folder, name);
    // Canonical paths resolve links and "..", so the comparison is about real folders. They are
    // empty for a folder that does not exist, hence the separate test: two empty paths would
    // compare as equal.
    if (name.isEmpty() || target.absoluteDir().canonicalPath() != folder.canonicalPath() ||
        folder.canonicalPath().isEmpty()) {
        qCWarning(rvFotoLog) << "RVExternalRemoteDatabase::download: refused file name";
        reportError(RVErrorEvent(DOWNLOAD_FAILED, QStringLiteral("refused file name")));
        return QFileInfo();
    }
    return downloadFile(findExternalFoto(theId).dataUrl(theSize), target, theHeaders) ? target : QFileInfo();
}

bool RVExternalRemoteDatabase::tryLogin(const RVRemoteServiceLogin &)
{
    return false;
}

void RVExternalRemoteDatabase::logout()
{
    // The signal comes last, so a directly connected slot runs after the login data and pools are
    // cleared and the tree is updated.
    clearLoginData();
    clearAll();
    updateTreeModel();
    emit loginStatusChanged(false, QString());
}

bool RVExternalRemoteDatabase::lastLoginCancelled() const
{
    return false;
}

bool RVExternalRemoteDatabase::downloadFile(const QUrl &theUrl, const QFileInfo &theTarget,
                                            const RVNetworkAccessManager::HeaderMap &theHeaders)
{
    // A record without an address is only logged, while a failed transfer below is also reported
    // as an error event.
    if (theUrl.isEmpty()) {
        qCWarning(rvFotoLog) << "RVExternalRemoteDatabase::downloadFile: Url ist empty";
        return false;
    }
    qCDebug(rvFotoLog).noquote() << "Download url : " << theUrl.toDisplayString(SHOWN_PARTS);
    const std::unique_ptr<RVNetworkConnection> connection(RVNetworking::createNetworkConnection(theUrl, nullptr));
    // Bounded in time and in size, so neither a stalled nor an endless answer holds the calling
    // job for good.
    const RVNetworkingErrorCode code = connection->downloadFile(theTarget, DOWNLOAD_TIMEOUT_SECONDS, theHeaders,
                                                                RVNetworkAccessManager::ourMaximumPhotoBytes);
    if (code == RVNetworkingNoError)
        return true;
    reportError(RVErrorEvent(
        DOWNLOAD_FAILED,
        QCoreApplication::translate("RVExternalRemoteDatabase", "Konnte keine Verbindung zu %1 herstellen. Fehler ")
            .arg(theUrl.toString(SHOWN_PARTS))));
    return false;
}

// Replaces character by character, so the length stays: "../a.jpg" first becomes ".._a.jpg" and
// then, for its leading dot, "_._a.jpg". An empty hint stays empty, which downloadWithHeaders
// refuses.
QString RVExternalRemoteDatabase::safeFileName(const QString &theHint)
{
    QString name = theHint;
    for (QChar &character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') || character == QLatin1Char(':') ||
            character.unicode() < 0x20 || character.unicode() == 0x7f || character.category() == QChar::Other_Control)
            character = REPLACEMENT;
    }
    if (name.startsWith(QLatin1Char('.')))
        name[0] = REPLACEMENT;
    return name;
}
