/*
 * Checks the defaults of the GUI settings, the moment each setter writes to the store, the text
 * form of the dialog answers, and the saved window geometry. Each test starts on an emptied store.
 * The helpers open the same store through a separate RVConfig, so a test can see what has really
 * been written, or change it behind the back of a live settings object. A second settings object
 * made later shows that the written values are read back.
 */
#include "guiwidgets/frame/RVConfigGUI.h"

#include "core/platform/RVPlatformIndependent.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

/// A fresh settings object on the test's own, emptied store.
class FreshConfig : public RVConfigGUI
{
};

class RVConfigGUITest : public ::testing::Test
{
protected:
    // The store is emptied before a test body makes its settings object, as values left by an
    // earlier test would replace the defaults.
    void SetUp() override
    {
        RVConfig store;
        store.startSettings();
        store.settings()->clear();
        store.endSettings();
    }

    /// What the store holds under theKey right now.
    static QString stored(const QString &theKey)
    {
        RVConfig store;
        store.startSettings();
        const QString text = store.value(theKey, "<none>");
        store.endSettings();
        return text;
    }

    // Writes past any settings object under test, which keeps its own value and does not notice.
    static void store(const QString &theKey, const QString &theValue)
    {
        RVConfig store;
        store.startSettings();
        store.writeEntry(theKey, theValue);
        store.endSettings();
    }
};

} // namespace

TEST_F(RVConfigGUITest, FreshDefaults)
{
    FreshConfig config;
    EXPECT_EQ(config.userIconSizePercentLeft(), 100);
    EXPECT_EQ(config.userIconSizePercentRight(), 100);
    EXPECT_EQ(config.userIconSizePercentWizardLeft(), 100);
    const bool wide = RVPlatformIndependent::instance()->sufficientScreenWidth(1200);
    // The wizard's right-hand default is the one size that depends on the screen, so the test asks
    // the same width question instead of fixing one number.
    EXPECT_EQ(config.userIconSizePercentWizardRight(), wide ? 144 : 114);
    EXPECT_TRUE(config.showTipOfTheDay());
    EXPECT_TRUE(config.showInfoWindowVideoDialog());
    EXPECT_FALSE(config.animatedWindows());
    EXPECT_EQ(config.currentSkin(), -1);
    EXPECT_EQ(config.userIconSizePercent(3), 100);
    EXPECT_EQ(config.feedback("RVDialog"), FEEDBACK_NONE);
    EXPECT_EQ(RVConfigGUI::defaultIconSizeRight(), QSize(200, 200));
}

TEST_F(RVConfigGUITest, ImmediateAndDeferredSaves)
{
    FreshConfig config;
    config.setUserIconSizePercentLeft(120);
    EXPECT_EQ(stored("UserIconSizePercentLeft"), "120");
    // Plants a value that differs from the 120 held in memory. If the next call wrote again, the 1
    // would be gone.
    store("UserIconSizePercentLeft", "1");
    config.setUserIconSizePercentLeft(120); // unchanged: nothing written
    EXPECT_EQ(stored("UserIconSizePercentLeft"), "1");

    // 100 is already the value for an unknown index, so this counts as unchanged and leaves no key
    // behind.
    config.setUserIconSizePercent(3, 100);
    EXPECT_EQ(stored("UserIconSizeAddOns/3"), "<none>");
    config.setUserIconSizePercent(3, 90);
    EXPECT_EQ(stored("UserIconSizeAddOns/3"), "90");

    // The skin id is written even when it equals the current value, unlike the sizes above.
    config.setCurrentSkin(-1);
    EXPECT_EQ(stored("SkinId"), "-1");

    // These two setters change the memory alone. Their values reach the store with the next setter
    // that saves, here the one for the tip of the day, which writes all three.
    config.setAnimatedWindows(true);
    config.setUserFeedback("RVSomeDialog", FEEDBACK_NO);
    EXPECT_EQ(stored("animatedWindows"), "<none>");
    QSignalSpy tip(&config, &RVConfigGUI::showTipOfTheDayChanged);
    config.setShowTipOfTheDay(false);
    EXPECT_EQ(tip.size(), 1);
    EXPECT_EQ(stored("showTipOfTheDay"), "0");
    EXPECT_EQ(stored("animatedWindows"), "1");
    // The answer is stored as its number, so FEEDBACK_NO appears as 2, and renumbering the enum
    // would change the meaning of stored answers.
    EXPECT_EQ(stored("UserFeedback"), "RVSomeDialog=2");

    FreshConfig reread;
    EXPECT_EQ(reread.userIconSizePercent(3), 90);
    EXPECT_TRUE(reread.animatedWindows());
    EXPECT_EQ(reread.feedback("RVSomeDialog"), FEEDBACK_NO);
}

TEST_F(RVConfigGUITest, FeedbackParseTable)
{
    FreshConfig config;
    // In the first row B has no equals sign and D has two, so both are dropped, while C stays with
    // 0 because its value is no number. The other rows cover an empty key, a repeated key whose
    // last value wins, a non-ASCII key and a blank before the number.
    const struct
    {
        const char *text;
        QMap<QString, int> expected;
    } rows[] = {
        {"A=1,B,C=word,D=1=2", {{"A", 1}, {"C", 0}}},
        {"", {}},
        {",,,", {}},
        {"=1", {{"", 1}}},
        {"X=2,X=1", {{"X", 1}}},
        {"\xc3\xa4=1,Y= 2", {{QString::fromUtf8("\xc3\xa4"), 1}, {"Y", 2}}},
    };
    for (const auto &row : rows) {
        config.deserializeFeedback(QString::fromUtf8(row.text));
        for (auto it = row.expected.cbegin(); it != row.expected.cend(); ++it)
            EXPECT_EQ(config.feedback(it.key()), it.value()) << row.text;
        // The loop above looks up just the expected keys. The entry count also catches extra ones,
        // including those left over from the row before, as the same object is used throughout.
        EXPECT_EQ(config.serializeFeedback().split(',', Qt::SkipEmptyParts).size(), row.expected.size()) << row.text;
    }
    // Corrupted text never throws or crashes: a seeded random loop.
    quint32 seed = 7;
    for (int i = 0; i < 500; ++i) {
        QString text;
        for (int c = 0; c < 20; ++c) {
            // The fixed seed gives the same texts on every run. The unsigned product wraps around
            // at 32 bits, which is well defined.
            seed = seed * 1103515245 + 12345;
            // The upper bits are taken because the low bits of such a generator repeat after short
            // periods. The string has seven characters before its end mark, so the index stays
            // from 0 to 6.
            text += QChar("=,aZ1 \x01"[(seed >> 16) % 7]);
        }
        config.deserializeFeedback(text);
        FreshConfig copy;
        // The text the class writes after odd input must be readable too. Nothing is compared, the
        // calls just have to return.
        copy.deserializeFeedback(config.serializeFeedback());
    }
}

TEST_F(RVConfigGUITest, WindowGeometry)
{
    FreshConfig config;
    QWidget window;
    // With nothing stored, the call still reports success and maximizes the window.
    EXPECT_TRUE(config.readWindow(&window));
    EXPECT_TRUE(window.isMaximized());
    // The window is still maximized from the read above. It has to return to normal first, so that
    // the state and size written are those of a normal window.
    window.showNormal();
    window.setGeometry(20, 30, 300, 200);
    config.writeWindow(&window);
    EXPECT_EQ(stored("mainwindow/maximized"), "0");
    QWidget other;
    config.readWindow(&other);
    EXPECT_FALSE(other.isMaximized());
    EXPECT_EQ(other.size(), QSize(300, 200));
}
