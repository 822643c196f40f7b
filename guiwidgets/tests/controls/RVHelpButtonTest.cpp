/*
 * Tests the help button and its pop-up: what HTML, a web address or a video id puts into the
 * pop-up, which links are followed, and when the pop-up shows and hides. The fixture stages two
 * icons, installs a retriever that knows one video, and swaps the web view factory for one that
 * returns a label showing the address. Retriever and factory are shared by the whole process, so
 * they are set before each test and put back after it. Clicks on the video button are followed
 * through the action log and the signal that carries the finished address.
 */
#include "guiwidgets/controls/RVHelpButton.h"

#include "guiwidgets/controls/RVPopUpWindowToolTip.h"
#include "guiwidgets/controls/RVVideoHelpButton.h"
#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "guiwidgets/frame/RVOnlineHelpConfigRetriever.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Knows a video for the id "1901" and no other. The video address is the base address with the
// parameter map as its query, so "1901" gives ".../video?id=1901".
class VideoRetriever : public RVOnlineHelpConfigRetriever
{
public:
    using RVOnlineHelpConfigRetriever::RVOnlineHelpConfigRetriever;
    bool hasVideoHelp(const QString &theId) const override { return theId == "1901"; }
    QUrl videoHelpBaseUrl() const override { return QUrl("https://hilfe.example/video"); }
    QMap<QString, QString> videoParameter(const QString &theId) const override { return {{"id", theId}}; }
};

class RVHelpButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myResources.write("icons/info.png", rvPng(QSize(12, 12), Qt::blue));
        myResources.write("icons/video.png", rvPng(QSize(16, 16), Qt::red));
        myResources.iconList(R"(<icon id="ico_info" a="info.png"/><icon id="ico_show_video" a="video.png"/>)");
        RVOnlineHelpConfig::instance()->setRetriever(new VideoRetriever(nullptr));
        // The replacement needs no web engine and no network, and the label's text lets a test
        // read back which address was requested. The former factory is kept for TearDown().
        myPreviousFactory = RVHelpButton::setWebViewFactory(
            [](const QUrl &theUrl, QNetworkAccessManager *) { return new QLabel(theUrl.toString()); });
    }
    void TearDown() override
    {
        RVOnlineHelpConfig::instance()->setRetriever(nullptr);
        RVHelpButton::setWebViewFactory(myPreviousFactory);
    }

    static RVPopUpWindowToolTip *popUp(RVHelpButton &theButton)
    {
        return theButton.findChild<RVPopUpWindowToolTip *>();
    }

    RVGuiResourceFixture myResources;
    RVHelpButton::WebViewFactory myPreviousFactory;
};

} // namespace

TEST_F(RVHelpButtonTest, NullIconTakesTheInfoIcon)
{
    RVHelpButton button(nullptr, QIcon());
    EXPECT_FALSE(button.icon().isNull());
    // The hint equals the 12 x 12 pixels of the staged info.png, which shows that this icon was
    // taken for the null one.
    EXPECT_EQ(button.sizeHint(), QSize(12, 12));
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    ASSERT_NE(popUp(button), nullptr);
    EXPECT_FALSE(popUp(button)->isVisible());
}

TEST_F(RVHelpButtonTest, HtmlWithVideoAddsTheVideoButtonAndItsHeight)
{
    RVHelpButton button(nullptr, QIcon());
    button.setHtml("<p>Hilfe</p>", QString());
    // Height with the text alone, the base for the comparison once a video button is added.
    const int plainHeight = popUp(button)->height();
    EXPECT_EQ(button.findChildren<RVVideoHelpButton *>().size(), 0);

    button.setHtml("<p>Hilfe</p>", "1901");
    const QList<RVVideoHelpButton *> videos = button.findChildren<RVVideoHelpButton *>();
    ASSERT_EQ(videos.size(), 1);
    EXPECT_EQ(videos.first()->text(), "Jetzt Video starten");
    EXPECT_EQ(popUp(button)->height(), plainHeight + videos.first()->sizeHint().height());

    // The id stays for a later text without one; the old content is deleted.
    QPointer<RVVideoHelpButton> old = videos.first();
    button.setHtml("<p>Neu</p>", QString());
    // A QPointer turns null when its object is destroyed, so the old content must be gone by the
    // time setHtml() returns, not at some later pass of the event loop.
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(button.findChildren<RVVideoHelpButton *>().size(), 1);

    RVActionLogLines actions;
    QSignalSpy spy(&button, &RVHelpButton::videoLinkClicked);
    button.findChild<RVVideoHelpButton *>()->click();
    EXPECT_EQ(actions.texts(), QStringList {"VT: VID=1901"});
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUrl().toString(), "https://hilfe.example/video?id=1901");
}

TEST_F(RVHelpButtonTest, UrlReplacesContentOnlyForWebAddresses)
{
    RVHelpButton button(nullptr, QIcon());
    button.setHtml("<p>Hilfe</p>", QString());
    // The size the HTML gave the pop-up; the web view that follows must keep it as its minimum.
    const QSize fixed = popUp(button)->size();
    QPointer<QTextBrowser> browser = button.findChild<QTextBrowser *>();
    {
        RVMessageCapture log(QtDebugMsg);
        button.setUrl(QUrl("file:///etc/passwd"), nullptr);
        button.setUrl(QUrl("javascript:alert(1)"), nullptr);
        EXPECT_EQ(log.count("refusing"), 2);
    }
    // The two refused addresses must leave the HTML content in place; the web address below is the
    // first to replace it.
    EXPECT_FALSE(browser.isNull());
    button.setUrl(QUrl("https://hilfe.example/seite"), nullptr);
    EXPECT_TRUE(browser.isNull());
    auto *view = button.findChild<QLabel *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(), "https://hilfe.example/seite");
    EXPECT_EQ(popUp(button)->minimumSize(), fixed);
}

TEST_F(RVHelpButtonTest, HelpTextOpensOnlyWebLinks)
{
    // The sink takes "file" as well as "https", so a file link passed on to the desktop would show
    // up in sink.opened. Its absence there shows that the button itself held the link back.
    RVDesktopLinkSink sink({"https", "file"});
    RVHelpButton button(nullptr, QIcon());
    button.setHtml(R"(<a href="https://a.example/">web</a> <a href="file:///bin/sh">datei</a>)", QString());
    QTextBrowser *browser = button.findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    // With openExternalLinks on, QTextBrowser would open links by itself and bypass the button's
    // check of the scheme.
    EXPECT_FALSE(browser->openExternalLinks());
    RVMessageCapture log(QtDebugMsg);
    // Emitting the signal directly stands for a click and spares the test from finding the link's
    // position in the laid-out text.
    Q_EMIT browser->anchorClicked(QUrl("https://a.example/"));
    Q_EMIT browser->anchorClicked(QUrl("file:///bin/sh"));
    EXPECT_EQ(sink.opened, QStringList {"https://a.example/"});
    EXPECT_EQ(log.count("ignoring a link"), 1);
}

TEST_F(RVHelpButtonTest, HoverShowsAndLeavingHides)
{
    QWidget window;
    window.resize(300, 300);
    RVHelpButton button(&window, QIcon());
    button.move(250, 10);
    window.show();
    button.setHtml("<p>Hilfe</p>", QString());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    ASSERT_TRUE(popUp(button)->isVisible());
    // A leave event that is sent by hand does not move the cursor. It is placed at the lower left,
    // far from the button at (250, 10), so that its position agrees with the event.
    QCursor::setPos(window.mapToGlobal(QPoint(5, 290)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(popUp(button)->isVisible());
}

TEST_F(RVHelpButtonTest, StandAloneVideoButtonWithoutRetrieverEmitsInvalidAddress)
{
    // Takes away the retriever that SetUp() installed. The click is still logged and signalled,
    // but with nothing to build an address from the signal carries an invalid one.
    RVOnlineHelpConfig::instance()->setRetriever(nullptr);
    RVVideoHelpButton button("77", nullptr);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QSignalSpy spy(&button, &RVVideoHelpButton::linkClicked);
    RVMessageCapture log(QtDebugMsg);
    RVActionLogLines actions;
    button.click();
    EXPECT_EQ(actions.texts(), QStringList {"VT: VID=77"});
    ASSERT_EQ(spy.size(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toUrl().isValid());
}
