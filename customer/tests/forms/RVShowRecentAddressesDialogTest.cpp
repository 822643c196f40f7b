/*
 * Drives a modal dialog that shows recently used addresses in a table and returns the chosen row,
 * or -1 when nothing was chosen. Each test first queues a step in an answer object and then opens
 * the dialog, and the step acts on the open dialog through its widgets. Some tests open the dialog
 * directly, others through the address manager, which takes over the chosen address. The manager
 * is a singleton with a registry copy, so stored addresses are deleted before and after each test.
 */
#include "customer/forms/RVShowRecentAddressesDialog.h"

#include "customer/config/RVCountryList.h"
#include "customer/record/RVAddressManager.h"
#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

using Address = RVAddressManager::Address;

// Builds an address whose state is only the code "T"; together with the country Österreich the
// dialog is expected to show it as "Tirol".
Address address(const QString &theLastName)
{
    return {{CUSTOMER_FIELD_LASTNAME, theLastName},
            {CUSTOMER_FIELD_CITY_PART, QStringLiteral("Hinterhaus")},
            {CUSTOMER_FIELD_STATE_PROVINCE, QStringLiteral("T")},
            {CUSTOMER_FIELD_COUNTRY, QStringLiteral("Österreich")}};
}

// The entries differ only in the last name, which is how the tests tell afterwards which one was
// taken.
const QList<Address> THREE {address(QStringLiteral("A")), address(QStringLiteral("B")), address(QStringLiteral("C"))};

QTableWidget *table(QWidget *theDialog)
{
    return theDialog->findChild<QTableWidget *>();
}

// Compares the whole visible caption, so a reworded or translated button is no longer found and
// the result is nullptr.
QPushButton *button(QWidget *theDialog, const QString &theText)
{
    for (QPushButton *candidate : theDialog->findChildren<QPushButton *>()) {
        if (candidate->text() == theText)
            return candidate;
    }
    return nullptr;
}

/// A real double click, which makes the row current first.
void doubleClick(QWidget *theDialog, int theRow)
{
    QTableWidget *addresses = table(theDialog);
    // visualItemRect gives viewport coordinates, so the mouse events below go to the viewport and
    // not to the table itself.
    const QPoint centre = addresses->visualItemRect(addresses->item(theRow, 0)).center();
    QTest::mouseClick(addresses->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(addresses->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

QStringList headers(QTableWidget *theTable)
{
    QStringList texts;
    for (int column = 0; column < theTable->columnCount(); ++column)
        texts.append(theTable->horizontalHeaderItem(column)->text());
    return texts;
}

class RVShowRecentAddressesDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp here, before the country list is reloaded and before stored
        // addresses are deleted.
        ASSERT_TRUE(myEdition.isPointed());
        RVCountryList::instance()->reload();
        RVAddressManager::instance()->deleteAllAddressesFromRegistry();
    }
    void TearDown() override { RVAddressManager::instance()->deleteAllAddressesFromRegistry(); }

    Edition myEdition;
};

} // namespace

TEST_F(RVShowRecentAddressesDialogTest, ColumnsAndCells)
{
    // The flag decides whether the "Adresszusatz" column is shown: 13 columns with it, 12 without,
    // and every later column moves one place to the left.
    for (const bool choice : {true, false}) {
        RVShowRecentAddressesDialog dialog;
        QStringList shown;
        QString province;
        QString cityPart;
        RVModalAnswer answers;
        // The step must be queued before runMe, which returns only once the dialog has been
        // closed.
        answers.then([&](QWidget *theDialog) {
            QTableWidget *addresses = table(theDialog);
            shown = headers(addresses);
            // The column is looked up by its header because its index depends on the flag.
            province = addresses->item(1, shown.indexOf(QStringLiteral("Bundesland")))->text();
            // Without the column indexOf gives -1, and item(0, -1) would be a null pointer, so
            // that case yields an empty string.
            const int cityPartColumn = shown.indexOf(QStringLiteral("Adresszusatz"));
            cityPart = cityPartColumn < 0 ? QString() : addresses->item(0, cityPartColumn)->text();
            EXPECT_FALSE(addresses->item(0, 0)->flags() & Qt::ItemIsEditable);
            EXPECT_EQ(addresses->currentRow(), 0);
            EXPECT_FALSE(addresses->horizontalHeader()->sectionsClickable());
            if (choice)
                theDialog->grab().save(RVStagedResources::screenshotPath(QStringLiteral("recent_addresses.png")));
            qobject_cast<QDialog *>(theDialog)->reject();
        });
        EXPECT_EQ(dialog.runMe(THREE, choice), -1);
        EXPECT_EQ(shown.size(), choice ? 13 : 12);
        // Index 5 is where the optional column sits; when it is left out, "Postleitzahl" moves up
        // into its place.
        EXPECT_EQ(shown.value(5), choice ? QStringLiteral("Adresszusatz") : QStringLiteral("Postleitzahl"));
        EXPECT_EQ(shown.value(choice ? 12 : 11), QStringLiteral("Emailadresse"));
        EXPECT_EQ(province, QStringLiteral("Tirol"));
        EXPECT_EQ(cityPart, choice ? QStringLiteral("Hinterhaus") : QString());
    }
    RVShowRecentAddressesDialog dialog;
    // An unknown state code resolves to an empty text, while the value of any field other than the
    // state, here the city "T", comes back unchanged.
    EXPECT_TRUE(dialog.resolveStateProvinceCode(CUSTOMER_FIELD_STATE_PROVINCE, QStringLiteral("ZZ")).isEmpty());
    EXPECT_EQ(dialog.resolveStateProvinceCode(CUSTOMER_FIELD_CITY, QStringLiteral("T")), QStringLiteral("T"));
}

TEST_F(RVShowRecentAddressesDialogTest, AnswersOfTheUser)
{
    struct Case
    {
        const char *what;
        RVModalAnswer::Step step;
        // The index into the list given to runMe, counted from 0, or -1 when no address is taken.
        int expected;
    };
    const Case cases[] = {
        {"double click on row 2", [](QWidget *theDialog) { doubleClick(theDialog, 1); }, 1},
        {"load the selected row",
         [](QWidget *theDialog) {
             // Row 2 is the third address; it differs from the row 0 that is current on opening,
             // so the button must use the selection.
             table(theDialog)->selectRow(2);
             button(theDialog, QStringLiteral("Adresse laden"))->click();
         },
         2},
        {"Escape",
         [](QWidget *theDialog) {
             // Sent straight to the dialog, so the case does not depend on which widget has the
             // keyboard focus.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(theDialog, &escape);
         },
         -1},
        {"cancel", [](QWidget *theDialog) { button(theDialog, QStringLiteral("Abbrechen"))->click(); }, -1},
    };
    for (const Case &c : cases) {
        // A new dialog for each case keeps the selection of one case out of the next.
        RVShowRecentAddressesDialog dialog;
        RVModalAnswer answers;
        answers.then(c.step);
        EXPECT_EQ(dialog.runMe(THREE, true), c.expected) << c.what;
    }
    // With an empty list the load button has no row to return, so the result must be the same -1
    // as for a cancelled dialog.
    RVShowRecentAddressesDialog empty;
    RVModalAnswer answers;
    answers.then([](QWidget *theDialog) { button(theDialog, QStringLiteral("Adresse laden"))->click(); });
    EXPECT_EQ(empty.runMe({}, false), -1);
}

TEST_F(RVShowRecentAddressesDialogTest, DeleteAllEmptiesTheRecentAddresses)
{
    RVAddressManager *manager = RVAddressManager::instance();
    for (const Address &entry : THREE)
        manager->setCurrentAddress(entry);
    RVShowRecentAddressesDialog dialog;
    RVModalAnswer answers;
    answers.then(
        [](QWidget *theDialog) { button(theDialog, QStringLiteral("Alle gespeicherten Adressen löschen"))->click(); });
    EXPECT_EQ(dialog.runMe(manager->addresses(), true), -1);
    EXPECT_TRUE(manager->addresses().isEmpty());
    // Reading the registry back shows that the stored copy was emptied too, not just the list in
    // memory.
    manager->restoreAddressDirectoryFromRegistry();
    EXPECT_TRUE(manager->addresses().isEmpty());
}

TEST_F(RVShowRecentAddressesDialogTest, ManagerTakesOverTheChosenAddress)
{
    RVAddressManager *manager = RVAddressManager::instance();
    for (const Address &entry : THREE)
        manager->setCurrentAddress(entry);
    // Created after the list is filled, so the signals from setCurrentAddress above are not
    // counted.
    QSignalSpy changed(manager, &RVAddressManager::addressChanged);
    {
        // The block ends the life of this answer object before the second dialog gets its own.
        RVModalAnswer answers;
        answers.then([](QWidget *theDialog) { qobject_cast<QDialog *>(theDialog)->reject(); });
        manager->showRecentAddressesButtonClicked();
    }
    EXPECT_EQ(changed.count(), 0);
    // C was set last and stays current, because a rejected dialog changes nothing.
    EXPECT_EQ(manager->currentAddress().value(CUSTOMER_FIELD_LASTNAME), QStringLiteral("C"));
    {
        RVModalAnswer answers;
        // The addresses were set in the order A, B, C and the newest comes first, so row 2 holds
        // A.
        answers.then([](QWidget *theDialog) { doubleClick(theDialog, 2); });
        manager->showRecentAddressesButtonClicked();
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(manager->currentAddress().value(CUSTOMER_FIELD_LASTNAME), QStringLiteral("A"));
    // Choosing A again does not add a second copy of it.
    EXPECT_EQ(manager->addresses().size(), 3);
}

TEST_F(RVShowRecentAddressesDialogTest, HeadersStayWholeAndTheTableScrollsWhenTheyDoNotFit)
{
    RVShowRecentAddressesDialog dialog;
    RVModalAnswer answers;
    answers.then([&](QWidget *theDialog) {
        QTableWidget *addresses = table(theDialog);
        QHeaderView *header = addresses->horizontalHeader();
        const auto check = [&](const QString &theName) {
            // Lets pending resize and layout events run, since the widths and the scroll bar are
            // measured right after a resize.
            QApplication::processEvents();
            theDialog->grab().save(
                RVStagedResources::screenshotPath(QStringLiteral("recent_addresses_%1.png").arg(theName)));
            SCOPED_TRACE(theName.toStdString());
            // Must hold in both directions: a bar when the columns are wider than the viewport,
            // and none when they fit.
            EXPECT_EQ(addresses->horizontalScrollBar()->isVisible(), header->length() > addresses->viewport()->width());
            // The item margin is the style's focus frame margin plus one pixel, on both sides.
            // With a frame margin of 2 this is 2 * (2 + 1) = 6 pixels on top of the text width.
            const int margins = 2 * (addresses->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            for (int column = 0; column < addresses->columnCount(); ++column) {
                for (int row = 0; row < addresses->rowCount(); ++row) {
                    const int text = addresses->fontMetrics().horizontalAdvance(addresses->item(row, column)->text());
                    EXPECT_GE(addresses->columnWidth(column), text + margins) << row << " " << column;
                }
                // Never elided to "M…": each column is at least as wide as its header asks.
                EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
                    << addresses->horizontalHeaderItem(column)->text().toStdString();
                EXPECT_EQ(addresses->horizontalHeaderItem(column)->toolTip(),
                          addresses->horizontalHeaderItem(column)->text());
            }
        };
        // As opened: within the screen, and no empty rows below the three addresses.
        EXPECT_LE(theDialog->width(), theDialog->screen()->availableGeometry().width());
        // Allows up to one spare row height: with rows of 30 pixels, three addresses take 90 and
        // the viewport may be at most 120 high.
        const int rows = addresses->rowHeight(0) * addresses->rowCount();
        EXPECT_LE(addresses->viewport()->height(), rows + addresses->rowHeight(0));
        check(QStringLiteral("opened"));
        theDialog->resize(1000, 700);
        check(QStringLiteral("1000"));
        EXPECT_TRUE(addresses->horizontalScrollBar()->isVisible()) << "13 whole headers are wider than 1000 px";
        // Wide enough for all 13 columns, so the bar that was visible at 1000 pixels has to
        // disappear again.
        theDialog->resize(1600, 500);
        check(QStringLiteral("1600"));
        EXPECT_FALSE(addresses->horizontalScrollBar()->isVisible());
        qobject_cast<QDialog *>(theDialog)->reject();
    });
    dialog.runMe(THREE, true);

    // Cells wider than the dialog can be: the table scrolls sideways at the least width.
    Address wide = address(QStringLiteral("D"));
    // 120 wide letters force one column far beyond the smallest dialog width, so here the cell
    // content and not the headers causes the scrolling.
    wide.insert(CUSTOMER_FIELD_STREET, QString(120, QLatin1Char('W')));
    RVShowRecentAddressesDialog narrow;
    RVModalAnswer narrowAnswers;
    narrowAnswers.then([&](QWidget *theDialog) {
        theDialog->resize(theDialog->minimumSizeHint());
        QApplication::processEvents();
        theDialog->grab().save(RVStagedResources::screenshotPath(QStringLiteral("recent_addresses_narrow.png")));
        EXPECT_TRUE(table(theDialog)->horizontalScrollBar()->isVisible());
        qobject_cast<QDialog *>(theDialog)->reject();
    });
    narrow.runMe({wide}, true);
}
