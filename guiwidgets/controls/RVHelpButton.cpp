/*
 * Shows a help pop-up that stays open while the mouse is over the button or over the pop-up.
 * setHtml and setUrl fill it, each removing the earlier content first, and enterEvent and
 * leaveEvent show and hide it. Links clicked in a help text go through RVWebLinks, while the
 * clicks of a video button leave as videoLinkClicked. The web view factory is one static value
 * shared by the help buttons.
 */
#include "guiwidgets/controls/RVHelpButton.h"

#include "guiwidgets/controls/RVHelpButtonImpl.h"
#include "guiwidgets/controls/RVPopUpWindowToolTip.h"
#include "guiwidgets/controls/RVVideoHelpButton.h"
#include "guiwidgets/controls/RVWebLinks.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWebPage>
#include <QWebView>
#include <QtDebug>

namespace {

QWidget *createWebView(const QUrl &theUrl, QNetworkAccessManager *theManager)
{
    auto *view = new QWebView;
    // Set before the load, so that the first request already goes through the given manager; with
    // null the page keeps its own.
    if (theManager)
        view->page()->setNetworkAccessManager(theManager);
    view->load(theUrl);
    return view;
}

RVHelpButton::WebViewFactory &webViewFactory()
{
    // Built on first use, so it is ready whenever the first caller asks; while it is empty, setUrl
    // uses createWebView.
    static RVHelpButton::WebViewFactory theFactory;
    return theFactory;
}

} // namespace

RVHelpButton::RVHelpButton(QWidget *theParent, const QIcon &theIcon)
    : RVToolButton(theParent, nullptr)
    , d(std::make_unique<RVHelpButtonImpl>(this))
{
    setCursor(Qt::PointingHandCursor);
    setIcon(theIcon.isNull() ? RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_info")) : theIcon);
    // A null given icon gives an invalid size, so the style's default applies.
    setIconSize(theIcon.actualSize(QSize(10000, 10000), QIcon::Normal, QIcon::Off));
    // Leaving the pop-up runs the same test as leaving the button, so the mouse can move from one
    // to the other without closing it.
    connect(d->myPopUp, &RVPopUpWindow::mouseLeavePopUp, this, &RVHelpButton::leaveEvent);
}

RVHelpButton::~RVHelpButton() = default;

RVHelpButton::WebViewFactory RVHelpButton::setWebViewFactory(const WebViewFactory &theFactory)
{
    // Copied before the assignment, so the caller can put the earlier factory back later.
    WebViewFactory previous = webViewFactory();
    webViewFactory() = theFactory;
    return previous;
}

void RVHelpButton::setPopUpID(const QString &theId)
{
    d->myPopUp->setLoggingID(theId);
}

bool RVHelpButton::isMouseOver() const
{
    // Asks for the cursor's place at this moment, so the answer also holds when the pop-up's
    // signal led here and the button got no event of its own.
    return QRect(0, 0, width(), height()).contains(mapFromGlobal(QCursor::pos()));
}

QSize RVHelpButton::sizeHint() const
{
    return icon().actualSize(QSize(10000, 10000), QIcon::Normal, QIcon::Off);
}

void RVHelpButton::setHtml(const QString &theHelpText, const QString &theHelpVideoID)
{
    if (!theHelpVideoID.isEmpty())
        d->myVideoId = theHelpVideoID;
    d->clearContent();

    auto *content = new QWidget;
    auto *box = new QVBoxLayout;
    box->setSpacing(3);
    box->setContentsMargins(0, 0, 0, 0);

    auto *browser = new QTextBrowser;
    browser->setHtml(theHelpText);
    browser->setReadOnly(true);
    // Links are opened here, and only when they lead to the web.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, &RVHelpButton::openWebLink);
    // Lays the document out at a size of its own first; the fixed size of the pop-up is computed
    // from the result.
    browser->document()->adjustSize();
    browser->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    box->addWidget(browser);

    const QSizeF documentSize = browser->document()->size();
    d->myPopUp->adjustSize();
    const int frame = d->myPopUp->frameWidth();
    const qreal margin = browser->document()->documentMargin();
    // With a frame of 1, a margin of 4 and a document 120 high this gives 2 + 8 + 120 = 130. A
    // video button then adds the height of its size hint, since the box margins are 0.
    qreal height = 2 * frame + 2 * margin + documentSize.height();

    if (RVVideoHelpButton *video = d->videoHelpButton()) {
        video->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        box->addWidget(video, 0, Qt::AlignCenter);
        const QMargins margins = box->contentsMargins();
        height += margins.top() + margins.bottom() + video->sizeHint().height();
    }

    content->setLayout(box);
    d->myContent = content;
    d->myLayout->addWidget(content);
    // A fixed size writes both the minimum and the maximum, so limits given earlier through
    // setMinimumPopUpSize or setMaximumPopUpSize are overwritten here.
    d->myPopUp->setFixedWidth(int(2 * margin + 2 * frame + documentSize.width()));
    d->myPopUp->setFixedHeight(int(height));
}

void RVHelpButton::setUrl(const QUrl &theUrl, QNetworkAccessManager *theNetworkAccessManager)
{
    // Tested before clearContent, so a refused address leaves the present content in place.
    if (!RVWebLinks::isWebAddress(theUrl)) {
        qCWarning(rvGuiWidgetsLog) << "RVHelpButton::setUrl -- refusing an address that is no web page:"
                                   << theUrl.toString();
        return;
    }
    d->clearContent();
    const WebViewFactory &factory = webViewFactory();
    // An empty std::function tests as false; calling it would throw.
    QWidget *view = factory ? factory(theUrl, theNetworkAccessManager) : createWebView(theUrl, theNetworkAccessManager);
    d->myContent = view;
    d->myLayout->addWidget(view, 0, 0);
}

void RVHelpButton::setMinimumPopUpSize(const QSize &theSize)
{
    d->myPopUp->setMinimumSize(theSize);
}

void RVHelpButton::setMaximumPopUpSize(const QSize &theSize)
{
    d->myPopUp->setMaximumSize(theSize);
}

void RVHelpButton::showPopUp()
{
    QPoint point = QCursor::pos();
    // When a widget's signal runs this slot, the pop-up opens one pixel below that widget's bottom
    // right corner, or the bottom left one in a right-to-left layout. Without such a sender it
    // opens at the cursor.
    if (auto *widget = qobject_cast<QWidget *>(sender())) {
        const QRect r = widget->rect();
        const QPoint corner = QGuiApplication::layoutDirection() == Qt::RightToLeft ? r.bottomLeft() : r.bottomRight();
        point = widget->mapToGlobal(corner) + QPoint(0, 1);
    }
    d->myPopUp->showAtPosition(point);
}

void RVHelpButton::handleLinkClicked(const QUrl &theLink)
{
    Q_EMIT videoLinkClicked(theLink);
}

void RVHelpButton::enterEvent(QEvent *)
{
    // A pop-up that is already open stays where it is instead of jumping to the new cursor
    // position.
    if (!d->myPopUp->isVisible())
        showPopUp();
}

void RVHelpButton::leaveEvent(QEvent *)
{
    if (!d->myPopUp->isMouseOver() && !isMouseOver())
        d->myPopUp->hide();
}

void RVHelpButton::openWebLink(const QUrl &theLink)
{
    RVWebLinks::open(theLink);
}
