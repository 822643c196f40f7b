#pragma once

#include "rvguiwidgets_export.h"

#include <QDialog>
#include <QUrl>

class QNetworkAccessManager;
class QWebFrame;
class QWebPage;
class RVWebPage;
class Ui_RVBrowserDialog;

/*
 * A dialog with a web view on an RVWebPage, optional print and save buttons, a progress
 * bar, an additional text line and Ok. Once armed it sizes itself to the next page that
 * loads; a failed load shows an error page with a reload link for web addresses.
 */
class RVGUIWIDGETS_EXPORT RVBrowserDialog : public QDialog
{
    Q_OBJECT

public:
    RVBrowserDialog(QNetworkAccessManager *theManager, bool theShowPrintButton, bool theShowSaveButton,
                    QWidget *theParent, Qt::WindowFlags theFlags);
    ~RVBrowserDialog() override;

    void setUrl(const QUrl &theUrl);
    void setHtml(const QString &theHtml, const QUrl &theBaseUrl);
    /// Rich text with links allowed; activated links come out as linkActivated.
    void setAdditionalText(const QString &theText);
    /// Arms one size adjustment after the next successful load.
    void setAdjustSizeEnabled(bool theEnabled);

    QWebPage *webPage() const;
    /// The page as RVWebPage; null for another kind of page.
    RVWebPage *rvWebPage() const;

    /// The error page for a failed load of theUrl; a reload link only for web addresses.
    static QString errorPage(const QUrl &theUrl);

Q_SIGNALS:
    void linkActivated(const QString &theLink);
    void navigationRequestAccepted(const QString &theKeywordFound, const QUrl &theUrl);

public Q_SLOTS:
    void loadingFinished(bool theOk);
    void loadingStarted();
    void printContent(QWebFrame *theFrame = nullptr);
    /// Asks for a file and writes the page's HTML as UTF-8; a failed write is reported.
    void saveContent();
    void adjustSize();
    void loadUrl();

protected:
    void changeEvent(QEvent *theEvent) override;

    void initWebView(QNetworkAccessManager *theManager);
    void initPrintButton(bool theVisible);
    void initSaveButton(bool theVisible);
    void initAdditionalTextLabel();
    void initUrlControls();
    void initProgressBar();

private:
    /// Writes the main frame's HTML; false when the file cannot be written.
    bool writeContent(const QString &theFileName) const;

    bool myAdjustSize = false;
    bool myNavigationIntercepted = false;
    Ui_RVBrowserDialog *myUi;
};
