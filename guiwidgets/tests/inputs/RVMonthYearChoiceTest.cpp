/*
 * Tests a month and year choice made of two spin boxes, then the month box and the single-step box
 * on their own. The fixture tells the two boxes apart and records the change signal. Calls from
 * code adjust the selection silently, while key presses announce each new pair of month and year,
 * and the tests hold both against the limits that apply in the selected year. The last part holds
 * a mouse button on an arrow and counts the steps.
 */
#include "guiwidgets/inputs/RVMonthYearChoice.h"

#include "guiwidgets/inputs/RVMonthSpinBox.h"
#include "guiwidgets/inputs/RVSecureSpinBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ChoiceFixture
{
    RVMonthYearChoice choice {nullptr};
    RVMonthSpinBox *monthBox = choice.findChild<RVMonthSpinBox *>();
    QSpinBox *yearBox = nullptr;
    // Declared after choice, because the spy connects to it while being constructed.
    QSignalSpy spy {&choice, &RVMonthYearChoice::monthChanged};

    ChoiceFixture()
    {
        // The year box is found by exclusion: it is the spin box that is not the month box.
        for (QSpinBox *box : choice.findChildren<QSpinBox *>()) {
            if (box != monthBox)
                yearBox = box;
        }
    }

    QPair<int, int> shown() const { return {monthBox->value(), yearBox->value()}; }
    QPair<int, int> monthRange() const { return {monthBox->minimum(), monthBox->maximum()}; }
    QPair<int, int> yearRange() const { return {yearBox->minimum(), yearBox->maximum()}; }
};

QList<QPair<int, int>> emitted(const QSignalSpy &theSpy)
{
    QList<QPair<int, int>> result;
    for (const QList<QVariant> &arguments : theSpy)
        result << qMakePair(arguments.at(0).toInt(), arguments.at(1).toInt());
    return result;
}

} // namespace

TEST(RVMonthYearChoiceTest, StartsAtSeptember2009)
{
    ChoiceFixture f;
    ASSERT_NE(f.monthBox, nullptr);
    ASSERT_NE(f.yearBox, nullptr);
    EXPECT_EQ(f.shown(), qMakePair(9, 2009));
    EXPECT_EQ(f.monthBox->text(), "September");
    EXPECT_EQ(f.monthRange(), qMakePair(1, 12));
    EXPECT_EQ(f.yearRange(), qMakePair(1970, 2020));
}

TEST(RVMonthYearChoiceTest, SetRangeBringsTheSelectionInsideWithoutSignal)
{
    struct Row
    {
        QList<int> range;
        QPair<int, int> from;
        QPair<int, int> to;
        QPair<int, int> months;
        QPair<int, int> years;
    };
    // The year is brought into the range first, then the month into what that year allows. So
    // 5/2009 keeps its May and becomes 5/2012, and 9/2009 becomes 6/2015 in the range 4/2015 to
    // 6/2015, its upper end, although it lies before the range.
    const QList<Row> table = {
        {{3, 2012, 10, 2014}, {1, 2009}, {3, 2012}, {3, 12}, {2012, 2014}},
        {{3, 2012, 10, 2014}, {5, 2009}, {5, 2012}, {3, 12}, {2012, 2014}},
        {{3, 2012, 10, 2014}, {11, 2019}, {10, 2014}, {1, 10}, {2012, 2014}},
        {{4, 2015, 6, 2015}, {9, 2009}, {6, 2015}, {4, 6}, {2015, 2015}},
        {{4, 2015, 6, 2015}, {2, 2009}, {4, 2015}, {4, 6}, {2015, 2015}},
        {{4, 2015, 6, 2015}, {8, 2015}, {6, 2015}, {4, 6}, {2015, 2015}},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(QString("%1/%2").arg(row.from.first).arg(row.from.second).toStdString());
        ChoiceFixture f;
        // Has to come before setRange: the starting pairs lie within the initial years 1970 to
        // 2020, but most of them outside the new range.
        f.choice.setSelectedMonth(row.from.first, row.from.second);
        ASSERT_EQ(f.shown(), row.from);
        f.choice.setRange(row.range[0], row.range[1], row.range[2], row.range[3]);
        EXPECT_EQ(f.shown(), row.to);
        EXPECT_EQ(f.monthRange(), row.months);
        EXPECT_EQ(f.yearRange(), row.years);
        EXPECT_TRUE(f.spy.isEmpty());
    }
}

TEST(RVMonthYearChoiceTest, UserStepsCarryTheMonthAndAnnounce)
{
    ChoiceFixture f;
    f.choice.setRange(3, 2012, 10, 2014);
    f.choice.setSelectedMonth(11, 2013);
    EXPECT_EQ(f.shown(), qMakePair(11, 2013));
    // 11/2014 would be past the end of the range, so the month drops to October and the month box
    // now stops at 10.
    QTest::keyClick(f.yearBox, Qt::Key_Up);
    EXPECT_EQ(f.shown(), qMakePair(10, 2014));
    EXPECT_EQ(f.monthRange(), qMakePair(1, 10));

    f.choice.setSelectedMonth(12, 2012);
    // From December a step up in the year goes to January of the next year, and from January a
    // step down goes to the December before. Both move the selection by a single month.
    QTest::keyClick(f.yearBox, Qt::Key_Up);
    EXPECT_EQ(f.shown(), qMakePair(1, 2013));
    QTest::keyClick(f.yearBox, Qt::Key_Down);
    EXPECT_EQ(f.shown(), qMakePair(12, 2012));
    QTest::keyClick(f.monthBox, Qt::Key_Down);
    EXPECT_EQ(f.shown(), qMakePair(11, 2012));

    // Four key presses give four pairs; the two setSelectedMonth calls in between leave no trace.
    const QList<QPair<int, int>> expected = {{10, 2014}, {1, 2013}, {12, 2012}, {11, 2012}};
    EXPECT_EQ(emitted(f.spy), expected);
}

TEST(RVMonthYearChoiceTest, NoSelectionCanBeSetWhileTheSignalIsEmitted)
{
    ChoiceFixture first;
    ChoiceFixture second;
    // The slot runs inside the first object's emission. The call on the second object is ignored
    // there, so the block holds across objects, and two choices cannot be kept in step by such a
    // connection.
    QObject::connect(&first.choice, &RVMonthYearChoice::monthChanged, &second.choice,
                     [&second](int theMonth, int theYear) { second.choice.setSelectedMonth(theMonth, theYear); });
    QTest::keyClick(first.monthBox, Qt::Key_Up);
    EXPECT_EQ(first.shown(), qMakePair(10, 2009));
    EXPECT_EQ(second.shown(), qMakePair(9, 2009));
    second.choice.setSelectedMonth(10, 2009); // outside the emission it works
    EXPECT_EQ(second.shown(), qMakePair(10, 2009));
    EXPECT_TRUE(second.spy.isEmpty());
}

TEST(RVMonthSpinBoxTest, GermanNamesReadOnly)
{
    RVMonthSpinBox box(nullptr);
    EXPECT_EQ(box.minimum(), 1);
    EXPECT_EQ(box.maximum(), 12);
    EXPECT_TRUE(box.findChild<QLineEdit *>()->isReadOnly());
    EXPECT_EQ(box.textFromValue(3), "März");
    EXPECT_EQ(box.textFromValue(12), "Dezember");
    // A number without a month name is shown as digits.
    EXPECT_EQ(box.textFromValue(13), "13");
    EXPECT_EQ(box.valueFromText("Mai"), 5);
    // Unknown names give -1, and case counts: "Mai" is found, "mai" is not.
    EXPECT_EQ(box.valueFromText("May"), -1);
    EXPECT_EQ(box.valueFromText("mai"), -1);
    box.setValue(3);
    EXPECT_EQ(box.text(), "März");
    // The line edit is read-only, so typing a month name does not change the value.
    QTest::keyClicks(&box, "Juni");
    EXPECT_EQ(box.value(), 3);
}

namespace {

// Makes the protected initStyleOption callable from outside, which is needed to work out where the
// arrow is drawn.
template <typename Box>
struct Held : Box
{
    using Box::Box;
    using Box::initStyleOption;
};

/// Holds the mouse button on the up arrow until the box has stepped twice or theMilliseconds
/// have passed; the steps taken.
template <typename Box>
int stepsWhileHeld(int theMilliseconds)
{
    Held<Box> box(nullptr);
    // The value starts at 0, so in the end it equals the number of steps taken.
    box.setRange(0, 100);
    box.resize(120, 30);
    box.show();
    QStyleOptionSpinBox option;
    box.initStyleOption(&option);
    // The style decides where the arrow sits, so its place is asked for instead of being fixed in
    // pixels.
    const QPoint up = box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box).center();
    QMouseEvent press(QEvent::MouseButtonPress, up, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    // Whether it stepped again is what the caller checks.
    (void)QTest::qWaitFor([&box] { return box.value() > 1; }, theMilliseconds);
    QMouseEvent release(QEvent::MouseButtonRelease, up, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
    return box.value();
}

} // namespace

TEST(RVSecureSpinBoxTest, HoldingTheArrowStepsOnce)
{
    // The counter-check: it proves that holding the button this way does repeat in an ordinary
    // box. The wait ends at the second step, so the ten seconds are only an upper limit.
    EXPECT_GT(stepsWhileHeld<QSpinBox>(10000), 1); // what a plain spin box does
    // Held for a whole second without a second step; the wait is the check.
    EXPECT_EQ(stepsWhileHeld<RVSecureSpinBox>(1000), 1);
}
