#include "foto/web/facebook/RVFacebookGraphRequests.h"

#include "core/gui/RVProgressDialogController.h"
#include "foto/log/RVFotoLog.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <functional>

RVFacebookGraphRequests::RVFacebookGraphRequests(const QSharedPointer<RVProgressDialogController> &theProgress)
{
    // Direct: the progress dialog reports the cancel from inside the read's wait.
    connect(theProgress.data(), &RVProgressDialogController::processCanceled, this, &RVFacebookGraphRequests::cancel,
            Qt::DirectConnection);
}

RVFacebookGraphRequests::~RVFacebookGraphRequests() = default;

void RVFacebookGraphRequests::setTimeoutSeconds(int theSeconds)
{
    myTimeoutSeconds = theSeconds;
}

void RVFacebookGraphRequests::restart()
{
    myCancelled = false;
}

int RVFacebookGraphRequests::timeoutSeconds() const
{
    return myTimeoutSeconds;
}

const QObject *RVFacebookGraphRequests::requestOwner() const
{
    return this;
}

void RVFacebookGraphRequests::cancel()
{
    myCancelled = true;
    if (myReply) {
        qCInfo(rvFotoLog) << "RVFacebookGraphRequests::cancel() -- the running Graph read is aborted";
        myReply->abort();
    }
}

template <typename Result>
Result RVFacebookGraphRequests::watched(const std::function<Result()> &theCall)
{
    if (myCancelled)
        return Result();
    // The manager is the calling thread's, so it is found at each call.
    const QMetaObject::Connection started = connect(
        RVNetworkAccessManager::instance(), &RVNetworkAccessManager::requestStarted, this,
        [this](QNetworkReply *theReply, const QObject *theOwner) {
            if (theOwner == this)
                myReply = theReply;
        },
        Qt::DirectConnection);
    const Result result = theCall();
    disconnect(started);
    myReply = nullptr;
    return result;
}

QJsonObject RVFacebookGraphRequests::get(const QUrl &theUrl)
{
    return watched<QJsonObject>([&] { return getJsonObject(theUrl); });
}

QJsonArray RVFacebookGraphRequests::post(const QUrl &theUrl, const QString &theText)
{
    return watched<QJsonArray>([&] { return postJsonArray(theUrl, theText); });
}
