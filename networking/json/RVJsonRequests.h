#pragma once

#include "rvnetworking_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

class QObject;

/*
 * The synchronous JSON calls of the online photo services, through the calling thread's
 * access manager and under its process-wide lock. Every failure (an invalid address for
 * the GET, a transport error, the time-out, a body that is no JSON or of the other top-level
 * type) gives an empty object or array; the manager's log holds the details. A JSON body
 * with an HTTP error status is returned like any other. Any thread; each call blocks it.
 *
 * The static calls run with the time-out ourTimeoutSeconds; a subclass may bound its own
 * calls (getJsonObject, postJsonArray) by another timeoutSeconds(), and may name itself as
 * their requestOwner(), which the manager's requestStarted() then reports with each reply,
 * so that the owner can abort the call that is running.
 */
class RVNETWORKING_EXPORT RVJsonRequests
{
public:
    /// While a server does not answer, every other synchronous request of the process
    /// waits, so the bound is short.
    static constexpr int ourTimeoutSeconds = 120;

    virtual ~RVJsonRequests();

    static QJsonObject syncronGetJsonObject(const QUrl &theUrl);
    /// Posts theText as a form-encoded body.
    static QJsonArray syncronPostJsonArray(const QUrl &theUrl, const QString &theText);

protected:
    /// The bound of each call of this object: ourTimeoutSeconds.
    virtual int timeoutSeconds() const;
    /// The receiver that requestStarted() names for each call of this object: none.
    virtual const QObject *requestOwner() const;

    QJsonObject getJsonObject(const QUrl &theUrl) const;
    QJsonArray postJsonArray(const QUrl &theUrl, const QString &theText) const;
};
