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
 */
class RVFakeOrderServer
{
public:
    static constexpr const char *HELLO_PATH = "/lb/controller";
    static constexpr const char *CONTROLLER_PATH = "/votx2.3/controller";
    static constexpr const char *CHECK_PATH = "/check";

    enum class Fault {
        None,
        Dropped,
        Status302,
        Status404,
        Status500,
        EmptyBody,
        HtmlPage,
        Truncated,
        Malformed,
        SlowDrip,
        Hang
    };

    struct Received
    {
        QByteArray root;
        bool wellFormed = false;
        QByteArray body;
    };

    explicit RVFakeOrderServer(const RVTestCertificate &theAuthority);

    /// A reply document in the order servers' form.
    static QByteArray reply(const QByteArray &theContent, int theErrorCode = 0);
    /// An address on loopback where nobody listens.
    static QUrl refusedUrl();

    void setHelloExtra(const QByteArray &theContent);
    /// The whole body of the hello answer, in place of the computed one.
    void setHello(const RVLoopbackHttpServer::Answer &theAnswer);
    void answer(const QByteArray &theRoot, const QByteArray &theContent, int theErrorCode = 0);
    void fault(Fault theFault);

    QUrl helloUrl() const;
    /// The order server's base, ending in "/votx2.3/".
    QUrl orderBase() const;
    QUrl checkUrl() const;
    QList<Received> received() const;
    int requestsTo(const char *thePath) const;
    RVLoopbackHttpServer &http() { return myServer; }

private:
    RVLoopbackHttpServer::Answer controllerAnswer(const RVLoopbackHttpServer::Request &theRequest);

    RVLoopbackHttpServer myServer;
    mutable std::mutex myMutex;
    QByteArray myHelloExtra;
    QHash<QByteArray, QByteArray> myAnswers;
    Fault myFault = Fault::None;
    QList<Received> myReceived;
};
