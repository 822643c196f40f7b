/*
 * Sends a text or a multipart form as one blocking HTTP post and keeps the outcome for the caller.
 * The multipart entry points come together in postForm(), which, like postString(), hands
 * exchange() a function that starts the request. exchange() learns of the reply while the post is
 * still running, so that cancel() can abort it. Afterwards readReply() copies body, status and
 * redirect target into members, which has to happen before dropReply() deletes the reply.
 */
#include "networking/transfer/RVNetworkConnection.h"

#include "core/config/RVXMLLoader.h"
#include "core/geometry/RVMath.h"
#include "networking/errors/RVNetworkingError.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/log/RVNetworkLog.h"
#include "networking/log/RVNetworkingLog.h"
#include "networking/transfer/RVMultipartDevice.h"

#include <QDebug>

namespace {

const QByteArray LINE_END = QByteArrayLiteral("\r\n");
const QString BOUNDARY_START = QStringLiteral("----------------------------");
constexpr int BOUNDARY_RANDOM_LENGTH = 12;
const RVNetworkingErrorCode FILE_CHANGED = RVNetworkingErrorCode(5003);
// Qt looks this slot up by its text at run time, so a change to the name or parameters of
// handleProgress() has to be made here too; the compiler does not notice a mismatch.
const char *const PROGRESS_SLOT = SLOT(handleProgress(qint64, qint64));
// What Qt holds of a download before the sink takes it.
constexpr qint64 SINK_READ_BUFFER_BYTES = 1024 * 1024;

// A name or file name inside the quotes of a part header (RFC 7578, 4.2).
QByteArray quotedName(const QString &theName)
{
    // A name a"b comes out as "a%22b" with its outer quotes. The replacements contain none of the
    // characters replaced, so their order does not matter.
    QByteArray name = theName.toUtf8();
    name.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + name + '"';
}

// Whether theNeedle occurs in the open file, read piece by piece from its start.
bool fileContains(QFile *theFile, const QByteArray &theNeedle)
{
    if (!theFile->seek(0))
        return false;
    QByteArray carried;
    bool found = false;
    while (!found && !theFile->atEnd()) {
        // Each piece starts with the end of the one before, one byte less than the needle: 39
        // bytes for a boundary of 40. A match across two pieces is found that way, with about 1
        // MiB in memory.
        const QByteArray piece = carried + theFile->read(1024 * 1024);
        // Nothing new was read although the end is not reached, as after a read error. Without
        // this the loop would not end.
        if (piece.size() == carried.size())
            break;
        found = piece.contains(theNeedle);
        carried = piece.right(theNeedle.size() - 1);
    }
    // The handle is left at the start for whoever reads the file next.
    theFile->seek(0);
    return found;
}

} // namespace

RVNetworkConnection::RVNetworkConnection(const QUrl &theUrl)
    : myUrl(theUrl)
{
}

RVNetworkConnection::~RVNetworkConnection()
{
    delete myReply;
}

QNetworkReply *RVNetworkConnection::exchange(const std::function<QNetworkReply *(RVNetworkAccessManager *)> &theRequest,
                                             QIODevice *theSink, qint64 theMaximumBytes)
{
    RVNetworkAccessManager *manager = RVNetworkAccessManager::instance();
    // A cancel from before this exchange does not count for it.
    myCancelled = false;
    mySinkFailed = false;
    // The manager is shared, so its signal also announces requests of other receivers, which the
    // check in the lambda leaves alone. The direct connection stores the reply during the emit,
    // before the blocking call goes on.
    const QMetaObject::Connection started = connect(
        manager, &RVNetworkAccessManager::requestStarted, this,
        [this, theSink, theMaximumBytes](QNetworkReply *theReply, const QObject *theReceiver) {
            if (theReceiver != this)
                return;
            myReply = theReply;
            if (theSink) {
                // Qt then reads from the network only as fast as the body goes into the sink.
                theReply->setReadBufferSize(SINK_READ_BUFFER_BYTES);
                connect(theReply, &QNetworkReply::readyRead, this,
                        [this, theReply, theSink, theMaximumBytes] { drain(theReply, theSink, theMaximumBytes); });
            }
            // Catches a cancel() that came before there was a reply to abort.
            if (myCancelled)
                theReply->abort();
        },
        Qt::DirectConnection);
    QNetworkReply *reply = theRequest(manager);
    // The lambda holds the sink of this exchange and must not run for a later request of the same
    // connection.
    disconnect(started);
    myReply = reply;
    // Takes what is still buffered after the last readyRead. An aborted reply is closed and has
    // nothing to read.
    if (theSink && reply->isOpen())
        drain(reply, theSink, theMaximumBytes);
    return reply;
}

// Once a write has failed, further data is read and thrown away: the sink would otherwise get a
// body with a hole in it.
void RVNetworkConnection::drain(QNetworkReply *theReply, QIODevice *theSink, qint64 theMaximumBytes)
{
    if (mySinkFailed)
        theReply->readAll();
    else if (!drainInto(theReply, theSink, theMaximumBytes))
        mySinkFailed = true;
}

// False means that the sink failed. Going over the cap returns true, as that error is recorded on
// the reply. With a cap of 1000 and the sink at 900, a piece of 100 is written, and one of 101
// aborts the reply with none of it written.
bool RVNetworkConnection::drainInto(QNetworkReply *theReply, QIODevice *theSink, qint64 theMaximumBytes)
{
    const QByteArray piece = theReply->readAll();
    if (piece.isEmpty())
        return true;
    // Checked before the write: the sink never holds a byte past the cap.
    if (theSink->pos() + piece.size() > theMaximumBytes) {
        RVNetworkAccessManager::abortTooLarge(theReply, theMaximumBytes);
        return true;
    }
    if (theSink->write(piece) == piece.size())
        return true;
    theReply->abort();
    return false;
}

// The status and the returned code are separate: a 301 has code 0 and status 301. Without an
// answer from the server there is no status attribute and myHttpCode becomes 0.
RVNetworkingErrorCode RVNetworkConnection::readReply(QNetworkReply *theReply)
{
    // An aborted reply is closed.
    myResult = theReply->isOpen() ? theReply->readAll() : QByteArray();
    myHttpCode = theReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
    const QUrl target = theReply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // A target may be relative, such as "/ok", and is completed from the address posted to.
    myRedirectTarget = target.isEmpty() ? QUrl() : myUrl.resolved(target);
    return RVNetworkingError::qtNetworkErrorToNetworkingErrorCode(RVNetworkAccessManager::replyError(theReply));
}

void RVNetworkConnection::dropReply()
{
    delete myReply;
    // cancel() and the destructor both look at this pointer, so it must not outlive the reply.
    myReply = nullptr;
}

RVNetworkingErrorCode RVNetworkConnection::postString(const QString &theText, int theTimeoutSeconds,
                                                      RVNetworkAccessManager::Resend theResend)
{
    myResult.clear();
    qCDebug(rvNetworkingLog).noquote() << "RVNetworkConnection::postString() -- sending to:"
                                       << '"' + RVNetworkLog::url(myUrl) + '"';
    qCDebug(RVNetworkLog::body).noquote() << "RVNetworkConnection::postString() -- sending:\n"
                                          << '"' + RVNetworkLog::mask(theText) + '"';
    // The request function refers to this local by reference, which holds because exchange() calls
    // it before returning.
    const QByteArray text = theText.toUtf8();
    QNetworkReply *reply = exchange([&](RVNetworkAccessManager *theManager) {
        return theManager->syncronPost(myUrl, text, QStringLiteral("text/xml"), theTimeoutSeconds, this, PROGRESS_SLOT,
                                       {}, RVNetworkAccessManager::ourMaximumXmlBytes, theResend);
    });
    const RVNetworkingErrorCode code = readReply(reply);
    qCDebug(RVNetworkLog::body).noquote() << "RVNetworkConnection::postString() -- received:\n"
                                          << RVNetworkLog::mask(QString::fromUtf8(myResult));
    qCDebug(rvNetworkingLog) << "RVNetworkConnection::postString() -- returning: " << code;
    dropReply();
    return code;
}

// Draws until the boundary occurs nowhere in what will be sent: the names, the values and the
// file. Found inside a part, it would end that part early for the receiver.
QString RVNetworkConnection::boundaryFor(const QList<QPair<QString, QString>> &theFields, const QString &theType,
                                         QFile *theFile) const
{
    for (;;) {
        const QString boundary = BOUNDARY_START + RVMath::multipartBoundary(BOUNDARY_RANDOM_LENGTH);
        bool occurs = theType.contains(boundary) || theFile->fileName().contains(boundary);
        for (const auto &field : theFields)
            occurs = occurs || field.first.contains(boundary) || field.second.contains(boundary);
        // The file comes last because it is read in full; a hit in the fields spares that.
        if (!occurs && !fileContains(theFile, boundary.toLatin1()))
            return boundary;
    }
}

RVNetworkingErrorCode RVNetworkConnection::postMultipart(const QList<QPair<QString, QString>> &theFields,
                                                         const RVUploadFile &theFile, int theTimeoutSeconds)
{
    QFile file(theFile.file());
    if (!file.open(QIODevice::ReadOnly)) {
        // Empties the result so that the answer to an earlier post is not taken for one to this.
        myResult.clear();
        qCWarning(rvNetworkingLog) << "RVNetworkConnection::postMultipart() -- cannot read" << theFile.file();
        return RVNetworkingErrorCode(5004);
    }
    return postForm(theFields, theFile.type(), &file, theTimeoutSeconds);
}

// Expects theFile open for reading and leaves it open. The body is the head with the fields and
// the file part's header, then the file's content, then the closing delimiter.
RVNetworkingErrorCode RVNetworkConnection::postForm(const QList<QPair<QString, QString>> &theFields,
                                                    const QString &theType, QFile *theFile, int theTimeoutSeconds)
{
    myResult.clear();
    myRedirectTarget.clear();
    const QByteArray boundary = boundaryFor(theFields, theType, theFile).toLatin1();
    const QString contentType = QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(boundary);
    const QByteArray delimiter = "--" + boundary;
    QByteArray head;
    for (const auto &field : theFields) {
        head += delimiter + LINE_END + "Content-Disposition: form-data; name=" + quotedName(field.first) + LINE_END +
            LINE_END + field.second.toUtf8() + LINE_END;
    }
    head += delimiter + LINE_END + "Content-Disposition: form-data; name=" + quotedName(theType) +
        "; filename=" + quotedName(QFileInfo(theFile->fileName()).fileName()) + LINE_END + "Content-Type: image/jpeg" +
        LINE_END + LINE_END;
    // The line end in front belongs to the delimiter and not to the file's content.
    const QByteArray tail = LINE_END + delimiter + "--" + LINE_END;
    RVMultipartDevice body(head, theFile, tail);
    if (!body.open(QIODevice::ReadOnly)) {
        qCWarning(rvNetworkingLog) << "RVNetworkConnection::postMultipart() -- cannot read" << theFile->fileName();
        return RVNetworkingErrorCode(5004);
    }
    // Logs at most the first 2000 bytes of the head; the photo's bytes are not in it.
    qCDebug(RVNetworkLog::body).noquote() << "RVNetworkConnection::postMultipart() -- posting multipart: \n"
                                          << RVNetworkLog::mask(QString::fromUtf8(head.left(2000)));
    QNetworkReply *reply = exchange([&](RVNetworkAccessManager *theManager) {
        // The length comes from the device and stays as announced even if the file changes.
        // Sending again is possible because the device can seek back to its start.
        return theManager->syncronPost(myUrl, &body, body.size(), contentType, theTimeoutSeconds, this, PROGRESS_SLOT,
                                       {}, RVNetworkAccessManager::Resend::Allowed);
    });
    RVNetworkingErrorCode code = readReply(reply);
    // What went out is not the file the caller holds, whatever the server made of it.
    if (body.fileEndedShort() || theFile->size() != body.fileSize()) {
        qCWarning(rvNetworkingLog) << "RVNetworkConnection::postMultipart() -- the file changed while it was sent:"
                                   << theFile->fileName() << body.fileSize() << "bytes announced," << theFile->size()
                                   << "now";
        code = FILE_CHANGED;
    }
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    myRedirectTarget = target.isEmpty() ? QUrl() : myUrl.resolved(target);
    dropReply();
    qCDebug(RVNetworkLog::body).noquote() << "RVNetworkConnection::postMultipart() -- received: \n"
                                          << RVNetworkLog::mask(QString::fromUtf8(myResult));
    qCDebug(rvNetworkingLog) << "RVNetworkConnection::postMultipart() -- returning: " << code;
    return code;
}

RVNetworkingErrorCode RVNetworkConnection::postFile(const QString &theUploadId, const QFileInfo &theFile,
                                                    int theTimeoutSeconds)
{
    return postMultipart({{QStringLiteral("uplid"), theUploadId}},
                         RVUploadFile(QStringLiteral("upload"), theFile.absoluteFilePath()), theTimeoutSeconds);
}

// For a file that is already open: the handle given is read, and the path is not opened a second
// time.
RVNetworkingErrorCode RVNetworkConnection::postFile(const QString &theUploadId, QFile *theFile, int theTimeoutSeconds)
{
    return postForm({{QStringLiteral("uplid"), theUploadId}}, QStringLiteral("upload"), theFile, theTimeoutSeconds);
}

// Parses the stored answer anew at each call, so a caller that needs it more than once should keep
// the document.
QDomDocument RVNetworkConnection::xmlResult() const
{
    QDomDocument document;
    RVXMLLoader::parse(myResult, QStringLiteral("RVNetworkConnection::xmlResult() %1").arg(RVNetworkLog::url(myUrl)),
                       &document);
    return document;
}

void RVNetworkConnection::cancel()
{
    qCDebug(rvNetworkingLog) << "RVNetworkConnection::cancel()";
    // Set before the abort, so that exchange() also sees it when the reply is not there yet.
    myCancelled = true;
    if (myReply && myReply->isRunning())
        myReply->abort();
}

void RVNetworkConnection::handleProgress(qint64 theSentBytes, qint64 theTotalBytes)
{
    // A count that falls, as when a body starts again from its beginning, gives a step of 0 and
    // not a negative one. It still becomes the new base, so the bytes sent again are counted
    // again.
    emit progress(int(qMax(qint64(0), theSentBytes - myProgress)));
    myProgress = theSentBytes;
    emit progress(theSentBytes, theTotalBytes);
}
