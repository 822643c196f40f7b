#include "foto/web/instagram/RVInstagramLoginDialog.h"

#include "core/gui/RVProgressDialogController.h"
#include "foto/log/RVFotoLog.h"
#include "foto/web/instagram/RVInstagramLogin.h"
#include "foto/web/instagram/RVInstagramRequestBuilder.h"
#include "guiwidgets/dialogs/RVRequest.h"
#include "guiwidgets/web/RVWebPage.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QGridLayout>
#include <QNetworkReply>
#include <QPushButton>
#include <QUrlQuery>
#include <QWebView>

namespace {
constexpr int TICK_MS = 25;
constexpr qint64 SILENT_MS = 4000;
constexpr qint64 UNAVAILABLE_MS = 60000;
constexpr int CANCEL_BUTTON_WIDTH = 200;
const QString TOKEN_KEY = QStringLiteral("access_token");
const QString STATE_KEY = QStringLiteral("state");
const QString ERROR_KEY = QStringLiteral("error");
} // namespace

RVInstagramLoginDialog::RVInstagramLoginDialog()
    : QDialog(nullptr)
    , myProgress(std::make_unique<RVProgressDialogController>())
    , myWebView(createWebView())
    , myCancelButton(createCancelButton())
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(myWebView, 0, 0, 1, 2);
    layout->addWidget(myCancelButton, 1, 1);
    myTimer.setInterval(TICK_MS);
    connect(RVNetworkAccessManager::instance(), &QNetworkAccessManager::finished, this,
            &RVInstagramLoginDialog::handleReply);
    connect(&myTimer, &QTimer::timeout, this, &RVInstagramLoginDialog::handleTimeout);
    connect(myProgress.get(), &RVProgressDialogController::processCanceled, this, &QDialog::reject);
    connect(myWebView, &QWebView::urlChanged, this, &RVInstagramLoginDialog::handleUrlChanged);
}

RVInstagramLoginDialog::~RVInstagramLoginDialog()
{
    // The view's page ends its loads while the base part destroys it: those replies and
    // URL changes must not reach this part any more.
    disconnect(RVNetworkAccessManager::instance(), nullptr, this, nullptr);
    disconnect(myWebView, nullptr, this, nullptr);
    myProgress->closeProgress(0);
}

QWebView *RVInstagramLoginDialog::createWebView()
{
    auto *view = new QWebView(this);
    // The login pages share the manager's cookies, so a sign-out can forget them.
    view->setPage(new RVWebPage(RVNetworkAccessManager::instance(), view));
    return view;
}

QPushButton *RVInstagramLoginDialog::createCancelButton()
{
    auto *button = new QPushButton(tr("Abbrechen"), this);
    button->setMaximumWidth(CANCEL_BUTTON_WIDTH);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

void RVInstagramLoginDialog::navigateToUrl(const QUrl &theUrl)
{
    myWebView->load(theUrl);
}

void RVInstagramLoginDialog::setExpectedState(const QString &theState)
{
    myExpectedState = theState;
}

void RVInstagramLoginDialog::setClock(const Clock &theClock)
{
    myClock = theClock;
}

int RVInstagramLoginDialog::exec()
{
    myStopwatch.start();
    myTimer.start();
    return QDialog::exec();
}

void RVInstagramLoginDialog::handleTimeout()
{
    const qint64 elapsed = myClock ? myClock() : myStopwatch.elapsed();
    if (elapsed <= SILENT_MS)
        return;
    if (elapsed >= UNAVAILABLE_MS)
        handleInstagramUnavailable();
    else
        updateProgress();
}

void RVInstagramLoginDialog::updateProgress()
{
    if (myProgress->isOpen())
        myProgress->increaseProgress(0);
    else
        myProgress->openProgress(tr("Bitte warten, Verbindung zu Instagram wird hergestellt ..."), 0, 0, this);
}

void RVInstagramLoginDialog::handleInstagramUnavailable()
{
    myTimer.stop();
    myProgress->closeProgress(0);
    RVRequest().messageBox(tr("Instagram nicht erreichbar"),
                           tr("Leider konnte keine Verbindung zu Instagram hergestellt werden.\nBitte überprüfen "
                              "Sie ihre Netzwerkverbindung."),
                           QString(), QMessageBox::Information, QMessageBox::Ok, QMessageBox::NoButton,
                           QMessageBox::NoButton, QMessageBox::Ok, this);
    reject();
}

void RVInstagramLoginDialog::handleUrlChanged(const QUrl &theNewUrl)
{
    const QString url = theNewUrl.toString();
    if (url.startsWith(RVInstagramRequestBuilder::loginPageAddress()))
        myTimer.stop();
    checkRedirect(url);
}

void RVInstagramLoginDialog::handleReply(QNetworkReply *theReply)
{
    const QString url = theReply->url().toString();
    if (url.startsWith(RVInstagramRequestBuilder::loginFormAddress()))
        myTimer.stop();
    checkRedirect(url);
}

bool RVInstagramLoginDialog::isRedirect(const QString &theUrl) const
{
    return theUrl.startsWith(RVInstagramLogin::redirectURL().toString() + QLatin1Char('#'));
}

QString RVInstagramLoginDialog::getAccessToken(const QString &theUrl) const
{
    const QString prefix = RVInstagramLogin::redirectURL().toString() + QLatin1Char('#') + TOKEN_KEY + QLatin1Char('=');
    if (!theUrl.startsWith(prefix) || myExpectedState.isEmpty())
        return QString();
    const QUrlQuery items(QUrl(theUrl).fragment(QUrl::FullyEncoded));
    if (items.allQueryItemValues(STATE_KEY, QUrl::FullyEncoded) != QStringList(myExpectedState))
        return QString();
    return items.queryItemValue(TOKEN_KEY, QUrl::FullyEncoded);
}

void RVInstagramLoginDialog::checkRedirect(const QString &theUrl)
{
    if (!isRedirect(theUrl))
        return;
    const QString token = getAccessToken(theUrl);
    if (!token.isEmpty()) {
        myAccessToken = token;
        accept();
        return;
    }
    if (QUrlQuery(QUrl(theUrl).fragment(QUrl::FullyEncoded)).hasQueryItem(ERROR_KEY)) {
        qCInfo(rvFotoLog) << "RVInstagramLoginDialog::checkRedirect() -- the sign-in was refused";
        reject();
        return;
    }
    qCWarning(rvFotoLog) << "RVInstagramLoginDialog::checkRedirect() -- ignored a redirect of another sign-in";
}
