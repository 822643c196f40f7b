#include "foto/web/picasa/RVPicasaLoginDialog.h"

#include "foto/log/RVFotoLog.h"
#include "foto/web/picasa/RVPicasaLogin.h"
#include "foto/web/picasa/RVPicasaRequestBuilder.h"
#include "guiwidgets/web/RVWebPage.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QGridLayout>
#include <QPushButton>
#include <QWebView>

namespace {
const QString SUCCESS_PREFIX = QStringLiteral("Success code=");
const QString SIGN_OUT_KEY = QStringLiteral("signOutUrl");
const QString DEFAULT_SIGN_OUT = QStringLiteral("https://accounts.youtube.com/accounts/Logout");
constexpr int CANCEL_BUTTON_WIDTH = 200;
} // namespace

RVPicasaLoginDialog::RVPicasaLoginDialog()
    : QDialog(nullptr)
    , myWebView(new QWebView(this))
    , myCancelButton(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    auto *layout = new QGridLayout(this);
    // The pages share the GUI thread's manager and so its cookies.
    myWebView->setPage(new RVWebPage(RVNetworkAccessManager::instance(), myWebView));
    layout->addWidget(myWebView, 0, 0, 1, 2);
    connect(myWebView, &QWebView::titleChanged, this, &RVPicasaLoginDialog::handleTitleChanged);
    connect(myWebView, &QWebView::urlChanged, this, &RVPicasaLoginDialog::handleUrlChanged);
    myCancelButton->setMaximumWidth(CANCEL_BUTTON_WIDTH);
    layout->addWidget(myCancelButton, 1, 1);
    connect(myCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The view's last title and URL changes come while the base part destroys it.
RVPicasaLoginDialog::~RVPicasaLoginDialog()
{
    disconnect(myWebView, nullptr, this, nullptr);
}

QString RVPicasaLoginDialog::successPrefix()
{
    return SUCCESS_PREFIX;
}

QString RVPicasaLoginDialog::signOutAddress()
{
    return RVPicasaLogin::setting(SIGN_OUT_KEY, DEFAULT_SIGN_OUT);
}

void RVPicasaLoginDialog::navigateToUrl(const QUrl &theUrl)
{
    myWebView->load(theUrl);
}

QString RVPicasaLoginDialog::webViewTitle() const
{
    return myWebView->title();
}

bool RVPicasaLoginDialog::isAccountsPage() const
{
    const QUrl accounts(QStringLiteral("https://") + RVPicasaRequestBuilder::accountsHost());
    return myCurrentUrl.scheme() == QLatin1String("https") && myCurrentUrl.host() == accounts.host() &&
        myCurrentUrl.port(443) == accounts.port(443);
}

void RVPicasaLoginDialog::handleTitleChanged(const QString &theNewTitle)
{
    if (!theNewTitle.startsWith(SUCCESS_PREFIX))
        return;
    if (!isAccountsPage()) {
        qCWarning(rvFotoLog).noquote() << "RVPicasaLoginDialog::handleTitleChanged() -- ignored a code from"
                                       << RVWebPage::loggableUrl(myCurrentUrl);
        return;
    }
    myAuthorizationCode = theNewTitle.mid(SUCCESS_PREFIX.size());
    accept();
}

void RVPicasaLoginDialog::handleUrlChanged(const QUrl &theNewUrl)
{
    myCurrentUrl = theNewUrl;
    if (theNewUrl.toString().contains(signOutAddress()))
        accept();
}
