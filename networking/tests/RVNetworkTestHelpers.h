#pragma once

#include "networking/http/RVNetworkAccessManagerSignalDispatcher.h"
#include "networking/proxy/RVConfigNetwork.h"
#include "testsupport/RVLoopbackHttpServer.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QThread>

#include <atomic>
#include <functional>

// Helpers of the networking tests: replies read and deleted, work in other threads, answers
// to the dispatcher's questions, and proxy settings for one test.
namespace RVNetworkTest {

struct Reply
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

/// An answer of the loopback server that misbehaves as told.
inline RVLoopbackHttpServer::Answer behaving(RVLoopbackHttpServer::Behaviour theBehaviour,
                                             const QByteArray &theBody = QByteArray(), int theDelayMs = 0)
{
    RVLoopbackHttpServer::Answer answer;
    answer.body = theBody;
    answer.behaviour = theBehaviour;
    answer.delayMs = theDelayMs;
    return answer;
}

/// Reads the reply and deletes it.
inline Reply take(QNetworkReply *theReply)
{
    Reply reply;
    reply.error = theReply->error();
    reply.status = theReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.body = theReply->readAll();
    delete theReply;
    return reply;
}

/// Starts theWork in a new thread; the caller handles its own events until it has ended.
class Worker
{
public:
    explicit Worker(std::function<void()> theWork)
        : myThread(QThread::create(std::move(theWork)))
    {
        myThread->start();
    }
    ~Worker()
    {
        wait();
        delete myThread;
    }
    void wait()
    {
        while (!myThread->wait(5))
            QCoreApplication::processEvents();
    }

private:
    QThread *myThread;
};

/// Answers the dispatcher's SSL questions while it lives, in the main thread.
class SslQuestions
{
public:
    explicit SslQuestions(bool theAnswer)
        : myAnswer(theAnswer)
    {
        QObject::connect(
            RVNetworkAccessManagerSignalDispatcher::instance(),
            &RVNetworkAccessManagerSignalDispatcher::askIgnoreSSLErrors, &myContext,
            [this](const QString &theHost, const QStringList &theErrors, bool *theResult) {
                myHosts.append(theHost);
                myErrors.append(theErrors);
                myInMainThread = myInMainThread && QThread::currentThread() == qApp->thread();
                *theResult = myAnswer;
            },
            Qt::DirectConnection);
    }

    int count() const { return myHosts.size(); }
    QStringList hosts() const { return myHosts; }
    QList<QStringList> errors() const { return myErrors; }
    bool inMainThread() const { return myInMainThread; }

private:
    QObject myContext;
    bool myAnswer;
    QStringList myHosts;
    QList<QStringList> myErrors;
    bool myInMainThread = true;
};

/// Sends every request through the loopback server in proxy mode while it lives.
class ProxyThrough
{
public:
    ProxyThrough(quint16 thePort, bool theUseAuth = false, const QString &theUser = QString(),
                 const QString &thePassword = QString())
    {
        RVConfigNetwork *config = RVConfigNetwork::instance();
        config->setOwnHttpProxy(QStringLiteral("127.0.0.1"));
        config->setOwnHttpProxyPort(QString::number(thePort));
        config->setHttpProxyType(QNetworkProxy::HttpProxy);
        config->setHttpProxyUseAuth(theUseAuth);
        config->setHttpProxyLogin(theUser);
        config->setHttpProxyPassword(thePassword);
        config->setHttpProxyChoice(PROXY_CHOICE_MY);
    }
    ~ProxyThrough() { RVConfigNetwork::instance()->loadSettings(); }
};

} // namespace RVNetworkTest
