#include "testsupport/RVFakeOrderServer.h"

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

} // namespace

RVFakeOrderServer::RVFakeOrderServer(const RVTestCertificate &theAuthority)
    : myServer(200, 60000)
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
    const QByteArray body = myAnswers.value(received.root, reply(QByteArray()));
    RVLoopbackHttpServer::Answer answer = xmlAnswer(body);
    switch (myFault) {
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
    }
    return answer;
}
