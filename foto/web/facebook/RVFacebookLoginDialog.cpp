#include "foto/web/facebook/RVFacebookLoginDialog.h"

#include "foto/log/RVFotoLog.h"
#include "foto/web/facebook/RVFacebookLogin.h"
#include "foto/web/facebook/RVFacebookSettings.h"
#include "guiwidgets/dialogs/RVRequest.h"
#include "guiwidgets/web/RVWebPage.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QGridLayout>
#include <QNetworkReply>
#include <QPushButton>
#include <QUrlQuery>
#include <QWebView>

namespace {
const int TICK_MS = 25;
const int QUIET_MS = 4000;
const int GIVE_UP_MS = 59999;
const int CANCEL_BUTTON_WIDTH = 200;
const QString LOGIN_PAGE_URL_KEY = QStringLiteral("loginPageURL");
const QString DEFAULT_LOGIN_PAGE_URL = QStringLiteral("https://www.facebook.com/login.php");
const QString CODE_KEY = QStringLiteral("code");
const QString FRAGMENT_SUFFIX = QStringLiteral("#_=_");
} // namespace

RVFacebookLoginDialog::RVFacebookLoginDialog()
    : QDialog(nullptr)
    , myQuietMs(QUIET_MS)
    , myGiveUpMs(GIVE_UP_MS)
{
    createWebView();
    createCancelButton();
    auto *layout = new QGridLayout(this);
    layout->addWidget(myWebView, 0, 0, 1, 2);
    layout->addWidget(myCancelButton, 1, 1);
    connect(RVNetworkAccessManager::instance(), &QNetworkAccessManager::finished, this,
            &RVFacebookLoginDialog::handleReply);
    connect(&myTimer, &QTimer::timeout, this, &RVFacebookLoginDialog::handleTimeout);
    connect(&myProgress, &RVProgressDialogController::processCanceled, this, &QDialog::reject);
}

// The web view aborts its loads as it goes, and the manager reports them: neither may reach
// a dialog that is half destroyed.
RVFacebookLoginDialog::~RVFacebookLoginDialog()
{
    disconnect(RVNetworkAccessManager::instance(), nullptr, this, nullptr);
    delete myWebView;
}

QUrl RVFacebookLoginDialog::loginPageURL()
{
    return QUrl(RVFacebookSettings::value(LOGIN_PAGE_URL_KEY, DEFAULT_LOGIN_PAGE_URL));
}

void RVFacebookLoginDialog::createWebView()
{
    myWebView = new QWebView(this);
    // The page shares the calling thread's manager, with its cookies and proxy.
    auto *page = new RVWebPage(RVNetworkAccessManager::instance(), myWebView);
    // The redirect carries the authorization code: the page refuses it, so no request
    // goes to the loopback address, where any local process could listen.
    page->addNavigationRequestUrl(RVFacebookLogin::redirectURL());
    connect(page, &RVWebPage::navigationRequestAccepted, this,
            [this](const QString &, const QUrl &theUrl) { handleRedirect(theUrl); });
    myWebView->setPage(page);
}

void RVFacebookLoginDialog::createCancelButton()
{
    myCancelButton = new QPushButton(tr("Abbrechen"), this);
    myCancelButton->setMaximumWidth(CANCEL_BUTTON_WIDTH);
    connect(myCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void RVFacebookLoginDialog::navigateToUrl(const QUrl &theUrl)
{
    myWebView->load(theUrl);
}

QString RVFacebookLoginDialog::accessCode() const
{
    return myAccessCode;
}

void RVFacebookLoginDialog::setWaitLimits(int theQuietMs, int theGiveUpMs)
{
    myQuietMs = theQuietMs;
    myGiveUpMs = theGiveUpMs;
}

int RVFacebookLoginDialog::exec()
{
    myTimer.start(TICK_MS);
    myClock.start();
    return QDialog::exec();
}

void RVFacebookLoginDialog::handleTimeout()
{
    const qint64 elapsed = myClock.elapsed();
    if (elapsed <= myQuietMs)
        return;
    if (elapsed > myGiveUpMs)
        handleFacebookUnavailable();
    else
        updateProgress();
}

void RVFacebookLoginDialog::updateProgress()
{
    if (myProgress.isOpen())
        myProgress.increaseProgress(0);
    else
        myProgress.openProgress(tr("Bitte warten, Verbindung zu Facebook wird hergestellt ..."), 0, 0, this);
}

void RVFacebookLoginDialog::handleFacebookUnavailable()
{
    myTimer.stop();
    myProgress.closeProgress(0);
    RVRequest().information(tr("Facebook nicht erreichbar"),
                            tr("Leider konnte keine Verbindung zu Facebook hergestellt werden.\nBitte überprüfen "
                               "Sie ihre Netzwerkverbindung."));
    reject();
}

void RVFacebookLoginDialog::handleReply(QNetworkReply *theReply)
{
    const QUrl url = theReply->url();
    qCDebug(rvFotoLog).noquote() << "RVFacebookLoginDialog::handleReply() -- theReply :" << RVWebPage::loggableUrl(url);
    if (url.toString().startsWith(loginPageURL().toString()))
        myTimer.stop();
}

void RVFacebookLoginDialog::handleRedirect(const QUrl &theUrl)
{
    const QString code = QUrlQuery(theUrl).queryItemValue(CODE_KEY, QUrl::FullyDecoded).remove(FRAGMENT_SUFFIX);
    if (code.isEmpty()) {
        qCInfo(rvFotoLog).noquote() << "RVFacebookLoginDialog::handleRedirect() -- a redirect without a code:"
                                    << RVWebPage::loggableUrl(theUrl);
        return;
    }
    myAccessCode = code;
    myTimer.stop();
    myProgress.closeProgress(0);
    accept();
}
