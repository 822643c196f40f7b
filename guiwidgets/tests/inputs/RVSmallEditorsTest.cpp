/*
 * Checks when three small input widgets announce a change and what they pass along. Signal spies
 * record the emissions while the tests set values in code or send key events, and the recorded
 * lists are compared whole, so an extra, absent or reordered signal fails. The spin box keeps
 * programmatic changes apart from the user's, the validated line edit reports acceptability as
 * text, visibility and enabled state change, and the combo box hands over text together with user
 * data.
 */
#include "guiwidgets/inputs/RVAmountLineEdit.h"
#include "guiwidgets/inputs/RVComboBox.h"
#include "guiwidgets/inputs/RVLineEditWithValidator.h"
#include "testsupport/RVGuiTestHelpers.h"

#include <QIntValidator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(RVAmountLineEditTest, SetAmountShowsWithoutAnnouncing)
{
    RVAmountLineEdit box(nullptr);
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(box.maximum(), 1000);
    EXPECT_EQ(box.singleStep(), 1);
    EXPECT_FALSE(box.acceptDrops());
    QSignalSpy amounts(&box, &RVAmountLineEdit::amountChanged);
    // Watching the base class signal as well shows that setAmount holds back amountChanged alone;
    // blocking all signals would leave this list empty.
    QSignalSpy values(&box, QOverload<int>::of(&QSpinBox::valueChanged));
    box.setAmount(5);
    EXPECT_EQ(box.value(), 5);
    // Values out of range are clamped to 1 and 1000 instead of being ignored.
    box.setAmount(-3);
    EXPECT_EQ(box.value(), 1);
    box.setAmount(5000);
    EXPECT_EQ(box.value(), 1000);
    EXPECT_TRUE(amounts.isEmpty());
    EXPECT_EQ(rvFirstArguments<int>(values), QList<int>({5, 1, 1000}));
    box.setValue(7); // a change by other means is announced again
    EXPECT_EQ(rvFirstArguments<int>(amounts), QList<int>({7}));
}

TEST(RVAmountLineEditTest, KeyReleaseAnnouncesTheUnchangedValue)
{
    RVAmountLineEdit box(nullptr);
    box.setAmount(4);
    QSignalSpy amounts(&box, &RVAmountLineEdit::amountChanged);
    // Shift changes no value, so the single announcement comes from the key release.
    QTest::keyClick(&box, Qt::Key_Shift);
    EXPECT_EQ(rvFirstArguments<int>(amounts), QList<int>({4}));
    QTest::keyClick(&box, Qt::Key_Up);
    // Up gives two entries: the press steps to 5 and announces it, then the release announces 5
    // again.
    EXPECT_EQ(rvFirstArguments<int>(amounts), QList<int>({4, 5, 5}));
}

TEST(RVAmountLineEditTest, MaximumStopsTheSteps)
{
    RVAmountLineEdit box(20, nullptr);
    EXPECT_EQ(box.minimum(), 1);
    EXPECT_EQ(box.maximum(), 20);
    box.setAmount(19);
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.value(), 20);
    // Raising the limit leaves the value at 20, so the next step reaches 21.
    box.setMaxCount(50);
    EXPECT_EQ(box.maximum(), 50);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.value(), 21);
}

TEST(RVLineEditWithValidatorTest, AcceptableWhileHiddenOrDisabled)
{
    RVLineEditWithValidator edit("[a-z]+", nullptr);
    QSignalSpy spy(&edit, &RVLineEditWithValidator::acceptableChanged);
    edit.setText("ABC");
    edit.show();
    edit.setText("abc");
    edit.setText("abc1");
    edit.setEnabled(false);
    edit.setEnabled(true);
    edit.hide();
    // In order: "ABC" set while hidden counts as acceptable, showing exposes the mismatch, "abc"
    // fits, "abc1" does not, disabling makes it acceptable, enabling takes that back, hiding
    // restores it.
    EXPECT_EQ(rvFirstArguments<bool>(spy), QList<bool>({true, false, true, false, true, false, true}));
}

TEST(RVLineEditWithValidatorTest, FollowsTheParentsVisibility)
{
    QWidget window;
    QIntValidator validator(1, 99);
    {
        RVLineEditWithValidator edit(&validator, &window);
        QSignalSpy spy(&edit, &RVLineEditWithValidator::acceptableChanged);
        // setText bypasses the validator, so a number above 99 can be placed here. Backspace later
        // shortens it to 12, which is in range.
        edit.setText("123");
        window.show();
        window.setEnabled(false);
        window.setEnabled(true);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        EXPECT_EQ(rvFirstArguments<bool>(spy), QList<bool>({true, false, true, false, true}));
        EXPECT_EQ(edit.validator(), &validator);
    }
    // The edit is destroyed at the end of the block above. Using the validator afterwards shows
    // that the edit did not take ownership of it.
    int position = 0;
    QString text = "42";
    EXPECT_EQ(validator.validate(text, position), QValidator::Acceptable); // still the caller's
}

TEST(RVComboBoxTest, ActivatedCarriesTextAndUserData)
{
    RVComboBox combo(nullptr);
    combo.addItem("ohne Daten");
    combo.addItem("zweiundvierzig", 42);
    QSignalSpy spy(&combo, QOverload<QString, QVariant>::of(&RVComboBox::activated));
    // The first item added became the current one, so Down selects the second and Up returns to
    // the first.
    QTest::keyClick(&combo, Qt::Key_Down);
    QTest::keyClick(&combo, Qt::Key_Up);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), "zweiundvierzig");
    EXPECT_EQ(spy.at(0).at(1), QVariant(42));
    EXPECT_EQ(spy.at(1).at(0).toString(), "ohne Daten");
    // An item added without data delivers an invalid QVariant, not a zero or an empty text.
    EXPECT_FALSE(spy.at(1).at(1).isValid());
}
