/*
 * Checks a tool tip that holds one text per icon mode and state and falls back to another pair
 * when the asked one has no text. A table lists the fallback order for each mode, and the test
 * removes the best candidates step by step to see that the next one answers. The remaining tests
 * cover the null tip, replacing a text and the independence of copies.
 */
#include "guiwidgets/controls/RVToolTip.h"

#include <gtest/gtest.h>

namespace {

const QIcon::Mode ourModes[] = {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected};
const QIcon::State ourStates[] = {QIcon::On, QIcon::Off};

} // namespace

TEST(RVToolTipTest, NullAndSingleText)
{
    const RVToolTip empty;
    EXPECT_TRUE(empty.isNull());
    // An empty text still counts as a text: only a tip without any entry is null.
    EXPECT_FALSE(RVToolTip("", QIcon::Normal, QIcon::Off).isNull());
    const RVToolTip plain("Speichern", QIcon::Normal, QIcon::Off);
    for (QIcon::Mode mode : ourModes) {
        for (QIcon::State state : ourStates) {
            EXPECT_EQ(empty.text(mode, state), QString());
            EXPECT_EQ(plain.text(mode, state), "Speichern");
        }
    }
}

// Each row: the pairs present, the asked pair, the pair whose text is expected.
TEST(RVToolTipTest, FallbackOrderForEveryModeAndState)
{
    // Builds a text that names its own pair, so a wrong answer shows which pair was chosen. Normal
    // is 0 and Off is 1, which gives "0/1".
    auto name = [](QIcon::Mode theMode, QIcon::State theState) {
        return QStringLiteral("%1/%2").arg(int(theMode)).arg(int(theState));
    };
    struct Row
    {
        QIcon::Mode askedMode;
        // The seven pairs other than the asked one, best first. The flag is relative to the asked
        // state, so one row serves both On and Off.
        QList<QPair<QIcon::Mode, bool>> order; // true: the other state
    };
    // Normal and Active replace each other in the same state before their own other state is
    // tried. Disabled and Selected try Normal and Active of the same state first, and turn to each
    // other only at the end.
    const Row rows[] = {
        {QIcon::Normal,
         {{QIcon::Active, false},
          {QIcon::Normal, true},
          {QIcon::Active, true},
          {QIcon::Disabled, false},
          {QIcon::Selected, false},
          {QIcon::Disabled, true},
          {QIcon::Selected, true}}},
        {QIcon::Active,
         {{QIcon::Normal, false},
          {QIcon::Active, true},
          {QIcon::Normal, true},
          {QIcon::Disabled, false},
          {QIcon::Selected, false},
          {QIcon::Disabled, true},
          {QIcon::Selected, true}}},
        {QIcon::Disabled,
         {{QIcon::Normal, false},
          {QIcon::Active, false},
          {QIcon::Disabled, true},
          {QIcon::Normal, true},
          {QIcon::Active, true},
          {QIcon::Selected, false},
          {QIcon::Selected, true}}},
        {QIcon::Selected,
         {{QIcon::Normal, false},
          {QIcon::Active, false},
          {QIcon::Selected, true},
          {QIcon::Normal, true},
          {QIcon::Active, true},
          {QIcon::Disabled, false},
          {QIcon::Disabled, true}}},
    };
    for (const Row &row : rows) {
        for (QIcon::State state : ourStates) {
            const QIcon::State other = state == QIcon::On ? QIcon::Off : QIcon::On;
            // Remove the best pair one by one: the next in the order must answer.
            for (int first = 0; first < row.order.size(); ++first) {
                RVToolTip tip;
                // Adds the pairs from worst to best, so the best cannot win merely by being added
                // first. Asking for Normal/On with first = 1 leaves out Active/On, and Normal/Off
                // has to answer with "0/1".
                for (int i = row.order.size() - 1; i >= first; --i) {
                    const QIcon::State s = row.order[i].second ? other : state;
                    tip.addText(name(row.order[i].first, s), row.order[i].first, s);
                }
                const QIcon::State expected = row.order[first].second ? other : state;
                EXPECT_EQ(tip.text(row.askedMode, state), name(row.order[first].first, expected))
                    << "mode " << row.askedMode << " state " << state << " step " << first;
                // The exact pair must win over all fallbacks, even though it is added last.
                tip.addText("exact", row.askedMode, state);
                EXPECT_EQ(tip.text(row.askedMode, state), "exact");
            }
        }
    }
}

TEST(RVToolTipTest, AddTextReplacesAndCopiesStayIndependent)
{
    RVToolTip tip("normal", QIcon::Normal, QIcon::Off);
    tip.addText("disabled", QIcon::Disabled, QIcon::Off);
    // Disabled/On has no text, nor have Normal/On and Active/On, so Disabled/Off answers. For
    // Selected/On below, Normal/Off comes before Disabled/Off in the order.
    EXPECT_EQ(tip.text(QIcon::Disabled, QIcon::On), "disabled");
    EXPECT_EQ(tip.text(QIcon::Selected, QIcon::On), "normal");

    RVToolTip copy(tip);
    // One call replaces a text and the other adds a new pair, since either could leak into the
    // source if the copies shared their data.
    copy.addText("changed", QIcon::Normal, QIcon::Off);
    copy.addText("new", QIcon::Active, QIcon::On);
    EXPECT_EQ(tip.text(QIcon::Normal, QIcon::Off), "normal");
    // Still the fallback to Normal/Off: the "new" text for this pair exists only in the copy.
    EXPECT_EQ(tip.text(QIcon::Active, QIcon::On), "normal");
    EXPECT_EQ(copy.text(QIcon::Normal, QIcon::Off), "changed");

    RVToolTip assigned;
    assigned = copy;
    assigned.addText("again", QIcon::Normal, QIcon::Off);
    EXPECT_EQ(copy.text(QIcon::Normal, QIcon::Off), "changed");
    EXPECT_EQ(assigned.text(QIcon::Normal, QIcon::Off), "again");
}
