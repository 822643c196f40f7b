/*
 * Checks two modal question dialogs: one answers with numeric codes for standard buttons, the
 * other with the value of a chosen command link. Both can carry a remember box whose state changes
 * the result. Each test prepares an RVModalAnswer before exec(), because exec() blocks until the
 * dialog is closed, and reads the decision from the dialog afterwards. Layout tests look into the
 * grid cells and save a screenshot.
 */
#include "guiwidgets/dialogs/RVDecisionDialog.h"

#include "guiwidgets/dialogs/RVExclusiveChoiceDialog.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The same sentence appears in two places: as a small label when there is no remember box, and as
// the tool tip of the box when there is one.
const QString hint = QStringLiteral("Sie können diese Einstellung jederzeit unter 'Optionen' wieder ändern.");

QPixmap picture(const QSize &theSize)
{
    QPixmap pixmap(theSize);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

// Returns the first check box below the dialog, or null if it has none. That is enough here
// because the tests expect no more than the remember box.
QCheckBox *checkBox(QWidget *theDialog)
{
    return theDialog->findChild<QCheckBox *>();
}

} // namespace

// The permanent decision equals the current one if the box is ticked and is 0 otherwise. The
// to-all codes are four above the plain ones: Yes 1 and 5, No 2 and 6. NoToAll without the tick
// therefore gives 6 and 0, and Cancel gives 0 either way.
TEST(RVDecisionDialogTest, buttonsGiveTheirCodesAndTheRememberBoxTheirPermanence)
{
    const struct
    {
        QDialogButtonBox::StandardButton button;
        bool remember;
        int current;
        int permanent;
    } rows[] = {
        {QDialogButtonBox::Yes, false, 1, 0},     {QDialogButtonBox::Yes, true, 1, 1},
        {QDialogButtonBox::No, true, 2, 2},       {QDialogButtonBox::YesToAll, true, 5, 5},
        {QDialogButtonBox::NoToAll, false, 6, 0}, {QDialogButtonBox::Cancel, true, 0, 0},
    };
    for (const auto &row : rows) {
        RVDecisionDialog dialog(QStringLiteral("Weiter?"), QStringLiteral("Merken"), nullptr, QPixmap(),
                                QStringLiteral("Titel"),
                                QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::YesToAll |
                                    QDialogButtonBox::NoToAll | QDialogButtonBox::Cancel,
                                QDialogButtonBox::Yes);
        checkBox(&dialog)->setChecked(row.remember);
        RVModalAnswer answer;
        answer.press(row.button);
        // Each of these buttons ends the dialog as accepted, even No and Cancel, so callers have
        // to read the decision and not the result of exec().
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.currentDecision(), row.current) << "button " << row.button;
        EXPECT_EQ(dialog.permanentDecision(), row.permanent) << "button " << row.button;
    }
}

TEST(RVDecisionDialogTest, withoutRememberTextNoBoxButTheHint)
{
    RVDecisionDialog dialog(QStringLiteral("Frage ohne Merken"), QString(), nullptr, QPixmap(), QString(),
                            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    EXPECT_EQ(checkBox(&dialog), nullptr);
    // An empty title falls back to this word.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Frage"));
    EXPECT_TRUE(dialog.button(QDialogButtonBox::No)->isDefault());
    QStringList texts;
    // findChildren() searches all levels, so the hint may sit in any nested widget.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("<small>(%1)</small>").arg(hint)));
    RVModalAnswer answer;
    answer.press(QDialogButtonBox::Yes);
    dialog.exec();
    EXPECT_EQ(dialog.currentDecision(), 1);
    // Without a box nothing can be remembered, so a Yes stays a decision for this one time.
    EXPECT_EQ(dialog.permanentDecision(), 0);
}

TEST(RVDecisionDialogTest, closingTheWindowLeavesNoDecision)
{
    RVDecisionDialog dialog(QStringLiteral("Schließen?"), QStringLiteral("Merken"), nullptr, QPixmap(), QString(),
                            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    // The ticked box shows that closing the window makes nothing permanent. Unlike the Cancel
    // button, closing ends exec() with Rejected, although both give decision 0.
    checkBox(&dialog)->setChecked(true);
    RVModalAnswer answer;
    answer.then([](QWidget *theWidget) { theWidget->close(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.currentDecision(), 0);
    EXPECT_EQ(dialog.permanentDecision(), 0);
}

TEST(RVDecisionDialogTest, toAllButtonsAreRenamedAndThePictureSitsLeft)
{
    RVStagedResources resources;
    RVDecisionDialog dialog(QStringLiteral("Sollen alle Fotos gedreht werden?"), QStringLiteral("Immer so"), nullptr,
                            picture(QSize(48, 48)), QStringLiteral("Drehen"),
                            QDialogButtonBox::YesToAll | QDialogButtonBox::NoToAll | QDialogButtonBox::Yes,
                            QDialogButtonBox::Yes);
    // Only the captions change: the buttons are still found by their standard codes.
    EXPECT_EQ(dialog.button(QDialogButtonBox::YesToAll)->text(), QStringLiteral("Ja, und nicht wieder fragen."));
    EXPECT_EQ(dialog.button(QDialogButtonBox::NoToAll)->text(), QStringLiteral("Nein, und nicht wieder fragen."));
    // The main area is a grid with the picture in column 0 and the question in column 1. This
    // picture keeps its size of 48 x 48.
    auto *grid = qobject_cast<QGridLayout *>(dialog.mainArea()->layout());
    ASSERT_NE(grid, nullptr);
    auto *pictureLabel = qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget());
    ASSERT_NE(pictureLabel, nullptr);
    EXPECT_EQ(pictureLabel->pixmap()->size(), QSize(48, 48));
    EXPECT_EQ(qobject_cast<QLabel *>(grid->itemAtPosition(0, 1)->widget())->text(),
              QStringLiteral("Sollen alle Fotos gedreht werden?"));
    EXPECT_EQ(checkBox(&dialog)->toolTip(), hint);
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("rvdecisiondialog.png"))));
}

// Remembering adds 4 to the chosen status, so 1 becomes 5, which the table writes as a cast
// number. The first and third possibility share the value 7, because values need not be unique and
// the caller gets the value, not the position.
TEST(RVExclusiveChoiceDialogTest, choosingGivesTheValueAndRememberAddsFour)
{
    const struct
    {
        int pressed;
        bool remember;
        RVExclusiveChoiceDialogResultStatus status;
        int value;
    } rows[] = {
        {0, false, EXCLUSIVE_CHOICE_STATUS_CHOSEN, 7},
        {1, true, RVExclusiveChoiceDialogResultStatus(5), 1},
        {2, false, EXCLUSIVE_CHOICE_STATUS_CHOSEN, 7},
    };
    for (const auto &row : rows) {
        RVExclusiveChoiceDialog dialog(QStringLiteral("Wahl"), QStringLiteral("Überschrift"), QString(),
                                       EXCLUSIVE_CHOICE_SHOW_REMEMBER_BOX, QString(), QPixmap(), nullptr);
        // Before any choice the result has a status of its own, distinct from chosen and canceled.
        EXPECT_EQ(dialog.result().status(), EXCLUSIVE_CHOICE_STATUS_NONE);
        dialog.addPossibility(QStringLiteral("Erste"), QStringLiteral("die erste"), 7);
        dialog.addPossibility(QStringLiteral("Zweite"), QStringLiteral("die zweite"), 1);
        dialog.addPossibility(QStringLiteral("Dritte"), QStringLiteral("wieder sieben"), 7);
        // The constructor got an empty text for the box, so the default wording is used.
        EXPECT_EQ(checkBox(&dialog)->text(), QStringLiteral("Diese Entscheidung für die Zukunft merken."));
        checkBox(&dialog)->setChecked(row.remember);
        RVModalAnswer answer;
        // The links are picked by position, which relies on findChildren() returning them in the
        // order they were added.
        answer.then(
            [&row](QWidget *theWidget) { theWidget->findChildren<QCommandLinkButton *>().at(row.pressed)->click(); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.result().status(), row.status);
        EXPECT_EQ(dialog.result().value(), row.value);
        EXPECT_TRUE(dialog.result().isChoosen());
        EXPECT_FALSE(dialog.result().isCanceled());
        EXPECT_EQ(dialog.result().shouldRemember(), row.remember);
    }
}

TEST(RVExclusiveChoiceDialogTest, escapeCloseAndCancelGiveStatusTwo)
{
    // The position in this list matters: the third way presses a Cancel button, so only round 2
    // asks the dialog for one.
    const std::function<void(QWidget *)> ways[] = {
        [](QWidget *theWidget) { QTest::keyClick(theWidget, Qt::Key_Escape); },
        [](QWidget *theWidget) { theWidget->close(); },
        [](QWidget *theWidget) { RVModalAnswer::pressButton(theWidget, QDialogButtonBox::Cancel); },
    };
    int way = 0;
    for (const auto &cancel : ways) {
        const auto options = way == 2 ? EXCLUSIVE_CHOICE_CANCEL_BUTTON | EXCLUSIVE_CHOICE_SHOW_REMEMBER_BOX
                                      : EXCLUSIVE_CHOICE_SHOW_REMEMBER_BOX;
        RVExclusiveChoiceDialog dialog(QString(), QStringLiteral("Überschrift"), QString(), options,
                                       QStringLiteral("Merken"), QPixmap(), nullptr);
        EXPECT_EQ(dialog.button(QDialogButtonBox::Cancel) != nullptr, way == 2);
        // The only value on offer is 3, so the 0 read after canceling cannot stem from a
        // possibility.
        dialog.addPossibility(QStringLiteral("Eine"), QString(), 3);
        // A ticked box must not add its 4 to a canceled result, whose status stays exactly
        // EXCLUSIVE_CHOICE_STATUS_CANCELED.
        checkBox(&dialog)->setChecked(true);
        RVModalAnswer answer;
        answer.then(cancel);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected) << "way " << way;
        EXPECT_EQ(dialog.result().status(), EXCLUSIVE_CHOICE_STATUS_CANCELED) << "way " << way;
        EXPECT_EQ(dialog.result().value(), 0);
        EXPECT_TRUE(dialog.result().isCanceled());
        EXPECT_FALSE(dialog.result().isChoosen());
        ++way;
    }
}

TEST(RVExclusiveChoiceDialogTest, infoAreaLayoutAndOptions)
{
    RVStagedResources resources;
    RVExclusiveChoiceDialog dialog(QStringLiteral("Titel"), QStringLiteral("Was möchten Sie tun?"), QString(),
                                   EXCLUSIVE_CHOICE_CANCEL_BUTTON | EXCLUSIVE_CHOICE_NO_CONTEXT_HELP |
                                       EXCLUSIVE_CHOICE_SHOW_REMEMBER_BOX,
                                   QStringLiteral("Immer so"), picture(QSize(256, 64)), nullptr);
    dialog.addPossibility(QStringLiteral("Speichern"), QStringLiteral("Die Änderungen sichern"), 0);
    dialog.addPossibility(QStringLiteral("Verwerfen"), QStringLiteral("Die Änderungen gehen verloren"), 1);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    // With a Cancel button present, it is the default, so Enter does not pick a possibility by
    // accident.
    EXPECT_TRUE(dialog.button(QDialogButtonBox::Cancel)->isDefault());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Titel"));
    auto *headline = dialog.findChild<QLabel *>(QStringLiteral("RVExclusiveChoiceDialogHeadlineLabel"));
    ASSERT_NE(headline, nullptr);
    // An empty sub-headline gets no label, but its grid row is still filled, as the check of cell
    // (1, 0) shows.
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("RVExclusiveChoiceDialogHeadlineSubLabel")), nullptr);
    auto *grid = qobject_cast<QGridLayout *>(headline->parentWidget()->layout());
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), headline);
    auto *pictureLabel = qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget());
    // The 256 x 64 picture is halved in both directions, which keeps its ratio of 4 to 1.
    EXPECT_EQ(pictureLabel->pixmap()->size(), QSize(128, 32));
    EXPECT_NE(grid->itemAtPosition(1, 0), nullptr); // the empty sub-headline's placeholder
    EXPECT_EQ(checkBox(&dialog)->text(), QStringLiteral("Immer so"));
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("rvexclusivechoice.png"))));
}
