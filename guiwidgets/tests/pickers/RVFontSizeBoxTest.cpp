/*
 * Checks the font size box, the action that keeps several such boxes in step, and the clamping
 * helper. The box tests compare the offered sizes after range changes and separate sizes set by
 * program from those confirmed by the user. A fixture with a real active window covers the focus,
 * which must return to the text field once a size is confirmed. The action tests count signals
 * across all boxes, so they depend on the box reporting unlisted sizes even when set by program.
 */
#include "guiwidgets/pickers/RVFontSizeBox.h"

#include "guiwidgets/pickers/RVClampToRange.h"
#include "guiwidgets/pickers/RVFontSizeAction.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Collects the sizes from the item data and checks on the way that each item's text shows the same
// number.
QList<int> offered(const RVFontSizeBox &theBox)
{
    QList<int> sizes;
    for (int i = 0; i < theBox.count(); ++i) {
        sizes << theBox.itemData(i, Qt::UserRole).toInt();
        EXPECT_EQ(theBox.itemText(i), QString::number(sizes.last()));
    }
    return sizes;
}

// Picks the expected sizes from a fixed table, both limits included. For example, 10 to 20 gives
// 10, 11, 12, 14, 16, 18 and 20, while 6 to 300 gives the whole table.
QList<int> range(int theFrom, int theTo)
{
    QList<int> sizes;
    for (int size : {6,  7,  8,  9,  10, 11,  12,  14,  16,  18,  20,  22,  24, 26,
                     28, 36, 48, 72, 96, 108, 120, 144, 172, 200, 220, 248, 288}) {
        if (size >= theFrom && size <= theTo)
            sizes << size;
    }
    return sizes;
}

/// A window with a text field, which has the focus, and a size box.
class RVFontSizeFocusTest : public ::testing::Test
{
protected:
    // The window has to be active before the focus can be checked, because the application has no
    // focus widget while none of its windows is active.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(text);
        layout->addWidget(box);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        text->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), text.data());
    }

    /// Clicks into the box's line edit, types theText and presses Enter.
    void type(const QString &theText)
    {
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box->hasFocus());
        // Selected first, so the typed digits replace the old text instead of extending it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), theText);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }

    // Adding the widgets to its layout makes this window their parent, so it deletes both of them.
    QWidget window;
    // A guarded pointer, because one test deletes the field early; it then turns null.
    QPointer<QLineEdit> text = new QLineEdit;
    RVFontSizeBox *box = new RVFontSizeBox;
};

} // namespace

TEST(RVFontSizeBoxTest, OffersTheStandardSizesUpTo300)
{
    // The expected table starts with Qt's standard sizes, so a differing list stops the test here.
    ASSERT_EQ(QFontDatabase::standardSizes(),
              (QList<int> {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}));
    RVFontSizeBox box;
    EXPECT_EQ(offered(box), range(6, 300));
    EXPECT_EQ(box.minimumFontSize(), 6);
    EXPECT_EQ(box.maximumFontSize(), 300);
    // Nothing has been set yet, so the size is 0 although the text already shows the first item.
    EXPECT_EQ(box.currentFontSize(), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("6"));
    EXPECT_TRUE(box.isEditable());
    EXPECT_EQ(box.insertPolicy(), QComboBox::NoInsert);
}

TEST(RVFontSizeBoxTest, SizesComingBackIntoTheRangeAreAppended)
{
    RVFontSizeBox box;
    box.setRange(10, 20);
    EXPECT_EQ(offered(box), range(10, 20));
    box.setRange(6, 300);
    // Sizes that return are put at the end, not sorted in: 10 to 20 keep their place, followed by
    // 6 to 9 and then 22 and up.
    EXPECT_EQ(offered(box), range(10, 20) + range(6, 9) + range(22, 300));
    EXPECT_EQ(box.minimumFontSize(), 6);

    RVFontSizeBox small;
    small.setMaximumSize(48);
    EXPECT_EQ(offered(small), range(6, 48));
    EXPECT_EQ(small.minimumFontSize(), 6);
    EXPECT_EQ(small.maximumFontSize(), 48);
}

TEST(RVFontSizeBoxTest, SetFontSizeReportsOnlyUnlistedSizes)
{
    RVFontSizeBox box;
    QSignalSpy spy(&box, &RVFontSizeBox::fontSizeChanged);
    // 12 is in the list and is set silently.
    box.setFontSize(12);
    EXPECT_EQ(box.currentText(), QStringLiteral("12"));
    EXPECT_EQ(box.currentFontSize(), 12);
    EXPECT_EQ(spy.size(), 0);

    // 13 is not in the list, so it is reported, but the repeated call is not.
    box.setFontSize(13);
    box.setFontSize(13);
    EXPECT_EQ(box.currentText(), QStringLiteral("13"));
    EXPECT_EQ(box.currentFontSize(), 13);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 13);
}

TEST_F(RVFontSizeFocusTest, AConfirmedSizeIsReportedOnceAndTheFocusGoesBack)
{
    QSignalSpy spy(box, &RVFontSizeBox::fontSizeChanged);
    // One listed and one unlisted size, since the two behave differently when set by program.
    // Confirmed with Enter, both must report exactly once.
    for (int size : {12, 13}) {
        spy.clear();
        type(QString::number(size));
        ASSERT_EQ(spy.size(), 1) << size;
        EXPECT_EQ(spy.at(0).at(0).toInt(), size);
        EXPECT_EQ(box->currentFontSize(), size);
        EXPECT_EQ(QApplication::focusWidget(), text.data()) << size;
    }

    // A size chosen from the list, likewise.
    spy.clear();
    box->setFocus(Qt::MouseFocusReason);
    // Emitted by hand in place of a choice in the popup. The item is found through its stored
    // size.
    Q_EMIT box->activated(box->findData(36));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 36);
    EXPECT_EQ(QApplication::focusWidget(), text.data());
}

TEST_F(RVFontSizeFocusTest, WithTheFormerFocusWidgetGoneTheFocusOnlyLeavesTheBox)
{
    box->setFocus(Qt::MouseFocusReason);
    // The box took the focus from this field and now has nowhere to return it, yet it must still
    // give it up.
    delete text;
    QSignalSpy spy(box, &RVFontSizeBox::fontSizeChanged);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("14"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_FALSE(box->hasFocus());
}

TEST(RVFontSizeActionTest, KeepsEveryBoxInStepWithinItsRange)
{
    QWidget bar;
    RVFontSizeAction action;
    std::vector<RVFontSizeBox *> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(qobject_cast<RVFontSizeBox *>(action.requestWidget(&bar)));
        ASSERT_NE(boxes.back(), nullptr);
        EXPECT_EQ(boxes.back()->maximumWidth(), 50);
    }
    QSignalSpy spy(&action, &RVFontSizeAction::fontSizeChanged);
    // Limited to the maximum of 300, which is itself not a listed size, so each of the three boxes
    // reports it.
    action.setFontSize(400);
    for (RVFontSizeBox *box : boxes) {
        EXPECT_EQ(box->currentFontSize(), 300);
        EXPECT_EQ(box->currentText(), QStringLiteral("300"));
    }

    // A size chosen in one box reaches the others.
    Q_EMIT boxes[1]->activated(boxes[1]->findData(24));
    for (RVFontSizeBox *box : boxes)
        EXPECT_EQ(box->currentFontSize(), 24);
    EXPECT_EQ(spy.size(), 4); // three unlisted 300s, then the choice

    action.setFontSizeRange(qMakePair(8, 20));
    for (RVFontSizeBox *box : boxes)
        EXPECT_EQ(box->maximumFontSize(), 20);
    // Below the new minimum, so the boxes get 8.
    action.setFontSize(5);
    for (RVFontSizeBox *box : boxes)
        EXPECT_EQ(box->currentFontSize(), 8);

    // Boxes that are gone are left out.
    delete boxes[0];
    action.setFontSize(10);
    EXPECT_EQ(boxes[2]->currentFontSize(), 10);
}

// With ordinary limits the order of the two tests makes no difference; the last rows use a minimum
// above the maximum to pin it down. Within 10 to 8, the value 9 exceeds the maximum and becomes 8,
// while 5 passes that test and is raised to 10.
TEST(RVClampToRangeTest, TheMaximumIsTestedFirst)
{
    const struct
    {
        int value, minimum, maximum, result;
    } rows[] = {
        {5, 1, 10, 5},
        {0, 1, 10, 1},
        {11, 1, 10, 10},
        {1, 1, 10, 1},
        {10, 1, 10, 10},
        // A minimum above the maximum.
        {5, 10, 8, 10},
        {9, 10, 8, 8},
    };
    for (const auto &row : rows) {
        // The helper changes its argument in place, so it works on a copy and the row keeps its
        // input for the message.
        int value = row.value;
        clampToRange(value, row.minimum, row.maximum);
        EXPECT_EQ(value, row.result) << row.value << " in " << row.minimum << ".." << row.maximum;
    }
}
