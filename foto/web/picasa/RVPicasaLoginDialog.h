#pragma once

#include "rvfoto_export.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class QPushButton;
class QWebView;

/*
 * The modal window with Google's sign-in pages. It ends accepted when a page of the
 * accounts host over https shows the title "Success code=…" (the code is kept), or when
 * the user reaches the sign-out address; "Abbrechen" rejects it. GUI thread only.
 */
class RVFOTO_EXPORT RVPicasaLoginDialog : public QDialog
{
    Q_OBJECT

public:
    RVPicasaLoginDialog();
    ~RVPicasaLoginDialog() override;

    static QString successPrefix();
    /// https, the YouTube accounts host, "/accounts/Logout"; a setting ("signOutUrl").
    static QString signOutAddress();

    void navigateToUrl(const QUrl &theUrl);
    QString webViewTitle() const;
    /// The code of the success page that accepted the dialog; null otherwise.
    QString authorizationCode() const { return myAuthorizationCode; }

public Q_SLOTS:
    void handleTitleChanged(const QString &theNewTitle);
    void handleUrlChanged(const QUrl &theNewUrl);

private:
    /// A page of the accounts host over https: only it may hand over a code.
    bool isAccountsPage() const;

    QWebView *const myWebView;
    QPushButton *const myCancelButton;
    QUrl myCurrentUrl;
    QString myAuthorizationCode;
};
