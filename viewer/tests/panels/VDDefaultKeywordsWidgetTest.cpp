/*
 * Drives the keyword dock through its own child widgets and checks the outcome in three places:
 * the rows of its two list views, the signals it sends, and the catalogue file as read by a
 * separate parser. The fixture puts three known words into the registry before it builds the dock,
 * so the tests based on it start from the same catalogue. Single actions are tested first with
 * exact expected rows. A seeded random run then mixes them and checks after each step that both
 * lists are well formed and that the file matches the catalogue view.
 */
#include "viewer/panels/VDDefaultKeywordsWidget.h"

#include "testsupport/RVTestChild.h"
#include "viewer/panels/RVKeywordsRegistry.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/panels/VDKeywordCatalogueFile.h"
#include "viewer/tests/panels/VDPanelWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>
#include <random>

namespace File = VDKeywordCatalogueFile;

namespace {

// The registry stores the catalogue under this key, and the catalogue file's path is looked up
// with the same word. The two have to agree, or the file checks would read another list.
const QString ourList = QStringLiteral("defaultKeywords");
// The last row of both lists, where a new keyword is typed. "+" and "-" refuse it in whatever case
// it is written, while photoKeywords() leaves out only this exact spelling.
const QString ourPlaceholder = QStringLiteral("<Neues Schlagwort eingeben>");

using VDPanelWidgets::child;

// The cast is unchecked, so the view's model has to be a QStringListModel itself and not a proxy
// around one.
QStringList rows(const QListView *theView)
{
    return static_cast<const QStringListModel *>(theView->model())->stringList();
}

/// Sorted ignoring case, then exactly one placeholder row.
::testing::AssertionResult isKeywordList(const QStringList &theRows)
{
    // The test for emptiness comes first because last() needs at least one row. The count catches
    // a second placeholder further up, which last() alone would miss.
    if (theRows.isEmpty() || theRows.last() != ourPlaceholder || theRows.count(ourPlaceholder) != 1)
        return ::testing::AssertionFailure() << "placeholder: " << theRows.join('|').toStdString();
    // Stopping at i + 2 keeps the placeholder out of the comparison: with four rows only the pairs
    // 0-1 and 1-2 are compared. The check asks whether a row is less than the one before it, so
    // equal neighbours pass.
    for (int i = 0; i + 2 < theRows.size(); ++i)
        if (lessThanQString(theRows.at(i + 1), theRows.at(i)))
            return ::testing::AssertionFailure() << "order: " << theRows.join('|').toStdString();
    return ::testing::AssertionSuccess();
}

// Takes its own copy, so the caller's rows stay as they are. The set drops order and repeats: a
// word shown twice still equals a file that names it once.
QSet<QString> withoutPlaceholder(QStringList theRows)
{
    // This match is exact in case, so a differently written placeholder stays in the result as an
    // ordinary word.
    theRows.removeAll(ourPlaceholder);
    return QSet<QString>(theRows.begin(), theRows.end());
}

TEST(VDDefaultKeywordsWidgetStartTest, FirstStartShowsTheDefaultsAndAnEmptyPhotoList)
{
    // The fixture below overwrites the registry's list for the process it runs in, so the built-in
    // defaults have to be looked at in a process of their own.
    if (!RVTestChild::inFreshProcess())
        return;
    VDDefaultKeywordsWidget dock;

    EXPECT_EQ(
        rows(child<QListView>(dock, "VDDefaultKeywordsListView")),
        QStringList({QStringLiteral("Architektur"), QStringLiteral("Familie"), QStringLiteral("Landschaftsfoto"),
                     QStringLiteral("Natur"), QStringLiteral("Portrait"), QStringLiteral("Urlaub"), ourPlaceholder}));
    QListView *photo = child<QListView>(dock, "VDPhotoKeywordsListView");
    // Before the first setPhotoKeywords() the photo list has no rows at all, not even the
    // placeholder. Setting an empty list is therefore a visible change: it brings the placeholder
    // in.
    EXPECT_TRUE(rows(photo).isEmpty());
    dock.setPhotoKeywords({});
    EXPECT_EQ(rows(photo), QStringList({ourPlaceholder}));
}

class VDDefaultKeywordsWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list is stored before the dock is built, so that the dock starts with it. The words
        // are unsorted and mixed in case on purpose: ignoring case gives Berge, familie, Urlaub,
        // while a plain character sort would put familie last.
        RVKeywordsRegistry::instance()->setList(
            ourList, {QStringLiteral("Urlaub"), QStringLiteral("familie"), QStringLiteral("Berge")});
        myDock = std::make_unique<VDDefaultKeywordsWidget>();
        myDock->show();
        // Widgets have keyboard focus only in the active window, and handleDel() depends on focus.
        // If activation fails, the ASSERT ends SetUp() and the test body is not run, so the null
        // view pointers are never used.
        QApplication::setActiveWindow(myDock.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(myDock.get()));
        myCatalogue = child<QListView>(*myDock, "VDDefaultKeywordsListView");
        myPhoto = child<QListView>(*myDock, "VDPhotoKeywordsListView");
        myLineEdit = child<QLineEdit>(*myDock, "lineEdit");
    }

    // Works without mouse events and returns after the connected slots have run, so results can be
    // checked on the next line. A disabled button would ignore it.
    void click(const char *theButton) { child<QPushButton>(*myDock, theButton)->click(); }

    // A text that is not shown gives row -1 and thus an invalid index. Look the row up again after
    // each change, since sorting moves rows.
    QModelIndex catalogueRow(const QString &theText) const
    {
        return myCatalogue->model()->index(rows(myCatalogue).indexOf(theText), 0);
    }

    // Item views take mouse events on their viewport, and visualRect() uses the viewport's
    // coordinates. The row has to be scrolled into view already, as nothing here scrolls to it.
    void clickRow(QListView *theView, const QModelIndex &theIndex)
    {
        QTest::mouseClick(theView->viewport(), Qt::LeftButton, Qt::NoModifier, theView->visualRect(theIndex).center());
    }

    // Owns the dock. The three pointers below refer to its child widgets and are valid only as
    // long as it lives.
    std::unique_ptr<VDDefaultKeywordsWidget> myDock;
    QListView *myCatalogue = nullptr;
    QListView *myPhoto = nullptr;
    QLineEdit *myLineEdit = nullptr;
};

TEST_F(VDDefaultKeywordsWidgetTest, TheFormCarriesItsGermanTexts)
{
    EXPECT_EQ(myDock->objectName(), QStringLiteral("RVDefaultKeywordsDockWidget"));
    EXPECT_EQ(myDock->windowTitle(), QStringLiteral(" Schlagworte"));
    EXPECT_EQ(myDock->toolTip(), QStringLiteral("Hier können Sie ihrem Foto Schlagworte hinzufügen."));
    // The name is the one Qt gives the close button it creates inside a QDockWidget.
    EXPECT_EQ(child<QAbstractButton>(*myDock, "qt_dockwidget_closebutton")->toolTip(),
              QStringLiteral("Schlagworte schließen"));
    // Reading the text as a property avoids naming the widget's class. A missing property would
    // give an empty string and fail the comparison.
    EXPECT_EQ(child<QWidget>(*myDock, "groupBox")->property("title").toString(), QStringLiteral("Schlagwortkatalog"));
    EXPECT_EQ(child<QWidget>(*myDock, "groupBox_2")->property("title").toString(), QStringLiteral("Aktuelles Foto"));
    EXPECT_EQ(child<QWidget>(*myDock, "label_2")->property("text").toString(),
              QStringLiteral("Selektiertes Schlagwort zu allen Fotos ..."));
    EXPECT_EQ(myDock->features(),
              QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    myDock->setPhotoKeywords({QStringLiteral("Sonne"), QStringLiteral("Abend")});
    EXPECT_TRUE(myDock->grab().save(VDScreenshot::path(QStringLiteral("VDDefaultKeywordsWidget.png"))));
}

TEST_F(VDDefaultKeywordsWidgetTest, PlusAndMinusChangeTheCatalogueAndItsFile)
{
    struct Case
    {
        const char *button;
        QString text;
        QStringList shown;
    };
    // The rows as the dock has to show them: sorted without regard to case, with the placeholder
    // last.
    const QStringList start = {QStringLiteral("Berge"), QStringLiteral("familie"), QStringLiteral("Urlaub"),
                               ourPlaceholder};
    // "+" refuses an empty text, a word already there in another case, and the placeholder in
    // another case. " Meer " keeps its spaces and sorts first, because a space comes before the
    // letters. "-" also ignores case, so URLAUB removes Urlaub, and an unknown word changes
    // nothing.
    const QList<Case> cases = {
        {"pushButtonAddKeyword", QString(), start},
        {"pushButtonAddKeyword", QStringLiteral("FAMILIE"), start},
        {"pushButtonAddKeyword", QStringLiteral("<neues SCHLAGWORT eingeben>"), start},
        {"pushButtonAddKeyword",
         QStringLiteral(" Meer "),
         {QStringLiteral(" Meer "), QStringLiteral("Berge"), QStringLiteral("familie"), QStringLiteral("Urlaub"),
          ourPlaceholder}},
        {"pushButtonRemoveKeyword", QStringLiteral("fehlt"), start},
        {"pushButtonRemoveKeyword", ourPlaceholder.toUpper(), start},
        {"pushButtonRemoveKeyword",
         QStringLiteral("URLAUB"),
         {QStringLiteral("Berge"), QStringLiteral("familie"), ourPlaceholder}},
    };
    for (const Case &step : cases) {
        // The inner brackets make a std::string first; adding the two character pointers directly
        // would not compile.
        SCOPED_TRACE(step.button + (" " + step.text.toStdString()));
        // Each case starts afresh, or the added " Meer " would still be there in the removal
        // cases. The set hands its values over in no fixed order, so initKeywords() has to sort
        // them again.
        RVKeywordsRegistry::instance()->setList(ourList, withoutPlaceholder(start).values());
        myDock->initKeywords();
        myLineEdit->setText(step.text);

        click(step.button);

        EXPECT_EQ(rows(myCatalogue), step.shown);
        // The file is read right after the click, so a change has to be written at once and not
        // when the dock closes.
        EXPECT_EQ(File::names(), withoutPlaceholder(step.shown));
        EXPECT_EQ(myLineEdit->text(), step.text) << "the line edit keeps its text";
    }
}

TEST_F(VDDefaultKeywordsWidgetTest, ClicksHandCatalogueEntriesToThePhotos)
{
    QSignalSpy add(myDock.get(), qOverload<QString>(&VDDefaultKeywordsWidget::addKeyword));
    QSignalSpy addToAll(myDock.get(), &VDDefaultKeywordsWidget::addKeywordToAllPhotos);
    QSignalSpy removeFromAll(myDock.get(), &VDDefaultKeywordsWidget::removeKeywordsFromAllPhotos);

    clickRow(myCatalogue, catalogueRow(ourPlaceholder));
    click("pushButtonAddToAll");
    EXPECT_EQ(add.count() + addToAll.count(), 0) << "the placeholder is no keyword";

    clickRow(myCatalogue, catalogueRow(QStringLiteral("Urlaub")));
    click("pushButtonAddToAll");
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add.at(0).at(0).toString(), QStringLiteral("Urlaub"));
    ASSERT_EQ(addToAll.count(), 1);
    EXPECT_EQ(addToAll.at(0).at(0).toString(), QStringLiteral("Urlaub"));

    // Select adds to the selection without clearing it, so two rows are now selected. Unlike the
    // add signals, the removal signal carries the placeholder along. The comparison uses sets
    // because the order of a selection is not fixed.
    myCatalogue->selectionModel()->select(catalogueRow(ourPlaceholder), QItemSelectionModel::Select);
    click("pushButtonRemoveFromAll");
    ASSERT_EQ(removeFromAll.count(), 1);
    const QStringList removed = removeFromAll.at(0).at(0).toStringList();
    EXPECT_EQ(QSet<QString>(removed.begin(), removed.end()), QSet<QString>({QStringLiteral("Urlaub"), ourPlaceholder}));

    // clearSelection() leaves the current row in place, so this also shows that removal goes by
    // the selection and not by the current row.
    myCatalogue->clearSelection();
    click("pushButtonRemoveFromAll");
    EXPECT_EQ(removeFromAll.count(), 1) << "nothing selected, nothing sent";
}

TEST_F(VDDefaultKeywordsWidgetTest, DeleteActsOnTheFocusedListOnly)
{
    // Sonne and sonne differ only in case. The check on row 1 lowers the case because either
    // spelling may stand there, and after a single Delete neither of them is left.
    myDock->setPhotoKeywords({QStringLiteral("Sonne"), QStringLiteral("Mond"), QStringLiteral("sonne")});
    QSignalSpy changed(myDock.get(), &VDDefaultKeywordsWidget::photoKeywordsChanged);

    myLineEdit->setFocus();
    // False says that neither list had the focus and that nothing was done.
    EXPECT_FALSE(myDock->handleDel());

    myCatalogue->setFocus();
    // This has to follow setFocus(), because a view without a current row may choose one when it
    // gets the focus.
    myCatalogue->selectionModel()->clearCurrentIndex();
    EXPECT_TRUE(myDock->handleDel()) << "focused without a current row: handled, nothing removed";
    EXPECT_EQ(rows(myCatalogue).size(), 4);

    myPhoto->setFocus();
    myPhoto->setCurrentIndex(myPhoto->model()->index(1, 0));
    ASSERT_EQ(myPhoto->currentIndex().data().toString().toLower(), QStringLiteral("sonne"));
    EXPECT_TRUE(myDock->handleDel());
    EXPECT_EQ(rows(myPhoto), QStringList({QStringLiteral("Mond"), ourPlaceholder}));
    EXPECT_EQ(myPhoto->currentIndex().row(), 1) << "the row number stays current while it exists";
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(myDock->photoKeywords(), QStringList({QStringLiteral("Mond")}));

    myCatalogue->setFocus();
    // Urlaub is row 2 of four. Once it is gone, row 2 is the placeholder, which therefore becomes
    // the current row.
    myCatalogue->setCurrentIndex(catalogueRow(QStringLiteral("Urlaub")));
    EXPECT_TRUE(myDock->handleDel());
    EXPECT_EQ(myCatalogue->currentIndex().data().toString(), ourPlaceholder);
    EXPECT_EQ(File::names(), QSet<QString>({QStringLiteral("Berge"), QStringLiteral("familie")}));
}

TEST_F(VDDefaultKeywordsWidgetTest, EditingThePlaceholderInPlaceAddsAKeyword)
{
    myDock->setPhotoKeywords({QStringLiteral("Sonne")});
    QSignalSpy changed(myDock.get(), &VDDefaultKeywordsWidget::photoKeywordsChanged);

    // Row 1 is the placeholder, as Sonne is the only keyword. The typed word is sorted to the top
    // and a new placeholder is added, which moves to row 2 and is current again.
    VDPanelWidgets::editInPlace(myPhoto, myPhoto->model()->index(1, 0), QStringLiteral("Abend"));

    EXPECT_EQ(rows(myPhoto), QStringList({QStringLiteral("Abend"), QStringLiteral("Sonne"), ourPlaceholder}));
    EXPECT_EQ(myPhoto->currentIndex().row(), 2);
    EXPECT_EQ(changed.count(), 1);

    VDPanelWidgets::editInPlace(myCatalogue, catalogueRow(QStringLiteral("Urlaub")), QStringLiteral("Berge"));
    EXPECT_EQ(rows(myCatalogue).count(QStringLiteral("Berge")), 2) << "shown twice until rebuilt";
    // names() returns a set, so this shows that Urlaub has left the file, but not how many
    // elements are named Berge.
    EXPECT_EQ(File::names(), QSet<QString>({QStringLiteral("Berge"), QStringLiteral("familie")}));
}

TEST_F(VDDefaultKeywordsWidgetTest, ThePhotoListChangesOnlyWhenItsContentDoes)
{
    myDock->setPhotoKeywords({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("<NEUES Schlagwort eingeben>")});
    // Both spies are created after the first call, so its own reset is not counted.
    QSignalSpy reset(myPhoto->model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(myDock.get(), &VDDefaultKeywordsWidget::photoKeywordsChanged);

    // The same words in reverse order sort to the same rows. The model must then not be reset, as
    // a reset would cost the view its selection and current row.
    myDock->setPhotoKeywords({QStringLiteral("<NEUES Schlagwort eingeben>"), QStringLiteral("A"), QStringLiteral("b")});

    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(myDock->photoKeywords(),
              QStringList({QStringLiteral("<NEUES Schlagwort eingeben>"), QStringLiteral("A"), QStringLiteral("b")}))
        << "only the exact placeholder is left out";
}

/*
 * Random "+", "-", Delete in either list, edits in place and new photo keywords: after each
 * step both lists are sorted with one placeholder at the end, and the catalogue file holds
 * exactly the upper list without it.
 */
TEST_F(VDDefaultKeywordsWidgetTest, RandomStepsKeepBothListsSortedAndTheFileInStep)
{
    // Chosen to collide and to be awkward: three spellings of one word, a leading space, an
    // umlaut, an empty text and a semicolon inside a word. The exact placeholder is listed twice,
    // so it is drawn in two of twelve cases.
    const QStringList words = {
        QStringLiteral("Berge"), QStringLiteral("berge"),  QStringLiteral("BERGE"), QStringLiteral(" Meer"),
        QStringLiteral("Meer"),  QStringLiteral("Wald"),   QStringLiteral("Ärger"), QString(),
        ourPlaceholder,          ourPlaceholder.toLower(), QStringLiteral("Zug"),   QStringLiteral("a;b")};
    // A fixed seed repeats the same steps on each run. The generator's sequence is set by the C++
    // standard, while that of the library's distributions is not, hence the plain remainder below.
    std::mt19937 random(20261218);
    // theCount must be above zero, since it is the divisor. Row counts meet this because the
    // placeholder is always present.
    const auto pick = [&random](int theCount) { return int(random() % unsigned(theCount)); };
    const auto word = [&] { return words.at(pick(words.size())); };
    // Gives the photo list its placeholder. Without it the list would have no rows, and
    // pick(rowCount) would divide by zero.
    myDock->setPhotoKeywords({});

    for (int step = 0; step < 300; ++step) {
        const int operation = pick(6);
        QListView *view = pick(2) ? myCatalogue : myPhoto;
        const int rowCount = view->model()->rowCount();
        switch (operation) {
        case 0:
            myLineEdit->setText(word());
            click("pushButtonAddKeyword");
            break;
        case 1:
            myLineEdit->setText(word());
            click("pushButtonRemoveKeyword");
            break;
        case 2:
            view->setFocus();
            // One time in four there is neither a current row nor a selection. Otherwise the two
            // rows are drawn separately, so the current row and the selection can differ.
            if (pick(4) == 0) {
                view->selectionModel()->clear();
            } else {
                view->setCurrentIndex(view->model()->index(pick(rowCount), 0));
                view->selectionModel()->select(view->model()->index(pick(rowCount), 0), QItemSelectionModel::Select);
            }
            EXPECT_TRUE(myDock->handleDel());
            break;
        case 3:
        case 4:
            // Writes to the model directly, without opening an editor. Any row may be hit, the
            // placeholder included, and the new text may be empty or a repeat.
            view->model()->setData(view->model()->index(pick(rowCount), 0), word());
            break;
        default: {
            QStringList keywords;
            // pick(5) is drawn once, giving none to four words, possibly with repeats or the
            // placeholder among them.
            for (int i = pick(5); i > 0; --i)
                keywords.append(word());
            myDock->setPhotoKeywords(keywords);
        }
        }
        SCOPED_TRACE(step);
        // ASSERT stops at the first step that breaks a rule, and the trace names that step, so the
        // run can be repeated up to it.
        ASSERT_TRUE(isKeywordList(rows(myCatalogue))) << "operation " << operation;
        ASSERT_TRUE(isKeywordList(rows(myPhoto))) << "operation " << operation;
        ASSERT_EQ(File::names(), withoutPlaceholder(rows(myCatalogue))) << "operation " << operation;
    }
}

} // namespace
