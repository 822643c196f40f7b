#pragma once

#include "rvfoto_export.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkReply;
class QPushButton;
class QWebView;
class RVProgressDialogController;

/*
 * The modal window in which the user signs in on Instagram's own pages. Instagram sends
 * the view back to the redirect address with the token in the fragment; the dialog takes
 * it only with the state of this sign-in, and ends rejected when the fragment reports an
 * error. While the first page does not come, a waiting box appears after 4 s; after 60 s
 * the dialog tells that Instagram cannot be reached and ends rejected. GUI thread only.
 */
class RVFOTO_EXPORT RVInstagramLoginDialog : public QDialog
{
    Q_OBJECT

public:
    /// Milliseconds since exec() started.
    using Clock = std::function<qint64()>;

    RVInstagramLoginDialog();
    ~RVInstagramLoginDialog() override;

    void navigateToUrl(const QUrl &theUrl);
    /// The state the redirect must carry; without one no token is taken.
    void setExpectedState(const QString &theState);
    QString accessToken() const { return myAccessToken; }
    /// The token of a redirect of this sign-in; empty for any other address.
    QString getAccessToken(const QString &theUrl) const;

    /// For tests: replaces the stopwatch; a null function restores it.
    void setClock(const Clock &theClock);
    bool isWatchingLoad() const { return myTimer.isActive(); }
    RVProgressDialogController *waitingProgress() const { return myProgress.get(); }

public Q_SLOTS:
    int exec() override;
    void handleReply(QNetworkReply *theReply);
    void handleTimeout();
    void handleUrlChanged(const QUrl &theNewUrl);

private:
    QWebView *createWebView();
    QPushButton *createCancelButton();
    void updateProgress();
    void handleInstagramUnavailable();
    /// Accepts with a token of this sign-in, rejects on an error redirect.
    void checkRedirect(const QString &theUrl);
    bool isRedirect(const QString &theUrl) const;

    QString myAccessToken;
    QString myExpectedState;
    QTimer myTimer;
    QElapsedTimer myStopwatch;
    Clock myClock;
    const std::unique_ptr<RVProgressDialogController> myProgress;
    QWebView *const myWebView;
    QPushButton *const myCancelButton;
};
