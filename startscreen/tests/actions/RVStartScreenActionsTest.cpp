/*
 * Runs the start screen's actions and checks what reaches the host. Each test builds actions from
 * the texts a layout would hold, executes them and compares the lines recorded by the fake host,
 * and where it matters the log, with the expected ones. The actions report through the shared
 * controller, so its products are reset around every test. The two tests of the create action also
 * need the catalogue and therefore a process of their own.
 */
#include "guiwidgets/frame/RVOnlineHelpConfig.h"
#include "guiwidgets/frame/RVOnlineHelpConfigRetriever.h"
#include "startscreen/actions/RVStartScreenActionBrowse.h"
#include "startscreen/actions/RVStartScreenActionBrowseLUNT.h"
#include "startscreen/actions/RVStartScreenActionCreate.h"
#include "startscreen/actions/RVStartScreenActionGoTo.h"
#include "startscreen/actions/RVStartScreenActionLoad.h"
#include "startscreen/actions/RVStartScreenActionNone.h"
#include "startscreen/dialogs/RVSelectProductFromGroupDialog.h"
#include "startscreen/frame/RVStartScreenController.h"
#include "startscreen/tests/RVStartScreenCatalogue.h"
#include "startscreen/tests/RVStartScreenFakeHost.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"

#include <QCommandLinkButton>

#include <gtest/gtest.h>

namespace {

// Must match the text the actions log, since the tests count its occurrences.
const QString DROPPED = QStringLiteral("no web address, not opened");

class RVStartScreenActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controller lives as long as the process, so a product registered by another test
        // could otherwise be found here.
        RVStartScreenController::instance()->resetProducts();
        myHost.listen(RVStartScreenController::instance());
    }
    void TearDown() override { RVStartScreenController::instance()->resetProducts(); }

    // A new fixture is made for each test, so the list starts empty, and destroying the host
    // disconnects it from the controller.
    RVStartScreenFakeHost myHost;
};

TEST_F(RVStartScreenActionsTest, BrowseSendsOnlyWebAddressesToTheHost)
{
    struct Row
    {
        const char *target;
        const char *call; // null: nothing reaches the host, with one log line
    };
    const Row rows[] = {
        {"help_fotobuch", "pleaseShowHelp(help_fotobuch)"},
        {"Help_fotobuch", nullptr}, // no help topic, and no web address either
        {"shopfinder?plz=1", "pleaseShowShopFinder"},
        {"pricelist", "pleaseOpenPriceList"},
        {"https://x/y", "pleaseOpenExternalUrl(https://x/y)"},
        {"http://shop.example/a b", "pleaseOpenExternalUrl(http://shop.example/a b)"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"foo:bar", nullptr},
        {"//x/y", nullptr},
        {"https:///nohost", nullptr},
        {"", nullptr},
    };
    for (const Row &row : rows) {
        myHost.calls.clear();
        // Made anew for each row, so the count below covers this row's messages only.
        const RVMessageCapture capture;
        RVStartScreenActionBrowse action(QString::fromUtf8(row.target));
        // Holds for the refused targets too: the address is judged on execution, not when asking
        // whether the action can run.
        EXPECT_TRUE(action.canExecute());
        action.execute();
        const QStringList expected = row.call ? QStringList {QString::fromUtf8(row.call)} : QStringList();
        // Comparing the whole list also catches a second, unexpected request.
        EXPECT_EQ(myHost.calls, expected) << row.target;
        EXPECT_EQ(capture.count(DROPPED), row.call ? 0 : 1) << row.target;
    }
}

// Knows two ids, "known" with a web address and "local" with a file address, so a test can tell an
// id that is missing from one whose address is refused.
class RVTestLuntRetriever : public RVOnlineHelpConfigRetriever
{
public:
    RVTestLuntRetriever()
        : RVOnlineHelpConfigRetriever(nullptr)
    {
    }
    bool hasLuntUrl(const QString &theId) const override
    {
        return theId == QLatin1String("known") || theId == QLatin1String("local");
    }
    QUrl luntUrl(const QString &theId) const override
    {
        return theId == QLatin1String("known") ? QUrl(QStringLiteral("https://lunt.example/page"))
                                               : QUrl(QStringLiteral("file:///etc/passwd"));
    }
};

TEST_F(RVStartScreenActionsTest, ContentCatalogueShowsKnownIdsAndOpensOnlyWebAddresses)
{
    RVOnlineHelpConfig::instance()->setRetriever(new RVTestLuntRetriever);
    RVStartScreenActionBrowseLUNT known(QStringLiteral("known"));
    RVStartScreenActionBrowseLUNT local(QStringLiteral("local"));
    EXPECT_TRUE(known.canExecute());
    EXPECT_FALSE(RVStartScreenActionBrowseLUNT(QStringLiteral("unknown")).canExecute());
    // Starts after the canExecute() checks, so only messages from the two executions are counted.
    const RVMessageCapture capture;
    known.execute();
    local.execute();
    // Stops the test here when the list is empty, because first() below needs an entry.
    ASSERT_EQ(myHost.calls.size(), 1);
    // Only the beginning is compared, which leaves open what may follow the page address.
    EXPECT_TRUE(myHost.calls.first().startsWith(QLatin1String("pleaseOpenExternalUrl(https://lunt.example/page")))
        << qPrintable(myHost.calls.first());
    // The one message belongs to "local", whose file address is dropped.
    EXPECT_EQ(capture.count(DROPPED), 1);
    // The configuration is shared by the whole process; later tests must not meet this retriever.
    RVOnlineHelpConfig::instance()->setRetriever(nullptr);
}

TEST_F(RVStartScreenActionsTest, GoToLoadAndUnknownActions)
{
    EXPECT_FALSE(RVStartScreenActionGoTo(QString()).canExecute());
    RVStartScreenController::instance()->registerProduct(QStringLiteral("ALB6"), 1, 2);
    // "none" is not registered, and "ALB6_4" leads to the product registered as plain ALB6 at side
    // 1, tab 2, hence productRequested(1,2).
    RVStartScreenActionGoTo goTo(QStringLiteral("none,ALB6_4"));
    EXPECT_TRUE(goTo.canExecute());
    goTo.execute();
    RVStartScreenActionLoad load;
    load.execute();
    RVStartScreenActionNone none;
    EXPECT_TRUE(none.canExecute());
    QString shown;
    RVModalAnswer answer;
    // Prepared before execute(), since a modal box returns only once it is closed. The captured
    // reference stays valid because the box is answered while this function is still running.
    answer.then([&shown](QWidget *theWidget) {
        shown = theWidget->windowTitle();
        RVModalAnswer::pressButton(theWidget, QMessageBox::Ok);
    });
    none.execute();
    EXPECT_TRUE(answer.done());
    // The order counts: the product request comes before the raising of the start screen. The
    // message box leaves no line here.
    EXPECT_EQ(myHost.calls,
              (QStringList {QStringLiteral("productRequested(1,2)"), QStringLiteral("pleaseRaiseStartScreen"),
                            QStringLiteral("pleaseLoadProjectFile")}));
}

TEST_F(RVStartScreenActionsTest, CreateSendsPrintsToPhotoModeAndTheRestToDesign)
{
    // The catalogue has to exist before the registries are first used, so the test leaves here
    // whenever it is not in a fresh process.
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    struct Row
    {
        const char *products;
        const char *frame;
        const char *call; // null: nothing reaches the host
        const char *logged;
    };
    // "ALB6_3,foo" shows both rules of the product list: the part after the underscore does not
    // hinder the match, and the unknown "foo" is passed over, leaving ALB6. The log names the
    // product that was settled on, or the given text when none was found.
    const Row rows[] = {
        {"ALB6_3,foo", "", "pleaseGotoTavelloMode(ALB6,normal,true,17)", "SP: XC=ALB6"},
        {"ALB6", "FR1", "pleaseGotoTavelloModeWithFrame(ALB6,normal,true,17,FR1)", "SP: XC=ALB6"},
        {"foto", "", "pleaseGotoFotoMode(1)", "SP: XC=foto"},
        {"professionalfoto", "", "pleaseGotoFotoMode(256)", "SP: XC=professionalfoto"},
        {"PP10", "", "pleaseGotoFotoMode(2)", "SP: XC=PP10"},
        // A print keeps to the photo mode even with a frame.
        {"P10", "FR1", "pleaseGotoFotoMode(1)", "SP: XC=P10"},
        {"ABC123S10", "", "pleaseGotoTavelloMode(ABC123S10,normal,true,17)", "SP: XC=ABC123S10"},
        // Only one of the two is offered, so no dialog is needed.
        {"qkbfoto,foto", "", "pleaseGotoFotoMode(1)", "SP: XC=foto"},
        {"nothing", "", nullptr, "SP: XC=nothing"},
    };
    for (const Row &row : rows) {
        myHost.calls.clear();
        const RVActionLogLines log;
        const RVMessageCapture capture;
        // The download type 17 comes back unchanged as a number in the design-mode lines; the
        // photo-mode lines carry only the group.
        RVStartScreenActionCreate action(QString::fromLatin1(row.products), QStringLiteral("normal"), true,
                                         QString::fromLatin1(row.frame), RVDlpType(17));
        action.execute();
        const QStringList expected = row.call ? QStringList {QString::fromLatin1(row.call)} : QStringList();
        EXPECT_EQ(myHost.calls, expected) << row.products;
        // Exactly one action log line is expected per row, also for "nothing", where no request is
        // sent.
        EXPECT_EQ(log.texts(), QStringList {QString::fromLatin1(row.logged)}) << row.products;
        EXPECT_EQ(capture.count(QStringLiteral("RVStartScreenActionCreate::execute Konnte Produkt nicht finden")),
                  row.call ? 0 : 1)
            << row.products;
    }
}

TEST_F(RVStartScreenActionsTest, CreateAsksWhenSeveralProductsAreOffered)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    // With the mug turned down by the catalogue's checker, two products remain, which is enough
    // for the action to open its dialog.
    RVStartScreenActionCreate action(QStringLiteral("foto,MUG1,premiumfoto"), QStringLiteral("normal"), false,
                                     QString(), DLP_TYPE_UNKNOWN_DOWNLOAD);
    {
        // The block limits this log and answer to the cancelled run, so the second run below
        // starts with an answer of its own.
        const RVActionLogLines log;
        RVModalAnswer answer;
        answer.thenOn("RVSelectProductFromGroupDialog", [](QWidget *theDialog) {
            // The rejected mug is not offered.
            EXPECT_EQ(theDialog->findChildren<QCommandLinkButton *>().size(), 2);
            qobject_cast<QDialog *>(theDialog)->reject();
        });
        action.execute();
        EXPECT_TRUE(answer.done());
        // Cancelling sends nothing and logs nothing, unlike an unknown product, which does leave a
        // log line.
        EXPECT_TRUE(myHost.calls.isEmpty());
        EXPECT_TRUE(log.texts().isEmpty());
    }
    RVModalAnswer answer;
    // Index 1 is the second button, the premium print, in line with the group 2 that PP10 gives in
    // the test above.
    answer.thenOn("RVSelectProductFromGroupDialog",
                  [](QWidget *theDialog) { theDialog->findChildren<QCommandLinkButton *>().at(1)->click(); });
    // The same action object runs a second time, so a cancelled dialog must leave it usable. The
    // host's list is still empty from the first run and needs no clearing.
    action.execute();
    EXPECT_EQ(myHost.calls, QStringList {QStringLiteral("pleaseGotoFotoMode(2)")});
}

} // namespace
