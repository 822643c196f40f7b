#pragma once

#include "networking/json/RVJsonRequests.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

class QNetworkReply;
class RVProgressDialogController;

/*
 * The Graph reads of one Facebook access, each bounded by its time-out. A cancel of the
 * progress dialog aborts the read that is running, and the reads after it give nothing
 * until the next operation starts (restart()), so a stalled service never holds the user.
 * GUI thread only.
 */
class RVFacebookGraphRequests : public QObject, public RVJsonRequests
{
    Q_OBJECT

public:
    explicit RVFacebookGraphRequests(const QSharedPointer<RVProgressDialogController> &theProgress);
    ~RVFacebookGraphRequests() override;

    /// Shorter bounds let tests see a stalled service fail quickly.
    void setTimeoutSeconds(int theSeconds);
    /// Starts a new operation: an earlier cancel no longer holds.
    void restart();
    bool wasCancelled() const { return myCancelled; }

    QJsonObject get(const QUrl &theUrl);
    QJsonArray post(const QUrl &theUrl, const QString &theText);

protected:
    int timeoutSeconds() const override;
    const QObject *requestOwner() const override;

private:
    void cancel();
    /// Runs theCall while the manager's started replies of this owner are watched.
    template <typename Result>
    Result watched(const std::function<Result()> &theCall);

    int myTimeoutSeconds = ourTimeoutSeconds;
    bool myCancelled = false;
    QPointer<QNetworkReply> myReply;
};
