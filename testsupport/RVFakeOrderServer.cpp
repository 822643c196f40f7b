#include "testsupport/RVFakeOrderServer.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>

namespace {

RVLoopbackHttpServer::Answer xmlAnswer(const QByteArray &theBody, int theStatus = 200)
{
    RVLoopbackHttpServer::Answer answer;
    answer.status = theStatus;
    answer.body = theBody;
    answer.contentType = "text/xml; charset=utf-8";
    return answer;
}

/// The parts of a multipart form by name: the value, and the file name when it has one.
struct Part
{
    QByteArray fileName;
    QByteArray data;
    bool found = false;
};

Part formPart(const QByteArray &theBody, const QByteArray &theBoundary, const QByteArray &theName)
{
    Part part;
    const QByteArray delimiter = "--" + theBoundary;
    const QByteArray disposition = "name=\"" + theName + "\"";
    int start = theBody.indexOf(delimiter);
    while (start >= 0) {
        const int headEnd = theBody.indexOf("\r\n\r\n", start);
        const int next = theBody.indexOf("\r\n" + delimiter, start + delimiter.size());
        if (headEnd < 0 || next < 0)
            return part;
        const QByteArray head = theBody.mid(start, headEnd - start);
        if (head.contains(disposition)) {
            const int name = head.indexOf("filename=\"");
            if (name >= 0) {
                const int from = name + 10;
                part.fileName = head.mid(from, head.indexOf('"', from) - from);
            }
            part.data = theBody.mid(headEnd + 4, next - headEnd - 4);
            part.found = true;
            return part;
        }
        start = next + 2;
    }
    return part;
}

} // namespace

RVFakeOrderServer::RVFakeOrderServer(const RVTestCertificate &theAuthority, int theMaximumRequests, int theLifetimeMs)
    : myServer(theMaximumRequests, theLifetimeMs)
{
    const RVTestCertificate certificate = RVTestCertificate::server(QStringLiteral("127.0.0.1"), &theAuthority);
    myServer.useTls(certificate.certificate(), certificate.privateKey());
    myServer.respond(HELLO_PATH, [this](const RVLoopbackHttpServer::Request &) {
        const QByteArray base = orderBase().toString().toUtf8();
        std::lock_guard<std::mutex> lock(myMutex);
        return xmlAnswer(reply("<url>" + base + "controller</url><dtd_url>" + base + "dtd</dtd_url>" + myHelloExtra));
    });
    myServer.respond(CONTROLLER_PATH,
                     [this](const RVLoopbackHttpServer::Request &theRequest) { return controllerAnswer(theRequest); });
    myServer.page(CHECK_PATH, "da");
    myServer.respond(UPLOAD_PATH,
                     [this](const RVLoopbackHttpServer::Request &theRequest) { return uploadReply(theRequest); });
    myServer.setBodyLimit(UPLOAD_BODY_LIMIT);
}

QByteArray RVFakeOrderServer::reply(const QByteArray &theContent, int theErrorCode)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><reply><head><errorcode>" + QByteArray::number(theErrorCode) +
        "</errorcode></head><content>" + theContent + "</content></reply>";
}

QUrl RVFakeOrderServer::refusedUrl()
{
    quint16 port = 0;
    {
        RVLoopbackHttpServer probe;
        port = probe.port();
    }
    return QUrl(QStringLiteral("https://127.0.0.1:%1/votx2.3/").arg(port));
}

void RVFakeOrderServer::setHelloExtra(const QByteArray &theContent)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myHelloExtra = theContent;
}

void RVFakeOrderServer::setHello(const RVLoopbackHttpServer::Answer &theAnswer)
{
    myServer.respond(HELLO_PATH, [theAnswer](const RVLoopbackHttpServer::Request &) { return theAnswer; });
}

void RVFakeOrderServer::answer(const QByteArray &theRoot, const QByteArray &theContent, int theErrorCode)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myAnswers.insert(theRoot, reply(theContent, theErrorCode));
}

void RVFakeOrderServer::fault(Fault theFault)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myFault = theFault;
}

void RVFakeOrderServer::queue(const QByteArray &theRoot, const QByteArray &theContent, int theErrorCode)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myQueued[theRoot].append(reply(theContent, theErrorCode));
}

void RVFakeOrderServer::clearQueues()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myQueued.clear();
}

void RVFakeOrderServer::setServerTimeStamp(const QByteArray &theTimeStamp)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myServerTimeStamp = theTimeStamp;
}

QByteArray RVFakeOrderServer::uploadAnswer(const QString &theFile, const QByteArray &theUploadId,
                                           qint64 theTotalBytes) const
{
    const QByteArray total =
        theTotalBytes > 0 ? "<total_bytes>" + QByteArray::number(theTotalBytes) + "</total_bytes>" : QByteArray();
    return "<upload><filename>" + theFile.toHtmlEscaped().toUtf8() + "</filename><uplurl>" +
        myServer.url(QString::fromLatin1(UPLOAD_PATH)).toString().toUtf8() + "</uplurl><uplid>" + theUploadId +
        "</uplid>" + total + "</upload>";
}

void RVFakeOrderServer::setUploadAnswer(int theErrorCode)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myUploadErrorCode = theErrorCode;
}

void RVFakeOrderServer::setUploadFault(Fault theFault)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myUploadFault = theFault;
}

int RVFakeOrderServer::count(const QByteArray &theRoot) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    int found = 0;
    for (const Received &request : myReceived)
        found += request.root == theRoot ? 1 : 0;
    return found;
}

QList<RVFakeOrderServer::Upload> RVFakeOrderServer::uploads() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myUploads;
}

QUrl RVFakeOrderServer::helloUrl() const
{
    return myServer.url(QString::fromLatin1(HELLO_PATH));
}

QUrl RVFakeOrderServer::orderBase() const
{
    return myServer.url(QStringLiteral("/votx2.3/"));
}

QUrl RVFakeOrderServer::checkUrl() const
{
    return myServer.url(QString::fromLatin1(CHECK_PATH));
}

QList<RVFakeOrderServer::Received> RVFakeOrderServer::received() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myReceived;
}

int RVFakeOrderServer::requestsTo(const char *thePath) const
{
    int count = 0;
    for (const RVLoopbackHttpServer::Request &request : myServer.receivedRequests())
        count += request.target == thePath ? 1 : 0;
    return count;
}

RVLoopbackHttpServer::Answer RVFakeOrderServer::controllerAnswer(const RVLoopbackHttpServer::Request &theRequest)
{
    Received received;
    received.body = theRequest.body;
    QXmlStreamReader reader(theRequest.body);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && received.root.isEmpty())
            received.root = reader.name().toUtf8();
    }
    received.wellFormed = !reader.hasError() && !received.root.isEmpty();

    std::lock_guard<std::mutex> lock(myMutex);
    myReceived.append(received);
    QList<QByteArray> &queued = myQueued[received.root];
    QByteArray body = queued.isEmpty() ? myAnswers.value(received.root, reply(QByteArray())) : queued.takeFirst();
    if (!myServerTimeStamp.isEmpty())
        body.replace("<reply>", "<reply server_timestamp=\"" + myServerTimeStamp + "\">");
    return misbehave(xmlAnswer(body), myFault);
}

RVLoopbackHttpServer::Answer RVFakeOrderServer::uploadReply(const RVLoopbackHttpServer::Request &theRequest)
{
    Upload upload;
    const QByteArray type = theRequest.header("Content-Type");
    const int at = type.indexOf("boundary=");
    if (at >= 0 && theRequest.bodySize == theRequest.body.size()) {
        const QByteArray boundary = type.mid(at + 9).replace('"', "");
        const Part id = formPart(theRequest.body, boundary, "uplid");
        const Part file = formPart(theRequest.body, boundary, "upload");
        upload.uploadId = id.data;
        upload.fileName = file.fileName;
        upload.size = file.data.size();
        upload.sha256 = QCryptographicHash::hash(file.data, QCryptographicHash::Sha256).toHex();
        upload.whole = id.found && file.found;
    }
    std::lock_guard<std::mutex> lock(myMutex);
    myUploads.append(upload);
    return misbehave(xmlAnswer(reply(QByteArray(), myUploadErrorCode)), myUploadFault);
}

RVLoopbackHttpServer::Answer RVFakeOrderServer::misbehave(RVLoopbackHttpServer::Answer theAnswer, Fault theFault)
{
    RVLoopbackHttpServer::Answer answer = theAnswer;
    switch (theFault) {
    case Fault::None:
        break;
    case Fault::Dropped:
        answer.behaviour = RVLoopbackHttpServer::Behaviour::ResetMidBody;
        break;
    case Fault::Status302:
        answer = xmlAnswer(QByteArray(), 302);
        answer.location = "/elsewhere";
        break;
    case Fault::Status404:
        answer = xmlAnswer("nicht da", 404);
        break;
    case Fault::Status500:
        answer.status = 500;
        break;
    case Fault::EmptyBody:
        answer.body.clear();
        break;
    case Fault::HtmlPage:
        answer.body = "<html><body>Bitte anmelden<br></body></html>";
        answer.contentType = "text/html";
        break;
    case Fault::Truncated:
        answer.body.truncate(answer.body.size() / 2);
        break;
    case Fault::Malformed:
        answer.body.replace("</content>", "</contnet>");
        break;
    case Fault::SlowDrip:
        answer.behaviour = RVLoopbackHttpServer::Behaviour::Drip;
        answer.dripIntervalMs = 50;
        answer.body.append(QByteArray(2000, ' '));
        break;
    case Fault::Hang:
        answer.behaviour = RVLoopbackHttpServer::Behaviour::Hang;
        break;
    case Fault::Late:
        answer.delayMs = LATE_MS;
        break;
    }
    return answer;
}
