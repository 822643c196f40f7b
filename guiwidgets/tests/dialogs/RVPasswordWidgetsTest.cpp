/*
 * Checks the login dialog and the password quality bar by driving their child widgets directly and
 * comparing what they then show. Each test starts a message capture before it builds its widget,
 * so everything logged from construction on can be searched for the password afterwards. Expected
 * scores and hints come from a separate evaluator run on the same password, while colours and the
 * bar's range are fixed here.
 */
#include "guiwidgets/controls/RVPasswordQualityDisplayWidget.h"
#include "guiwidgets/dialogs/RVPasswordDialog.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(RVPasswordDialogTest, OkFollowsBothFieldsFromTheStart)
{
    RVMessageCapture capture(QtDebugMsg);
    RVPasswordDialog dialog(QStringLiteral("Bitte melden Sie sich an."), nullptr);
    auto *user = dialog.findChild<QLineEdit *>("myUserNameLineEdit");
    auto *password = dialog.findChild<QLineEdit *>("myPasswordLineEdit");
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>("myButtonBox")->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.findChild<QLabel *>("myIntroLabel")->text(), "Bitte melden Sie sich an.");
    EXPECT_EQ(dialog.windowTitle(), "Authentifizierung erforderlich");

    // The rows share one dialog and build on each other: filling the password enables OK, clearing
    // the user name disables it again, and the last row does the same with the password.
    const struct
    {
        const char *user, *password;
        bool enabled;
    } rows[] = {{"anna", "", false},
                {"anna", "Geheim#9", true},
                {"", "Geheim#9", false},
                {"anna", "Geheim#9", true},
                {"anna", "", false}};
    for (const auto &row : rows) {
        user->setText(QString::fromLatin1(row.user));
        password->setText(QString::fromLatin1(row.password));
        EXPECT_EQ(ok->isEnabled(), row.enabled) << row.user << "/" << row.password;
    }
    // The last row left the password empty and OK disabled, and click() does nothing on a disabled
    // button, so the field is filled again first.
    password->setText("Geheim#9");
    dialog.show();
    dialog.grab().save(RVStagedResources::screenshotPath("RVPasswordDialog.png"));
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.userName(), "anna");
    EXPECT_EQ(dialog.password(), "Geheim#9");
    EXPECT_EQ(capture.count("Geheim"), 0);
}

TEST(RVPasswordQualityDisplayWidgetTest, BarColourAndTipPerQuality)
{
    RVMessageCapture capture(QtDebugMsg);
    RVPasswordQualityDisplayWidget widget(nullptr);
    QProgressBar *bar = widget.bar();
    EXPECT_EQ(bar->maximum(), 6);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_TRUE(widget.toolTip().isEmpty());
    EXPECT_TRUE(bar->styleSheet().contains("#ff0000"));

    const struct
    {
        const char *password;
        const char *colour;
    } rows[] = {{"", "#ff0000"}, {"abc", "#ff0000"}, {"abcdefgh1", "#ffff00"}, {"Abcdefgh1!xyzuvw", "#00ff00"}};
    for (const auto &row : rows) {
        widget.setPassword(QString::fromLatin1(row.password));
        RVPasswortQualityEvaluator reference(QString::fromLatin1(row.password), QString());
        reference.evaluatePassword();
        // The bar shows the score clamped to 0..6, so a negative score reads 0 and a score above 6
        // reads 6.
        EXPECT_EQ(bar->value(), qBound(0, reference.score(), 6)) << row.password;
        EXPECT_TRUE(bar->styleSheet().contains(row.colour)) << row.password << " " << bar->styleSheet().toStdString();
        EXPECT_EQ(widget.toolTip(), reference.improvementHints()) << row.password;
    }
    // The strongest password of the last row is still set here: full bar, no hints left.
    EXPECT_EQ(bar->value(), 6);
    EXPECT_TRUE(widget.toolTip().isEmpty());

    // A login that holds the password weakens it.
    widget.setPassword("abcdefgh1");
    // Read before setLogin(), which must lower the score by itself without another setPassword().
    const int alone = bar->value();
    widget.setLogin("meinabcdefgh1login");
    EXPECT_LT(bar->value(), alone);
    // Without its first letter the fragment matches both abcdefgh1 and Abcdefgh1!xyzuvw.
    for (const QString &message : capture.messages())
        EXPECT_FALSE(message.contains("bcdefgh")) << message.toStdString();
    widget.resize(220, widget.sizeHint().height());
    widget.grab().save(RVStagedResources::screenshotPath("RVPasswordQualityDisplayWidget.png"));
}
