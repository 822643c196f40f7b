#include "guiwidgets/dialogs/RVAutoCloseDialog.h"
#include "guiwidgets/dialogs/RVChooseFotoDialog.h"
#include "guiwidgets/dialogs/RVCrazyDialog.h"
#include "guiwidgets/dialogs/RVHTMLInfoMessageBox.h"
#include "guiwidgets/frame/RVConfigGUI.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWebView>

#include <gtest/gtest.h>

namespace {

/// An auto-close box whose clock the test sets, ticking every millisecond.
class RVFakeClockAutoCloseDialog : public RVAutoCloseDialog
{
public:
    RVFakeClockAutoCloseDialog(const QString &theText, int theSeconds, bool theDefaultEnabled)
        : RVAutoCloseDialog(QStringLiteral("Netzwerk"), theText, theSeconds, QMessageBox::Warning,
                            QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel,
                            theDefaultEnabled, nullptr)
    {
        setTickInterval(1);
    }

    qint64 myElapsed = 0;
    QStringList myRetryTexts;

protected:
    qint64 elapsedMilliseconds() const override { return myElapsed; }
    void timerEvent(QTimerEvent *theEvent) override
    {
        RVAutoCloseDialog::timerEvent(theEvent);
        myRetryTexts << button(QMessageBox::Retry)->text();
        myElapsed += 1000;
    }
};

QList<QPixmap> fotos(int theCount)
{
    QList<QPixmap> list;
    for (int i = 0; i < theCount; ++i) {
        QPixmap pixmap(60, 40);
        pixmap.fill(QColor::fromHsv(i * 60, 200, 200));
        list << pixmap;
    }
    return list;
}

} // namespace

TEST(RVAutoCloseDialogTest, countsDownAndPressesTheDisabledDefaultButton)
{
    RVFakeClockAutoCloseDialog dialog(QStringLiteral("Neuer Versuch in %1."), 180, false);
    QAbstractButton *retry = dialog.button(QMessageBox::Retry);
    const QString retryText = retry->text().section(QStringLiteral(" - "), 0, 0);
    EXPECT_EQ(retry->text(), retryText + QStringLiteral(" - 3:00"));
    EXPECT_FALSE(retry->isEnabled());
    EXPECT_EQ(dialog.text(), QStringLiteral("Neuer Versuch in 3:00."));

    EXPECT_EQ(dialog.exec(), int(QMessageBox::Retry));
    ASSERT_EQ(dialog.myRetryTexts.size(), 181);
    EXPECT_EQ(dialog.myRetryTexts.at(0), retryText + QStringLiteral(" - 3:00"));
    EXPECT_EQ(dialog.myRetryTexts.at(1), retryText + QStringLiteral(" - 2:59"));
    EXPECT_EQ(dialog.myRetryTexts.at(175), retryText + QStringLiteral(" - 0:05"));
    EXPECT_EQ(dialog.myRetryTexts.last(), retryText + QStringLiteral(" - 0:00"));
    EXPECT_TRUE(retry->isEnabled());
}

TEST(RVAutoCloseDialogTest, zeroSecondsAndNoPlaceholder)
{
    RVFakeClockAutoCloseDialog dialog(QStringLiteral("Keine Zeitangabe."), 0, true);
    EXPECT_TRUE(dialog.button(QMessageBox::Retry)->text().endsWith(QStringLiteral(" - 0:00")));
    EXPECT_EQ(dialog.exec(), int(QMessageBox::Retry));
    EXPECT_EQ(dialog.myRetryTexts.size(), 1);
    EXPECT_EQ(dialog.text(), QStringLiteral("Keine Zeitangabe."));
}

TEST(RVAutoCloseDialogTest, timeFillsTheLowestNumberedPlaceholder)
{
    // The busy servers' message carries only "%2".
    RVFakeClockAutoCloseDialog dialog(QStringLiteral("Erneut in %2 Minuten, %3 [1005]"), 125, false);
    EXPECT_EQ(dialog.text(), QStringLiteral("Erneut in 2:05 Minuten, %3 [1005]"));
}

TEST(RVAutoCloseDialogTest, userMayAnswerBeforeAndEscapeIsTheEscapeButton)
{
    RVAutoCloseDialog dialog(QStringLiteral("Netzwerk"), QStringLiteral("%1"), 60, QMessageBox::Information,
                             QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel, true,
                             nullptr);
    RVModalAnswer answer;
    answer.then([](QWidget *theWidget) { QTest::keyClick(theWidget, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), int(QMessageBox::Cancel));
    EXPECT_EQ(dialog.text(), QStringLiteral("1:00"));

    RVStagedResources resources;
    RVAutoCloseDialog shown(QStringLiteral("Verbindung"),
                            QStringLiteral("Die Verbindung ist fehlgeschlagen. Neuer Versuch in %1."), 125,
                            QMessageBox::Warning, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
                            QMessageBox::Cancel, false, nullptr);
    shown.show();
    shown.grab().save(RVStagedResources::screenshotPath(QStringLiteral("rvautoclose.png")));
    // What the user reads before the first tick: the time left in the text and on the
    // disabled default button.
    EXPECT_EQ(shown.text(), QStringLiteral("Die Verbindung ist fehlgeschlagen. Neuer Versuch in 2:05."));
    EXPECT_TRUE(shown.button(QMessageBox::Retry)->text().endsWith(QStringLiteral(" - 2:05")));
    EXPECT_FALSE(shown.button(QMessageBox::Retry)->isEnabled());
}

TEST(RVChooseFotoDialogTest, gridColumnsFollowTheSquareRoot)
{
    const struct
    {
        int count;
        int columns;
        int rows;
    } rows[] = {{0, 0, 0}, {1, 1, 1}, {4, 2, 2}, {5, 2, 3}, {9, 3, 3}};
    for (const auto &row : rows) {
        RVChooseFotoDialog dialog(nullptr, QStringLiteral("Foto wählen"), QStringLiteral("Welches Foto?"),
                                  fotos(row.count), QString());
        EXPECT_FALSE(dialog.button(QDialogButtonBox::Ok)->isEnabled());
        EXPECT_TRUE(dialog.button(QDialogButtonBox::Abort)->isDefault());
        auto *grid = dialog.mainArea()->findChild<QGridLayout *>();
        if (row.count == 0) {
            EXPECT_EQ(grid, nullptr);
            continue;
        }
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->columnCount(), row.columns) << row.count;
        EXPECT_EQ(grid->rowCount(), row.rows) << row.count;
        auto *last = qobject_cast<QPushButton *>(
            grid->itemAtPosition((row.count - 1) / row.columns, (row.count - 1) % row.columns)->widget());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->property("CreateButtonClass").toString(), QStringLiteral("FotoButton"));
        EXPECT_EQ(last->iconSize(), QSize(80, 60));
    }
}

TEST(RVChooseFotoDialogTest, decisionsAndTheSelectedPhoto)
{
    const struct
    {
        bool pick;
        bool remember;
        int button; // 0: close the window
        int decision;
        int index;
    } rows[] = {
        {true, false, QDialogButtonBox::Ok, 1, 2},
        {true, true, QDialogButtonBox::Ok, 5, 2},
        {false, true, QDialogButtonBox::Abort, 6, -1},
        {false, false, QDialogButtonBox::Abort, 2, -1},
        {true, true, 0, 0, 2},
    };
    for (const auto &row : rows) {
        RVChooseFotoDialog dialog(nullptr, QStringLiteral("Foto wählen"), QStringLiteral("Welches Foto?"), fotos(3),
                                  QStringLiteral("Immer das erste nehmen"));
        dialog.findChild<QCheckBox *>()->setChecked(row.remember);
        RVModalAnswer answer;
        answer.then([&row, &dialog](QWidget *theWidget) {
            if (row.pick) {
                auto *grid = dialog.mainArea()->findChild<QGridLayout *>();
                qobject_cast<QPushButton *>(grid->itemAt(2)->widget())->click();
                EXPECT_TRUE(dialog.button(QDialogButtonBox::Ok)->isEnabled());
            }
            if (row.button)
                RVModalAnswer::pressButton(theWidget, row.button);
            else
                theWidget->close();
        });
        dialog.exec();
        EXPECT_EQ(dialog.currentDecision(), row.decision);
        EXPECT_EQ(dialog.selectedFotoIndex(), row.index);
    }
}

TEST(RVChooseFotoDialogTest, eachPhotoShowsInTheMiddleOfItsButton)
{
    RVStagedResources resources;
    const QList<QPixmap> photos = fotos(5);
    RVChooseFotoDialog dialog(nullptr, QStringLiteral("Foto wählen"),
                              QStringLiteral("Welches Foto soll auf den Umschlag?"), photos,
                              QStringLiteral("Immer das erste Foto nehmen"));
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    shot.save(RVStagedResources::screenshotPath(QStringLiteral("rvchoosefoto.png")));
    auto *grid = dialog.mainArea()->findChild<QGridLayout *>();
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < photos.size(); ++i) {
        QWidget *button = grid->itemAt(i)->widget();
        const QPoint middle = button->mapTo(&dialog, button->rect().center());
        EXPECT_EQ(shot.pixelColor(middle), photos.at(i).toImage().pixelColor(0, 0)) << i;
    }
}

TEST(RVHTMLInfoMessageBoxTest, checkBoxesExcludeEachOther)
{
    RVHTMLInfoMessageBox box(nullptr, true, true, false);
    box.setText(QStringLiteral("<b>Tipp:</b> Fotos lassen sich drehen."));
    auto *neverAgain = box.findChild<QCheckBox *>();
    QCheckBox *notThisRun = nullptr;
    for (QCheckBox *check : box.findChildren<QCheckBox *>())
        (check->text() == QStringLiteral("Nie wieder anzeigen") ? neverAgain : notThisRun) = check;
    ASSERT_NE(notThisRun, nullptr);
    EXPECT_EQ(notThisRun->text(), QStringLiteral("Während des aktuellen Programmlaufs nicht mehr anzeigen."));
    box.show();
    neverAgain->click();
    EXPECT_TRUE(box.showNeverAgain());
    notThisRun->click();
    EXPECT_TRUE(box.showNotDuringCurrentProgramRun());
    EXPECT_FALSE(box.showNeverAgain());
    neverAgain->click();
    EXPECT_FALSE(box.showNotDuringCurrentProgramRun());
    neverAgain->click();
    EXPECT_FALSE(box.showNeverAgain());
    EXPECT_FALSE(box.showNotDuringCurrentProgramRun());

    // Layout top to bottom: text, not-this-run, never-again, buttons.
    QLayout *layout = box.layout();
    EXPECT_NE(qobject_cast<QTextEdit *>(layout->itemAt(0)->widget()), nullptr);
    EXPECT_EQ(layout->itemAt(1)->widget(), notThisRun);
    EXPECT_EQ(layout->itemAt(2)->widget(), neverAgain);
    EXPECT_TRUE(box.grab().save(RVStagedResources::screenshotPath(QStringLiteral("rvhtmlinfo.png"))));
}

TEST(RVHTMLInfoMessageBoxTest, okAcceptsCancelOnlyOnRequestEscapeRejects)
{
    RVHTMLInfoMessageBox plain(nullptr, false, false, false);
    EXPECT_FALSE(plain.showNeverAgain());
    EXPECT_FALSE(plain.showNotDuringCurrentProgramRun());
    plain.setText(QStringLiteral("Hinweis"));
    RVModalAnswer answer;
    answer.then([](QWidget *theWidget) {
        for (QPushButton *button : theWidget->findChildren<QPushButton *>())
            EXPECT_EQ(button->isVisible(), button->text() == QStringLiteral("OK")) << button->text().toStdString();
        QTest::keyClick(theWidget, Qt::Key_Escape);
    });
    EXPECT_EQ(plain.exec(), QDialog::Rejected);

    RVHTMLInfoMessageBox withCancel(nullptr, false, false, true);
    RVModalAnswer ok;
    ok.then([](QWidget *theWidget) {
        for (QPushButton *button : theWidget->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("OK"))
                button->click();
    });
    EXPECT_EQ(withCancel.exec(), QDialog::Accepted);
}

TEST(RVHTMLInfoMessageBoxTest, htmlReplacesTheTextViewAndDelegatesLinks)
{
    RVHTMLInfoMessageBox box(nullptr, true, false, false);
    box.setText(QStringLiteral("vorher"));
    box.setHTML(QStringLiteral("<a href='https://example.invalid/hilfe'>Hilfe</a>"), QUrl());
    EXPECT_EQ(box.findChild<QTextEdit *>(), nullptr);
    auto *view = box.findChild<QWebView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(box.layout()->itemAt(0)->widget(), view);
    EXPECT_EQ(view->page()->linkDelegationPolicy(), QWebPage::DelegateAllLinks);
    QSignalSpy links(&box, &RVHTMLInfoMessageBox::linkClicked);
    Q_EMIT view->linkClicked(QUrl(QStringLiteral("https://example.invalid/hilfe")));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://example.invalid/hilfe")));
    box.setText(QStringLiteral("nachher"));
    EXPECT_EQ(box.findChild<QWebView *>(), nullptr);
    EXPECT_EQ(box.layout()->itemAt(0)->widget(), box.findChild<QTextEdit *>());
}

TEST(RVCrazyDialogTest, holesShrinkWithTheAnimation)
{
    RVCrazyDialog dialog(nullptr, Qt::WindowFlags());
    dialog.resize(400, 300);
    dialog.calcMask(0);
    QRegion mask = dialog.mask();
    // 10 columns of 40 pixels and 7 rows of 42: the first hole is 40 by 42 around (19, 20).
    EXPECT_TRUE(mask.intersected(QRect(-1, -1, 40, 42)).isEmpty());
    EXPECT_TRUE(mask.contains(QPoint(-2, 20)));
    EXPECT_TRUE(mask.contains(QPoint(19, -2)));
    EXPECT_FALSE(mask.contains(QPoint(360 + 19, 252 + 20)));
    EXPECT_TRUE(mask.contains(QPoint(399, 20)));
    EXPECT_TRUE(mask.contains(QPoint(20, 293)));
    EXPECT_FALSE(mask.contains(QPoint(20, 292)));

    dialog.calcMask(0.5);
    mask = dialog.mask();
    EXPECT_TRUE(mask.intersected(QRect(9, 10, 20, 20)).isEmpty());
    EXPECT_TRUE(mask.contains(QPoint(8, 20)));
    EXPECT_TRUE(mask.contains(QPoint(29, 20)));

    dialog.calcMask(1);
    EXPECT_EQ(dialog.mask(), QRegion(-100, -100, 600, 500));

    RVCrazyDialog tall(nullptr, Qt::WindowFlags());
    tall.resize(100, 400);
    tall.calcMask(0);
    // 2 columns of 50 pixels and 10 rows of 40.
    EXPECT_TRUE(tall.mask().intersected(QRect(-1, -1, 50, 40)).isEmpty());
    EXPECT_TRUE(tall.mask().contains(QPoint(99, 10)));
}

TEST(RVCrazyDialogTest, animationOnlyWhenSwitchedOnAndAnEmptyDialogIsSafe)
{
    RVConfigGUI *gui = RVConfigGUI::instance();
    const bool saved = gui->animatedWindows();
    gui->setAnimatedWindows(false);
    {
        RVCrazyDialog dialog(nullptr, Qt::WindowFlags());
        dialog.resize(200, 100);
        dialog.show();
        EXPECT_TRUE(dialog.mask().isEmpty());
    }
    gui->setAnimatedWindows(true);
    {
        RVCrazyDialog dialog(nullptr, Qt::WindowFlags());
        dialog.resize(200, 100);
        dialog.show();
        EXPECT_FALSE(dialog.mask().isEmpty());
        EXPECT_FALSE(dialog.mask().contains(QPoint(9, 9)));
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.mask().contains(QPoint(9, 9)); }, 30000));

        dialog.setMinimumSize(0, 0);
        dialog.resize(0, 0);
        dialog.calcMask(0);
        dialog.hide();
        dialog.show();
    }
    gui->setAnimatedWindows(saved);
}
