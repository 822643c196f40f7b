/*
 * Carries a question from the asking thread to signal handlers in the main thread and brings the
 * answer back. The relay methods wrap the emit in a lambda for ask(), which runs it at once in the
 * main thread, or else queues it there and waits on a condition variable with a time-out. What the
 * queued lambda touches is held by shared pointers, because it may run after the asker has
 * returned.
 */
#include "networking/http/RVNetworkAccessManagerSignalDispatcher.h"

#include "networking/log/RVNetworkingLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

RVNetworkAccessManagerSignalDispatcher::RVNetworkAccessManagerSignalDispatcher()
{
    // The hand-over needs the main thread, also when a worker asks first.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

RVNetworkAccessManagerSignalDispatcher *RVNetworkAccessManagerSignalDispatcher::instance()
{
    // C++ guards the first initialisation of a local static, so threads that ask at the same
    // moment get the same object.
    static RVNetworkAccessManagerSignalDispatcher *theInstance = new RVNetworkAccessManagerSignalDispatcher;
    return theInstance;
}

template <typename Question>
bool RVNetworkAccessManagerSignalDispatcher::ask(Question theQuestion)
{
    // Queuing here and then waiting would block the very event loop that has to run the question.
    if (QThread::currentThread() == thread()) {
        theQuestion();
        return true;
    }
    struct Hand
    {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
    };
    auto hand = std::make_shared<Hand>();
    QMetaObject::invokeMethod(
        this,
        [hand, theQuestion] {
            // Runs outside the lock: wait_for() must take the mutex again to return, so a handler
            // working under it would stretch the time-out.
            theQuestion();
            std::lock_guard<std::mutex> lock(hand->mutex);
            hand->done = true;
            hand->answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(hand->mutex);
    // The predicate covers an answer that came before the wait began, and wake-ups without an
    // answer.
    if (hand->answered.wait_for(lock, std::chrono::seconds(ourQuestionTimeoutSeconds), [&hand] { return hand->done; }))
        return true;
    qCWarning(rvNetworkingLog) << "RVNetworkAccessManagerSignalDispatcher -- no answer within"
                               << ourQuestionTimeoutSeconds << "seconds, the question is declined";
    return false;
}

bool RVNetworkAccessManagerSignalDispatcher::relayIgnoreSSLErrors(const QString &theHost, const QStringList &theErrors)
{
    // Shared, so that an answer coming after the asker gave up writes into live memory.
    auto answer = std::make_shared<bool>(false);
    const bool answered = ask([this, theHost, theErrors, answer] {
        bool result = false;
        emit askIgnoreSSLErrors(theHost, theErrors, &result);
        *answer = result;
    });
    // The order matters: *answer is read after ask() saw done under the mutex, so the main
    // thread's write is complete by then.
    return answered && *answer;
}

void RVNetworkAccessManagerSignalDispatcher::relayAuthenticationRequired(const QString &theMessage,
                                                                         QAuthenticator *theAuthenticator)
{
    if (QThread::currentThread() == thread()) {
        emit authenticationRequired(theMessage, theAuthenticator);
        return;
    }
    // Handlers fill in a copy, since the asker's authenticator may be gone when a late answer
    // comes.
    auto login = std::make_shared<QAuthenticator>(*theAuthenticator);
    if (!ask([this, theMessage, login] { emit authenticationRequired(theMessage, login.get()); }))
        return;
    // With both fields empty there is nothing to take over; a user without a password is still
    // copied back.
    if (!login->user().isEmpty() || !login->password().isEmpty()) {
        theAuthenticator->setUser(login->user());
        theAuthenticator->setPassword(login->password());
    }
}
