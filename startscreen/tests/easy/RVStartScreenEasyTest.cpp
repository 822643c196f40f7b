/*
 * Checks the simple start page, once wired to a host by its factory and once standing alone
 * without products. The tests press the real buttons and compare the host's recorded calls as one
 * ordered list, so a missing, extra or swapped call shows up. In the first test requests travel
 * from the page through the controller and the factory's connections to the host. In the second
 * the host listens to the controller directly, and the entries carry the controller's signal
 * names.
 */
#include "startscreen/easy/RVStartScreenEasy.h"

#include "startscreen/easy/RVStartScreenEasyController.h"
#include "startscreen/easy/RVStartScreenEasyFactory.h"
#include "startscreen/tests/RVStartScreenCatalogue.h"
#include "startscreen/tests/RVStartScreenFakeHost.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Finds the first button whose text matches exactly. A miss is recorded as a failure and gives
// nullptr, which the callers below dereference at once, so the texts here must follow the page's
// wording.
QPushButton *button(const QWidget &thePage, const QString &theText)
{
    for (QPushButton *candidate : thePage.findChildren<QPushButton *>()) {
        if (candidate->text() == theText)
            return candidate;
    }
    ADD_FAILURE() << "no button " << qPrintable(theText);
    return nullptr;
}

TEST(RVStartScreenEasyTest, FactoryConnectsThePageToTheHost)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    QWidget parent;
    RVStartScreenFakeHost host;
    RVStartScreenEasyFactory factory;
    {
        // Qt reports a connection that fails at run time as a warning. Capturing messages just
        // around createMode therefore shows that the factory's connections were made.
        const RVMessageCapture capture;
        factory.createMode(&parent, &host);
        EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.messages().join(QLatin1Char('\n')));
    }
    RVStartScreenEasy *page = factory.startScreenWidget();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parentWidget(), &parent);

    // The designable products sorted, the first book current, its name cut at the first " - ".
    auto *products = page->findChild<QComboBox *>();
    ASSERT_TRUE(products && products->isEditable());
    QStringList items;
    for (int i = 0; i < products->count(); ++i)
        items.append(products->itemText(i));
    EXPECT_EQ(items,
              (QStringList {QStringLiteral("ABC123C10 - 10 verschiedene Karten"),
                            QStringLiteral("ABC123S10 - 10 gleiche Karten"),
                            QStringLiteral("ALB6 - Fotobuch A4 - Hardcover"), QStringLiteral("MUG1 - Tasse")}));
    EXPECT_EQ(page->product(), QStringLiteral("ALB6"));
    page->resize(500, 400);
    EXPECT_TRUE(page->grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_easy.png"))));

    // The field still holds the preselected book, so this first press asks for ALB6 in the editor.
    button(*page, QStringLiteral("Go!"))->click();
    products->setEditText(QStringLiteral("poster"));
    button(*page, QStringLiteral("Go!"))->click();
    // Typed into the field, this short cut opens the editor with the product id, unlike poster,
    // which leads to a photo mode. The button for the same group further down does lead to a photo
    // mode, 256.
    products->setEditText(QStringLiteral("professionalfoto"));
    button(*page, QStringLiteral("Go!"))->click();
    button(*page, QStringLiteral("Professionalfotos"))->click();
    button(*page, QStringLiteral("QKB Sofortdruck"))->click();
    // An empty field adds nothing to the host's calls.
    products->setEditText(QString());
    button(*page, QStringLiteral("Go!"))->click();
    {
        // An unknown product leaves one message and no host call, so neither this press nor the
        // empty one has an entry in the list below.
        const RVMessageCapture capture;
        products->setEditText(QStringLiteral("nothing"));
        button(*page, QStringLiteral("Go!"))->click();
        EXPECT_EQ(capture.count(QStringLiteral("RVStartScreenEasy::execute Konnte Produkt nicht finden")), 1);
    }
    // The other connections of the factory.
    RVStartScreenEasyController *controller = factory.mainController();
    // These signals are emitted by hand, since no button pressed above leads to them; they test
    // the factory's wiring alone.
    Q_EMIT controller->pleaseLoadProjectFile();
    Q_EMIT controller->pleaseGotoTavelloModeWithFrame(RVProductType(QStringLiteral("ALB6")), QStringLiteral("t"),
                                                      QStringLiteral("FR1"), true, DLP_TYPE_MASKS);
    Q_EMIT host.pleaseRaiseProduct(QStringLiteral("ALB6"));
    // The theme is chosen by the page, so it is read back and put into the expected texts instead
    // of being fixed here.
    const QString theme = page->theme();
    EXPECT_EQ(host.calls,
              (QStringList {
                  QStringLiteral("enterTavelloMode(ALB6,%1,false,0)").arg(theme), QStringLiteral("gotoFotoMode(4)"),
                  QStringLiteral("enterTavelloMode(professionalfoto,%1,false,0)").arg(theme),
                  QStringLiteral("gotoFotoMode(256)"), QStringLiteral("gotoFotoMode(128)"),
                  QStringLiteral("loadProjectFromFile"),
                  QStringLiteral("enterTavelloModeWithFrame(ALB6,t,true,16,FR1)"), QStringLiteral("raiseHomePage")}));
}

TEST(RVStartScreenEasyTest, NoDesignableProductLeavesGoWithoutEffect)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVStartScreenEasy page(nullptr);
    RVStartScreenFakeHost host;
    // The page works through the shared controller instance, so listening there is enough and no
    // factory is needed.
    host.listen(RVStartScreenEasyController::instance());
    EXPECT_EQ(page.findChild<QComboBox *>()->count(), 0);
    EXPECT_EQ(page.product(), QString());
    // With no product in the field this press must leave no entry, and the list below starts with
    // the first photo button.
    button(page, QStringLiteral("Go!"))->click();
    button(page, QStringLiteral("Standardfotos"))->click();
    button(page, QStringLiteral("Premiumfotos"))->click();
    button(page, QStringLiteral("Poster"))->click();
    EXPECT_EQ(host.calls,
              (QStringList {QStringLiteral("pleaseGotoFotoMode(1)"), QStringLiteral("pleaseGotoFotoMode(2)"),
                            QStringLiteral("pleaseGotoFotoMode(4)")}));
}

} // namespace
