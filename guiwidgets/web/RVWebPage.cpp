#include "guiwidgets/web/RVWebPage.h"

#include "guiwidgets/log/RVGUIWidgetsLog.h"
#include "guiwidgets/web/RVBrowserDialog.h"

#include <QDebug>
#include <QInputDialog>
#include <QLabel>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebSettings>

RVWebPage::RVWebPage(QNetworkAccessManager *theManager, QObject *theParent)
    : QWebPage(theParent)
{
    applyGlobalSettings();
    connect(this, &QWebPage::loadFinished, this, &RVWebPage::loadFinished);
    connect(this, &QWebPage::loadProgress, this, &RVWebPage::setProgress);
    setNetworkAccessManager(theManager);
}

// The base destructor still signals; this part of the page is gone by then.
RVWebPage::~RVWebPage()
{
    disconnect(this, nullptr, this, nullptr);
}

void RVWebPage::applyGlobalSettings()
{
    QWebSettings *settings = QWebSettings::globalSettings();
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, true);
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    // Login pages of third parties run here: no plug-in code, and the inspector only for developers.
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::PrivateBrowsingEnabled, true);
    settings->setAttribute(QWebSettings::DnsPrefetchEnabled, true);
#ifdef QT_NO_DEBUG
    settings->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
#else
    settings->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
#endif
}

void RVWebPage::addNavigationRequestKeyword(const QString &theKeyword)
{
    myKeywords.insert(theKeyword);
}

void RVWebPage::addNavigationRequestUrl(const QUrl &theUrl)
{
    if (!myUrls.contains(theUrl))
        myUrls.append(theUrl);
}

QString RVWebPage::loggableUrl(const QUrl &theUrl)
{
    return theUrl.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

void RVWebPage::setProgress(int theProgress)
{
    myProgress = theProgress;
}

void RVWebPage::loadFinished()
{
    if (myProgress != 100)
        qCWarning(rvGuiWidgetsLog).noquote()
            << "RVWebPage::loadFinished() -- received finished signal while progress is still:" << myProgress
            << "Url:" << loggableUrl(mainFrame()->url());
    myProgress = 0;
}

QWebPage *RVWebPage::createWindow(QWebPage::WebWindowType theType)
{
    auto *dialog = new RVBrowserDialog(networkAccessManager(), false, false, view(), Qt::WindowFlags());
    dialog->setAdjustSizeEnabled(true);
    dialog->setWindowModality(theType == QWebPage::WebModalDialog ? Qt::ApplicationModal : Qt::NonModal);
    dialog->resize(600, 480);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog->webPage();
}

bool RVWebPage::matchesRedirectUrl(const QUrl &theRegistered, const QUrl &theUrl)
{
    if (theRegistered.scheme().compare(theUrl.scheme(), Qt::CaseInsensitive) != 0 ||
        theRegistered.host().compare(theUrl.host(), Qt::CaseInsensitive) != 0 || theRegistered.port() != theUrl.port())
        return false;
    const QString prefix = theRegistered.path();
    const QString path = theUrl.path();
    if (!path.startsWith(prefix))
        return false;
    // "/cb" matches "/cb" and "/cb/x", not "/cbx".
    return path.size() == prefix.size() || prefix.endsWith(QLatin1Char('/')) ||
        path.at(prefix.size()) == QLatin1Char('/');
}

bool RVWebPage::acceptNavigationRequest(QWebFrame *theFrame, const QNetworkRequest &theRequest,
                                        QWebPage::NavigationType theType)
{
    const QUrl url = theRequest.url();
    bool matched = false;
    for (const QUrl &registered : qAsConst(myUrls)) {
        if (matchesRedirectUrl(registered, url)) {
            matched = true;
            emit navigationRequestAccepted(registered.toString(), url);
        }
    }
    const QString address = QString::fromLatin1(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toEncoded());
    for (const QString &keyword : qAsConst(myKeywords)) {
        if (address.contains(keyword)) {
            matched = true;
            emit navigationRequestAccepted(keyword, url);
        }
    }
    return !matched && QWebPage::acceptNavigationRequest(theFrame, theRequest, theType);
}

QString RVWebPage::userAgentForUrl(const QUrl &theUrl) const
{
    return QStringLiteral("%1; %2").arg(QWebPage::userAgentForUrl(theUrl), QStringLiteral("Orlavo"));
}

bool RVWebPage::javaScriptPrompt(QWebFrame *, const QString &theMessage, const QString &theDefault, QString *theResult)
{
    QInputDialog dialog(view());
    dialog.setWindowTitle(tr("JavaScript Prompt - %1").arg(mainFrame()->url().host()));
    // Qt's own prompt takes markup in the page's message as rich text.
    dialog.setLabelText(QString(theMessage).replace(QLatin1Char('&'), QLatin1String("&&")));
    if (auto *label = dialog.findChild<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(theDefault);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (theResult)
        *theResult = dialog.textValue();
    return true;
}
