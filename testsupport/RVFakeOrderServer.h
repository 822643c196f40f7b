#pragma once

#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVTestCertificate.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QUrl>

#include <mutex>

/*
 * A load-balancing server and an order server in one loopback server speaking https with
 * a certificate that theAuthority signs. The hello path answers as a load-balancing server
 * (content: url and dtd_url of this very server, then what setHelloExtra() adds: the
 * votx_servers and network_check_urls lists); the controller path answers each request by
 * the name of its root element, from the answers given to answer() (an empty reply
 * otherwise); the check path answers HEAD. Every request is recorded with its root
 * element and whether it was well-formed XML. fault() makes the controller misbehave
 * until cleared. Any thread.
 *
 * The upload path takes the order files as the client posts them, one multipart form
 * each: the text part "uplid" and the file part "upload". The form is read as it comes,
 * never kept, so files of any size pass; each is recorded with its id, file name, size
 * and SHA-256 (a broken form as not whole) and answered with setUploadAnswer()'s error
 * code and setUploadFault()'s misbehaviour, or first with those queueUploadFault() gave,
 * one per upload; queueFault() does the same for one request kind. queue() scripts the
 * answers of a request kind one after another, e.g. the passes of upload control
 * ("uploadctrl_request") or an order finish with and without "payment"; uploadAnswer()
 * writes an upload-control "upload" element for a file.
 *
 * Each upload form is checked against the one the client writes: the content type with its
 * 40-character boundary, the part "uplid" and then the part "upload" with exactly their
 * header lines, the file's name without its folder (a quote or line end percent-encoded)
 * and "image/jpeg", nothing before the first delimiter and only a line end after the last;
 * for an id that uploadAnswer() listed, the name and the size of the file it listed.
 * formFaults() tells every departure.
 */
class RVFakeOrderServer
{
public:
    static constexpr const char *HELLO_PATH = "/lb/controller";
    static constexpr const char *CONTROLLER_PATH = "/votx2.3/controller";
    static constexpr const char *CHECK_PATH = "/check";
    static constexpr const char *UPLOAD_PATH = "/votx2.3/upload";

    enum class Fault {
        None,
        Dropped,
        Status302,
        Status404,
        Status500,
        Status502,
        Status503,
        Status504,
        EmptyBody,
        HtmlPage,
        Truncated,
        Malformed,
        SlowDrip,
        Hang,
        /// The whole answer, LATE_MS later.
        Late,
        /// The request read whole and recorded, then the connection reset before any answer byte.
        DroppedBeforeAnswer
    };
    static constexpr int LATE_MS = 700;

    struct Received
    {
        QByteArray root;
        bool wellFormed = false;
        QByteArray body;
    };

    struct Upload
    {
        QByteArray uploadId;
        QByteArray fileName;
        qint64 size = 0;
        QByteArray sha256;
        /// Both parts were there and the body came whole.
        bool whole = false;
        /// The file part's Content-Type.
        QByteArray fileType;
        /// How the form departs from the one the client writes; empty when it is that form.
        QByteArray formFault;
    };

    /// Like the loopback server, it stops after theMaximumRequests and theLifetimeMs.
    explicit RVFakeOrderServer(const RVTestCertificate &theAuthority, int theMaximumRequests = 200,
                               int theLifetimeMs = 60000);

    /// A reply document in the order servers' form.
    static QByteArray reply(const QByteArray &theContent, int theErrorCode = 0);
    /// The hexadecimal SHA-256 of a file, as uploads() records the files it took.
    static QByteArray sha256(const QString &thePath);
    /// An address on loopback where nobody listens.
    static QUrl refusedUrl();

    void setHelloExtra(const QByteArray &theContent);
    /// The whole body of the hello answer, in place of the computed one.
    void setHello(const RVLoopbackHttpServer::Answer &theAnswer);
    void answer(const QByteArray &theRoot, const QByteArray &theContent, int theErrorCode = 0);
    void fault(Fault theFault);
    /// Answers for theRoot, used one per request before answer()'s.
    void queue(const QByteArray &theRoot, const QByteArray &theContent, int theErrorCode = 0);
    void clearQueues();
    /// The reply root's "server_timestamp" of the controller's answers from now on.
    void setServerTimeStamp(const QByteArray &theTimeStamp);
    /// An "upload" element of an upload-control answer.
    QByteArray uploadAnswer(const QString &theFile, const QByteArray &theUploadId, qint64 theTotalBytes = 0) const;
    void setUploadAnswer(int theErrorCode);
    void setUploadFault(Fault theFault);
    /// Misbehaviours of the next uploads, one each, before setUploadFault()'s.
    void queueUploadFault(Fault theFault);
    /// A misbehaviour of the next request of theRoot, before fault()'s.
    void queueFault(const QByteArray &theRoot, Fault theFault);

    QUrl helloUrl() const;
    /// The order server's base, ending in "/votx2.3/".
    QUrl orderBase() const;
    QUrl checkUrl() const;
    QList<Received> received() const;
    /// How many requests of that root element came.
    int count(const QByteArray &theRoot) const;
    QList<Upload> uploads() const;
    /// The departures of every upload form from the one the client writes, in order.
    QList<QByteArray> formFaults() const;
    int requestsTo(const char *thePath) const;
    RVLoopbackHttpServer &http() { return myServer; }

private:
    RVLoopbackHttpServer::Answer controllerAnswer(const RVLoopbackHttpServer::Request &theRequest);
    RVLoopbackHttpServer::Answer uploadReply(const RVLoopbackHttpServer::Request &theRequest);
    static RVLoopbackHttpServer::Answer misbehave(RVLoopbackHttpServer::Answer theAnswer, Fault theFault);
    /// The first queued fault, else theSteady; under the lock.
    static Fault nextFault(QList<Fault> &theQueue, Fault theSteady);

    /// A file as uploadAnswer() listed it: its name without its folder and its size then
    /// (-1 when it did not exist).
    struct Listed
    {
        QString name;
        qint64 size = -1;
    };

    mutable std::mutex myMutex;
    QByteArray myHelloExtra;
    QHash<QByteArray, QByteArray> myAnswers;
    QHash<QByteArray, QList<QByteArray>> myQueued;
    QByteArray myServerTimeStamp;
    Fault myFault = Fault::None;
    QList<Received> myReceived;
    int myUploadErrorCode = 0;
    Fault myUploadFault = Fault::None;
    QList<Fault> myQueuedUploadFaults;
    QHash<QByteArray, QList<Fault>> myQueuedFaults;
    QList<Upload> myUploads;
    // Listing writes no answer, it only tells the server what the upload must bring.
    mutable QHash<QByteArray, Listed> myListed;
    // Last, so that it goes first: its thread answers from the fields above until it stops.
    RVLoopbackHttpServer myServer;
};
