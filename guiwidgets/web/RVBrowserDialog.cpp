#include "guiwidgets/web/RVBrowserDialog.h"

#include "core/config/RVConfigDiskAccess.h"
#include "core/files/RVFileHandler.h"
#include "guiwidgets/controls/RVWebLinks.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/web/RVWebPage.h"
#include "ui_RVBrowserDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWebFrame>

RVBrowserDialog::RVBrowserDialog(QNetworkAccessManager *theManager, bool theShowPrintButton, bool theShowSaveButton,
                                 QWidget *theParent, Qt::WindowFlags theFlags)
    : QDialog(theParent, theFlags)
    , myUi(new Ui_RVBrowserDialog)
{
    myUi->setupUi(this);
    initWebView(theManager);
    initPrintButton(theShowPrintButton);
    initSaveButton(theShowSaveButton);
    initAdditionalTextLabel();
    initUrlControls();
    initProgressBar();
    resize(1024, 768);
}

RVBrowserDialog::~RVBrowserDialog()
{
    // The page dies with the view, after this part of the dialog; it must not call back.
    webPage()->disconnect(this);
    delete myUi;
}

void RVBrowserDialog::initWebView(QNetworkAccessManager *theManager)
{
    auto *page = new RVWebPage(theManager, myUi->myWebView);
    connect(page, &QWebPage::windowCloseRequested, this, &QDialog::accept);
    connect(page, &QWebPage::loadStarted, this, &RVBrowserDialog::loadingStarted);
    connect(page, &QWebPage::loadFinished, this, &RVBrowserDialog::loadingFinished);
    connect(myUi->myWebView, &QWebView::titleChanged, this, &QWidget::setWindowTitle);
    connect(page, &QWebPage::printRequested, this, &RVBrowserDialog::printContent);
    connect(page, &RVWebPage::navigationRequestAccepted, this, &RVBrowserDialog::navigationRequestAccepted);
    connect(page, &RVWebPage::navigationRequestAccepted, this, [this] { myNavigationIntercepted = true; });
    myUi->myWebView->setPage(page);
}

void RVBrowserDialog::initPrintButton(bool theVisible)
{
    myUi->myPrintButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_print")));
    myUi->myPrintButton->setVisible(theVisible);
    connect(myUi->myPrintButton, &QToolButton::clicked, this, [this] { printContent(); });
}

void RVBrowserDialog::initSaveButton(bool theVisible)
{
    myUi->mySaveButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_save")));
    myUi->mySaveButton->setVisible(theVisible);
    connect(myUi->mySaveButton, &QToolButton::clicked, this, &RVBrowserDialog::saveContent);
}

void RVBrowserDialog::initAdditionalTextLabel()
{
    connect(myUi->myAdditinalTextLabel, &QLabel::linkActivated, this, &RVBrowserDialog::linkActivated);
}

void RVBrowserDialog::initUrlControls()
{
    myUi->myUrlLineEdit->hide();
    myUi->myUrlLoadButton->hide();
}

void RVBrowserDialog::initProgressBar()
{
    QProgressBar *bar = myUi->myProgressBar;
    bar->hide();
    QWebPage *page = webPage();
    connect(page, &QWebPage::loadProgress, bar, &QProgressBar::setValue);
    connect(page, &QWebPage::loadStarted, bar, [bar] {
        bar->reset();
        bar->show();
    });
    connect(page, &QWebPage::loadFinished, bar, &QWidget::hide);
}

void RVBrowserDialog::setUrl(const QUrl &theUrl)
{
    myUi->myWebView->setUrl(theUrl);
}

void RVBrowserDialog::setHtml(const QString &theHtml, const QUrl &theBaseUrl)
{
    myUi->myWebView->setHtml(theHtml, theBaseUrl);
}

void RVBrowserDialog::setAdditionalText(const QString &theText)
{
    myUi->myAdditinalTextLabel->setText(theText);
}

void RVBrowserDialog::setAdjustSizeEnabled(bool theEnabled)
{
    myAdjustSize = theEnabled;
}

QWebPage *RVBrowserDialog::webPage() const
{
    return myUi->myWebView->page();
}

RVWebPage *RVBrowserDialog::rvWebPage() const
{
    return qobject_cast<RVWebPage *>(webPage());
}

void RVBrowserDialog::loadingStarted()
{
    myNavigationIntercepted = false;
    myUi->myWebView->setCursor(Qt::WaitCursor);
    myUi->myUrlLineEdit->setText(myUi->myWebView->url().adjusted(QUrl::RemoveUserInfo).toString());
}

QString RVBrowserDialog::errorPage(const QUrl &theUrl)
{
    QString reload;
    // Only web addresses, and escaped: the page runs with JavaScript on.
    if (RVWebLinks::isWebAddress(theUrl))
        reload = QStringLiteral("<br><br>[<a href=\"%1\">%2</a>]")
                     .arg(QString::fromLatin1(theUrl.toEncoded()).toHtmlEscaped(), tr("Neu laden"));
    return tr("<html><body><div style=\"vertical-align:middle; text-align:center;\">Netzwerkproblem<br><br>"
              "Die angeforderte Seite kann nicht angezeigt werden.<br>"
              "Bitte überprüfen Sie Ihre Netzwerkanbindung und<br>"
              "probieren Sie es anschließend noch einmal.%1</div></body></html>")
        .arg(reload);
}

void RVBrowserDialog::loadingFinished(bool theOk)
{
    if (theOk) {
        adjustSize();
    } else if (!myNavigationIntercepted) {
        QUrl url = webPage()->mainFrame()->requestedUrl();
        if (url.isEmpty())
            url = myUi->myWebView->url();
        setHtml(errorPage(url), QUrl());
    }
    myUi->myWebView->unsetCursor();
}

void RVBrowserDialog::adjustSize()
{
    if (!myAdjustSize)
        return;
    myAdjustSize = false;

    QSize content = webPage()->mainFrame()->contentsSize();
    if (!content.isValid() || content.isEmpty())
        content = QSize(1024, 768);
    const QSize extra = content - myUi->myWebView->size();
    if (extra.isNull())
        return;
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    QSize frameSize = size() + extra + QSize(20, 20) + frameExtra;

    QScreen *shown = screen();
    const QRect available = shown ? shown->availableGeometry() : QRect(QPoint(0, 0), frameSize);
    frameSize = frameSize.boundedTo(available.size());
    QRect frame(QPoint(0, 0), frameSize);
    frame.moveCenter(available.center());
    const QPoint inner = geometry().topLeft() - frameGeometry().topLeft();
    setGeometry(QRect(frame.topLeft() + inner, frameSize - frameExtra));
}

void RVBrowserDialog::loadUrl()
{
    QUrl url = QUrl::fromUserInput(myUi->myUrlLineEdit->text());
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("http"));
    setUrl(url);
}

void RVBrowserDialog::printContent(QWebFrame *theFrame)
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    (theFrame ? theFrame : webPage()->mainFrame())->print(&printer);
}

void RVBrowserDialog::saveContent()
{
    RVConfigDiskAccess *config = RVConfigDiskAccess::instance();
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Sichern als..."), config->lastDirectory(RVDiskAccessLog),
                                     tr("HTML-Files (*.htm *.html);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    config->setLastDirectory(RVDiskAccessLog, QFileInfo(fileName).absolutePath());
    if (!writeContent(fileName))
        QMessageBox::warning(this, tr("Schreibfehler"),
                             QStringLiteral("<qt>%1</qt>")
                                 .arg(tr("Die Datei %1 konnte nicht angelegt werden")
                                          .arg(QDir::toNativeSeparators(fileName).toHtmlEscaped())));
}

bool RVBrowserDialog::writeContent(const QString &theFileName) const
{
    return RVFileHandler::saveFile(theFileName, webPage()->mainFrame()->toHtml().toUtf8());
}

void RVBrowserDialog::changeEvent(QEvent *theEvent)
{
    if (theEvent->type() == QEvent::LanguageChange)
        myUi->retranslateUi(this);
    QDialog::changeEvent(theEvent);
}
