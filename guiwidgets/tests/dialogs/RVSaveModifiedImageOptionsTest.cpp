#include "guiwidgets/dialogs/RVSaveModifiedImageOptions.h"

#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Flags
{
    bool allowCancel = true;
    bool offerDiscard = true;
    bool transparency = true;
    bool originalWritable = true;
};

std::unique_ptr<RVSaveModifiedImageOptions> makeDialog(const Flags &theFlags, const QString &theOriginal,
                                                       const QString &theNewName)
{
    auto dialog = std::make_unique<RVSaveModifiedImageOptions>(nullptr, theFlags.allowCancel, theFlags.offerDiscard,
                                                               theFlags.transparency, theFlags.originalWritable);
    dialog->setOriginalFileName(theOriginal);
    dialog->setSuggestionForNewName(theNewName);
    return dialog;
}

void choose(RVSaveModifiedImageOptions &theDialog, const char *theRadio)
{
    theDialog.findChild<QRadioButton *>(theRadio)->setChecked(true);
}

void pressOk(RVSaveModifiedImageOptions &theDialog)
{
    theDialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

struct SaveOptionsRow
{
    const char *radio;
    const char *original;
    const char *newName;
    bool transparency;
    int expectedQuestions;
    int expectedResult;
};

class RVSaveModifiedImageOptionsChoiceTest : public ::testing::TestWithParam<SaveOptionsRow>
{
};

TEST_P(RVSaveModifiedImageOptionsChoiceTest, QuestionsAndResult)
{
    const SaveOptionsRow row = GetParam();
    Flags flags;
    flags.transparency = row.transparency;
    auto dialog = makeDialog(flags, row.original, row.newName);
    choose(*dialog, row.radio);
    RVModalAnswer yes;
    if (row.expectedQuestions > 0)
        yes.press(QMessageBox::Yes);
    dialog->show();
    pressOk(*dialog);
    EXPECT_EQ(yes.answered(), row.expectedQuestions);
    EXPECT_EQ(dialog->result(), row.expectedResult);
    EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RVSaveModifiedImageOptionsChoiceTest,
    ::testing::Values(SaveOptionsRow {"saveUnderNewNameRadioButton", "/p/a.png", "/p/b.jpg", true, 1, 1},
                      // Upper-case suffixes are still png: no needless warning.
                      SaveOptionsRow {"saveUnderNewNameRadioButton", "/p/a.png", "/p/b.PNG", true, 0, 1},
                      SaveOptionsRow {"overwriteOriginalRadioButton", "/p/a.png", "/p/b.jpg", true, 0, 0},
                      SaveOptionsRow {"overwriteOriginalRadioButton", "/p/a.jpg", "/p/b.png", true, 1, 0},
                      SaveOptionsRow {"discardRadioButton", "/p/a.jpg", "/p/b.jpg", true, 0, 2},
                      SaveOptionsRow {"saveUnderNewNameRadioButton", "/p/a.jpg", "/p/b.jpg", false, 0, 1}),
    [](const ::testing::TestParamInfo<SaveOptionsRow> &theInfo) { return "Row" + std::to_string(theInfo.index); });

TEST(RVSaveModifiedImageOptionsTest, NoToTheQuestionKeepsTheDialogOpen)
{
    auto dialog = makeDialog(Flags(), "/p/a.png", "/p/b.jpg");
    dialog->show();
    {
        RVModalAnswer no;
        no.then([](QWidget *theBox) {
            EXPECT_EQ(theBox->windowTitle(), "Transparenz verwerfen ?");
            EXPECT_TRUE(qobject_cast<QMessageBox *>(theBox)->text().contains("\"png\"."));
            RVModalAnswer::pressButton(theBox, QMessageBox::No);
        });
        pressOk(*dialog);
        EXPECT_EQ(no.answered(), 1);
    }
    EXPECT_TRUE(dialog->isVisible());
    // The user picks a png name now and Ok closes without asking.
    dialog->findChild<QLineEdit *>("newNameLineEdit")->setText("/p/b.png");
    pressOk(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(dialog->newFileName(), "/p/b.png");
}

TEST(RVSaveModifiedImageOptionsTest, EmptyTargetIsRefused)
{
    auto dialog = makeDialog(Flags(), "/p/a.png", "");
    dialog->show();
    pressOk(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QLineEdit *>("newNameLineEdit")->setText("/p/c.png");
    pressOk(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 1);
}

TEST(RVSaveModifiedImageOptionsTest, CancelAndEscapeDiscard)
{
    for (bool allowCancel : {true, false}) {
        Flags flags;
        flags.allowCancel = allowCancel;
        auto dialog = makeDialog(flags, "/p/a.png", "/p/b.png");
        auto *box = dialog->findChild<QDialogButtonBox *>("buttonBox");
        EXPECT_EQ(box->button(QDialogButtonBox::Cancel) != nullptr, allowCancel);
        dialog->show();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 2);
    }
}

TEST(RVSaveModifiedImageOptionsTest, FlagsShapeTheForm)
{
    Flags flags;
    flags.offerDiscard = false;
    flags.originalWritable = false;
    auto dialog = makeDialog(flags, "/p/a.raw", "/p/a.png");
    dialog->show();
    EXPECT_FALSE(dialog->findChild<QRadioButton *>("discardRadioButton")->isVisible());
    auto *overwrite = dialog->findChild<QRadioButton *>("overwriteOriginalRadioButton");
    EXPECT_FALSE(overwrite->isEnabled());
    EXPECT_EQ(overwrite->toolTip(), "Leider kann das Originaldateiformat nicht geschrieben werden.");
    EXPECT_TRUE(dialog->findChild<QRadioButton *>("saveUnderNewNameRadioButton")->isChecked());
    dialog->grab().save(RVStagedResources::screenshotPath("RVSaveModifiedImageOptions.png"));
}

TEST(RVSaveModifiedImageOptionsTest, CancelledFileDialogKeepsTheName)
{
    auto dialog = makeDialog(Flags(), "/p/a.png", "/p/b.png");
    dialog->show();
    RVModalAnswer cancel;
    cancel.then([](QWidget *theDialog) {
        EXPECT_TRUE(qobject_cast<QFileDialog *>(theDialog));
        EXPECT_EQ(theDialog->windowTitle(), "Speichern als");
        qobject_cast<QDialog *>(theDialog)->reject();
    });
    dialog->findChild<QPushButton *>("chooseFilePushButton")->click();
    EXPECT_EQ(cancel.answered(), 1);
    EXPECT_EQ(dialog->newFileName(), "/p/b.png");
}
