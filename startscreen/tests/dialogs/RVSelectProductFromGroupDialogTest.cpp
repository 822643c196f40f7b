/*
 * Checks the product choice dialog from the outside: how its command link buttons spread over
 * columns, which names, prices and footnote marks appear, and what a click leaves as the selected
 * product. The helpers find the buttons and labels through the widget tree, while other checks
 * call the dialog's own query methods. A catalogue object is created before the dialog in each
 * test, because names, prices and pickup rules are read from the staged product data. Some tests
 * also save a picture of the dialog, and a failed save fails the test.
 */
#include "startscreen/dialogs/RVSelectProductFromGroupDialog.h"

#include "apm/prices/RVCurrencyConfig.h"
#include "startscreen/tests/RVStartScreenCatalogue.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTextsCut.h"

#include <QCommandLinkButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMap>

#include <gtest/gtest.h>

namespace {

const QString SHOP_FOOTNOTE = QStringLiteral("<sup>2</sup> Achtung");
const QString SHIPPING_FOOTNOTE = QStringLiteral("<sup>1</sup> zzgl. Versandkosten");

// Yields X0 up to X(n-1), so the ids are distinct and a count of 0 gives an empty list.
QStringList numbered(int theCount)
{
    QStringList ids;
    for (int i = 0; i < theCount; ++i)
        ids.append(QStringLiteral("X%1").arg(i));
    return ids;
}

/// The number of buttons in each column, left to right.
QList<int> columnShapes(const RVSelectProductFromGroupDialog &theDialog)
{
    // The map is sorted by column number, which is what makes values() come out left to right
    // whatever order the buttons are found in.
    QMap<int, int> columns;
    const QList<QCommandLinkButton *> buttons = theDialog.findChildren<QCommandLinkButton *>();
    for (QCommandLinkButton *button : buttons) {
        // Relies on the button's parent widget being laid out directly by a QGridLayout; a
        // different layout or an extra wrapper widget around the button would need another way to
        // find the column.
        auto *grid = qobject_cast<QGridLayout *>(button->parentWidget()->layout());
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        // A column seen for the first time starts at 0 in the map, so no separate insertion is
        // needed.
        ++columns[column];
    }
    return columns.values();
}

QStringList labelTexts(const RVSelectProductFromGroupDialog &theDialog)
{
    QStringList texts;
    for (const QLabel *label : theDialog.findChildren<QLabel *>())
        texts.append(label->text());
    return texts;
}

// True when exactly one label contains the part. A text that appears in two labels therefore
// counts as not shown, just like a missing one.
bool showsText(const RVSelectProductFromGroupDialog &theDialog, const QString &thePart)
{
    return labelTexts(theDialog).filter(thePart).size() == 1;
}

void grab(RVSelectProductFromGroupDialog &theDialog, const QString &theName)
{
    // The dialog has to be shown and its events processed first, so that the layout has been
    // activated and its size figures are settled before they are read.
    theDialog.show();
    QCoreApplication::processEvents();
    // The offscreen screen is small; the picture shows the dialog at the size its layout needs.
    theDialog.resize(theDialog.layout()->totalMinimumSize().expandedTo(theDialog.sizeHint()));
    // Lets the new size reach the child widgets before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_TRUE(theDialog.grab().save(RVStagedResources::screenshotPath(theName)));
    // Hidden again so that a dialog from one table row does not stay open while the next is shown.
    theDialog.hide();
}

TEST(RVSelectProductFromGroupDialogTest, ColumnsHoldOneButtonMoreThanTheRowCount)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    // Up to four products stay in a single column. In the larger rows the column height is the
    // whole part of the square root of the count, plus one: 7 gives 2 + 1 = 3 and so 3, 3 and 1; 9
    // gives 3 + 1 = 4 and so 4, 4 and 1; 30 gives 5 + 1 = 6 and so five full columns.
    const struct
    {
        int count;
        QList<int> shapes;
    } rows[] = {{2, {2}},       {3, {3}},       {4, {4}},        {5, {3, 2}},
                {7, {3, 3, 1}}, {9, {4, 4, 1}}, {12, {4, 4, 4}}, {30, {6, 6, 6, 6, 6}}};
    for (const auto &row : rows) {
        RVSelectProductFromGroupDialog dialog(numbered(row.count), QString());
        EXPECT_EQ(columnShapes(dialog), row.shapes) << row.count;
        if (row.count == 2 || row.count == 5 || row.count == 7 || row.count == 12 || row.count == 30)
            grab(dialog, QStringLiteral("startscreen_choice_%1.png").arg(row.count));
    }
}

TEST(RVSelectProductFromGroupDialogTest, TitlesPricesAndFootnoteMarks)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    // Builds the expected price line with the same currency formatter the application uses, so the
    // checks do not fix a currency format of their own. The raised one at the end is the mark of
    // the shipping footnote.
    const auto ab = [](int theCents) {
        return QStringLiteral("ab %1 \u00B9").arg(RVCurrencyConfig::instance()->fullText(theCents, true, false, false));
    };
    RVSelectProductFromGroupDialog plain({QStringLiteral("foto"), QStringLiteral("premiumfoto"), QStringLiteral("P10"),
                                          QStringLiteral("PP10"), QStringLiteral("unknown")},
                                         QString());
    EXPECT_EQ(plain.visibleName(QStringLiteral("foto")), QStringLiteral("Fotos in Standard-Qualität"));
    EXPECT_EQ(plain.visibleName(QStringLiteral("premiumfoto")), QStringLiteral("Fotos in Premium-Qualität"));
    EXPECT_EQ(plain.visibleName(QStringLiteral("P10")), QStringLiteral("10 x 15 Hochglanz"));
    // An id the catalogue does not know is shown as it is instead of leaving the button blank.
    EXPECT_EQ(plain.visibleName(QStringLiteral("unknown")), QStringLiteral("unknown"));
    EXPECT_EQ(plain.minPrice(QStringLiteral("P10")), ab(19));
    // Product groups and unknown ids have no price of their own, and the result is an empty string
    // rather than a zero price.
    EXPECT_EQ(plain.minPrice(QStringLiteral("foto")), QString());
    EXPECT_EQ(plain.minPrice(QStringLiteral("unknown")), QString());
    // The premium prints cannot be picked up in a shop, and this edition offers that.
    EXPECT_TRUE(plain.isMailOrderOnlyProduct(QStringLiteral("PP10")));
    EXPECT_FALSE(plain.isMailOrderOnlyProduct(QStringLiteral("P10")));
    EXPECT_FALSE(plain.isMailOrderOnlyProduct(QStringLiteral("unknown")));
    // findChildren returns siblings in the order they were added, so the positions follow the id
    // list passed in: 2 is P10 and 3 is PP10. The size is asserted first because at() must not run
    // past the end.
    const QList<QCommandLinkButton *> buttons = plain.findChildren<QCommandLinkButton *>();
    ASSERT_EQ(buttons.size(), 5);
    // The raised two follows the price for PP10 and is missing for P10, so the mark is set per
    // product while its footnote appears once for the dialog.
    EXPECT_EQ(buttons.at(3)->description(), ab(29) + QStringLiteral(" \u00B2"));
    EXPECT_EQ(buttons.at(2)->description(), ab(19));
    EXPECT_TRUE(showsText(plain, SHOP_FOOTNOTE));
    EXPECT_TRUE(showsText(plain, SHIPPING_FOOTNOTE));
    EXPECT_TRUE(showsText(plain, QStringLiteral("<h3>Bitte wählen Sie eines der folgenden Produkte aus.</h3>")));
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Es stehen mehrere Produkte zur Verfügung"));
    // Stays empty until a button is clicked, which lets a caller tell a dismissed dialog from a
    // choice.
    EXPECT_EQ(plain.selectedProduct(), QString());
    grab(plain, QStringLiteral("startscreen_choice_prices.png"));

    // With a frame the cheaper of the two frames is added.
    RVSelectProductFromGroupDialog framed({QStringLiteral("P10"), QStringLiteral("ALB6")}, QStringLiteral("FR1"));
    // Print 19 plus frame 300 gives 319 cents; the book below comes to 900 + 300 = 1200.
    EXPECT_EQ(framed.minPrice(QStringLiteral("P10")), ab(19 + 300));
    EXPECT_EQ(framed.minPrice(QStringLiteral("ALB6")), ab(900 + 300));
    // PP10 is not among the products of this dialog, which shows that minPrice looks the id up in
    // the catalogue and not in the list of buttons.
    EXPECT_EQ(framed.minPrice(QStringLiteral("PP10")), ab(29)); // no frame for the premium prints
    // The book cannot be picked up in a shop either.
    EXPECT_TRUE(showsText(framed, SHOP_FOOTNOTE));
    EXPECT_TRUE(framed.findChildren<QCommandLinkButton *>().at(1)->description().endsWith(QChar(0x00B2)));

    // One click both stores the product and accepts the dialog; there is no separate confirmation
    // step. Button 1 is ALB6, the second id passed in.
    framed.findChildren<QCommandLinkButton *>().at(1)->click();
    EXPECT_EQ(framed.result(), int(QDialog::Accepted));
    EXPECT_EQ(framed.selectedProduct(), QStringLiteral("ALB6"));
}

TEST(RVSelectProductFromGroupDialogTest, OpensWithEveryPriceLineWhole)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStagedResources icons; // the header bar with its price list and help buttons
    ASSERT_TRUE(icons.isLoaded());
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    RVSelectProductFromGroupDialog dialog({QStringLiteral("foto"), QStringLiteral("premiumfoto"), QStringLiteral("P10"),
                                           QStringLiteral("PP10"), QStringLiteral("unknown")},
                                          QString());
    // As the host opens it: no resize of its own.
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_choice_opened.png"))));
    // The labels and buttons can wrap, so the height needed depends on the width the dialog really
    // got. Comparing with a plain size hint could miss lines lost at a narrower width.
    const int needed = dialog.layout()->totalHeightForWidth(dialog.width());
    EXPECT_GE(dialog.height(), needed) << dialog.width() << " x " << dialog.height();
    EXPECT_EQ(rvTextsCut(dialog), QStringList());
    // The height is asked for through QWidget because QCommandLinkButton declares its own
    // heightForWidth as protected; the call is virtual and still reaches the button's version.
    for (QCommandLinkButton *button : dialog.findChildren<QCommandLinkButton *>()) {
        SCOPED_TRACE(button->description().toStdString());
        // A command link drawn lower than it needs cuts its description ("ab 0,19 € ¹").
        EXPECT_GE(button->height(), static_cast<QWidget *>(button)->heightForWidth(button->width()));
    }
}

TEST(RVSelectProductFromGroupDialogTest, NoShopMarksWithoutShopPickup)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The same catalogue with shop pickup switched off. PP10 counts as mail order only in the
    // tests above, but here the distinction has no meaning, so method, footnote and button mark
    // must all drop it.
    const RVStartScreenCatalogue catalogue(false);
    RVSelectProductFromGroupDialog dialog({QStringLiteral("P10"), QStringLiteral("PP10")}, QString());
    EXPECT_FALSE(dialog.isMailOrderOnlyProduct(QStringLiteral("PP10")));
    EXPECT_FALSE(showsText(dialog, SHOP_FOOTNOTE));
    for (const QCommandLinkButton *button : dialog.findChildren<QCommandLinkButton *>())
        EXPECT_FALSE(button->description().contains(QChar(0x00B2))) << qPrintable(button->description());
}

TEST(RVSelectProductFromGroupDialogTest, CardSetHintOnlyWithBothOfferedFamilies)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    // Both ids share the stem ABC123 and differ in the ending: S10 is the set of ten equal cards,
    // C10 the set of up to ten different ones.
    const QStringList cards {QStringLiteral("ABC123S10"), QStringLiteral("ABC123C10")};
    RVSelectProductFromGroupDialog dialog(cards, QString());
    // The hint needs an S10 and a C10 product together; one card set beside an ordinary print is
    // not enough.
    EXPECT_TRUE(dialog.showEasyVarioHint(cards));
    EXPECT_FALSE(dialog.showEasyVarioHint({QStringLiteral("ABC123S10"), QStringLiteral("P10")}));
    // A family that is no product of the catalogue does not count.
    EXPECT_FALSE(dialog.showEasyVarioHint({QStringLiteral("ABC123S10"), QStringLiteral("XY9C10")}));
    EXPECT_TRUE(showsText(dialog, QStringLiteral("Das Set mit zehn gleichen Karten")));
    EXPECT_TRUE(dialog.varioHint().contains(QStringLiteral("Das Set mit bis zu zehn verschiedenen Karten")));
    grab(dialog, QStringLiteral("startscreen_choice_cards.png"));
    // No frame is offered for the cards, so with one neither family is offered.
    RVSelectProductFromGroupDialog framed(cards, QStringLiteral("FR1"));
    EXPECT_FALSE(framed.showEasyVarioHint(cards));
    EXPECT_FALSE(showsText(framed, QStringLiteral("Das Set mit zehn gleichen Karten")));
}

} // namespace
