#pragma once

#include "networking/errors/RVNetworkingErrorCode.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/transfer/RVUploadFile.h"
#include "rvnetworking_export.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFileInfo>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QTemporaryFile>
#include <QUrl>

#include <functional>

class QIODevice;

/*
 * One HTTP exchange with one address at a time, through the calling thread's access
 * manager: post a text (the order protocol's XML requests), post a multipart form with one
 * file (the upload of order files), or download into a file. It keeps the raw reply body
 * and the HTTP status, reports progress, and can be cancelled from an event handled while
 * it waits. Every exchange ends in a networking error code:
 *
 *   0             no error
 *   3500 + n      transport error n of QNetworkReply (3505: time-out or cancel)
 *   5003          the file changed while it was sent: it ended before the length the form
 *                 announced, or its size is another afterwards
 *   5004          the file to send, or the download's folder, cannot be used
 *   2000          a downloaded body could not be written whole
 *   10000 + s     a download answered with status s that is not followed
 *
 * A download goes into a temporary file as it comes, at most the bytes its caller allows
 * (RVNetworkAccessManager::ourMaximumDownloadBytes unless it says less); it replaces its target whole, only when
 * every byte came, and follows 307 and 308 for up to five hops, to http(s) only and never
 * from https to http; any other redirection writes nothing. Its extra headers (a login)
 * go only to the scheme, host and port of the first address, never along a redirection
 * elsewhere.
 * Names and values of the multipart form are UTF-8; a '"', CR or LF in a name or file
 * name is percent-encoded, values are sent unchanged. The form is read from the file as it
 * is sent and can be sent again, so Qt repeats it on a new connection when the server
 * closed the first one: an upload of one upload id replaces what the first one left. Bodies are logged only masked, to
 * the body category of RVNetworkLog.
 *
 * Used in the thread that created it, one exchange at a time.
 */
class RVNETWORKING_EXPORT RVNetworkConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int ourMaximumRedirections = 5;

    explicit RVNetworkConnection(const QUrl &theUrl);
    ~RVNetworkConnection() override;

    /// The address; a followed redirection replaces it by its target.
    QUrl url() const { return myUrl; }

    /// Reaches the server at most once unless theResend allows Qt to send it again.
    RVNetworkingErrorCode postString(const QString &theText, int theTimeoutSeconds,
                                     RVNetworkAccessManager::Resend theResend = RVNetworkAccessManager::Resend::Never);
    RVNetworkingErrorCode postMultipart(const QList<QPair<QString, QString>> &theFields, const RVUploadFile &theFile,
                                        int theTimeoutSeconds);
    /// The fields "uplid" = theUploadId, the file as "upload".
    RVNetworkingErrorCode postFile(const QString &theUploadId, const QFileInfo &theFile, int theTimeoutSeconds);
    /// The same with a file the caller opened for reading (and may have checked): it is
    /// read through that handle only, never opened again by its name.
    RVNetworkingErrorCode postFile(const QString &theUploadId, QFile *theFile, int theTimeoutSeconds);
    /// Replaces theTarget by the body only when the code is 0; otherwise the old file stays.
    /// A body larger than theMaximumBytes (the caller's expected size, or the cap of its
    /// kind of file) is refused as too large (3799).
    RVNetworkingErrorCode downloadFile(const QFileInfo &theTarget, int theTimeoutSeconds,
                                       const RVNetworkAccessManager::HeaderMap &theHeaders = {},
                                       qint64 theMaximumBytes = RVNetworkAccessManager::ourMaximumDownloadBytes);
    /// Downloads into a new temporary file, open and the caller's; null, with the transport
    /// error in *theError, when the download or the writing failed or the body passed
    /// theMaximumBytes (QNetworkReply::UnknownContentError).
    QTemporaryFile *downloadFile(QNetworkReply::NetworkError *theError, int theTimeoutSeconds,
                                 const RVNetworkAccessManager::HeaderMap &theHeaders = {},
                                 qint64 theMaximumBytes = RVNetworkAccessManager::ourMaximumDownloadBytes);

    /// The result read through the guarded XML parse; an empty document when it is no XML.
    QDomDocument xmlResult() const;
    QByteArray rawResult() const { return myResult; }
    /// -1 before any reply, 0 when a reply carried no status.
    qint64 httpCode() const { return myHttpCode; }
    /// Where the last reply redirected to; empty when it did not. Posts, forms included,
    /// are never sent on to it.
    QUrl redirectTarget() const { return myRedirectTarget; }

    /// Moves what theReply holds into theSink, never past theMaximumBytes in all: a piece
    /// that would take the sink past them is dropped and the reply aborted as too large
    /// (RVNetworkAccessManager::replyError()). False, with the reply aborted, when the sink
    /// did not take a piece whole.
    static bool drainInto(QNetworkReply *theReply, QIODevice *theSink, qint64 theMaximumBytes);

public Q_SLOTS:
    /// Aborts the running exchange, which then ends with 3505.
    void cancel();
    void handleProgress(qint64 theSentBytes, qint64 theTotalBytes);

Q_SIGNALS:
    void progress(qint64 theStep, qint64 theTotal);
    /// The bytes since the last step; 0 when the count went back.
    void progress(int theSteps);

private:
    /// Runs one synchronous request and keeps its reply while it runs, for cancel().
    /// With theSink, the body goes there as it comes instead of staying in the reply; a
    /// failed write aborts the exchange and sets mySinkFailed, and a body of more than
    /// theMaximumBytes aborts it as too large before the sink holds more (drainInto()).
    QNetworkReply *exchange(const std::function<QNetworkReply *(RVNetworkAccessManager *)> &theRequest,
                            QIODevice *theSink = nullptr, qint64 theMaximumBytes = 0);
    void drain(QNetworkReply *theReply, QIODevice *theSink, qint64 theMaximumBytes);
    /// A GET of the address for a download into a file of at most theMaximumBytes.
    QNetworkReply *streamingGet(RVNetworkAccessManager *theManager, int theTimeoutSeconds,
                                const RVNetworkAccessManager::HeaderMap &theHeaders, qint64 theMaximumBytes);
    /// Takes body and status of the reply and gives its code.
    RVNetworkingErrorCode readReply(QNetworkReply *theReply);
    void dropReply();
    RVNetworkingErrorCode postForm(const QList<QPair<QString, QString>> &theFields, const QString &theType,
                                   QFile *theFile, int theTimeoutSeconds);
    QString boundaryFor(const QList<QPair<QString, QString>> &theFields, const QString &theType, QFile *theFile) const;

    QUrl myUrl;
    QUrl myRedirectTarget;
    QNetworkReply *myReply = nullptr;
    QByteArray myResult;
    qint64 myHttpCode = -1;
    qint64 myProgress = 0;
    bool myCancelled = false;
    bool mySinkFailed = false;
};
