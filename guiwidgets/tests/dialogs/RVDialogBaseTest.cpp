/*
 * Checks the common dialog base, which builds its header bar, check boxes and buttons from a
 * configuration object. Flags decide which parts exist, clicking a button sets the result and
 * closes the dialog, and calls aimed at a missing button have no effect. Closing also hands an
 * answered feedback question to the RVConfigGUI singleton, stored under the dialog's class name.
 * That singleton is shared state, so the feedback test clears it before and after its work.
 */
#include "guiwidgets/dialogs/RVDialog.h"
#include "guiwidgets/dialogs/RVFeedbackBox.h"
#include "guiwidgets/frame/RVConfigGUI.h"
#include "guiwidgets/frame/RVHeadLineWidget.h"
#include "testsupport/RVStagedResources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Two items, a stretch and a help item. Every configuration here carries this headline, so whether
// a header appears depends on the flag alone.
RVHeadlineConfig helpHeadline()
{
    return RVHeadlineConfig(
        {RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter), RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter)},
        nullptr, nullptr, 0, 0, -1);
}

RVDialogConfig config(RVDialogConfigEnum theFlags, QDialogButtonBox::StandardButtons theButtons,
                      QDialogButtonBox::StandardButton theDefault = QDialogButtonBox::NoButton)
{
    return RVDialogConfig(helpHeadline(), theFlags, theButtons, theDefault);
}

/// The widgets of the bottom row from left to right: "for-all", "remember", "stretch", "buttons".
QStringList buttonRow(const RVDialogBase &theDialog)
{
    // Finds the row through the button box, so it needs the box to sit directly in the layout of
    // its parent widget.
    auto *box = theDialog.findChild<QDialogButtonBox *>();
    QLayout *row = box->parentWidget()->layout();
    QStringList found;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        // A stretch has no widget, so it is recognised by its spacer item. Check boxes are told
        // apart by their text, which the test must set beforehand. Items of any other kind are
        // left out of the list.
        if (item->spacerItem())
            found << QStringLiteral("stretch");
        else if (auto *check = qobject_cast<QCheckBox *>(item->widget()))
            found << check->text();
        else if (item->widget() == box)
            found << QStringLiteral("buttons");
    }
    return found;
}

// Needs Q_OBJECT so that the meta object reports this class's own name. Without it the name would
// be that of the base class, and the feedback lookup by "RVFeedbackTestDialog" would find nothing.
class RVFeedbackTestDialog : public RVDialog
{
    Q_OBJECT
public:
    RVFeedbackTestDialog()
        : RVDialog(config(DIALOG_CONFIG_NONE, QDialogButtonBox::Ok | QDialogButtonBox::Cancel), nullptr)
    {
        auto *layout = new QVBoxLayout(mainArea());
        layout->addWidget(createFeedbackBox(mainArea()));
    }
};

} // namespace

TEST(RVDialogBaseTest, buttonRowFollowsTheFlags)
{
    // The for-all box stands before the remember box, and the stretch that pushes the buttons to
    // the right appears only together with a box.
    const struct
    {
        RVDialogConfigEnum flags;
        QStringList row;
    } rows[] = {
        {DIALOG_CONFIG_NONE, {"buttons"}},
        {DIALOG_CONFIG_SHOW_REMEMBER_CHECKBOX, {"remember", "stretch", "buttons"}},
        {DIALOG_CONFIG_SHOW_FOR_ALL_CHECKBOX, {"for-all", "stretch", "buttons"}},
        {DIALOG_CONFIG_SHOW_REMEMBER_CHECKBOX | DIALOG_CONFIG_SHOW_FOR_ALL_CHECKBOX,
         {"for-all", "remember", "stretch", "buttons"}},
    };
    for (const auto &row : rows) {
        RVDialogBase dialog(config(row.flags, QDialogButtonBox::Ok), nullptr);
        // Both texts are set in every round, also where the box does not exist, so the setters
        // have to cope with a missing box.
        dialog.setRememberCheckBoxText(QStringLiteral("remember"));
        dialog.setForAllCheckBoxText(QStringLiteral("for-all"));
        EXPECT_EQ(buttonRow(dialog), row.row) << "flags " << row.flags;
        // A box that does not exist reads as unchecked.
        EXPECT_FALSE(dialog.isRememberCheckBoxChecked());
        EXPECT_FALSE(dialog.isForAllCheckBoxChecked());
        EXPECT_EQ(dialog.findChild<RVHeadLineWidget *>(), nullptr);
    }
}

TEST(RVDialogBaseTest, headerBarOnlyWithItsFlag)
{
    RVStagedResources resources;
    RVDialog dialog(
        config(DIALOG_CONFIG_SHOW_HEADLINE, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok),
        nullptr);
    auto *header = dialog.findChild<RVHeadLineWidget *>();
    ASSERT_NE(header, nullptr);
    // The header is the first item of the outer layout. The main area lies inside usableWidget(),
    // apart from the header.
    EXPECT_EQ(dialog.layout()->itemAt(0)->widget(), header);
    EXPECT_EQ(dialog.mainArea()->parentWidget(), dialog.usableWidget());

    auto *label = new QLabel(QStringLiteral("Inhalt"), dialog.mainArea());
    (new QVBoxLayout(dialog.mainArea()))->addWidget(label);
    dialog.resize(360, 200);
    dialog.show();
    // Taken from the rendered dialog, because the colour of the bar can be proved only by its
    // pixels. One sample lies at half the bar's height, the other near the bottom edge, where the
    // window colour must show.
    const QImage shot = dialog.grab().toImage();
    shot.save(RVStagedResources::screenshotPath(QStringLiteral("rvdialog.png")));
    // The bar runs across the top of the dialog in a colour of its own.
    ASSERT_GT(header->height(), 0);
    EXPECT_EQ(header->geometry(), QRect(0, 0, dialog.width(), header->height()));
    EXPECT_NE(shot.pixelColor(10, header->height() / 2), dialog.palette().color(QPalette::Window));
    EXPECT_EQ(shot.pixelColor(2, dialog.height() - 2), dialog.palette().color(QPalette::Window));
}

TEST(RVDialogBaseTest, defaultButtonClickedClosesByButton)
{
    // Only Ok and Yes accept. Save and Apply reject like Cancel, and they close the dialog too.
    const struct
    {
        QDialogButtonBox::StandardButton button;
        int result;
    } rows[] = {
        {QDialogButtonBox::Ok, QDialog::Accepted},    {QDialogButtonBox::Yes, QDialog::Accepted},
        {QDialogButtonBox::No, QDialog::Rejected},    {QDialogButtonBox::Cancel, QDialog::Rejected},
        {QDialogButtonBox::Close, QDialog::Rejected}, {QDialogButtonBox::Save, QDialog::Rejected},
        {QDialogButtonBox::Apply, QDialog::Rejected}, {QDialogButtonBox::Abort, QDialog::Rejected},
    };
    for (const auto &row : rows) {
        RVDialogBase dialog(config(DIALOG_CONFIG_NONE, row.button), nullptr);
        QList<int> clicked;
        QObject::connect(&dialog, &RVDialogBase::clicked, [&clicked](int theButton) { clicked << theButton; });
        dialog.show();
        // A fresh dialog already has the result 0, which is Rejected. Starting from -1 proves that
        // the click really set the value.
        dialog.setResult(-1);
        dialog.button(row.button)->click();
        // Comparing the whole list also shows that the signal came exactly once.
        EXPECT_EQ(clicked, QList<int> {row.button});
        EXPECT_EQ(dialog.result(), row.result) << "button " << row.button;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(RVDialogBaseTest, okEnableSignalReachesOnlyAnOkButton)
{
    RVDialogBase withOk(config(DIALOG_CONFIG_NONE, QDialogButtonBox::Ok | QDialogButtonBox::Cancel), nullptr);
    // setOkButtonEnabled is a signal, so it is emitted from outside the dialog. It must reach Ok
    // and leave Cancel alone.
    Q_EMIT withOk.setOkButtonEnabled(false);
    EXPECT_FALSE(withOk.button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(withOk.button(QDialogButtonBox::Cancel)->isEnabled());
    Q_EMIT withOk.setOkButtonEnabled(true);
    EXPECT_TRUE(withOk.button(QDialogButtonBox::Ok)->isEnabled());

    RVDialogBase withoutOk(config(DIALOG_CONFIG_NONE, QDialogButtonBox::Cancel), nullptr);
    // Without an Ok button the signal must not fall through to the button that is there.
    Q_EMIT withoutOk.setOkButtonEnabled(false);
    EXPECT_TRUE(withoutOk.button(QDialogButtonBox::Cancel)->isEnabled());
    EXPECT_EQ(withoutOk.button(QDialogButtonBox::Ok), nullptr);
    // Operations on a missing button do nothing.
    withoutOk.enableButton(QDialogButtonBox::Ok, false);
    withoutOk.renameOkButton(QStringLiteral("x"));
    withoutOk.setButtonVisible(QDialogButtonBox::Ok, false);
    withoutOk.renameCancelButton(QStringLiteral("Lieber nicht"));
    EXPECT_EQ(withoutOk.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Lieber nicht"));
}

TEST(RVDialogBaseTest, defaultButtonOnlyWhenAmongTheButtons)
{
    RVDialogBase missing(
        config(DIALOG_CONFIG_NONE, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Yes), nullptr);
    // The wanted default, Yes, is not among the buttons, and no other may take its place. The
    // dialog is not shown before this check, since Qt can choose a default button itself when a
    // dialog appears.
    for (QPushButton *button : missing.findChildren<QPushButton *>())
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();

    RVDialogBase present(
        config(DIALOG_CONFIG_NONE, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel), nullptr);
    EXPECT_TRUE(present.button(QDialogButtonBox::Cancel)->isDefault());
    EXPECT_FALSE(present.button(QDialogButtonBox::Ok)->isDefault());
}

TEST(RVDialogBaseTest, feedbackIsStoredOnlyWhenAnsweredUnderTheClassName)
{
    RVConfigGUI *gui = RVConfigGUI::instance();
    // Empties the shared store, so answers left by other tests cannot influence the checks for an
    // empty string.
    gui->deserializeFeedback(QString());

    RVDialogBase plain(config(DIALOG_CONFIG_NONE, QDialogButtonBox::Ok), nullptr);
    EXPECT_EQ(plain.feedback(), FEEDBACK_NONE);
    plain.button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(gui->serializeFeedback(), QString());

    // Has the feedback box but gets no answer, so closing must store nothing, just as for the
    // dialog without a box.
    RVFeedbackTestDialog unanswered;
    unanswered.button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(gui->serializeFeedback(), QString());

    RVFeedbackTestDialog answered;
    answered.show();
    RVFeedbackBox *box = answered.feedbackBox();
    ASSERT_NE(box, nullptr);
    // Page 0 asks the question, and answering it by either button turns the box to another page,
    // here page 1.
    EXPECT_EQ(box->currentIndex(), 0);
    box->findChild<QPushButton *>(QStringLiteral("RVFeedbackBoxNo"))->click();
    EXPECT_EQ(box->currentIndex(), 1);
    // The answer is stored although the dialog is canceled: what counts is that the question was
    // answered, not how the dialog ended.
    answered.button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(gui->feedback(QStringLiteral("RVFeedbackTestDialog")), FEEDBACK_NO);

    // A second dialog of the same class replaces the stored No with Yes, as both use the same key.
    RVFeedbackTestDialog again;
    again.feedbackBox()->findChild<QPushButton *>(QStringLiteral("RVFeedbackBoxYes"))->click();
    again.button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(gui->feedback(QStringLiteral("RVFeedbackTestDialog")), FEEDBACK_YES);
    // Nothing may be stored under the base class name, or different dialogs would overwrite each
    // other's answers.
    EXPECT_EQ(gui->feedback(QStringLiteral("RVDialog")), FEEDBACK_NONE);
    gui->deserializeFeedback(QString());
}

TEST(RVDialogBaseTest, copiedConfigurationStaysIsolated)
{
    const RVDialogConfig original = config(DIALOG_CONFIG_SHOW_REMEMBER_CHECKBOX,
                                           QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    RVDialogConfig copy(original);
    EXPECT_EQ(copy.buttons(), QDialogButtonBox::Yes | QDialogButtonBox::No);
    // Overwrites the copy completely. If it shared data with the original, the second copy made
    // below would show the single Ok button instead of Yes and No.
    copy = config(DIALOG_CONFIG_NONE, QDialogButtonBox::Ok);
    RVDialogConfig reread(original);
    EXPECT_EQ(reread.buttons(), QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(reread.defaultButton(), QDialogButtonBox::No);
    EXPECT_TRUE(original.showRememberCheckBox());
    EXPECT_FALSE(original.showHeadline());
    EXPECT_FALSE(original.showForAllCheckBox());
    // The headline is still complete with the two items from helpHeadline().
    EXPECT_EQ(original.headlineConfig().items().size(), 2);
}

#include "RVDialogBaseTest.moc"
