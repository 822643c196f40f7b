#pragma once

#include "guiwidgets/controls/RVToolButton.h"

#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class RVHelpButtonImpl;

/*
 * A small info button: hovering opens a pop-up with a help text in HTML (with a
 * "Jetzt Video starten" button when the text has a help video) or with a web page.
 *
 * Help texts come from replaceable resource files, so the pop-up opens only web links
 * (http and https) in the desktop browser and shows only web pages; other links and
 * addresses are logged and ignored.
 */
class RVGUIWIDGETS_EXPORT RVHelpButton : public RVToolButton
{
    Q_OBJECT

public:
    /// Makes the widget that shows a web page; tests replace it to load nothing.
    using WebViewFactory = std::function<QWidget *(const QUrl &, QNetworkAccessManager *)>;

    RVHelpButton(QWidget *theParent, const QIcon &theIcon);
    ~RVHelpButton() override;

    void setPopUpID(const QString &theId);
    bool isMouseOver() const;
    /// The icon's actual size for a very large request.
    QSize sizeHint() const override;

    /// Replaces the web view factory; an empty one restores the default. Returns the previous one.
    static WebViewFactory setWebViewFactory(const WebViewFactory &theFactory);

public Q_SLOTS:
    void setHtml(const QString &theHelpText, const QString &theHelpVideoID);
    void setUrl(const QUrl &theUrl, QNetworkAccessManager *theNetworkAccessManager);
    void setMinimumPopUpSize(const QSize &theSize);
    void setMaximumPopUpSize(const QSize &theSize);
    void showPopUp();
    void handleLinkClicked(const QUrl &theLink);
    void enterEvent(QEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;

Q_SIGNALS:
    void videoLinkClicked(const QUrl &theLink);

private Q_SLOTS:
    void openWebLink(const QUrl &theLink);

private:
    const std::unique_ptr<RVHelpButtonImpl> d;
};
