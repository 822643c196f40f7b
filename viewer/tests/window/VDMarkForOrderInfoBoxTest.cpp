/*
 * Checks the box that explains marking photos for an order: its form, the HTML it builds, its
 * links and its two check boxes. The page is compared as a string from createHtml() and, in the
 * last test, inside the real web view. Links reach handleLinkClicked() as addresses resolved
 * against the Resources folder, and spies on the shared registry actions show what each one
 * triggers. The flag for the current program run is static, so it outlives a single box and has to
 * be put back after a test changes it. Tests that need other program names point the resources to
 * a folder of their own.
 */
#include "viewer/window/VDMarkForOrderInfoBox.h"

#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <gtest/gtest.h>

namespace {

QWebFrame *pageFrame(VDMarkForOrderInfoBox &theBox)
{
    // The view is found by its object name, so renaming it in the form breaks the tests that use
    // the page.
    return theBox.findChild<QWebView *>(QStringLiteral("webView"))->page()->mainFrame();
}

/// A page target as the web view resolves it against the dialog's base address.
QUrl resolvedTarget(const QString &theTarget)
{
    // The slash at the end matters: resolved() replaces whatever follows the last slash of the
    // base. With it, "shoppingBasketUrl" becomes ".../Resources/shoppingBasketUrl"; without it,
    // "Resources" itself would be replaced. The ".." step is folded away as well.
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/"))
        .resolved(QUrl(theTarget));
}

/// Puts the not-this-run flag back for the next test.
struct ProgramRunFlag
{
    // Being a destructor, this also runs when a failed ASSERT leaves the test early. It sets true
    // rather than the value found before.
    ~ProgramRunFlag() { VDMarkForOrderInfoBox::showInfoBoxInCurrentProgramRun = true; }
};

} // namespace

TEST(VDMarkForOrderInfoBoxTest, formAndPageTexts)
{
    VDMarkForOrderInfoBox box(nullptr);
    EXPECT_EQ(box.objectName(), QStringLiteral("MarkForOrderInfoBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Fotos vormerken"));
    EXPECT_FALSE(box.isModal());
    auto *never = box.findChild<QCheckBox *>(QStringLiteral("checkBoxShowNeverAgain"));
    auto *thisRun = box.findChild<QCheckBox *>(QStringLiteral("checkBoxDisableForCurrentRun"));
    // Both pointers are used below, so a missing check box has to end the test here.
    ASSERT_TRUE(never && thisRun);
    EXPECT_EQ(never->text(), QStringLiteral("Dialog nie wieder anzeigen"));
    EXPECT_EQ(thisRun->text(), QStringLiteral("Dialog erst beim nächsten Programmstart wieder anzeigen"));
    EXPECT_FALSE(never->isChecked());
    EXPECT_FALSE(thisRun->isChecked());

    // The staged default.xml names the viewer "marenta" and the host "vkh".
    const QString html = box.createHtml();
    // arg() returns a new string and leaves the pattern as it is, so the same pattern serves the
    // viewer name once and the host name three times.
    const QString blue = QStringLiteral("<font color=\"#0094dc\"><b>%1</b></font>");
    const QString basket = QStringLiteral("<a href=\"shoppingBasketUrl\"><img src=\"guiwidgets/icons/ico_vkh.png\" "
                                          "style=\"vertical-align:top\" alt=\"Lumora\"></a>");
    const QString clear = QStringLiteral("<a href=\"clearMarkedForOrderUrl\"><img src=\"guiwidgets/icons/"
                                         "ico_clear_order.png\" style=\"vertical-align:top\" alt=\"Verwerfen\"></a>");
    const QStringList parts {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\"><html><head><title>Beschreibung der Seite</title>"
                       "<style type=\"text/css\">p { margin-top:0.9em;margin-bottom:0.9em; }</style></head><body>"),
        QStringLiteral("<p>Mit der ") + blue.arg(QStringLiteral("marenta")) +
            QStringLiteral(" können Sie sich eine Auswahl Ihrer Fotos vormerken, die Sie später in der ") +
            blue.arg(QStringLiteral("vkh")) +
            QStringLiteral(" für ein RUMA FOTOBUCH oder andere Produkte verwenden wollen.</p>"),
        QStringLiteral("<p>Diese Funktion ist besonders hilfreich, wenn Sie Fotos aus verschiedenen Ordnern für ein "
                       "Produkt auswählen wollen, z.B. einen Fotokalender am Jahresende.</p>"),
        QStringLiteral("<p>Zum Start klicken Sie einfach auf das ") + blue.arg(QStringLiteral("vkh")) +
            QStringLiteral(" Symbol  ") + basket + QStringLiteral("</p>"),
        QStringLiteral("<p>Die Auswahl Ihrer vorgemerkten Fotos finden Sie in der ") + blue.arg(QStringLiteral("vkh")) +
            QStringLiteral(" im Foto-Browser unter \"Vorgemerkte Fotos\".<br></p>"),
        QStringLiteral("<p>Wenn Sie die Auswahl der vorgemerkten Fotos wieder zurücksetzen wollen, klicken Sie einfach "
                       "hier ") +
            clear +
            QStringLiteral(" oder wählen Sie unter \"Datei\" den Menüpunkt \"Vorgemerkte Fotos verwerfen\".</p>"),
        QStringLiteral("</body></html>"),
    };
    // The whole page is compared, so each blank counts, such as the two between "Symbol" and the
    // icon link.
    EXPECT_EQ(html, parts.join(QString()));
}

TEST(VDMarkForOrderInfoBoxTest, programNamesLoseExtensionAndMeine)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestTree tree;
    const RVResourceOverride resources;
    // From "Meine Fotos.exe" both the extension and the word "Meine" go, but the blank between the
    // words stays. That is why the page is expected to hold "<b> Fotos</b>" with a leading blank.
    tree.write(QStringLiteral("Resources/default.xml"),
               "<default><marentaProgramname>Meine Fotos.exe</marentaProgramname>"
               "<programNames><programname>vkh.exe</programname></programNames></default>");
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    // The box is a temporary that is gone after this statement; the returned string stays valid
    // without it.
    const QString html = VDMarkForOrderInfoBox(nullptr).createHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Mit der <font color=\"#0094dc\"><b> Fotos</b></font> können")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>vkh</b>")));
    EXPECT_FALSE(html.contains(QStringLiteral(".exe")));
    EXPECT_FALSE(html.contains(QStringLiteral("Meine")));
}

TEST(VDMarkForOrderInfoBoxTest, missingProgramNamesLeaveTheHighlightsEmpty)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestTree tree;
    const RVResourceOverride resources;
    // The folder exists but stays empty, so there is no default.xml to take a name from.
    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("Resources"))));
    ASSERT_TRUE(resources.point(tree.path(QStringLiteral("Resources"))));
    const QString html = VDMarkForOrderInfoBox(nullptr).createHtml();
    // Four is one highlight for the viewer and three for the host. The tags stay in place with
    // nothing between them, and the text around them is still written.
    EXPECT_EQ(html.count(QStringLiteral("<font color=\"#0094dc\"><b></b></font>")), 4) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("für ein RUMA FOTOBUCH oder")));
}

TEST(VDMarkForOrderInfoBoxTest, linksTriggerTheirActionsAndKeepTheBoxOpen)
{
    VDMarkForOrderInfoBox box(nullptr);
    box.show();
    VDActionRegistry *actions = VDViewerRegistries::actions();
    // The spies watch the registry's actions, not the box, so they count a trigger whichever way
    // the link code reaches the action. They must exist before the first click is handled.
    QSignalSpy start(actions->startVKH(), &QAction::triggered);
    QSignalSpy discard(actions->discardOrderedImages(), &QAction::triggered);
    QSignalSpy update(&box, &VDMarkForOrderInfoBox::requestUpdate);

    // The same link is handled twice to show that it keeps working after its first use.
    box.handleLinkClicked(resolvedTarget(QStringLiteral("shoppingBasketUrl")));
    box.handleLinkClicked(resolvedTarget(QStringLiteral("shoppingBasketUrl")));
    EXPECT_EQ(start.count(), 2);
    EXPECT_EQ(discard.count(), 0);
    EXPECT_EQ(update.count(), 0);
    EXPECT_TRUE(box.isVisible());

    // Discarding also asks for an update, which starting the host did not do. The count of starts
    // stays at 2, so the two links do not set off each other's action.
    box.handleLinkClicked(resolvedTarget(QStringLiteral("clearMarkedForOrderUrl")));
    EXPECT_EQ(discard.count(), 1);
    EXPECT_EQ(update.count(), 1);
    EXPECT_EQ(start.count(), 2);
    EXPECT_TRUE(box.isVisible());

    // Other names, and the targets in another case, do nothing.
    for (const char *other : {"ShoppingBasketUrl", "clearmarkedfororderurl", "guiwidgets/icons/ico_vkh.png", ""})
        box.handleLinkClicked(resolvedTarget(QString::fromLatin1(other)));
    // The spies count from the start of the test, so unchanged totals of 2, 1 and 1 mean that none
    // of the four targets did anything. The empty one is the edge case: it resolves to the
    // Resources folder itself.
    EXPECT_EQ(start.count(), 2);
    EXPECT_EQ(discard.count(), 1);
    EXPECT_EQ(update.count(), 1);
}

TEST(VDMarkForOrderInfoBoxTest, checkBoxesExcludeEachOther)
{
    VDMarkForOrderInfoBox box(nullptr);
    box.show();
    auto *never = box.findChild<QCheckBox *>(QStringLiteral("checkBoxShowNeverAgain"));
    auto *thisRun = box.findChild<QCheckBox *>(QStringLiteral("checkBoxDisableForCurrentRun"));
    // Real mouse clicks are used, so the boxes change the way they do for a user. Each tick has to
    // clear the other box, which is tried in both directions.
    QTest::mouseClick(thisRun, Qt::LeftButton);
    EXPECT_TRUE(thisRun->isChecked());
    QTest::mouseClick(never, Qt::LeftButton);
    EXPECT_TRUE(never->isChecked());
    EXPECT_FALSE(thisRun->isChecked());
    QTest::mouseClick(thisRun, Qt::LeftButton);
    EXPECT_TRUE(thisRun->isChecked());
    EXPECT_FALSE(never->isChecked());
    // Unticking leaves the other box alone.
    QTest::mouseClick(thisRun, Qt::LeftButton);
    // Both boxes may be off at once, which an exclusive button group would not allow by a click.
    EXPECT_FALSE(thisRun->isChecked());
    EXPECT_FALSE(never->isChecked());
    EXPECT_FALSE(box.showInfoBoxNeverAgain());
}

TEST(VDMarkForOrderInfoBoxTest, onlyAnAcceptedBoxSilencesTheProgramRun)
{
    // Declared first, so the flag is put back however the test ends; the last case leaves it
    // false.
    const ProgramRunFlag restore;
    struct Case
    {
        QDialogButtonBox::StandardButton button;
        bool thisRunTicked;
        // The expected value of the static flag once the button has closed the box.
        bool flagAfter;
    };
    for (const Case &c : {Case {QDialogButtonBox::Cancel, true, true}, Case {QDialogButtonBox::Ok, false, true},
                          Case {QDialogButtonBox::Ok, true, false}}) {
        // The flag carries over from one box to the next. Setting it to true for each case keeps a
        // result from leaking into the following one.
        VDMarkForOrderInfoBox::showInfoBoxInCurrentProgramRun = true;
        VDMarkForOrderInfoBox box(nullptr);
        // With the box ticked, Cancel must leave the flag at true while Ok turns it to false. Ok
        // without the tick leaves it at true, so both the tick and the acceptance are needed.
        box.findChild<QCheckBox *>(QStringLiteral("checkBoxDisableForCurrentRun"))->setChecked(c.thisRunTicked);
        box.findChild<QDialogButtonBox *>()->button(c.button)->click();
        EXPECT_EQ(box.result(), c.button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
        // The button value is printed on failure to tell which case went wrong.
        EXPECT_EQ(VDMarkForOrderInfoBox::showInfoBoxInCurrentProgramRun, c.flagAfter) << c.button;
    }
    // The never-again box is reported after a Cancel as well.
    VDMarkForOrderInfoBox box(nullptr);
    box.findChild<QCheckBox *>(QStringLiteral("checkBoxShowNeverAgain"))->setChecked(true);
    box.reject();
    // The answer is read after the box was closed, so it has to come from a state that survives
    // reject(). Unlike the flag for the program run, it does not depend on how the box was left.
    EXPECT_TRUE(box.showInfoBoxNeverAgain());
}

TEST(VDMarkForOrderInfoBoxTest, pageRendersWithItsPicturesAndDelegatesClicks)
{
    VDMarkForOrderInfoBox box(nullptr);
    box.resize(700, 525);
    box.show();
    // The window must be on screen before the page is drawn, clicked and grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QWebFrame *frame = pageFrame(box);
    // Both pictures come from the staged Resources folder.
    const QString loaded = QStringLiteral("Array.prototype.every.call(document.images, function (i) "
                                          "{ return i.complete && i.naturalWidth > 0; }) && document.images.length");
    // The script gives the number of pictures once each has loaded, and false before that, which
    // toInt() turns into 0. A picture that failed is complete as well, but its natural width is 0,
    // so it does not pass. A page without pictures gives 0 too, because every() holds for an empty
    // list and the length is 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->evaluateJavaScript(loaded).toInt() == 2; }, 10000));
    const QWebElementCollection links = frame->findAllElements(QStringLiteral("a"));
    ASSERT_EQ(links.count(), 2);
    const QDir resources(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    // The href property holds the address the page resolved, not the relative text in the HTML. It
    // is turned into a cleaned local path so that it can be compared with the folder.
    EXPECT_EQ(
        QDir::cleanPath(QUrl(links.at(0).evaluateJavaScript(QStringLiteral("this.href")).toString()).toLocalFile()),
        resources.absoluteFilePath(QStringLiteral("shoppingBasketUrl")));
    EXPECT_EQ(
        QDir::cleanPath(QUrl(links.at(1).evaluateJavaScript(QStringLiteral("this.href")).toString()).toLocalFile()),
        resources.absoluteFilePath(QStringLiteral("clearMarkedForOrderUrl")));
    // Here src is the attribute as written in the page, so it is still relative and is looked up
    // from the folder.
    for (const QWebElement &image : frame->findAllElements(QStringLiteral("img")))
        EXPECT_TRUE(QFileInfo::exists(resources.absoluteFilePath(image.attribute(QStringLiteral("src")))));

    // A real click on the host icon starts the host and does not navigate away.
    QSignalSpy start(VDViewerRegistries::actions()->startVKH(), &QAction::triggered);
    auto *view = box.findChild<QWebView *>(QStringLiteral("webView"));
    // The geometry is measured in the document, while the click needs a point in the view, so the
    // scroll offset is taken off. A centre at height 600 on a page scrolled by 200 is clicked at
    // 400.
    const QPoint icon = links.at(0).geometry().center() - frame->scrollPosition();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, icon);
    // The action is waited for, since the click passes through the web view before it reaches the
    // box.
    EXPECT_TRUE(QTest::qWaitFor([&] { return start.count() == 1; }, 30000));
    // Both links are still there, so the page was not replaced by the link's target, which is no
    // real page.
    EXPECT_EQ(frame->findAllElements(QStringLiteral("a")).count(), 2);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.grab().save(VDScreenshot::path(QStringLiteral("VDMarkForOrderInfoBox.png"))));
}
