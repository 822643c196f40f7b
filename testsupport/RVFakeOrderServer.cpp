/*
 * Plays both servers of an order from one TLS loopback server and records what the client sends.
 * The constructor ties each path to a handler: the hello reply points back to this server,
 * controller requests are answered by root element, and uploads run through a streaming form
 * reader before they are judged. Both the controller and the upload handler record first and only
 * then let a scripted fault spoil the answer, so spoiled exchanges still show in the records.
 * Tests script answers and faults from their own thread while handlers consume them, so the shared
 * fields are guarded by one mutex.
 */
#include "testsupport/RVFakeOrderServer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <memory>
#include <openssl/evp.h>

namespace {

// Labels the body as XML whatever it holds; callers that send something else, such as the HTML
// error pages, overwrite contentType afterwards.
RVLoopbackHttpServer::Answer xmlAnswer(const QByteArray &theBody, int theStatus = 200)
{
    RVLoopbackHttpServer::Answer answer;
    answer.status = theStatus;
    answer.body = theBody;
    answer.contentType = "text/xml; charset=utf-8";
    return answer;
}

/// SHA-256 through OpenSSL, which keeps up with gigabytes over loopback TLS.
class RVSha256
{
public:
    RVSha256() { reset(); }
    ~RVSha256() { EVP_MD_CTX_free(myContext); }
    // The context is a raw owned pointer, so a copy would free it a second time.
    RVSha256(const RVSha256 &) = delete;
    RVSha256 &operator=(const RVSha256 &) = delete;

    void reset() { EVP_DigestInit_ex(myContext, EVP_sha256(), nullptr); }
    void addData(const char *theData, qint64 theLength) { EVP_DigestUpdate(myContext, theData, size_t(theLength)); }
    void addData(const QByteArray &theData) { addData(theData.constData(), theData.size()); }

    /// The hexadecimal digest; the hash starts anew.
    QByteArray hexResult()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(myContext, digest, &length);
        reset();
        // SHA-256 yields 32 bytes, so the text has 64 lower-case hex digits.
        return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
    }

private:
    // This initializer runs before the constructor body, so reset() already finds a context there.
    EVP_MD_CTX *myContext = EVP_MD_CTX_new();
};

/// One part of a multipart form as it went by: its name, file name, size and SHA-256,
/// and its first bytes.
struct Part
{
    /// The header lines, without the blank line that ends them.
    QByteArray head;
    QByteArray name;
    QByteArray fileName;
    qint64 size = 0;
    // Stays empty until the delimiter that ends the part has been found.
    QByteArray sha256;
    // At most KEPT_START bytes; long enough to hold a whole upload id, while a file is known by
    // its size and digest alone.
    QByteArray start;
};

/// Reads a multipart form as it comes, keeping only the parts' digests and a short start
/// of each, so a body of any size passes in bounded memory.
class RVFormDigest : public RVLoopbackHttpServer::BodySink
{
public:
    explicit RVFormDigest(const QByteArray &theBoundary)
        : myDelimiter("\r\n--" + theBoundary)
        // The first delimiter has no line end before it.
        , myPending("\r\n")
    {
    }

    // Blocks may be cut anywhere, even inside a delimiter or a head. step() runs until it needs
    // more bytes, and what it could not decide yet waits in myPending for the next block.
    void take(const QByteArray &theBytes) override
    {
        myPending += theBytes;
        while (step()) { }
    }

    // An overlong head also ends in Done, so the state alone does not tell that the closing
    // delimiter was seen.
    bool complete() const { return myState == State::Done && !myHeadTooLong; }
    QList<Part> parts() const { return myParts; }
    /// Whether bytes came before the first delimiter.
    bool hasPreamble() const { return myPreamble; }
    /// What came after the closing delimiter's "--", its first bytes.
    QByteArray epilogue() const { return myEpilogue; }

private:
    enum class State { Preamble, AfterDelimiter, Head, Data, Done };
    static constexpr int KEPT_START = 1024;
    // Bounds myPending while the blank line that ends a part's head has not come.
    static constexpr int LONGEST_HEAD = 65536;

    // One step on the pending bytes; false when it needs more.
    bool step()
    {
        switch (myState) {
        case State::Preamble:
        case State::Data: {
            const int at = myPending.indexOf(myDelimiter);
            // Without a match, the tail may still be the beginning of a delimiter, so one byte
            // less than its length is held back. With a 40-character boundary the delimiter has 44
            // bytes: of 100 pending bytes 57 are passed on and 43 stay. The result is zero or
            // negative when fewer than 44 are pending, and then nothing is passed on.
            const int safe = at >= 0 ? at : myPending.size() - myDelimiter.size() + 1;
            if (myState == State::Data && safe > 0)
                feed(myPending.left(safe));
            // The line end put in front of the body belongs to the first delimiter, so a form that
            // starts with its delimiter matches at 0 and leaves this false. A single byte before
            // the delimiter moves the match and sets it.
            myPreamble = myPreamble || (myState == State::Preamble && safe > 0);
            if (at < 0) {
                myPending.remove(0, qMax(0, safe));
                return false;
            }
            // Closes the part just read. Taking the digest also resets the hash, which is what
            // lets the next part start from a clean one.
            if (myState == State::Data)
                myParts.last().sha256 = myHash.hexResult();
            myPending.remove(0, at + myDelimiter.size());
            myState = State::AfterDelimiter;
            return true;
        }
        case State::AfterDelimiter:
            // Two bytes decide what follows: "--" ends the form, while other bytes are dropped as
            // the line end before the next part's head. With one byte the choice must wait.
            if (myPending.size() < 2)
                return false;
            myState = myPending.startsWith("--") ? State::Done : State::Head;
            myPending.remove(0, 2);
            return true;
        case State::Head: {
            const int end = myPending.indexOf("\r\n\r\n");
            if (end < 0) {
                if (myPending.size() > LONGEST_HEAD) {
                    myHeadTooLong = true;
                    myState = State::Done;
                }
                // Also stops the loop in take() after an overlong head; bytes still pending then
                // count as epilogue on the next call.
                return false;
            }
            const QByteArray head = myPending.left(end);
            // The four bytes are the last header's line end and the blank line; the part's data
            // begins right after them.
            myPending.remove(0, end + 4);
            Part part;
            part.head = head;
            part.name = quoted(head, "name=\"");
            part.fileName = quoted(head, "filename=\"");
            myParts.append(part);
            myState = State::Data;
            return true;
        }
        case State::Done:
            // Keeps the first KEPT_START bytes at most and discards the rest, so trailing data
            // cannot grow the buffer.
            myEpilogue += myPending.left(KEPT_START - myEpilogue.size());
            myPending.clear();
            return false;
        }
        return false;
    }

    // Runs in the Data state only, which is entered right after a part is appended, so
    // myParts.last() exists.
    void feed(const QByteArray &theBytes)
    {
        Part &part = myParts.last();
        part.size += theBytes.size();
        if (part.start.size() < KEPT_START)
            part.start += theBytes.left(KEPT_START - part.start.size());
        myHash.addData(theBytes);
    }

    // The value after theKey up to the next quote; " name=" is not found in " filename=".
    static QByteArray quoted(const QByteArray &theHead, const QByteArray &theKey)
    {
        int at = -1;
        // A hit counts if a space or semicolon stands before it. Looking for name=" in a head
        // where filename="a.jpg" comes first, the hit inside "filename" has an "e" before it and
        // the search goes on one byte later.
        for (int from = 0; (at = theHead.indexOf(theKey, from)) > 0; from = at + 1) {
            const char before = theHead.at(at - 1);
            if (before == ' ' || before == ';')
                break;
        }
        if (at < 0)
            return QByteArray();
        const int from = at + theKey.size();
        return theHead.mid(from, theHead.indexOf('"', from) - from);
    }

    QByteArray myDelimiter;
    QByteArray myPending;
    State myState = State::Preamble;
    bool myHeadTooLong = false;
    bool myPreamble = false;
    QByteArray myEpilogue;
    QList<Part> myParts;
    RVSha256 myHash;
};

// A name as it stands between the quotes of a part header (RFC 7578, 4.2).
QByteArray headerName(const QString &theName)
{
    // The percent sign itself is left as it is: a"b%.jpg becomes a%22b%.jpg.
    return theName.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
}

// How the upload form of theRequest departs from the one the client writes; empty when it
// is that form. theListedName and theListedSize (-1: unknown) are what the upload-control
// answer listed for its id.
QByteArray formFault(const RVLoopbackHttpServer::Request &theRequest, const RVFormDigest *theForm,
                     const QString &theListedName, qint64 theListedSize)
{
    // 28 dashes and 12 lower-case hex digits make the 40 characters of the boundary.
    static const QRegularExpression type(QStringLiteral("^multipart/form-data; boundary=-{28}[0-9a-f]{12}$"));
    const QByteArray contentType = theRequest.header("Content-Type");
    // The checks run from the request as a whole down to the single parts, and the first departure
    // is the one reported. Later checks lean on earlier ones: parts are indexed only once their
    // count is known to be two.
    if (theRequest.method != "POST")
        return "method " + theRequest.method;
    if (!type.match(QString::fromLatin1(contentType)).hasMatch())
        return "content type \"" + contentType + '"';
    if (theRequest.header("Content-Length").toLongLong() != theRequest.bodySize)
        return "Content-Length " + theRequest.header("Content-Length") + " for " +
            QByteArray::number(theRequest.bodySize) + " bytes";
    // theForm is null when the request's body did not go through an RVFormDigest.
    if (!theForm || !theForm->complete())
        return "no closing delimiter";
    if (theForm->hasPreamble())
        return "bytes before the first delimiter";
    if (theForm->epilogue() != "\r\n")
        return "after the closing delimiter \"" + theForm->epilogue().toPercentEncoding() + '"';
    const QList<Part> parts = theForm->parts();
    if (parts.size() != 2)
        return QByteArray::number(parts.size()) + " parts";
    const Part &id = parts.at(0);
    if (id.head != "Content-Disposition: form-data; name=\"uplid\"")
        return "id part head \"" + id.head + '"';
    // Only the start of a part is kept, so an id longer than KEPT_START could not be told in full
    // and is reported instead.
    if (id.size == 0 || id.size > id.start.size())
        return "upload id of " + QByteArray::number(id.size) + " bytes";
    const Part &file = parts.at(1);
    const QByteArray sentName = file.fileName;
    if (!theListedName.isEmpty() && sentName != headerName(theListedName))
        return "file name \"" + sentName + "\" for \"" + theListedName.toUtf8() + '"';
    // Applies to ids that were never listed too, where there is no name to compare with.
    if (sentName.isEmpty() || sentName.contains('/'))
        return "file name \"" + sentName + '"';
    // The name was judged above, so it is put into the expected head as sent; a difference here
    // lies in the rest of the header lines.
    if (file.head !=
        "Content-Disposition: form-data; name=\"upload\"; filename=\"" + sentName + "\"\r\nContent-Type: image/jpeg")
        return "file part head \"" + file.head + '"';
    if (theListedSize >= 0 && file.size != theListedSize)
        return "file of " + QByteArray::number(file.size) + " bytes, listed with " + QByteArray::number(theListedSize);
    return QByteArray();
}

} // namespace

RVFakeOrderServer::RVFakeOrderServer(const RVTestCertificate &theAuthority, int theMaximumRequests, int theLifetimeMs)
    : myServer(theMaximumRequests, theLifetimeMs)
{
    // Issued for the loopback address and signed by theAuthority, so a client that trusts that
    // authority can verify the connection.
    const RVTestCertificate certificate = RVTestCertificate::server(QStringLiteral("127.0.0.1"), &theAuthority);
    myServer.useTls(certificate.certificate(), certificate.privateKey());
    myServer.respond(HELLO_PATH, [this](const RVLoopbackHttpServer::Request &) {
        // Built per request from the server's own address, so the client is sent on to the port
        // this instance really listens on.
        const QByteArray base = orderBase().toString().toUtf8();
        std::lock_guard<std::mutex> lock(myMutex);
        return xmlAnswer(reply("<url>" + base + "controller</url><dtd_url>" + base + "dtd</dtd_url>" + myHelloExtra));
    });
    myServer.respond(CONTROLLER_PATH,
                     [this](const RVLoopbackHttpServer::Request &theRequest) { return controllerAnswer(theRequest); });
    myServer.page(CHECK_PATH, "da");
    myServer.respond(UPLOAD_PATH,
                     [this](const RVLoopbackHttpServer::Request &theRequest) { return uploadReply(theRequest); });
    // Each upload gets its own reader, made from the request's headers before the body is read.
    // The value starts 9 characters after the match, the length of "boundary=", and quotes around
    // it are dropped. Without a boundary the reader still runs, and formFault() reports the
    // content type.
    myServer.streamBodies(UPLOAD_PATH, [](const RVLoopbackHttpServer::Request &theRequest) {
        const QByteArray type = theRequest.header("Content-Type");
        const int at = type.indexOf("boundary=");
        return std::make_shared<RVFormDigest>(at < 0 ? QByteArray() : type.mid(at + 9).replace('"', ""));
    });
}

QByteArray RVFakeOrderServer::reply(const QByteArray &theContent, int theErrorCode)
{
    // theContent goes in unescaped, so it must already be XML. The tags are matched literally
    // elsewhere: controllerAnswer() looks for "<reply>" to add the time stamp, and misbehave() for
    // "</content>" to break the document.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><reply><head><errorcode>" + QByteArray::number(theErrorCode) +
        "</errorcode></head><content>" + theContent + "</content></reply>";
}

// Reads in blocks of 1 MiB, so large files need little memory. A file that cannot be opened gives
// an empty array, which differs from the 64 digits of an empty file.
QByteArray RVFakeOrderServer::sha256(const QString &thePath)
{
    QFile file(thePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    RVSha256 hash;
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (qint64 read = 0; (read = file.read(block.data(), block.size())) > 0;)
        hash.addData(block.constData(), read);
    return hash.hexResult();
}

QUrl RVFakeOrderServer::refusedUrl()
{
    quint16 port = 0;
    {
        // The probe only serves to learn a free port; the inner block ends its life before the
        // address is handed out.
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
    // The answer is captured by value and myHelloExtra is not consulted, so setHelloExtra() has no
    // effect on it.
    myServer.respond(HELLO_PATH, [theAnswer](const RVLoopbackHttpServer::Request &) { return theAnswer; });
}

void RVFakeOrderServer::answer(const QByteArray &theRoot, const QByteArray &theContent, int theErrorCode)
{
    std::lock_guard<std::mutex> lock(myMutex);
    // Replaces an earlier answer for the same root, and stays in use for any number of requests.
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
    // Drops the queued answers only; queued faults and the lasting answers stay.
    myQueued.clear();
}

void RVFakeOrderServer::setServerTimeStamp(const QByteArray &theTimeStamp)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myServerTimeStamp = theTimeStamp;
}

// Besides writing the element, this remembers the file under theUploadId, which uploadReply()
// later looks up to check the form. Listing an id again replaces what was remembered.
QByteArray RVFakeOrderServer::uploadAnswer(const QString &theFile, const QByteArray &theUploadId,
                                           qint64 theTotalBytes) const
{
    const QByteArray total =
        theTotalBytes > 0 ? "<total_bytes>" + QByteArray::number(theTotalBytes) + "</total_bytes>" : QByteArray();
    const QFileInfo listed(theFile);
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // The size is taken now, so a file that changes between listing and upload is reported by
        // formFaults(). For a path that is no file, -1 switches the size check off while the name
        // is still compared.
        myListed.insert(theUploadId, Listed {listed.fileName(), listed.isFile() ? listed.size() : -1});
    }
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

void RVFakeOrderServer::queueUploadFault(Fault theFault)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myQueuedUploadFaults.append(theFault);
}

void RVFakeOrderServer::queueFault(const QByteArray &theRoot, Fault theFault)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myQueuedFaults[theRoot].append(theFault);
}

RVFakeOrderServer::Fault RVFakeOrderServer::nextFault(QList<Fault> &theQueue, Fault theSteady)
{
    // Removes the fault it returns, so each queued one serves a single request. A queued
    // Fault::None lets one request through while a steady fault is set.
    return theQueue.isEmpty() ? theSteady : theQueue.takeFirst();
}

int RVFakeOrderServer::count(const QByteArray &theRoot) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    int found = 0;
    // Requests that were not well-formed count too, as long as their root element could be read.
    for (const Received &request : myReceived)
        found += request.root == theRoot ? 1 : 0;
    return found;
}

QList<RVFakeOrderServer::Upload> RVFakeOrderServer::uploads() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myUploads;
}

QList<QByteArray> RVFakeOrderServer::formFaults() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    QList<QByteArray> faults;
    for (const Upload &upload : myUploads)
        if (!upload.formFault.isEmpty())
            faults.append(upload.uploadId + ": " + upload.formFault);
    return faults;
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
    // Returns a copy made under the lock, so the caller can walk through it while further requests
    // are being recorded.
    return myReceived;
}

int RVFakeOrderServer::requestsTo(const char *thePath) const
{
    int count = 0;
    // Asks the loopback server's own record, which also covers the hello and check paths that
    // myReceived does not hold.
    for (const RVLoopbackHttpServer::Request &request : myServer.receivedRequests())
        count += request.target == thePath ? 1 : 0;
    return count;
}

RVLoopbackHttpServer::Answer RVFakeOrderServer::controllerAnswer(const RVLoopbackHttpServer::Request &theRequest)
{
    Received received;
    received.body = theRequest.body;
    QXmlStreamReader reader(theRequest.body);
    // Reads on to the end after the root is known, because an error further down must still clear
    // wellFormed.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && received.root.isEmpty())
            received.root = reader.name().toUtf8();
    }
    received.wellFormed = !reader.hasError() && !received.root.isEmpty();

    std::lock_guard<std::mutex> lock(myMutex);
    // Recorded before the answer is chosen, so a request that meets a fault is counted as well.
    myReceived.append(received);
    QList<QByteArray> &queued = myQueued[received.root];
    // Queued answers go first, then the lasting one for this root, then an empty reply with error
    // code 0. An unknown root is thus answered like a success without content.
    QByteArray body = queued.isEmpty() ? myAnswers.value(received.root, reply(QByteArray())) : queued.takeFirst();
    // Added at sending time, so answers scripted before setServerTimeStamp() carry the stamp too.
    if (!myServerTimeStamp.isEmpty())
        body.replace("<reply>", "<reply server_timestamp=\"" + myServerTimeStamp + "\">");
    return misbehave(xmlAnswer(body), nextFault(myQueuedFaults[received.root], myFault));
}

RVLoopbackHttpServer::Answer RVFakeOrderServer::uploadReply(const RVLoopbackHttpServer::Request &theRequest)
{
    Upload upload;
    const auto *form = dynamic_cast<const RVFormDigest *>(theRequest.sink.get());
    // A form that broke off is not taken apart: the upload is recorded with empty fields and whole
    // left false.
    if (form && form->complete()) {
        bool idFound = false;
        bool fileFound = false;
        for (const Part &part : form->parts()) {
            // The first part of each name wins; a repeated one is ignored here, and formFault()
            // reports the wrong number of parts.
            if (part.name == "uplid" && !idFound) {
                idFound = true;
                upload.uploadId = part.start;
            } else if (part.name == "upload" && !fileFound) {
                fileFound = true;
                upload.fileName = part.fileName;
                const int typeAt = part.head.indexOf("\r\nContent-Type:");
                // 15 is the length of the searched text, its line end and colon included.
                upload.fileType = typeAt < 0 ? QByteArray() : part.head.mid(typeAt + 15).trimmed();
                upload.size = part.size;
                upload.sha256 = part.sha256;
            }
        }
        upload.whole = idFound && fileFound;
    }
    std::lock_guard<std::mutex> lock(myMutex);
    // An id that was not listed gives an empty name and size -1, which make formFault() skip the
    // comparisons with the listed file.
    const Listed listed = myListed.value(upload.uploadId);
    upload.formFault = formFault(theRequest, form, listed.name, listed.size);
    myUploads.append(upload);
    return misbehave(xmlAnswer(reply(QByteArray(), myUploadErrorCode)), nextFault(myQueuedUploadFaults, myUploadFault));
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
        // Builds a new answer, so the scripted reply is lost; the same holds for 404 and the 502
        // to 504 cases.
        answer = xmlAnswer(QByteArray(), 302);
        answer.location = "/elsewhere";
        break;
    case Fault::Status404:
        answer = xmlAnswer("nicht da", 404);
        break;
    case Fault::Status500:
        // Only the status changes: the body is still the full reply, error code included.
        answer.status = 500;
        break;
    case Fault::Status502:
    case Fault::Status503:
    case Fault::Status504:
        answer = xmlAnswer("<html><body>Service Unavailable</body></html>",
                           theFault == Fault::Status502       ? 502
                               : theFault == Fault::Status503 ? 503
                                                              : 504);
        answer.contentType = "text/html";
        break;
    case Fault::EmptyBody:
        answer.body.clear();
        break;
    case Fault::HtmlPage:
        // Arrives with status 200, and the unclosed br keeps it from being well-formed XML.
        answer.body = "<html><body>Bitte anmelden<br></body></html>";
        answer.contentType = "text/html";
        break;
    case Fault::Truncated:
        // Cuts at half the length: a reply of 180 bytes ends after 90, without its closing tags.
        answer.body.truncate(answer.body.size() / 2);
        break;
    case Fault::Malformed:
        // The misspelt end tag does not match its start tag, so a parser fails only after it has
        // read the content.
        answer.body.replace("</content>", "</contnet>");
        break;
    case Fault::SlowDrip:
        answer.behaviour = RVLoopbackHttpServer::Behaviour::Drip;
        answer.dripIntervalMs = 50;
        // White space after the root element is allowed in XML, so the padding prolongs the
        // transfer and leaves the document valid.
        answer.body.append(QByteArray(2000, ' '));
        break;
    case Fault::Hang:
        answer.behaviour = RVLoopbackHttpServer::Behaviour::Hang;
        break;
    case Fault::Late:
        answer.delayMs = LATE_MS;
        break;
    case Fault::DroppedBeforeAnswer:
        answer.behaviour = RVLoopbackHttpServer::Behaviour::Drop;
        break;
    }
    return answer;
}
