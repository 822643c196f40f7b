/*
 * Drives a colour edit both by program and through its modal colour dialog, then compares the
 * stored colour with the one painted in its icon. Dialog answers are queued before the call that
 * opens the dialog, since that call blocks until the dialog closes. Setting by program is expected
 * to be silent; accepting the dialog is expected to report.
 */
#include "guiwidgets/pickers/RVColorEdit.h"

#include "guiwidgets/tests/pickers/RVColorDialogSteps.h"
#include "testsupport/RVModalAnswer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Samples the centre of the icon rendered at 32 by 16, away from anything drawn at its edge.
QColor shownColor(const RVColorEdit &theEdit)
{
    return theEdit.icon().pixmap(QSize(32, 16)).toImage().pixelColor(16, 8);
}

} // namespace

TEST(RVColorEditTest, ShowsBlackForNoColour)
{
    RVColorEdit edit;
    EXPECT_EQ(edit.color(), QColor(Qt::black));
    EXPECT_EQ(shownColor(edit), QColor(Qt::black));
    EXPECT_EQ(edit.width(), 45);

    QSignalSpy spy(&edit, &RVColorEdit::colorChanged);
    edit.setProperty("color", QColor(Qt::red));
    EXPECT_EQ(edit.color(), QColor(Qt::red));
    EXPECT_EQ(shownColor(edit), QColor(Qt::red));
    // An invalid colour must read back as black, not as invalid.
    edit.setColor(QColor());
    EXPECT_EQ(edit.color(), QColor(Qt::black));
    EXPECT_EQ(shownColor(edit), QColor(Qt::black));
    EXPECT_EQ(spy.size(), 0);

    EXPECT_FALSE(edit.allowAlpha());
    edit.setAllowAlpha(true);
    EXPECT_TRUE(edit.allowAlpha());
}

TEST(RVColorEditTest, AnAcceptedDialogAlwaysReportsACancelledOneNever)
{
    RVColorEdit edit;
    edit.setColor(QColor(10, 20, 30));
    QSignalSpy spy(&edit, &RVColorEdit::colorChanged);

    RVShownColorDialog shown;
    RVModalAnswer answer;
    // One answer for each opening below: the preset colour again, green, then a cancel. Accepting
    // the unchanged colour still has to count as a report, so two signals are expected.
    answer.then(rvChooseColor(QColor(10, 20, 30), &shown)).then(rvChooseColor(Qt::green)).reject();
    edit.click();
    EXPECT_EQ(shown.title, QStringLiteral("Bitte wählen Sie eine Farbe"));
    EXPECT_EQ(shown.styleSheet, QStringLiteral("QSpinBox {min-width: 4.5em; }"));
    EXPECT_EQ(shown.preset, QColor(10, 20, 30));
    EXPECT_EQ(shown.parent, &edit);
    edit.changeColor();
    EXPECT_EQ(edit.color(), QColor(Qt::green));
    edit.changeColor();
    EXPECT_EQ(edit.color(), QColor(Qt::green));

    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(spy.at(1).at(0).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(shownColor(edit), QColor(Qt::green));
}
