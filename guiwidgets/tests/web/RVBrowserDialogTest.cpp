/*
 * Exercises the browser dialog and its web page against a loopback HTTP server, so no test needs
 * the internet. Each test builds a fresh fixture, registers pages or redirects, and starts a load
 * through waitForLoad(), which listens before the load begins. Results are read from the signals,
 * the rendered HTML and the server's record of requests. Script prompts, file dialogs and message
 * boxes block their caller, so their answers are queued before the action that opens them.
 */
#include "guiwidgets/web/RVBrowserDialog.h"

#include "guiwidgets/web/RVWebPage.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QToolButton>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include <gtest/gtest.h>

namespace {

/// Waits for the dialog's page to finish loading once; false on time-out.
bool waitForLoad(RVBrowserDialog &theDialog, const std::function<void()> &theStart)
{
    QSignalSpy finished(theDialog.webPage(), &QWebPage::loadFinished);
    theStart();
    // A load may finish inside theStart(); waiting then would run into the time-out, so the count
    // is looked at first.
    return finished.count() > 0 || finished.wait(10000);
}

struct BrowserFixture
{
    RVStagedResources resources;
    QNetworkAccessManager manager;
    RVLoopbackHttpServer server;
    // Declared last and so destroyed first, while the network manager and the server it uses still
    // exist.
    RVBrowserDialog dialog {&manager, true, true, nullptr, Qt::WindowFlags()};

    // The current document as the page holds it, which may differ from what the server sent.
    QString html() const { return dialog.webPage()->mainFrame()->toHtml(); }
};

int requestsFor(const RVLoopbackHttpServer &theServer, const QByteArray &thePath)
{
    int count = 0;
    // The second word of a request line is the path: "GET /cb/x HTTP/1.1" gives "/cb/x". value()
    // yields an empty array for a line without one, which then does not match.
    for (const QByteArray &line : theServer.requests())
        count += line.split(' ').value(1).startsWith(thePath) ? 1 : 0;
    return count;
}

} // namespace

TEST(RVWebPageTest, RedirectWithTwoKeywordsIsInterceptedOnce)
{
    BrowserFixture f;
    f.server.redirect("/login", "/cb/alpha/beta?code=1");
    f.server.page("/cb/alpha/beta", "<html><body>angekommen</body></html>");
    RVWebPage *page = f.dialog.rvWebPage();
    ASSERT_NE(page, nullptr);
    page->addNavigationRequestKeyword(QStringLiteral("alpha"));
    page->addNavigationRequestKeyword(QStringLiteral("beta"));
    // Registered twice on purpose: a repeated keyword must not bring a second signal.
    page->addNavigationRequestKeyword(QStringLiteral("alpha"));
    QSignalSpy accepted(&f.dialog, &RVBrowserDialog::navigationRequestAccepted);
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setUrl(f.server.url("/login")); }));
    // One redirect matches two different keywords, and each is reported once.
    ASSERT_EQ(accepted.count(), 2);
    QStringList keywords {accepted.at(0).at(0).toString(), accepted.at(1).at(0).toString()};
    // The order of the two signals is left open.
    keywords.sort();
    EXPECT_EQ(keywords, QStringList({"alpha", "beta"}));
    EXPECT_EQ(accepted.at(0).at(1).toUrl().path(), "/cb/alpha/beta");
    // The target page exists on the server, so zero requests show that the redirect was stopped
    // before it went out.
    EXPECT_EQ(requestsFor(f.server, "/cb/"), 0);
    // An intercepted redirect is no network problem.
    EXPECT_FALSE(f.html().contains("Netzwerkproblem"));
}

TEST(RVWebPageTest, KeywordsOnlyMatchTheAddressCaseSensitively)
{
    BrowserFixture f;
    // Here the keyword stands only in the query and the fragment, which do not count.
    f.server.redirect("/query", "http://localhost:" + QByteArray::number(f.server.port()) + "/page?next=alpha#alpha");
    // The path holds the keyword in capitals, which is no match.
    f.server.redirect("/case", "/ALPHA/page");
    f.server.page("/page", "<html><body>Seite</body></html>");
    f.server.page("/ALPHA/page", "<html><body>Gross</body></html>");
    f.dialog.rvWebPage()->addNavigationRequestKeyword(QStringLiteral("alpha"));
    QSignalSpy accepted(f.dialog.rvWebPage(), &RVWebPage::navigationRequestAccepted);
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setUrl(f.server.url("/query")); }));
    EXPECT_TRUE(f.html().contains("Seite"));
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setUrl(f.server.url("/case")); }));
    EXPECT_TRUE(f.html().contains("Gross"));
    EXPECT_EQ(accepted.count(), 0);
}

TEST(RVWebPageTest, RegisteredRedirectUrlMatchesSchemeHostAndPathPrefix)
{
    BrowserFixture f;
    f.server.redirect("/a", "/callback/done?code=xyz");
    // "/callbackx" begins with the same letters as "/callback" but is another path segment, so it
    // must load normally.
    f.server.redirect("/b", "/callbackx?code=xyz");
    f.server.page("/callbackx", "<html><body>fremd</body></html>");
    f.dialog.rvWebPage()->addNavigationRequestUrl(f.server.url("/callback"));
    QSignalSpy accepted(f.dialog.rvWebPage(), &RVWebPage::navigationRequestAccepted);
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setUrl(f.server.url("/a")); }));
    ASSERT_EQ(accepted.count(), 1);
    // The signal hands over the full address, query included.
    EXPECT_EQ(accepted.at(0).at(1).toUrl().query(), "code=xyz");
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setUrl(f.server.url("/b")); }));
    // The spy is not reset between the loads, so one means that the second redirect was not
    // reported.
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(f.html().contains("fremd"));
}

TEST(RVWebPageTest, UserAgentAndSettings)
{
    BrowserFixture f;
    f.server.page("/ua", "<html><body>ua</body></html>");
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setUrl(f.server.url("/ua")); }));
    ASSERT_FALSE(f.server.requestHeaders().isEmpty());
    // constLast() needs a non-empty list, which the assertion above ensures.
    const QByteArray head = f.server.requestHeaders().constLast();
    // 12 is the length of "User-Agent: "; the value runs up to the line end.
    const QByteArray agent = head.mid(head.indexOf("User-Agent: ") + 12);
    EXPECT_TRUE(agent.left(agent.indexOf("\r\n")).endsWith("; Orlavo")) << head.constData();

    // The settings are shared by the whole process and are read after the dialog has been built.
    QWebSettings *settings = QWebSettings::globalSettings();
    EXPECT_FALSE(settings->testAttribute(QWebSettings::PluginsEnabled));
    EXPECT_TRUE(settings->testAttribute(QWebSettings::JavascriptEnabled));
    EXPECT_TRUE(settings->testAttribute(QWebSettings::JavascriptCanOpenWindows));
#ifdef QT_NO_DEBUG
    // Checked only where QT_NO_DEBUG is defined, which is the case in release builds.
    EXPECT_FALSE(settings->testAttribute(QWebSettings::DeveloperExtrasEnabled));
#endif
}

TEST(RVBrowserDialogTest, FailedLoadShowsAnEscapedErrorPage)
{
    BrowserFixture f;
    // Nothing listens on a port the server gave up.
    quint16 closedPort;
    {
        QTcpServer probe;
        // Without a port number the system picks a free one; leaving the block closes it again.
        probe.listen(QHostAddress::LocalHost);
        closedPort = probe.serverPort();
    }
    // Decoded, the query holds a closing quote and a script element that would set
    // window.rvInjected if the error page embedded it raw. The word "geheim" marks the part that
    // must not turn up in the log.
    const QUrl target = QUrl::fromEncoded(QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort) +
                                              "/x?a=%22%3E%3Cscript%3Ewindow.rvInjected=1%3C/script%3E&code=geheim",
                                          QUrl::TolerantMode);
    // In place before the load, so that messages about the failure are caught.
    RVMessageCapture capture;
    QSignalSpy finished(f.dialog.webPage(), &QWebPage::loadFinished);
    f.dialog.setUrl(target);
    // The failed load, then the error page.
    while (finished.count() < 2 && finished.wait(10000)) { }
    EXPECT_TRUE(f.html().contains("Netzwerkproblem"));
    EXPECT_TRUE(f.html().contains("Neu laden"));
    // "undefined" means the script from the address did not run.
    EXPECT_EQ(f.dialog.webPage()->mainFrame()->evaluateJavaScript("typeof window.rvInjected").toString(), "undefined");
    for (const QString &message : capture.messages())
        EXPECT_FALSE(message.contains("geheim")) << message.toStdString();

    // The page itself escapes what it embeds.
    const QString page =
        RVBrowserDialog::errorPage(QUrl::fromEncoded("http://h/\"><script>x</script>", QUrl::TolerantMode));
    EXPECT_FALSE(page.contains("<script>"));
    // None of these addresses may be offered for reloading: the link is left out and the sentence
    // ends without it.
    for (const char *noLink : {"", "about:blank", "javascript:alert(1)", "file:///etc/passwd"}) {
        const QString html = RVBrowserDialog::errorPage(QUrl(QString::fromLatin1(noLink)));
        EXPECT_FALSE(html.contains("Neu laden")) << noLink;
        EXPECT_TRUE(html.contains("noch einmal.</div>")) << noLink;
    }
}

TEST(RVWebPageTest, ScriptPromptShowsThePageTextLiterally)
{
    BrowserFixture f;
    // Contains double quotes but no single ones, as it is placed in a single-quoted script string
    // below.
    const QString message = QStringLiteral(R"(<a href="file:///etc/passwd">x</a> & <font size=7>gross</font>)");
    QString shown;
    // Starts filled, so an empty list at the end proves that the handler ran and found no links.
    QStringList links {QStringLiteral("unread")};
    RVModalAnswer answer;
    // The script call below blocks in the prompt, so the answer has to be waiting already.
    answer.then([&](QWidget *theWidget) {
        auto *prompt = qobject_cast<QInputDialog *>(theWidget);
        ASSERT_NE(prompt, nullptr) << theWidget->metaObject()->className();
        shown = rvShownText(prompt->findChild<QLabel *>());
        links = rvShownLinks(prompt->findChild<QLabel *>());
        prompt->setTextValue(QStringLiteral("antwort"));
        prompt->accept();
    });
    const QVariant result =
        f.dialog.webPage()->mainFrame()->evaluateJavaScript(QStringLiteral("prompt('%1', 'vorgabe')").arg(message));
    EXPECT_EQ(shown, message);
    EXPECT_TRUE(links.isEmpty());
    // The typed text replaces the suggested "vorgabe" and returns to the script.
    EXPECT_EQ(result.toString(), QStringLiteral("antwort"));
}

TEST(RVWebPageTest, LoggableUrlDropsSecrets)
{
    // User, password, query and fragment go; scheme, host and path stay.
    EXPECT_EQ(RVWebPage::loggableUrl(QUrl("https://user:pw@example.org/cb?code=1&token=2#access_token=3")),
              "https://example.org/cb");
}

TEST(RVBrowserDialogTest, ScriptOpensANonModalBrowserWindow)
{
    BrowserFixture f;
    f.server.page("/popup", "<html><body>Neu</body></html>");
    const QUrl popup = f.server.url("/popup");
    f.dialog.show();
    // The snapshot tells the new window from those that were open before.
    const auto before = QApplication::topLevelWidgets();
    ASSERT_TRUE(waitForLoad(f.dialog, [&] {
        f.dialog.setHtml(
            QStringLiteral("<html><body><script>window.open('%1');</script></body></html>").arg(popup.toString()),
            QUrl());
    }));
    RVBrowserDialog *opened = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (!before.contains(widget) && qobject_cast<RVBrowserDialog *>(widget))
            opened = static_cast<RVBrowserDialog *>(widget);
    if (!opened) {
        // Second way to find the window: as a child of the dialog.
        for (QObject *child : f.dialog.findChildren<RVBrowserDialog *>())
            opened = static_cast<RVBrowserDialog *>(child);
    }
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowModality(), Qt::NonModal);
    EXPECT_EQ(opened->size(), QSize(600, 480));
    // The window deletes itself once closed, so the pointer must not be used after close().
    EXPECT_TRUE(opened->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(opened->findChild<QToolButton *>("myPrintButton")->isVisible());
    EXPECT_FALSE(opened->findChild<QToolButton *>("mySaveButton")->isVisible());
    EXPECT_TRUE(opened->isVisible());
    opened->close();
}

TEST(RVBrowserDialogTest, AdjustSizeClampsToTheScreen)
{
    BrowserFixture f;
    f.dialog.show();
    f.dialog.resize(400, 300);
    // Set before the load, since the adjustment happens when the page has finished.
    f.dialog.setAdjustSizeEnabled(true);
    ASSERT_TRUE(waitForLoad(f.dialog, [&] {
        f.dialog.setHtml("<html><body style='margin:0'><div style='width:3000px;height:3000px'></div></body></html>",
                         QUrl());
    }));
    const QRect available = f.dialog.screen()->availableGeometry();
    // The frame is measured, so title bar and borders have to fit as well.
    EXPECT_LE(f.dialog.frameGeometry().width(), available.width());
    EXPECT_LE(f.dialog.frameGeometry().height(), available.height());
    EXPECT_EQ(f.dialog.frameGeometry().center(), available.center());
    // Disarmed after one adjustment.
    f.dialog.resize(400, 300);
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setHtml("<p>x</p>", QUrl()); }));
    // The second load leaves the size set by hand.
    EXPECT_EQ(f.dialog.size(), QSize(400, 300));
}

TEST(RVBrowserDialogTest, SavesHtmlAndReportsAnUnwritableTarget)
{
    BrowserFixture f;
    RVTestTree tree;
    ASSERT_TRUE(waitForLoad(f.dialog, [&] { f.dialog.setHtml("<html><body><p>Grüße</p></body></html>", QUrl()); }));
    // The path is copied into the handler, which runs only when the dialog opens.
    const auto chooseFile = [](const QString &thePath) {
        return [thePath](QWidget *theDialog) {
            EXPECT_EQ(theDialog->windowTitle(), "Sichern als...");
            theDialog->findChild<QLineEdit *>("fileNameEdit")->setText(thePath);
            QMetaObject::invokeMethod(theDialog, "accept");
        };
    };
    QToolButton *save = f.dialog.findChild<QToolButton *>("mySaveButton");
    const QString target = tree.path("seite.html");
    {
        // The block ends this answer's life before the second one is created for the failing save.
        RVModalAnswer answer;
        answer.then(chooseFile(target));
        save->click();
    }
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The umlauts must be in the file as UTF-8.
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains("Grüße"));

    // A regular file stands where the path needs a folder, so writing fails whatever rights the
    // user has.
    const QString blocker = tree.write("datei", "x");
    QString warning;
    RVModalAnswer answer;
    answer.then(chooseFile(blocker + "/seite.html")).then([&warning](QWidget *theBox) {
        warning = theBox->windowTitle() + '|' + qobject_cast<QMessageBox *>(theBox)->text();
        RVModalAnswer::pressButton(theBox, QMessageBox::Ok);
    });
    save->click();
    // Two answers mean that the warning really followed the file dialog.
    EXPECT_EQ(answer.answered(), 2);
    EXPECT_TRUE(warning.startsWith("Schreibfehler|<qt>Die Datei ")) << warning.toStdString();
    f.dialog.grab().save(RVStagedResources::screenshotPath("RVBrowserDialog.png"));
}
