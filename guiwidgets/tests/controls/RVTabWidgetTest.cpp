/*
 * Checks a tab stack whose pages are addressed by name, the entries that describe those pages, and
 * the tab dialog built around such a stack. An entry ties a page, a name, a caption, an icon and
 * two flags together, and the stack finds, renames, orders, shows and logs pages through that
 * name. Unknown names must have no effect. The dialog test drives the Ok button through a signal
 * and then ends the dialog by button.
 */
#include "guiwidgets/controls/RVTabWidget.h"

#include "core/log/RVLogger.h"
#include "guiwidgets/controls/RVTabWidgetEntry.h"
#include "guiwidgets/dialogs/RVTabDialog.h"
#include "testsupport/RVStagedResources.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A filled pixmap makes the icon non-null, so isNull() on an entry's icon tells whether the entry
// dropped it.
QIcon redIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

TEST(RVTabWidgetTest, NamesAreUniqueAndAddTabsIsAllOrNothing)
{
    RVTabWidget tabs(nullptr);
    EXPECT_TRUE(tabs.addTab("fotos", "Fotos", QIcon(), true, true, new QLabel("a")));
    // The caption and page differ from the first tab, so the refusal can come only from the name
    // "fotos".
    EXPECT_FALSE(tabs.addTab("fotos", "Noch einmal", QIcon(), true, true, new QLabel("b", &tabs)));
    EXPECT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.tabText("fotos"), "Fotos");

    auto *clash = new RVTabWidgetEntry(new QLabel("c", &tabs), "fotos", "C", QIcon(), true, true);
    auto *fresh = new RVTabWidgetEntry(new QLabel("d", &tabs), "texte", "Texte", QIcon(), true, true);
    // The acceptable entry stands before the clashing one, so adding entries while checking them
    // would leave "texte" behind. After the refusal the test still uses both: it deletes clash and
    // passes fresh in again.
    EXPECT_FALSE(tabs.addTabs({fresh, clash}));
    EXPECT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.tab("texte"), nullptr);
    delete clash;

    // A name twice in one list keeps the later entry; both pages join the stack.
    auto *again = new RVTabWidgetEntry(new QLabel("e"), "texte", "Texte 2", QIcon(), true, true);
    EXPECT_TRUE(tabs.addTabs({fresh, again}));
    EXPECT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText("texte"), "Texte 2");
    EXPECT_EQ(tabs.tab("texte")->property("TabEntryName").toString(), "texte");

    EXPECT_EQ(tabs.tab("fehlt"), nullptr);
    EXPECT_EQ(tabs.tabText("fehlt"), "");
    tabs.setTabWidgetText("fehlt", "x");
    tabs.setTabWidgetText("fotos", "Bilder");
    EXPECT_EQ(tabs.tabText("fotos"), "Bilder");
    tabs.setTabWidgetEnabled("fotos", false);
    EXPECT_FALSE(tabs.entry("fotos")->isEnabled());
    // The tabs were added as "fotos" then "texte", so this order is a real change.
    tabs.setTabWidgetOrder({"texte", "fotos"});
    EXPECT_EQ(tabs.tabWidgetOrder(), QStringList({"texte", "fotos"}));
}

TEST(RVTabWidgetTest, HidingTheLastVisibleEntryHidesTheStack)
{
    RVTabWidget tabs(nullptr);
    tabs.addTab("a", "A", QIcon(), true, true, new QLabel("a"));
    tabs.addTab("b", "B", QIcon(), false, true, new QLabel("b"));
    tabs.show();
    // "b" was added invisible, so hiding "a" leaves no visible entry and the whole stack goes
    // away.
    tabs.setTabWidgetVisible("a", false);
    EXPECT_FALSE(tabs.isVisible());
    // Asking for an unknown name must not count as a visible entry and bring the stack back.
    tabs.setTabWidgetVisible("fehlt", true);
    EXPECT_FALSE(tabs.isVisible());
    tabs.setTabWidgetVisible("b", true);
    EXPECT_TRUE(tabs.isVisible());
}

TEST(RVTabWidgetTest, FrontPageChangesAreLogged)
{
    RVTabWidget tabs(nullptr);
    tabs.setObjectName("optionen");
    tabs.addTab("a", "A", QIcon(), true, true, new QLabel("a"));
    tabs.addTab("b", "B", QIcon(), true, true, new QLabel("b"));
    // The spy starts after both tabs are in, so nothing logged while adding them can enter the
    // count.
    QSignalSpy logged(RVLogger::instance(), &RVLogger::newLoggedLine);
    tabs.setCurrentTabWidget("b");
    EXPECT_EQ(tabs.currentWidget(), tabs.tab("b"));
    // Of these three calls only index 0 writes a line: the name is unknown and index 7 is beyond
    // the two tabs. With the switch to "b" that makes two lines, "b" and then "a".
    tabs.setCurrentTabWidget("fehlt");
    tabs.logCurrentChanged(0);
    tabs.logCurrentChanged(7);
    ASSERT_EQ(logged.count(), 2);
    EXPECT_TRUE(logged.at(0).at(0).toString().endsWith(": TWES:optionen | b\n"));
    EXPECT_TRUE(logged.at(1).at(0).toString().endsWith(": TWES:optionen | a\n"));
}

TEST(RVTabWidgetTest, EntriesAndTheirCopies)
{
    QLabel page("p");
    const bool wide = RVTabWidgetEntry::enoughSpaceForIcons();
    RVTabWidgetEntry entry(&page, "seite", "Seite", redIcon(), true, false);
    // The offscreen screen is narrower than 1280 pixels.
    EXPECT_EQ(entry.icon().isNull(), !wide);
    EXPECT_EQ(entry.objectName(), "seite");
    // Clearing the property shows that the copy takes its name from the source entry, not from the
    // page, and that copying writes the property onto the shared page again.
    page.setProperty("TabEntryName", QVariant());
    RVTabWidgetEntry copy(entry);
    EXPECT_EQ(copy.objectName(), "seite");
    EXPECT_EQ(copy.text(), "Seite");
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_EQ(copy.widget(), &page);
    EXPECT_EQ(page.property("TabEntryName").toString(), "seite");
}

TEST(RVTabDialogTest, ContentValidDrivesOkAndButtonsEndTheDialog)
{
    RVStagedResources resources;
    for (QDialogButtonBox::StandardButton pressed : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        RVTabDialog dialog(nullptr, DIALOG_CONFIG_NONE);
        EXPECT_TRUE(dialog.isModal());
        auto *first = new QLabel("Allgemein");
        auto *second = new QLabel("Drucken");
        dialog.addTab(first, "Allgemein");
        dialog.addTab(second, "Drucken");
        dialog.showPage(second);
        EXPECT_EQ(dialog.tabWidget()->currentWidget(), second);
        EXPECT_EQ(dialog.tabWidget()->tabText(0), "Allgemein");
        QPushButton *ok = dialog.button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        emit dialog.contentValid(false);
        EXPECT_FALSE(ok->isEnabled());
        // Needed for the Ok round as well, since click() does nothing on a disabled button.
        emit dialog.contentValid(true);
        EXPECT_TRUE(ok->isEnabled());
        dialog.show();
        if (pressed == QDialogButtonBox::Ok)
            dialog.grab().save(RVStagedResources::screenshotPath("RVTabDialog.png"));
        dialog.button(pressed)->click();
        EXPECT_EQ(dialog.result(), pressed == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}
