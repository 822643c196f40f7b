#pragma once

#include "rvnetworking_export.h"

#include <QAuthenticator>
#include <QObject>
#include <QString>
#include <QStringList>

/*
 * Where the questions of every thread's network access manager reach the user: the host
 * connects its handlers to the two signals, which are always emitted in the main thread.
 * A handler of authenticationRequired fills in user and password; a handler of
 * askIgnoreSSLErrors sets the bool to true to ignore the errors.
 *
 * A question from another thread is queued to the main thread, and the asking thread waits
 * for the answer at most ourQuestionTimeoutSeconds; then the question counts as declined.
 * The main thread keeps handling its events while it waits for the request lock, so a
 * question of the worker that holds the lock is answered.
 *
 * Created on first use from any thread and moved to the main thread at once; never deleted.
 */
class RVNETWORKING_EXPORT RVNetworkAccessManagerSignalDispatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int ourQuestionTimeoutSeconds = 120;

    static RVNetworkAccessManagerSignalDispatcher *instance();

    /// The handlers' answer; false when none answered (in time).
    bool relayIgnoreSSLErrors(const QString &theHost, const QStringList &theErrors);
    /// Takes over the user and password that a handler filled in (in time).
    void relayAuthenticationRequired(const QString &theMessage, QAuthenticator *theAuthenticator);

Q_SIGNALS:
    void authenticationRequired(QString theMessage, QAuthenticator *theAuthenticator);
    void askIgnoreSSLErrors(QString theHost, QStringList theErrorList, bool *theResult);

private:
    RVNetworkAccessManagerSignalDispatcher();

    /// Runs theQuestion in the main thread; false when it did not end in time.
    template <typename Question>
    bool ask(Question theQuestion);
};
