#pragma once

#include "core/gui/RVProgressDialogController.h"
#include "rvfoto_export.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;
class QPushButton;
class QWebView;

/*
 * Facebook's login dialog in a web view. The redirect to the configured redirect address
 * is refused by the page, so the authorization code it carries is taken from the refused
 * navigation and never sent anywhere. While the login page has not come, a busy indicator
 * shows after a quiet time, and the dialog gives up with a message at the give-up point.
 */
class RVFOTO_EXPORT RVFacebookLoginDialog : public QDialog
{
    Q_OBJECT

public:
    RVFacebookLoginDialog();
    ~RVFacebookLoginDialog() override;

    /// The address of Facebook's login page (a setting); its arrival ends the waiting.
    static QUrl loginPageURL();

    void navigateToUrl(const QUrl &theUrl);
    /// The authorization code of the redirect; empty until one came.
    QString accessCode() const;
    /// The quiet time before the busy indicator and the give-up point, in milliseconds.
    void setWaitLimits(int theQuietMs, int theGiveUpMs);
    bool isWaiting() const { return myTimer.isActive(); }

public Q_SLOTS:
    /// Watches the manager's replies for the login page only; no reply counts as the login.
    void handleReply(QNetworkReply *theReply);
    int exec() override;
    void handleTimeout();

private:
    void createWebView();
    void createCancelButton();
    void updateProgress();
    void handleFacebookUnavailable();
    void handleRedirect(const QUrl &theUrl);

    QWebView *myWebView = nullptr;
    QPushButton *myCancelButton = nullptr;
    QString myAccessCode;
    QTimer myTimer;
    QElapsedTimer myClock;
    RVProgressDialogController myProgress;
    int myQuietMs;
    int myGiveUpMs;
};
