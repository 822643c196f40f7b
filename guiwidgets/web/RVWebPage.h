#pragma once

#include "rvguiwidgets_export.h"

#include <QList>
#include <QSet>
#include <QUrl>
#include <QWebPage>

class QNetworkAccessManager;

/*
 * The web page used everywhere: it names the program in its user agent, applies the
 * process-wide web settings, opens new windows in browser dialogs and lets its owner
 * intercept navigation. A navigation to a registered redirect URL, or to a URL whose
 * address (without query and fragment) holds a registered keyword, is refused and
 * reported through navigationRequestAccepted.
 */
class RVGUIWIDGETS_EXPORT RVWebPage : public QWebPage
{
    Q_OBJECT

public:
    RVWebPage(QNetworkAccessManager *theManager, QObject *theParent);
    ~RVWebPage() override;

    /// A case-sensitive part of the address; query and fragment are not searched.
    void addNavigationRequestKeyword(const QString &theKeyword);
    /// A redirect target: matched by scheme, host, port and path prefix.
    void addNavigationRequestUrl(const QUrl &theUrl);

    /// theUrl without user info, query and fragment, for logs.
    static QString loggableUrl(const QUrl &theUrl);

Q_SIGNALS:
    void navigationRequestAccepted(const QString &theKeywordFound, const QUrl &theUrl);

public Q_SLOTS:
    void setProgress(int theProgress);
    void loadFinished();

protected:
    QWebPage *createWindow(QWebPage::WebWindowType theType) override;
    bool acceptNavigationRequest(QWebFrame *theFrame, const QNetworkRequest &theRequest,
                                 QWebPage::NavigationType theType) override;
    QString userAgentForUrl(const QUrl &theUrl) const override;
    /// A prompt like Qt's own, with the page's message shown as plain text.
    bool javaScriptPrompt(QWebFrame *theFrame, const QString &theMessage, const QString &theDefault,
                          QString *theResult) override;

private:
    static void applyGlobalSettings();
    static bool matchesRedirectUrl(const QUrl &theRegistered, const QUrl &theUrl);

    int myProgress = 0;
    QSet<QString> myKeywords;
    QList<QUrl> myUrls;
};
