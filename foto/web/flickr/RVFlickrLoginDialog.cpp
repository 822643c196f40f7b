/*
 * Puts a web view above a Close button and leaves the judgement to the caller, who loads an
 * address and reads the page title. Nothing here accepts the dialog.
 */
#include "foto/web/flickr/RVFlickrLoginDialog.h"

#include "guiwidgets/web/RVWebPage.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <QWebView>

RVFlickrLoginDialog::RVFlickrLoginDialog()
    : QDialog(nullptr)
    , myWebView(new QWebView(this))
{
    // The page shares the calling thread's manager, with its cookies and proxy.
    myWebView->setPage(new RVWebPage(RVNetworkAccessManager::instance(), myWebView));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(myWebView);
    layout->addWidget(buttons);
    // Close has the reject role, so the button box emits rejected for it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

RVFlickrLoginDialog::~RVFlickrLoginDialog() = default;

void RVFlickrLoginDialog::navigateToUrl(const QUrl &theUrl)
{
    myWebView->load(theUrl);
}

QString RVFlickrLoginDialog::webViewTitle() const
{
    // Stays empty until the page has a title, since load only starts the request.
    return myWebView->title();
}
