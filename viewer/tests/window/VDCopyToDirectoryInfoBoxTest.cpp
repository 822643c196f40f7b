/*
 * Checks when the hint about copying to a directory appears, what it shows and how its two tick
 * boxes affect later calls. The box is modal, so each test that expects it prepares its answers
 * before asking for it. One tick box switches off the stored setting, the other silences the hint
 * without touching that setting. The tests that confirm a tick therefore run in a fresh process,
 * where the silence cannot reach other tests.
 */
#include "viewer/window/VDCopyToDirectoryInfoBox.h"

#include "guiwidgets/dialogs/RVHTMLInfoMessageBox.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestChild.h"
#include "viewer/config/VDPhotoToolConfig.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Both labels are compared with the button texts letter for letter. The second has an umlaut,
// which is why answer() converts them with fromUtf8().
const char ourNeverAgain[] = "Nie wieder anzeigen";
const char ourNotThisRun[] = "Während des aktuellen Programmlaufs nicht mehr anzeigen.";

// A key that was never written gives an empty string, which tells "nothing stored" apart from a
// stored "false".
QString storedSetting()
{
    return QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"))
        .value(QStringLiteral("MTmyShowSaveInUserSpecifiedDirInfoBox"))
        .toString();
}

QAbstractButton *buttonWithText(QWidget *theBox, const QString &theText)
{
    const QList<QAbstractButton *> buttons = theBox->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->text() == theText)
            return button;
    ADD_FAILURE() << "no button " << theText.toStdString();
    return nullptr;
}

/// Ticks theCheckBox (none when empty) and presses OK or Abbrechen.
RVModalAnswer::Step answer(const char *theCheckBox, bool theConfirm)
{
    // The tick comes first because OK or Abbrechen closes the box. The step keeps only the
    // pointer, so the label must live until the box is answered, as the constants above do.
    return [theCheckBox, theConfirm](QWidget *theBox) {
        if (theCheckBox)
            buttonWithText(theBox, QString::fromUtf8(theCheckBox))->click();
        buttonWithText(theBox, theConfirm ? QStringLiteral("OK") : QStringLiteral("Abbrechen"))->click();
    };
}

/// Asks for the hint while rejecting any box that shows; the number of boxes shown.
int boxesShownWhenAsked(bool *theResult)
{
    int shown = 0;
    QTimer timer;
    timer.setInterval(5);
    // The timer fires inside the event loop of the modal box, which would otherwise block the call
    // below for good. If no box opens, the count stays 0.
    QObject::connect(&timer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++shown;
            box->reject();
        }
    });
    timer.start();
    *theResult = VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox();
    return shown;
}

class VDCopyToDirectoryInfoBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store is emptied before the configuration reads it again; the other way round,
        // values from an earlier test would stay in memory.
        QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).clear();
        VDPhotoToolConfig::instance()->read();
    }
};

TEST_F(VDCopyToDirectoryInfoBoxTest, showsTheHintTextOnce)
{
    QString shown;
    QSize size;
    RVModalAnswer answers;
    // Text and size are taken while the box is still open, then it is confirmed without a tick.
    answers.then([&shown, &size](QWidget *theBox) {
        shown = theBox->findChild<QTextEdit *>()->toHtml();
        size = theBox->size();
        answer(nullptr, true)(theBox);
    });
    EXPECT_TRUE(VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox());
    EXPECT_TRUE(answers.done());

    // QTextEdit rewrites the HTML it is given, so the expected text goes through one as well, with
    // the same alignment, before the two are compared.
    QTextEdit expected;
    expected.setText(QStringLiteral(
        "<span style=\"font-size:12px\">Kopieren Sie das aktuelle Foto in ein von Ihnen gewünschtes "
        "Verzeichnis.<br><br>Das Verzeichnis können Sie im folgenden Dialog oder in der Programmkonfiguration unter "
        "\"Fotos speichern in\" wählen.<br><br>Beachten Sie, dass sie das Verzeichnis nach jedem Programmstart neu "
        "wählen müssen.<br><br></span>"));
    QTextCursor all(expected.document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    all.mergeBlockFormat(format);
    EXPECT_EQ(expected.toHtml(), shown);
    EXPECT_EQ(QSize(640, 240), size);
}

// Cancel stores nothing, whichever box was ticked; the hint then comes again.
TEST_F(VDCopyToDirectoryInfoBoxTest, cancelStoresNothing)
{
    for (const char *ticked : {static_cast<const char *>(nullptr), ourNeverAgain, ourNotThisRun}) {
        SCOPED_TRACE(ticked ? ticked : "none");
        RVModalAnswer answers;
        // The first answer cancels, the second confirms the box that has to come again. That OK
        // has no tick, so the next round starts from the same state.
        answers.then(answer(ticked, false)).then(answer(nullptr, true));
        EXPECT_FALSE(VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox());
        EXPECT_TRUE(VDPhotoToolConfig::instance()->showSaveInUserSpecifiedDirInfoBox());
        EXPECT_TRUE(storedSetting().isEmpty());
        EXPECT_TRUE(VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox());
        EXPECT_TRUE(answers.done());
    }
}

TEST_F(VDCopyToDirectoryInfoBoxTest, neverAgainWritesTheSetting)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVModalAnswer answers;
    answers.then(answer(ourNeverAgain, true));
    EXPECT_TRUE(VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox());
    EXPECT_FALSE(VDPhotoToolConfig::instance()->showSaveInUserSpecifiedDirInfoBox());
    EXPECT_EQ(QStringLiteral("false"), storedSetting());
    // Starts as false, so that true can only come from the call.
    bool goesOn = false;
    EXPECT_EQ(0, boxesShownWhenAsked(&goesOn));
    EXPECT_TRUE(goesOn);
}

TEST_F(VDCopyToDirectoryInfoBoxTest, notThisRunSilencesTheRestOfTheRunOnly)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVModalAnswer answers;
    answers.then(answer(ourNotThisRun, true));
    EXPECT_TRUE(VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox());
    EXPECT_TRUE(answers.done());
    // The setting is still on and nothing is stored, yet no box may show below: the silence is
    // kept apart from the setting.
    EXPECT_TRUE(VDPhotoToolConfig::instance()->showSaveInUserSpecifiedDirInfoBox());
    EXPECT_TRUE(storedSetting().isEmpty());
    bool goesOn = false;
    EXPECT_EQ(0, boxesShownWhenAsked(&goesOn));
    EXPECT_TRUE(goesOn);
}

TEST_F(VDCopyToDirectoryInfoBoxTest, switchedOffShowsNoBoxAndGoesOn)
{
    VDPhotoToolConfig::instance()->setShowSaveInUserSpecifiedDirInfoBox(false);
    bool goesOn = false;
    EXPECT_EQ(0, boxesShownWhenAsked(&goesOn));
    EXPECT_TRUE(goesOn);
    VDPhotoToolConfig::instance()->setShowSaveInUserSpecifiedDirInfoBox(true);
}

} // namespace
