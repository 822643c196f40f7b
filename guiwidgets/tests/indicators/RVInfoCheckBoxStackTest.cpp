/*
 * Drives the step list through its public calls and reads back what its labels show. The fixture
 * points the resource lookup at a folder with two single-colour pictures, so that one pixel tells
 * which icon a line carries. The tests build lines from a bit mask, begin or end steps by their
 * bit and compare the result as "text|state" strings. A final test outside the fixture uses the
 * staged pictures and saves a screenshot.
 */
#include "guiwidgets/indicators/RVInfoCheckBoxStack.h"

#include "guiwidgets/indicators/RVInfoCheckBox.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVStagedResources.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

/// Step pictures of 30 x 30 in a resource folder of their own: working orange, tick green.
class RVInfoCheckBoxStackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myTree.write(QStringLiteral("icons/shared/working.png"), rvPng(QSize(30, 30), QColor(255, 128, 0)));
        myTree.write(QStringLiteral("icons/shared/haekchen.png"), rvPng(QSize(30, 30), Qt::green));
        ASSERT_TRUE(myOverride.point(myTree.path()));
    }

    /// Each line's text and icon: "" (empty), "working", "tick" or "other".
    static QStringList lines(const RVInfoCheckBoxStack &theStack)
    {
        QStringList result;
        QLayout *layout = theStack.layout();
        for (int i = 0; i < layout->count(); ++i) {
            // The cast is used unchecked, so the stack's layout may hold nothing but
            // RVInfoCheckBox widgets.
            auto *line = qobject_cast<RVInfoCheckBox *>(layout->itemAt(i)->widget());
            // The order of the labels within a line counts: the first holds the icon, the second
            // the text.
            const QList<QLabel *> labels = line->findChildren<QLabel *>();
            const QImage icon = labels.at(0)->pixmap(Qt::ReturnByValue).toImage();
            QString state = QStringLiteral("other");
            // Must come before the colour checks, because a null image has no pixel to read.
            if (icon.isNull())
                state.clear();
            else if (icon.pixelColor(5, 5) == QColor(255, 128, 0))
                state = QStringLiteral("working");
            else if (icon.pixelColor(5, 5) == QColor(Qt::green))
                state = QStringLiteral("tick");
            result << labels.at(1)->text() + QLatin1Char('|') + state;
        }
        return result;
    }

    RVTestTree myTree;
    RVResourceOverride myOverride;
};

} // namespace

TEST_F(RVInfoCheckBoxStackTest, MaskChoosesTheStepsInBitOrder)
{
    RVInfoCheckBoxStack stack(nullptr, "burnSteps");
    EXPECT_EQ(stack.objectName(), "burnSteps");
    // 147 is 1 + 2 + 16 + 128, so four lines appear, in rising order of their bits.
    stack.configure(147);
    EXPECT_EQ(
        lines(stack),
        QStringList({"Daten zusammenstellen|", "Image erzeugen|", "Daten auf CD schreiben|", "CD finalisieren|"}));
    // 0x08 and 0x100 have no text but still take a line, here the second and the fifth.
    stack.configure(0x04 | 0x08 | 0x20 | 0x40 | 0x100);
    EXPECT_EQ(lines(stack), QStringList({"Laser kalibrieren|", "|", "Session schließen|", "CD prüfen|", "|"}));

    auto *line = stack.findChild<RVInfoCheckBox *>();
    const QList<QLabel *> labels = line->findChildren<QLabel *>();
    EXPECT_EQ(labels.at(0)->size(), QSize(30, 30));
    EXPECT_EQ(line->layout()->contentsMargins(), QMargins(5, 5, 5, 5));
    EXPECT_EQ(stack.layout()->spacing(), 2);
}

TEST_F(RVInfoCheckBoxStackTest, BeginShowsWorkingAndEndTheTick)
{
    RVInfoCheckBoxStack stack(nullptr, "steps");
    stack.configure(147);
    stack.show();
    // 16 is the third set bit of 147, hence index 2 in the lines below.
    stack.beginAction(16);
    EXPECT_EQ(lines(stack).at(2), "Daten auf CD schreiben|working");
    stack.endAction(16);
    EXPECT_EQ(lines(stack).at(2), "Daten auf CD schreiben|tick");
    // A step may be ended without having been begun; it goes straight to the tick.
    stack.endAction(1);
    EXPECT_EQ(lines(stack).at(0), "Daten zusammenstellen|tick");

    const QStringList before = lines(stack);
    // None of these names a line: 4 is not in the mask, 0 is no bit and 147 is several bits at
    // once.
    stack.beginAction(4);
    stack.endAction(4);
    stack.beginAction(0);
    stack.endAction(147);
    EXPECT_EQ(lines(stack), before);
}

TEST_F(RVInfoCheckBoxStackTest, RepeatedConfigurationKeepsOneFreshLinePerBit)
{
    RVInfoCheckBoxStack stack(nullptr, "steps");
    stack.configure(0x07);
    stack.endAction(1);
    // The second call replaces the three lines and drops the tick of step 1. The child count below
    // also proves that the old line widgets are gone at once, not merely taken out of the layout.
    stack.configure(0x03);
    EXPECT_EQ(lines(stack), QStringList({"Daten zusammenstellen|", "Image erzeugen|"}));
    EXPECT_EQ(stack.findChildren<RVInfoCheckBox *>().size(), 2);

    // An empty mask leaves the two existing lines in place instead of clearing the stack.
    stack.configure(0);
    EXPECT_EQ(stack.findChildren<RVInfoCheckBox *>().size(), 2);

    // The top bit of a 32-bit mask has no text either, yet its line can be ticked like the others.
    stack.configure(0x80000000u);
    EXPECT_EQ(lines(stack), QStringList({"|"}));
    stack.endAction(0x80000000u);
    EXPECT_EQ(lines(stack), QStringList({"|tick"}));
    // The new line has the same empty text as the ticked one before it, so a line that was reused
    // would show up here by its tick.
    stack.configure(0x08);
    EXPECT_EQ(lines(stack), QStringList({"|"}));
}

TEST_F(RVInfoCheckBoxStackTest, MissingPicturesLeaveTheIconsEmpty)
{
    RVTestTree empty;
    // Replaces the folder set in SetUp by an empty one before the stack looks for its pictures.
    ASSERT_TRUE(myOverride.point(empty.path()));
    RVInfoCheckBoxStack stack(nullptr, "steps");
    stack.configure(0x10);
    stack.beginAction(16);
    EXPECT_EQ(lines(stack), QStringList({"Daten auf CD schreiben|"}));
    stack.endAction(16);
    EXPECT_EQ(lines(stack), QStringList({"Daten auf CD schreiben|"}));
}

TEST_F(RVInfoCheckBoxStackTest, MouseGoesToTheParent)
{
    RVInfoCheckBox line(QStringLiteral("Schritt"), nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&line, &press);
    // A mouse event starts out accepted, so false means that the line ignored it, and Qt passes
    // ignored mouse events on to the parent widget.
    EXPECT_FALSE(press.isAccepted());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&line, &release);
    EXPECT_FALSE(release.isAccepted());
}

TEST(RVInfoCheckBoxStackLook, GrabbedWithTheShippedPictures)
{
    RVResourceOverride override;
    ASSERT_TRUE(override.point(QStringLiteral(RV_STAGE_DIR "/Resources")));
    // Lines without pictures are legal, so without this check the screenshot could show empty
    // icons and the test would still pass.
    for (const char *picture : {"icons/shared/working.png", "icons/shared/haekchen.png"})
        EXPECT_FALSE(QPixmap(RVDirectoryConfig::instance()->resource(QLatin1String(picture), false)).isNull());
    RVInfoCheckBoxStack stack(nullptr, "steps");
    stack.configure(0x01 | 0x02 | 0x10 | 0x40 | 0x80);
    stack.endAction(1);
    stack.endAction(2);
    stack.beginAction(16);
    stack.resize(stack.sizeHint());
    stack.show();
    EXPECT_TRUE(stack.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVInfoCheckBoxStack.png"))));
}
