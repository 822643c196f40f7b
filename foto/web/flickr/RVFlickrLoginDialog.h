#pragma once

#include "rvfoto_export.h"

#include <QDialog>

class QWebView;

/// The window in which the user grants the application access on Flickr's page.
class RVFOTO_EXPORT RVFlickrLoginDialog : public QDialog
{
    Q_OBJECT

public:
    RVFlickrLoginDialog();
    ~RVFlickrLoginDialog() override;

    void navigateToUrl(const QUrl &theUrl);
    QString webViewTitle() const;

private:
    QWebView *const myWebView;
};
