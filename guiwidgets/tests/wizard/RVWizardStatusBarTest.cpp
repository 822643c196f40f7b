/*
 * Checks the row of numbered steps and the single step widget: numbering, updates by id, text,
 * picture and state. The state is read back through the dynamic property stepStatus, which both
 * the step and its number label carry and which style sheets can select on.
 */
#include "guiwidgets/wizard/RVWizardStatusBar.h"

#include "guiwidgets/frame/RVHeadlineStyleStatusBarCustom.h"
#include "testsupport/RVStagedResources.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

RVWizardStatusWidget::Id id(int theValue)
{
    return RVWizardStatusWidget::Id(theValue);
}

} // namespace

TEST(RVWizardStatusBarTest, StepsAreNumberedByPositionAndAddedOnce)
{
    RVStagedResources resources;
    RVHeadlineStyleStatusBarCustom style;
    RVWizardStatusBar bar(&style, nullptr);
    // The repeated 3 adds nothing. Numbers follow the order of adding, not the id: 7 becomes 1, 3
    // becomes 2 and 9 becomes 3.
    for (int value : {7, 3, 9, 3})
        bar.addStatusWidget(id(value));
    EXPECT_EQ(bar.findChildren<RVWizardStatusWidget *>().size(), 3);
    EXPECT_EQ(bar.statusWidget(id(7))->numberLabel()->text(), "1");
    EXPECT_EQ(bar.statusWidget(id(3))->numberLabel()->text(), "2");
    EXPECT_EQ(bar.statusWidget(id(9))->numberLabel()->text(), "3");
    EXPECT_EQ(bar.statusWidget(id(5)), nullptr);

    // The overloads change state, text or picture separately; the id picks the step.
    bar.updateStatusWidget(id(3), RVWizardStatusWidget::StatusCurrent);
    bar.updateStatusWidget(id(3), QStringLiteral("<b>Fotos</b> wählen"));
    bar.updateStatusWidget(id(9), RVWizardStatusWidget::StatusDone);
    // Unknown ids change nothing and do not crash.
    bar.updateStatusWidget(id(5), RVWizardStatusWidget::StatusDone);
    bar.updateStatusWidget(id(5), QStringLiteral("x"));
    bar.updateStatusWidget(id(5), QPixmap(4, 4));
    EXPECT_EQ(bar.findChildren<RVWizardStatusWidget *>().size(), 3);
    // The property holds 0 for an untouched step, 1 for StatusCurrent and 2 for StatusDone.
    EXPECT_EQ(bar.statusWidget(id(3))->property("stepStatus").toInt(), 1);
    EXPECT_EQ(bar.statusWidget(id(7))->property("stepStatus").toInt(), 0);
    EXPECT_EQ(bar.statusWidget(id(9))->numberLabel()->property("stepStatus").toInt(), 2);

    bar.resize(700, bar.sizeHint().height());
    bar.grab().save(RVStagedResources::screenshotPath("RVWizardStatusBar.png"));
}

TEST(RVWizardStatusBarTest, StepTextPictureAndState)
{
    RVWizardStatusWidget step(nullptr);
    EXPECT_EQ(step.property("stepStatus").toInt(), 0);
    EXPECT_EQ(step.textLabel()->objectName(), "wizard_status_text");
    step.setText(QStringLiteral("Bestellen"));
    // None of these replaces the text. An empty bold part is enough to have it ignored, even with
    // other words in front.
    for (const char *ignored : {"", "<b></b>", "Schritt <b></b>"})
        step.setText(QString::fromUtf8(ignored));
    EXPECT_EQ(step.textLabel()->text(), "Bestellen");

    QPixmap picture(56, 112);
    picture.fill(Qt::red);
    step.setFunkyIcon(picture);
    // 56 by 112 is reduced by four in both directions, so the proportions are kept.
    EXPECT_EQ(step.pictureLabel()->pixmap()->size(), QSize(14, 28));

    step.setStatus(RVWizardStatusWidget::StatusDone);
    EXPECT_EQ(step.property("stepStatus").toInt(), 2);
    EXPECT_EQ(step.numberLabel()->property("stepStatus").toInt(), 2);
    EXPECT_EQ(step.status(), RVWizardStatusWidget::StatusDone);
}

TEST(RVWizardStatusBarTest, StyleSheetsSeeTheState)
{
    RVWizardStatusWidget step(nullptr);
    // Qt does not re-evaluate property selectors by itself when a property changes, so the colour
    // turns green only if setStatus also refreshes the label's style.
    step.setStyleSheet("RVFatNumberLabel[stepStatus=\"2\"] { color: #00ff00; }"
                       "RVFatNumberLabel[stepStatus=\"0\"] { color: #ff0000; }");
    step.setStepNumber(1);
    // Applies the style sheet without showing the widget.
    step.ensurePolished();
    EXPECT_EQ(step.numberLabel()->palette().color(QPalette::WindowText), QColor("#ff0000"));
    step.setStatus(RVWizardStatusWidget::StatusDone);
    EXPECT_EQ(step.numberLabel()->palette().color(QPalette::WindowText), QColor("#00ff00"));
}
