/*
 * Exercises the photo information dock, whose first tab shows and edits the current photo and
 * whose second sends batch changes as signals. The fixture shows three photos, connects a table
 * model, and activates the dock's window, since title editing and deletion depend on keyboard
 * focus. Selecting a photo in the main list updates the form; edits go to the photo's metadata,
 * whose change signal refreshes the title, stars, date and table. Batch changes are collected as
 * text by a recorder, which lets the tests compare both content and order.
 */
#include "viewer/panels/VDMetaDataWidget.h"

#include "guiwidgets/inputs/RVRatingEdit.h"
#include "testsupport/RVModalAnswer.h"
#include "viewer/panels/VDMetaDataTableModel.h"
#include "viewer/tests/VDEventRecorder.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/panels/VDPanelPhotos.h"
#include "viewer/tests/panels/VDPanelWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBox>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// This text is a real row of the keyword list, kept at its end; typing over it adds a keyword.
const QString ourPlaceholder = QStringLiteral("<Neues Schlagwort eingeben>");
// Set by the dock once a photo without a title is shown. The form starts with a different wording,
// which lets a test tell the two states apart.
const QString ourTitlePlaceholder = QStringLiteral("Bitte geben Sie hier einen Titel ein");

using VDPanelWidgets::child;

/// The batch signals of a dock, as text, in the order they came.
class BatchRecorder : public VDEventRecorder
{
public:
    // Passing myContext as the context object ties the connections to its life. Each signal
    // becomes one short line, so a whole press of the button can be compared as a list of strings.
    explicit BatchRecorder(VDMetaDataWidget &theDock)
    {
        QObject::connect(&theDock, &VDMetaDataWidget::addKeywords, &myContext, [this](const QStringList &theWords) {
            // Keywords are joined with a bar, as in add(a|b). An empty list still leaves a trace,
            // as add(), and so differs from no signal at all.
            events << QStringLiteral("add(%1)").arg(theWords.join(QLatin1Char('|')));
        });
        QObject::connect(&theDock, &VDMetaDataWidget::setKeywords, &myContext, [this](const QStringList &theWords) {
            events << QStringLiteral("set(%1)").arg(theWords.join(QLatin1Char('|')));
        });
        QObject::connect(
            &theDock, &VDMetaDataWidget::adjustDateTimeBy, &myContext,
            [this](int theYears, int theMonths, int theDays, int theSeconds) {
                events
                    << QStringLiteral("shift(%1,%2,%3,%4)").arg(theYears).arg(theMonths).arg(theDays).arg(theSeconds);
            });
        QObject::connect(&theDock, &VDMetaDataWidget::setCopyrightInformation, &myContext,
                         [this](const QString &theCopyright, const QString &thePhotographer) {
                             events << QStringLiteral("copyright(%1,%2)").arg(theCopyright, thePhotographer);
                         });
    }
};

// Shows the dock with three photos loaded and a table model attached. The number matters, as the
// question before keywords are deleted names it.
class VDMetaDataWidgetTest : public VDPanelPhotos
{
protected:
    void SetUp() override
    {
        VDPanelPhotos::SetUp();
        show(copy({QStringLiteral("Canon_40D.jpg"), QStringLiteral("gps/DSCN0010.jpg"),
                   QStringLiteral("xmp/BlueSquare.jpg")}));
        myTable = std::make_unique<VDMetaDataTableModel>();
        myDock = std::make_unique<VDMetaDataWidget>();
        myDock->setExifData(myTable.get());
        myDock->hideSaveButtons();
        myDock->resize(300, 640);
        myDock->show();
        // A widget receives focus events only in an active window. Without this, clearing the
        // title's placeholder and handleDel() could not be tested.
        QApplication::setActiveWindow(myDock.get());
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs with the
        // two widget pointers below still null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(myDock.get()));
        myTitle = child<QPlainTextEdit>(*myDock, "titlePlainTextEdit");
        myKeywords = child<QListView>(*myDock, "VDPhotoKeywordsListView");
    }
    void TearDown() override
    {
        // The dock is destroyed before the table model it displays, since the model belongs to the
        // fixture and not to the dock.
        myDock.reset();
        myTable.reset();
        VDPanelPhotos::TearDown();
    }

    /// Makes theName current; the dock follows.
    const VDPhoto *showPhoto(const QString &theName)
    {
        const VDPhoto *shown = photo(theName);
        mainList()->setCurrentPhotoTo(shown);
        return shown;
    }

    RVRatingEdit *stars() const { return child<QWidget>(*myDock, "starWidget")->findChild<RVRatingEdit *>(); }

    // Sets the tick and does not toggle it, so ticking a group a second time, as addBatchKeyword()
    // may do, changes nothing.
    void tick(const char *theGroup) { child<QGroupBox>(*myDock, theGroup)->setChecked(true); }
    // click() runs the connected slots before it returns, so the recorder can be read right
    // afterwards. A question the dock asks also blocks in here.
    void applyToAll() { child<QPushButton>(*myDock, "pushButtonApplyToAll")->click(); }

    /// On the batch tab, with its keyword group ticked (else the list is disabled), types
    /// theText over the placeholder row in place and commits it.
    void addBatchKeyword(const QString &theText)
    {
        child<QTabWidget>(*myDock, "metaDataInformationTabWidget")->setCurrentIndex(1);
        tick("groupBoxKeywords");
        // The placeholder is the last row, hence rowCount() - 1. The dock then appends a new
        // placeholder, so several keywords can be added by repeated calls.
        VDPanelWidgets::editInPlace(myKeywords, myKeywords->model()->index(myKeywords->model()->rowCount() - 1, 0),
                                    theText);
    }

    // Includes the placeholder: three keywords make four rows. The cast relies on the dock giving
    // its list view a QStringListModel.
    QStringList batchRows() const { return static_cast<QStringListModel *>(myKeywords->model())->stringList(); }

    std::unique_ptr<VDMetaDataTableModel> myTable;
    std::unique_ptr<VDMetaDataWidget> myDock;
    // Both widgets belong to the dock, so these pointers are valid until TearDown() resets it.
    QPlainTextEdit *myTitle = nullptr;
    QListView *myKeywords = nullptr;
};

// A plain TEST, because the fixture would already have shown a photo. It has no SetUp(), so the
// start-up is called by hand.
TEST(VDMetaDataWidgetFormTest, TheFormStartsAsDesigned)
{
    VDPhotoFixtures::startUp();
    VDMetaDataWidget dock;

    EXPECT_EQ(dock.objectName(), QStringLiteral("RVMetaDataWidget")) << "the dock's own name is kept";
    EXPECT_EQ(dock.windowTitle(), QStringLiteral(" Fotoinformationen"));
    EXPECT_EQ(dock.toolTip(), QStringLiteral("Die Metadaten des aktuell angezeigten Fotos."));
    EXPECT_EQ(dock.features(),
              QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto *tabs = child<QTabWidget>(dock, "metaDataInformationTabWidget");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Metadaten"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Stapelanpassung"));
    auto *toolBox = child<QToolBox>(dock, "toolBox");
    EXPECT_EQ(toolBox->currentIndex(), 1);
    EXPECT_EQ(toolBox->itemText(0), QStringLiteral("Dateieigenschaften"));
    EXPECT_EQ(toolBox->itemText(1), QStringLiteral("Kameradaten (EXIF)"));
    EXPECT_EQ(toolBox->layout()->spacing(), 6);
    EXPECT_EQ(child<QLabel>(dock, "fileNameLabel")->text(), QStringLiteral("Dateiname"));
    EXPECT_EQ(child<QLabel>(dock, "label_2")->text(), QStringLiteral("Dateigröße (kB):"));
    EXPECT_EQ(child<QPlainTextEdit>(dock, "titlePlainTextEdit")->toPlainText(),
              QStringLiteral("Fügen Sie bitte hier einen Titel ein"));

    struct Spin
    {
        const char *name;
        int minimum;
        int maximum;
    };
    // The ranges are symmetric, as a shift can go either way, and 0 leaves that unit alone.
    for (const Spin &spin :
         {Spin {"spinBoxYears", -99, 99}, Spin {"spinBoxHours", -24, 24}, Spin {"spinBoxMonth", -12, 12},
          Spin {"spinBoxDays", -31, 31}, Spin {"spinBoxMinutes", -60, 60}, Spin {"spinBoxSeconds", -60, 60}}) {
        auto *box = child<QSpinBox>(dock, spin.name);
        EXPECT_EQ(box->minimum(), spin.minimum) << spin.name;
        EXPECT_EQ(box->maximum(), spin.maximum) << spin.name;
        EXPECT_EQ(box->value(), 0) << spin.name;
    }
    const QList<QPair<const char *, QString>> groups = {
        {"groupBoxDateTime", QStringLiteral("Aufnahmedatum und Zeit verschieben")},
        {"groupBoxKeywords", QStringLiteral("Schlagworte")},
        {"groupBoxCopyright", QStringLiteral("Urheberinformationen setzen")}};
    for (const auto &group : groups) {
        auto *box = child<QGroupBox>(dock, group.first);
        EXPECT_EQ(box->title(), group.second);
        // The tick of each group decides whether its change is sent. All start unticked, so a
        // press on a fresh form does nothing.
        EXPECT_TRUE(box->isCheckable());
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_TRUE(child<QRadioButton>(dock, "radioButtonAddKeywords")->isChecked());
    EXPECT_EQ(child<QRadioButton>(dock, "radioButtonReplaceKeywords")->text(), QStringLiteral("Ersetzen"));
    EXPECT_EQ(child<QPushButton>(dock, "pushButtonApplyToAll")->text(), QStringLiteral("Auf alle Fotos anwenden"));
    EXPECT_EQ(static_cast<QStringListModel *>(child<QListView>(dock, "VDPhotoKeywordsListView")->model())->stringList(),
              QStringList({ourPlaceholder}));

    // No photo yet: focus leaves the form's text, which is not the placeholder.
    dock.show();
    QApplication::setActiveWindow(&dock);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dock));
    auto *title = child<QPlainTextEdit>(dock, "titlePlainTextEdit");
    title->setFocus();
    child<QLineEdit>(dock, "lineEditPhotographer")->setFocus();
    EXPECT_EQ(title->toPlainText(), QStringLiteral("Fügen Sie bitte hier einen Titel ein"));
}

TEST_F(VDMetaDataWidgetTest, ShowsTheCurrentPhotosFileAndValues)
{
    const VDPhoto *shown = showPhoto(QStringLiteral("DSCN0010.jpg"));
    const QFileInfo file = shown->fileInfo();

    EXPECT_EQ(child<QLabel>(*myDock, "fileNameLabel")->text(), QStringLiteral("DSCN0010.jpg"));
    EXPECT_EQ(child<QLineEdit>(*myDock, "fileNameLineEdit")->text(), QStringLiteral("DSCN0010.jpg"));
    // Whole kilobytes by integer division, so the rest is cut off: 2047 bytes would show as 1.
    EXPECT_EQ(child<QLineEdit>(*myDock, "fileSizeLineEdit")->text(), QString::number(file.size() / 1024));
    EXPECT_EQ(child<QLineEdit>(*myDock, "filePathLineEdit")->text(), file.absolutePath());
    EXPECT_EQ(child<QLineEdit>(*myDock, "imageSizeLineEdit")->text(), QStringLiteral("640x480"));
    EXPECT_EQ(child<QDateTimeEdit>(*myDock, "originalDateTimeEdit")->dateTime(),
              QDateTime(QDate(2008, 10, 22), QTime(16, 28, 39)));
    // The photo has no title, so the editor shows the placeholder in its place.
    EXPECT_EQ(myTitle->toPlainText(), ourTitlePlaceholder);
    EXPECT_EQ(stars()->value(), 0);

    // A photo with a title of its own has to replace the placeholder.
    showPhoto(QStringLiteral("BlueSquare.jpg"));
    EXPECT_EQ(myTitle->toPlainText(), QStringLiteral("Blue Square Test File - .jpg"));

    showPhoto(QStringLiteral("DSCN0010.jpg"));
    EXPECT_TRUE(myDock->grab().save(VDScreenshot::path(QStringLiteral("VDMetaDataWidget.png"))));
    child<QTabWidget>(*myDock, "metaDataInformationTabWidget")->setCurrentIndex(1);
    EXPECT_TRUE(myDock->grab().save(VDScreenshot::path(QStringLiteral("VDMetaDataWidget-batch.png"))));
}

TEST_F(VDMetaDataWidgetTest, TypingATitleWritesEveryKeystrokeAndThePlaceholderNothing)
{
    const VDPhoto *shown = showPhoto(QStringLiteral("DSCN0010.jpg"));
    VDMetaData *metaData = shown->vdMetaData();
    QStringList titles;
    // Appends the title as it stands at each change, so the list shows how often the photo was
    // written to and with what.
    QObject::connect(metaData, &VDMetaData::dataChanged, myDock.get(),
                     [&titles, metaData] { titles.append(metaData->title()); });

    myTitle->setFocus();
    EXPECT_TRUE(myTitle->toPlainText().isEmpty()) << "focus clears the placeholder";
    // Leaving the field puts the placeholder back, which changes the editor's text and must still
    // not count as an edit.
    child<QLineEdit>(*myDock, "fileNameLineEdit")->setFocus();
    EXPECT_EQ(myTitle->toPlainText(), ourTitlePlaceholder);
    EXPECT_TRUE(titles.isEmpty()) << "in and out without touching the photo";

    myTitle->setFocus();

    // Three keystrokes give three writes, each holding the text typed so far.
    QTest::keyClicks(myTitle, QStringLiteral("Abc"));
    EXPECT_EQ(titles, QStringList({QStringLiteral("A"), QStringLiteral("Ab"), QStringLiteral("Abc")}));

    // Selecting all and deleting is a single change, so the count goes from three to four. The
    // placeholder that returns when focus leaves adds no fifth.
    QTest::keyClick(myTitle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(myTitle, Qt::Key_Delete);
    child<QLineEdit>(*myDock, "fileNameLineEdit")->setFocus();

    EXPECT_EQ(myTitle->toPlainText(), ourTitlePlaceholder);
    EXPECT_EQ(titles.size(), 4);
    EXPECT_EQ(metaData->title(), QString()) << "the emptied title is stored, the placeholder is not";
}

TEST_F(VDMetaDataWidgetTest, TheBatchSignalsGoOutPerTickedGroupInTheTabsOrder)
{
    BatchRecorder recorder(*myDock);

    applyToAll();
    EXPECT_TRUE(recorder.take().isEmpty()) << "no group ticked";

    // The fields make 1 * 3600 + 30 * 60 + 15 = 5415 seconds. Years, months and days are sent
    // separately, because a month or a year has no fixed length in seconds.
    tick("groupBoxDateTime");
    child<QSpinBox>(*myDock, "spinBoxHours")->setValue(1);
    child<QSpinBox>(*myDock, "spinBoxMinutes")->setValue(30);
    child<QSpinBox>(*myDock, "spinBoxSeconds")->setValue(15);
    tick("groupBoxCopyright");
    tick("groupBoxKeywords");
    applyToAll();
    EXPECT_EQ(recorder.take(), QStringList({QStringLiteral("shift(0,0,0,5415)"), QStringLiteral("copyright(,)")}))
        << "adding no keyword sends nothing";

    addBatchKeyword(QStringLiteral("Urlaub"));
    EXPECT_EQ(batchRows(), QStringList({QStringLiteral("Urlaub"), ourPlaceholder}));
    // The new placeholder becomes the current row, ready for the next keyword.
    EXPECT_EQ(myKeywords->currentIndex().row(), 1);
    child<QLineEdit>(*myDock, "lineEditPhotographer")->setText(QStringLiteral("Anna"));
    child<QLineEdit>(*myDock, "lineEditCopyright")->setText(QStringLiteral("(c) 2026"));
    // The second press must send the same three signals again, as ticks, numbers and texts stay in
    // place.
    applyToAll();
    applyToAll();
    const QStringList once = {QStringLiteral("add(Urlaub)"), QStringLiteral("shift(0,0,0,5415)"),
                              QStringLiteral("copyright((c) 2026,Anna)")};
    EXPECT_EQ(recorder.take(), once + once) << "nothing is reset after a press";
}

TEST_F(VDMetaDataWidgetTest, ReplacingWithNoKeywordAsksFirst)
{
    BatchRecorder recorder(*myDock);
    tick("groupBoxKeywords");
    tick("groupBoxCopyright");
    // Adding is the preset. Replacing with an empty list would delete keywords, which is why the
    // dock asks in this mode.
    child<QRadioButton>(*myDock, "radioButtonReplaceKeywords")->setChecked(true);
    QString question;
    bool defaultNo = false;

    {
        // Has to exist before the press, since the message box runs inside applyToAll() and
        // returns only when answered. The block ends its life before the next press gets another
        // answer.
        RVModalAnswer answer;
        answer.then([&](QWidget *theBox) {
            auto *box = qobject_cast<QMessageBox *>(theBox);
            question = box->text();
            defaultNo = box->defaultButton() == box->button(QMessageBox::No);
            RVModalAnswer::pressButton(theBox, QMessageBox::No);
        });
        applyToAll();
    }
    EXPECT_EQ(question, QStringLiteral("Die Schlagworte von 3 Fotos werden gelöscht. Fortfahren?"));
    EXPECT_TRUE(defaultNo);
    EXPECT_TRUE(recorder.take().isEmpty()) << "No stops the whole press";

    {
        RVModalAnswer answer;
        answer.press(QMessageBox::Yes);
        applyToAll();
    }
    // Yes sends an empty list, which is how the receiver is told to delete the keywords.
    EXPECT_EQ(recorder.take(), QStringList({QStringLiteral("set()"), QStringLiteral("copyright(,)")}));

    // No answer is prepared for this press, because with a keyword in the list no question may
    // come up.
    addBatchKeyword(QStringLiteral("Meer"));
    applyToAll();
    EXPECT_EQ(recorder.take(), QStringList({QStringLiteral("set(Meer)"), QStringLiteral("copyright(,)")}))
        << "a replacement with keywords asks nothing";
}

TEST_F(VDMetaDataWidgetTest, DeleteRemovesTheSelectedBatchKeywordsOnlyWithFocus)
{
    // Two of the keywords differ only in case, and the list accepts both. With the placeholder
    // that makes four rows.
    addBatchKeyword(QStringLiteral("meer"));
    addBatchKeyword(QStringLiteral("Wald"));
    addBatchKeyword(QStringLiteral("Meer"));
    ASSERT_EQ(batchRows().size(), 4);

    child<QLineEdit>(*myDock, "lineEditPhotographer")->setFocus();
    // False tells the caller that the dock did not use the key, so it may serve something else.
    EXPECT_FALSE(myDock->handleDel());
    EXPECT_EQ(batchRows().size(), 4);

    myKeywords->setFocus();
    // One row is selected but two disappear: removing meer also takes Meer, as the keywords are
    // compared without regard to case. Wald moves up to row 0 and becomes current.
    myKeywords->setCurrentIndex(myKeywords->model()->index(0, 0));
    EXPECT_TRUE(myDock->handleDel());
    EXPECT_EQ(batchRows(), QStringList({QStringLiteral("Wald"), ourPlaceholder}));
    EXPECT_EQ(myKeywords->currentIndex().row(), 0);
}

TEST_F(VDMetaDataWidgetTest, DiscardRestoresTheValuesTakenWhenThePhotoWasShown)
{
    const VDPhoto *shown = showPhoto(QStringLiteral("BlueSquare.jpg"));
    QSignalSpy discarded(myDock.get(), &VDMetaDataWidget::discardChanges);
    myTitle->setFocus();
    // Moves the cursor to the end of the text, so the exclamation mark is appended and not put in
    // front.
    QTest::keyClick(myTitle, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(myTitle, QStringLiteral("!"));
    // Typing has already reached the photo, so discarding must restore the metadata and not merely
    // the editor.
    ASSERT_EQ(shown->vdMetaData()->title(), QStringLiteral("Blue Square Test File - .jpg!"));

    QTest::mouseClick(child<QPushButton>(*myDock, "RVSaveImageOptionsWidgetCancelImageButton"), Qt::LeftButton);

    EXPECT_EQ(shown->vdMetaData()->title(), QStringLiteral("Blue Square Test File - .jpg"));
    EXPECT_EQ(myTitle->toPlainText(), QStringLiteral("Blue Square Test File - .jpg"));
    // Sent once for the click, although restoring the values changes both the metadata and the
    // form.
    EXPECT_EQ(discarded.count(), 1);
}

// Shown values are set with the edits unwired: a rating shown must not go out to the list
// as a new rating, which would rate the list's current photo.
TEST_F(VDMetaDataWidgetTest, ValuesChangedElsewhereAreShownAndNotWrittenBack)
{
    const VDPhoto *listed = showPhoto(QStringLiteral("Canon_40D.jpg"));
    const VDPhoto *shown = photo(QStringLiteral("DSCN0010.jpg"));
    // The dock now shows a different photo from the list's current one. A value written back
    // through the list would therefore land on listed, where the checks below can see it.
    myDock->setPhoto(shown);
    // Both requests must be clear beforehand, or the check at the end would prove nothing.
    ASSERT_FALSE(listed->metaDataOverwriteRequested() || listed->saveWithNameRequested());

    // Written straight to the metadata, past the dock, which has to pick the values up from the
    // change signal.
    shown->vdMetaData()->setAdobePhotoRating(4);
    shown->vdMetaData()->setTitle(QStringLiteral("Am Meer"));
    shown->vdMetaData()->setDateTimeOriginal(QDateTime(QDate(2014, 5, 1), QTime(12, 0)));

    EXPECT_EQ(stars()->value(), 4);
    EXPECT_EQ(myTitle->toPlainText(), QStringLiteral("Am Meer"));
    EXPECT_EQ(child<QDateTimeEdit>(*myDock, "originalDateTimeEdit")->dateTime(),
              QDateTime(QDate(2014, 5, 1), QTime(12, 0)));
    // A rating of 4 here would mean that showing the stars had been taken for a click on them.
    EXPECT_EQ(listed->vdMetaData()->adobePhotoRating(), 0);
    EXPECT_FALSE(listed->metaDataOverwriteRequested() || listed->saveWithNameRequested());
}

TEST_F(VDMetaDataWidgetTest, TableEditsShowAtOnceAndStarClicksRateThePhoto)
{
    const VDPhoto *shown = showPhoto(QStringLiteral("DSCN0010.jpg"));
    auto *table = child<QTableView>(*myDock, "tableView");
    // Searches the model the view really displays. An unknown name gives an invalid index, for
    // which setData() returns false.
    const auto rowOf = [table](const QString &theName) {
        for (int row = 0; row < table->model()->rowCount(); ++row)
            if (table->model()->headerData(row, Qt::Vertical).toString() == theName)
                return table->model()->index(row, 0);
        return QModelIndex();
    };

    // Goes through the table's model as a cell editor would; the title field has to follow without
    // the photo being selected again.
    EXPECT_TRUE(table->model()->setData(rowOf(QStringLiteral("Titel")), QStringLiteral("Am Meer")));
    EXPECT_EQ(myTitle->toPlainText(), QStringLiteral("Am Meer"));

    // The refusal travels from the model's editRefused() to the dock, which shows the message as a
    // tool tip.
    EXPECT_FALSE(table->model()->setData(rowOf(QStringLiteral("Bewertung")), QStringLiteral("drei")));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Bitte eine Bewertung von 0 bis 5 eingeben."))
        << "a refused edit is explained at the cell";

    auto *strip = stars()->findChild<QLabel *>(QStringLiteral("ratingEdit"));
    // With five equal stars, 3/10 of the width is the middle of the second one, which spans 2/10
    // to 4/10. The click therefore gives a rating of 2 and stays clear of the borders.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip->width() * 3 / 10, strip->height() / 2));
    EXPECT_EQ(shown->vdMetaData()->adobePhotoRating(), 2);
    EXPECT_EQ(table->model()->data(rowOf(QStringLiteral("Bewertung"))).toString(), QStringLiteral("2"));
    // Rating also marks the photo for saving. Either request will do, as the test does not fix
    // which one is made.
    EXPECT_TRUE(shown->metaDataOverwriteRequested() || shown->saveWithNameRequested());
}

TEST_F(VDMetaDataWidgetTest, TheToolBoxGivesTheSpareHeightToTheTableOnlyOnItsPage)
{
    auto *toolBox = child<QToolBox>(*myDock, "toolBox");
    // The file page keeps a fixed height; page 1 holds the table, which can use extra room. The
    // fixture starts on page 1, so switching away and back covers both directions.
    toolBox->setCurrentIndex(0);
    EXPECT_EQ(toolBox->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    toolBox->setCurrentIndex(1);
    EXPECT_EQ(toolBox->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

TEST_F(VDMetaDataWidgetTest, APhotoDestroyedWhileShownIsForgotten)
{
    // Created by the test and not by the collection, so the test may delete it itself.
    auto *own = new VDPhoto();
    own->setPixelMap(QFileInfo(photo(QStringLiteral("Canon_40D.jpg"))->fileInfo()));
    // Handing over the list is enough for the dock to show its first photo.
    mainList()->setPhotos({own});
    ASSERT_EQ(child<QLabel>(*myDock, "fileNameLabel")->text(), QStringLiteral("Canon_40D.jpg"));

    delete own;
    // Focus, a keystroke and discard() are three ways in which the dock would touch its photo.
    // Each has to notice that the photo is gone.
    myTitle->setFocus();
    QTest::keyClicks(myTitle, QStringLiteral("x"));
    myDock->discard();

    EXPECT_EQ(child<QLabel>(*myDock, "fileNameLabel")->text(), QStringLiteral("Canon_40D.jpg"))
        << "the last values stay";
    // The list still holds the deleted photo's pointer and must let go of it before TearDown().
    mainList()->setPhotos({});
}

} // namespace
