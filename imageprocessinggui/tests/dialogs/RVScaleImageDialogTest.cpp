/*
 * Drives the scale dialog through typed keys and clicks, starting from a 4000 x 3000 image, and
 * checks how width, height and side ratio follow each other, when OK is enabled and which size is
 * returned. ScaleDialog finds the widgets by object name and shows the dialog at once, so a test
 * hides it again before exec(). Each test, and each row of the table, starts with a fresh dialog,
 * because earlier edits and the lock affect what later ones do.
 */
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"

#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ScaleDialog
{
    ScaleDialog()
    {
        dialog.setImageSize(QSize(4000, 3000));
        dialog.show();
    }

    QLineEdit *field(const char *theName) const { return dialog.findChild<QLineEdit *>(QLatin1String(theName)); }
    QString text(const char *theName) const { return field(theName)->text(); }
    /// Replaces the field's text as typed keys.
    void type(const char *theName, const QString &theText) const
    {
        QLineEdit *edit = field(theName);
        edit->setFocus();
        edit->selectAll();
        // Empties the field first, so an empty theText leaves it blank. Real key presses are
        // needed because setText() does not emit textEdited(), and the text arrives one character
        // at a time: 1001 passes through 1, 10 and 100.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, theText);
    }
    void setLock(bool theOn) const
    {
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxLockAspectRatio"));
        // A click toggles the box, so it is sent only when the state differs.
        if (box->isChecked() != theOn)
            QTest::mouseClick(box, Qt::LeftButton);
    }
    bool okEnabled() const { return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled(); }

    RVScaleImageDialog dialog {nullptr};
};

} // namespace

TEST(RVScaleImageDialogTest, KeepsTheSideRatioWhileLocked)
{
    ScaleDialog f;
    EXPECT_EQ(f.text("lineEditOrgWidth"), QStringLiteral("4000"));
    EXPECT_EQ(f.text("lineEditNewWidth"), QStringLiteral("4000"));
    EXPECT_EQ(f.text("lineEditOrgHeight"), QStringLiteral("3000"));
    EXPECT_EQ(f.text("lineEditNewHeight"), QStringLiteral("3000"));
    EXPECT_EQ(f.text("lineEditOrgAspectRatio"), QStringLiteral("1.33333"));
    EXPECT_EQ(f.text("lineEditNewAspectRatio"), QStringLiteral("1.33333"));
    EXPECT_TRUE(f.dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxLockAspectRatio"))->isChecked());
    EXPECT_TRUE(f.field("lineEditNewAspectRatio")->isReadOnly());
    EXPECT_TRUE(f.okEnabled());
    EXPECT_TRUE(f.dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVScaleImageDialog.png"))));

    f.type("lineEditNewWidth", QStringLiteral("1001"));
    // 1001 * 3000 / 4000 is 750.75 and is cut to 750; the ratio shown is that of the whole
    // numbers, 1001 / 750 = 1.33467.
    EXPECT_EQ(f.text("lineEditNewHeight"), QStringLiteral("750"));
    EXPECT_EQ(f.text("lineEditNewAspectRatio"), QStringLiteral("1.33467"));
    f.type("lineEditNewWidth", QStringLiteral("2000"));
    EXPECT_EQ(f.text("lineEditNewHeight"), QStringLiteral("1500"));
    // Setting the text from code leaves the width alone, so the two sides no longer match. The
    // zero typed in front of 2000 does not change its value, and the height must stay 1234 rather
    // than be recomputed to 1500.
    f.field("lineEditNewHeight")->setText(QStringLiteral("1234"));
    f.field("lineEditNewWidth")->home(false);
    QTest::keyClick(f.field("lineEditNewWidth"), Qt::Key_0);
    EXPECT_EQ(f.text("lineEditNewWidth"), QStringLiteral("02000"));
    EXPECT_EQ(f.text("lineEditNewHeight"), QStringLiteral("1234"));

    f.type("lineEditNewHeight", QStringLiteral("1500"));
    EXPECT_EQ(f.text("lineEditNewWidth"), QStringLiteral("2000"));
    f.setLock(false);
    EXPECT_FALSE(f.field("lineEditNewAspectRatio")->isReadOnly());
    f.type("lineEditNewAspectRatio", QStringLiteral("2"));
    // A typed ratio keeps the height and changes the width: 1500 * 2 = 3000.
    EXPECT_EQ(f.text("lineEditNewWidth"), QStringLiteral("3000"));
    EXPECT_EQ(f.text("lineEditNewHeight"), QStringLiteral("1500"));
    f.setLock(true);
    EXPECT_EQ(f.text("lineEditNewAspectRatio"), QStringLiteral("2"));
    // Locking again leaves the 2 on display, but the next edit follows the image's own ratio: 400
    // * 3 / 4 = 300, not 200.
    f.type("lineEditNewWidth", QStringLiteral("400"));
    EXPECT_EQ(f.text("lineEditNewHeight"), QStringLiteral("300"));

    // Qt applies modality only when a window is shown, so the visible dialog is hidden before
    // exec() shows it again.
    f.dialog.hide();
    RVModalAnswer modal;
    modal.press(QDialogButtonBox::Ok);
    EXPECT_EQ(f.dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(f.dialog.newSize(), QSize(400, 300));
}

// The owners scale by new / old: OK only for a size they can use.
TEST(RVScaleImageDialogTest, OkOnlyForUsableSizes)
{
    // The largest side accepted is 32768. The width limits and width 1 are tried unlocked, so the
    // height stays 3000 and only the typed side decides; locked, width 1 would call for a height
    // of 0.75.
    const struct
    {
        const char *field;
        const char *typed;
        bool locked;
        bool ok;
    } cases[] = {
        {"lineEditNewWidth", "", true, false},         {"lineEditNewWidth", "0", true, false},
        {"lineEditNewHeight", "", true, false},        {"lineEditNewWidth", "32768", false, true},
        {"lineEditNewWidth", "32769", false, false},   {"lineEditNewHeight", "40000", true, false},
        {"lineEditNewWidth", "1", false, true},        {"lineEditNewAspectRatio", "", false, false},
        {"lineEditNewAspectRatio", "0", false, false}, {"lineEditNewAspectRatio", "0.5", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.typed << "' locked " << c.locked);
        ScaleDialog f;
        f.setLock(c.locked);
        f.type(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(f.okEnabled(), c.ok);
    }
    // Passing through 0 must not lose the ratio or leave OK disabled for good: a usable width
    // typed afterwards enables it again.
    ScaleDialog f;
    f.type("lineEditNewWidth", QStringLiteral("0"));
    EXPECT_EQ(f.text("lineEditNewHeight"), QStringLiteral("0"));
    EXPECT_FALSE(f.okEnabled());
    f.type("lineEditNewWidth", QStringLiteral("1000"));
    EXPECT_TRUE(f.okEnabled());
}

TEST(RVScaleImageDialogTest, CancelLeavesTheDialogRejected)
{
    ScaleDialog f;
    // The largest 32-bit int, typed with the lock on as it is by default, so the height is worked
    // out from it as well.
    f.type("lineEditNewWidth", QStringLiteral("2147483647"));
    f.dialog.hide();
    RVModalAnswer modal;
    modal.press(QDialogButtonBox::Cancel);
    EXPECT_EQ(f.dialog.exec(), QDialog::Rejected);
    // The owner ignores it, but the size stays representable.
    EXPECT_EQ(f.dialog.newSize().width(), 2147483647);
}
