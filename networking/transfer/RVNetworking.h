#pragma once

#include "networking/errors/RVNetworkingError.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/transfer/RVUploadFile.h"
#include "rvnetworking_export.h"

#include <QByteArray>
#include <QDomDocument>
#include <QObject>
#include <QString>
#include <QUrl>

class RVNetworkConnection;

/*
 * The posting facade of the order protocol and the XML-based online services: it posts a
 * text and records the outcome in its error, tries once more after the platform opened a
 * dial-up connection, parses XML replies through the guarded XML parse, and uploads one
 * file with form fields taken from an address's query. A redirection is not followed and
 * recorded as 5012 with its target; other HTTP statuses of 300 and above, except 302, as
 * 10000 + status; every other failure by its code. abort()
 * cancels the running exchange. Used in the thread that created it.
 */
class RVNETWORKING_EXPORT RVNetworking : public QObject
{
    Q_OBJECT

public:
    RVNetworking();
    ~RVNetworking() override;

    /// The outcome of the last request; valid while the facade lives.
    RVNetworkingError *error() const;

    /// A new connection that belongs to the caller; theCancelSource's cancel() cancels it.
    static RVNetworkConnection *createNetworkConnection(const QUrl &theUrl, QObject *theCancelSource);

    /// The reply body; empty after an error. The text reaches the server at most once
    /// unless theResend allows Qt to send it again.
    QByteArray sendRequest(const QUrl &theUrl, const QString &theText, bool theDialUp, int theTimeoutSeconds,
                           RVNetworkAccessManager::Resend theResend = RVNetworkAccessManager::Resend::Never);
    /// Whether the last sendRequest() got its text out, at least in part: a server may
    /// have acted on it, whatever came back.
    bool requestSent() const { return myRequestSent; }
    /// The reply as a new document that belongs to the caller; null when the body is empty.
    QDomDocument *sendNetworkRequest(const QUrl &theUrl, const QString &theText, bool theDialUp, int theTimeoutSeconds);
    /// Uploads theFile to theUrl without its query, whose items become the form fields, and
    /// records a failure like sendRequest(); null after one.
    QDomDocument *sendNetworkRequest(const QUrl &theUrl, const RVUploadFile &theFile);

public Q_SLOTS:
    void abort();

Q_SIGNALS:
    void cancel();

private:
    RVNetworkingError *const myError;
    bool myRequestSent = false;
};
