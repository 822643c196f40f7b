/*
 * Drives the whole explorer widget: choosing a source, its pop-up with tree and login, selection,
 * clipboard, context menu, zoom and the rebuild of the source controllers. Most tests replace the
 * registry's real controllers by fakes that record or announce what the test needs, publish them
 * to the selector and then activate one by its position. The explorer is observed through child
 * widgets found by object name, through its signals and through the clipboard. Several tests hold
 * a rebuild or a queued signal back until they process events, so the order of their steps is part
 * of the check.
 */
#include "foto/explorer/RVFotoExplorerWidget.h"

#include "foto/config/RVConfigFoto.h"
#include "foto/controllers/RVFotoSourceControllerRegistry.h"
#include "foto/controllers/RVFotoSourceControllerRemoteService.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVIPhotoDatabase.h"
#include "foto/tests/sources/RVIPhotoLibraryFixture.h"
#include "foto/tests/sources/RVScriptedRemoteFotoSource.h"
#include "foto/tests/sources/RVShownBoxes.h"
#include "foto/tests/views/RVFotoViewsFixture.h"
#include "foto/views/RVFotoListView.h"
#include "guiwidgets/controls/RVPopUpWindow.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "guiwidgets/navigation/RVZoomSlider.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <thread>

/*
 * A source as the explorer sees it: a tree of items that carry local folder URLs, or a flat
 * list (the photos of one folder), and a login state the test sets.
 */
class RVFakeSourceController : public RVFotoSourceController
{
    Q_OBJECT

public:
    // The flags decide how the source behaves: with ShowsTree it offers its item tree, without it
    // the flat list. The root row is needed at once because addFolder hangs folders below it by
    // default.
    RVFakeSourceController(qint32 theFlags, const QString &theId, const QString &theTitle)
        : RVFotoSourceController(theFlags, nullptr)
        , myId(theId)
        , myTitle(theTitle)
    {
        myTree.appendRow(new QStandardItem(QStringLiteral("root")));
    }

    /// A child of theParent (the root item when null) for theFolder.
    QStandardItem *addFolder(const QString &theFolder, QStandardItem *theParent = nullptr)
    {
        auto *item = new QStandardItem(QFileInfo(theFolder).fileName());
        // The URL under this role is the link between items and nodes: node reads it from an index
        // and index searches for it.
        item->setData(QUrl::fromLocalFile(theFolder), Qt::UserRole);
        (theParent ? theParent : myTree.item(0))->appendRow(item);
        return item;
    }

    QString title() const override { return myTitle; }
    QIcon icon() const override { return QIcon(); }
    QString internalId() const override { return myId; }
    // A source whose tree holds the node's folder answers 300 and the others 0, so selecting a
    // folder leads to the fake it was added to.
    int affinity(const RVFotoSourceNode &theNode) const override { return index(theNode).isValid() ? 300 : 0; }
    int affinity(const RVFoto &) const override { return 0; }
    RVFotoSourceNode node(const QModelIndex &theIndex) override
    {
        // A flat source has no tree index to go by, so it ignores theIndex and returns its whole
        // list as the result of a search.
        if (!hasFlag(ShowsTree))
            return RVFotoSourceNode(RVFotoSourceNodeSearch(QStringLiteral("flat"), {}, myFlatFotos));
        return RVFotoSourceNode(theIndex.data(Qt::UserRole).toUrl());
    }
    QModelIndex index(const RVFotoSourceNode &theNode) const override
    {
        // Searches all levels from the root row for one exact match. If there is none, value(0)
        // returns an invalid index instead of reading past the end of the list.
        const QModelIndexList found =
            myTree.match(myTree.index(0, 0), Qt::UserRole, theNode.url(), 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }
    RVFotoSourceNode findContainingNode(const RVFoto &) const override { return RVFotoSourceNode(); }
    QAbstractItemModel *treeModel() const override
    {
        // A flat source returns null even though myTree has rows, and a test below depends on that
        // difference. The cast is needed because the method is const but hands out a model that
        // can be changed.
        return hasFlag(ShowsTree) ? const_cast<QStandardItemModel *>(&myTree) : nullptr;
    }
    bool isCurrentlyLoggedIn() const override { return myLoggedIn; }
    void reload() override
    {
        // Counted before the base class does the real work, so a test can tell how often a reload
        // was asked for.
        ++myReloads;
        RVFotoSourceController::reload();
    }

    QStandardItemModel myTree;
    RVFotoList myFlatFotos;
    bool myLoggedIn = false;
    int myReloads = 0;

signals:
    // Tests emit this on the fake themselves to play a login or logout; it does not change
    // myLoggedIn.
    void loginStatusChanged(bool theLoggedIn, const QString &theUserName);

private:
    const QString myId;
    const QString myTitle;
};

namespace {

QString shownText(const QString &theText)
{
    // Plain text is returned untouched, because setHtml would swallow angle brackets that belong
    // to it. Rich text is rendered, so escaped characters come back as the user reads them.
    if (!Qt::mightBeRichText(theText))
        return theText;
    QTextDocument document;
    document.setHtml(theText);
    return document.toPlainText();
}

/// The explorer over fake sources only, with a folder of three pictures.
class RVFotoExplorerWidgetTest : public RVFotoViewsFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myResources.isLoaded());
        QByteArray icons;
        for (const char *id : {"ico_image_in_product", "ico_directory", "ico_refresh", "ico_copy", "ico_sort_name",
                               "ico_sort_date", "ico_sort_rating", "ico_show_name"}) {
            // Each icon is written as a file and entered in the list under its id. All of this
            // happens before the widget is built, so that it finds the icons when it loads them.
            myIcons.write(QStringLiteral("icons/%1.png").arg(id), rvPng(QSize(16, 16), Qt::darkGreen));
            icons += QStringLiteral(R"(<icon id="%1" a="%1.png"/>)").arg(id).toUtf8();
        }
        ASSERT_TRUE(myIcons.iconList(icons));
        mySavedShowNames = RVConfigFoto::instance()->showFilenamesInBrowser();
        for (const char *name : {"a.png", "b.png", "c.png"})
            myFotos << picture(QStringLiteral("Bilder/2014/Urlaub/") + name);
        myFolder = myTree.path(QStringLiteral("Bilder/2014/Urlaub"));
        // Starts without online services and without a product.
        myWidget.reset(new RVFotoExplorerWidget(nullptr, EXTERNAL_SERVICE_NONE, EXTERNAL_SERVICE_NONE, nullptr));
        myWidget->resize(300, 400);
        // The parts are looked up by type or object name, so renaming one in the widget makes
        // SetUp fail here rather than a test later on.
        myRegistry = myWidget->findChild<RVFotoSourceControllerRegistry *>();
        ASSERT_NE(myRegistry, nullptr);
        myPopUp = myWidget->findChild<RVPopUpWindow *>(QStringLiteral("FotoExplorerDataSourcePopUp"));
        myTreeView = myWidget->findChild<QTreeView *>(QStringLiteral("FotoExplorerTreeView"));
        myListView = myWidget->findChild<RVFotoListView *>(QStringLiteral("RVFotoExplorerWidgetFotoListView"));
        myButton = myWidget->findChild<QPushButton *>(QStringLiteral("DataSourceButton"));
        myLogin = myWidget->findChild<QPushButton *>(QStringLiteral("LoginAreaButtons"));
        ASSERT_TRUE(myPopUp && myTreeView && myListView && myButton && myLogin);
    }
    void TearDown() override
    {
        // The widget has to go while the setting and the photo fixture it works with are still in
        // place.
        myWidget.reset();
        RVConfigFoto::instance()->setShowFilenamesInBrowser(mySavedShowNames);
        RVFotoViewsFixture::TearDown();
    }

    /// Replaces the registry's controllers by a tree source, a flat source and an online one.
    void useFakes()
    {
        // The sources are addressed by position from here on: 0 is the tree, 1 the flat list and 2
        // the online source that needs a login.
        myRegistry->deleteControllers();
        myTreeSource = new RVFakeSourceController(ShowsTree, QStringLiteral("fake tree"), QStringLiteral("Baum"));
        // The inner call creates the folder Bilder below the root, the outer one puts Urlaub
        // beneath it, so the place to select lies two levels down and needs its parent expanded.
        myUrlaub = myTreeSource->addFolder(myFolder, myTreeSource->addFolder(myTree.path(QStringLiteral("Bilder"))));
        myFlatSource = new RVFakeSourceController(ShowsFotoList, QStringLiteral("fake flat"), QStringLiteral("Liste"));
        myFlatSource->myFlatFotos = myFotos;
        myOnlineSource =
            new RVFakeSourceController(ShowsTree | NeedsLogin, QStringLiteral("fake online"), QStringLiteral("Dienst"));
        for (RVFotoSourceController *controller : {myTreeSource, myFlatSource, myOnlineSource})
            myRegistry->addController(controller);
        // The selector still lists the controllers just deleted until the sources are published
        // again.
        myWidget->publishServices();
    }

    // Calls what an activation in the selector would call, so the pop-up need not be open.
    void show(int theIndex) { myWidget->comboBoxIndexActivated(theIndex); }

    RVStagedResources myResources;
    RVGuiResourceFixture myIcons;
    QList<RVFoto> myFotos;
    QString myFolder;
    std::unique_ptr<RVFotoExplorerWidget> myWidget;
    RVFotoSourceControllerRegistry *myRegistry = nullptr;
    RVPopUpWindow *myPopUp = nullptr;
    QTreeView *myTreeView = nullptr;
    RVFotoListView *myListView = nullptr;
    QPushButton *myButton = nullptr;
    QPushButton *myLogin = nullptr;
    // The registry deletes the controllers when it rebuilds. These pointers then turn null, which
    // the tests use as proof of the deletion.
    QPointer<RVFakeSourceController> myTreeSource;
    QPointer<RVFakeSourceController> myFlatSource;
    QPointer<RVFakeSourceController> myOnlineSource;
    QStandardItem *myUrlaub = nullptr;
    bool mySavedShowNames = false;
};

} // namespace

TEST_F(RVFotoExplorerWidgetTest, EachKindOfSourceShowsItsPartsOfThePopUp)
{
    useFakes();
    QWidget *topView = myPopUp->findChild<QStackedWidget *>();
    // Only a direct child is meant; a search through all levels could return a splitter nested
    // deeper.
    QWidget *splitter = myPopUp->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
    QWidget *loginArea = myLogin->parentWidget();
    const struct
    {
        int index;
        bool tree, splitter, login;
        int fotos;
    } cases[] = {{0, true, false, false, 0}, {1, false, true, false, 3}, {2, true, false, true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        show(c.index);
        EXPECT_EQ(myWidget->currentSourceController(), myRegistry->controllers().at(c.index));
        // The pop-up is still closed, so isVisible would be false for all its parts. isHidden
        // tells whether a part itself was hidden.
        EXPECT_EQ(!topView->isHidden(), c.tree);
        EXPECT_EQ(!splitter->isHidden(), c.splitter);
        EXPECT_EQ(!loginArea->isHidden(), c.login);
        // The flat source delivers its three photos at once, whereas a tree source has none until
        // a place in the tree is chosen.
        EXPECT_EQ(myWidget->currentFotos().size(), c.fotos);
    }

    // A tree source shows the place chosen in its tree, shortened on the button.
    show(0);
    // The sources are asked for their affinity to the folder, and the fake tree is the one that
    // holds it. Its item becomes current and the parent is expanded to make it visible.
    myWidget->selectNode(RVFotoSourceNode(QDir(myFolder)));
    EXPECT_EQ(myTreeView->currentIndex(), myUrlaub->index());
    EXPECT_TRUE(myTreeView->isExpanded(myUrlaub->parent()->index()));
    EXPECT_EQ(myWidget->currentNode().url(), QUrl::fromLocalFile(myFolder));
    EXPECT_EQ(myWidget->currentFotos().size(), 3);
    EXPECT_EQ(myButton->text(), ".../2014/Urlaub");
    EXPECT_TRUE(shownText(myButton->toolTip()).contains(myFolder));

    // The pictures of the screenshot, as the host sees them.
    myWidget->show();
    myButton->click();
    ASSERT_TRUE(myPopUp->isVisible());
    EXPECT_TRUE(myWidget->grab().save(RVStagedResources::screenshotPath(QStringLiteral("fotoexplorer_widget.png"))));
    EXPECT_TRUE(myPopUp->grab().save(RVStagedResources::screenshotPath(QStringLiteral("fotoexplorer_popup.png"))));
}

TEST_F(RVFotoExplorerWidgetTest, TheSourceTextIsShortenedAndTheToolTipKeepsItExactly)
{
    // A path with more than two parts keeps its last two behind dots, while a short path or a
    // plain title stays whole. The titles with percent signs and markup check that the text goes
    // in literally: a further arg call on a string that already holds the title would replace the
    // %1 in it.
    const struct
    {
        QString title, shown;
    } cases[] = {
        {"/Users/a/Bilder/2014/Urlaub", ".../2014/Urlaub"},
        {"/Bilder", "/Bilder"},
        {"Vorgemerkte Fotos", "Vorgemerkte Fotos"},
        {"Fest %2 <b>", "Fest %2 <b>"},
        {"/x/Fest %3 &amp; <i>/%1", ".../Fest %3 &amp; <i>/%1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Each title needs a source of its own, because the fake's title is fixed when it is
        // constructed.
        myRegistry->deleteControllers();
        myRegistry->addController(new RVFakeSourceController(ShowsFotoList, QStringLiteral("flat"), c.title));
        show(0);
        EXPECT_EQ(myButton->text(), c.shown);
        EXPECT_EQ(shownText(myButton->toolTip()), "Ordner auswählen\nAktueller Ordner:\n" + c.title + "\n");
    }
}

TEST_F(RVFotoExplorerWidgetTest, TheLoginButtonTellsTheStateAndShowsTheUserNameAsText)
{
    useFakes();
    // Set before the source is shown, so the button has to take its state from
    // isCurrentlyLoggedIn. No user name is known that way, and merely showing the source must not
    // open the pop-up.
    myOnlineSource->myLoggedIn = true;
    show(2);
    EXPECT_EQ(myLogin->text(), "Logout");
    EXPECT_EQ(shownText(myLogin->toolTip()), "Sie sind eingeloggt");
    EXPECT_FALSE(myPopUp->isVisible());

    const struct
    {
        bool loggedIn;
        QString name, text, toolTip;
    } cases[] = {
        {false, QString(), "Login", "Drücken Sie hier um sich für diesen Dienst einzuloggen."},
        {true, "anna", "Logout", "Sie sind eingeloggt als anna"},
        {true, "<b>anna</b> %1 &amp;", "Logout", "Sie sind eingeloggt als <b>anna</b> %1 &amp;"},
        {true, QString(), "Logout", "Sie sind eingeloggt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Sender and receiver are on the same thread, so the signal has been handled when emit
        // returns and the button can be checked at once.
        emit myOnlineSource->loginStatusChanged(c.loggedIn, c.name);
        EXPECT_EQ(myLogin->text(), c.text);
        EXPECT_EQ(shownText(myLogin->toolTip()), c.toolTip);
        // The pop-up opens after a login change and stays open.
        EXPECT_TRUE(myPopUp->isVisible());
    }

    // Only the source shown reports its login.
    show(2);
    emit myTreeSource->loginStatusChanged(false, QString());
    EXPECT_EQ(myLogin->text(), "Logout");
    show(0);
    emit myOnlineSource->loginStatusChanged(false, QString());
    EXPECT_EQ(myLogin->text(), "Logout");
}

TEST_F(RVFotoExplorerWidgetTest, OnlineSourcesWithFewerThanFiftyAlbumsOpenFullyExpanded)
{
    RVScriptedRemoteFotoSource &source = RVScriptedRemoteFotoSource::instance();
    // Five kinds of album: five rows below the root.
    const int kinds[] = {RVExternalAlbumType::Regular, RVExternalAlbumType::Person, RVExternalAlbumType::Month,
                         RVExternalAlbumType::Year, RVExternalAlbumType::Event};
    // Spreads theCount albums evenly over the five kinds: 50 give ten of each, 49 leave the last
    // kind with nine.
    const auto albums = [&](int theCount) {
        RVExternalAlbumPool pool;
        for (int i = 0; i < theCount; ++i)
            pool.add(RVExternalAlbum(
                RVExternalId(source.service().internalName(), QStringLiteral("album"), QString::number(i)),
                QStringLiteral("Album %1").arg(i), RVExternalIdList(), kinds[i % 5]));
        return pool;
    };
    // Returns how many rows with children are expanded and how many there are, over all levels.
    // Rows without children are left out since they cannot be expanded. The lambda receives itself
    // as an argument because it has no name to call itself by.
    const auto expandedWithChildren = [&](const QModelIndex &theParent, auto &theSelf) -> QPair<int, int> {
        QPair<int, int> counts;
        const QAbstractItemModel *model = myTreeView->model();
        for (int row = 0; row < model->rowCount(theParent); ++row) {
            const QModelIndex child = model->index(row, 0, theParent);
            if (model->rowCount(child) > 0) {
                ++counts.second;
                counts.first += myTreeView->isExpanded(child) ? 1 : 0;
                const QPair<int, int> below = theSelf(child, theSelf);
                counts.first += below.first;
                counts.second += below.second;
            }
        }
        return counts;
    };
    for (const int count : {49, 50}) {
        SCOPED_TRACE(count);
        // The scripted source is one shared instance, so albums and login state of the round
        // before have to be cleared.
        source.reset();
        source.setLoggedIn(true);
        source.setAlbumPool(albums(count));
        myRegistry->deleteControllers();
        myRegistry->addController(new RVFotoSourceControllerRemoteService(&source, nullptr));
        show(0);
        ASSERT_NE(myTreeView->model(), nullptr);
        const QPair<int, int> expanded = expandedWithChildren(myTreeView->rootIndex(), expandedWithChildren);
        // With 50 only the rows below the root open, not what lies below them.
        const QModelIndex root = myTreeView->rootIndex();
        const int rootRows = myTreeView->model()->rowCount(root);
        ASSERT_LE(rootRows, 4);
        // There must be rows with children below the first level too; otherwise opening everything
        // and opening the first level would give the same count.
        ASSERT_GT(expanded.second, rootRows);
        // 49 albums are below the limit of fifty, so each row with children is open. With 50 only
        // the first level is.
        EXPECT_EQ(expanded.first, count == 49 ? expanded.second : rootRows);
    }
    // The controller holds a pointer to the source, so it is removed before the source is reset.
    myRegistry->deleteControllers();
    source.reset();

    // Other sources: up to 4 rows below the root are expanded, 5 not at all.
    for (const int rows : {4, 5}) {
        SCOPED_TRACE(rows);
        myRegistry->deleteControllers();
        // This source has no ShowsFotoList or NeedsLogin flag and is not an online service, so
        // only the number of first-level rows decides. Each row gets a folder x beneath it, as
        // rows without children would not be counted.
        auto *fake = new RVFakeSourceController(ShowsTree, QStringLiteral("fake"), QStringLiteral("Baum"));
        for (int row = 0; row < rows; ++row)
            fake->addFolder(myTree.path(QStringLiteral("r%1/x").arg(row)),
                            fake->addFolder(myTree.path(QStringLiteral("r%1").arg(row))));
        myRegistry->addController(fake);
        show(0);
        const QPair<int, int> expanded = expandedWithChildren(myTreeView->rootIndex(), expandedWithChildren);
        EXPECT_EQ(expanded.second, rows);
        EXPECT_EQ(expanded.first, rows == 4 ? 4 : 0);
    }
}

TEST_F(RVFotoExplorerWidgetTest, ANodeTheTreeCannotShowIsLoggedAndLeavesTheSelection)
{
    useFakes();
    show(0);
    myWidget->selectNode(RVFotoSourceNode(QDir(myFolder)));
    const QModelIndex before = myTreeView->currentIndex();
    ASSERT_EQ(before, myUrlaub->index());

    RVMessageCapture messages;
    // No source can be found for an empty node, so the current source and the selected place have
    // to stay as they are.
    myWidget->selectNode(RVFotoSourceNode());
    EXPECT_EQ(messages.count("RVFotoExplorerWidget::selectControllerAndNode bestController is not valid"), 1);
    EXPECT_EQ(myWidget->currentSourceController(), myTreeSource.data());
    EXPECT_EQ(myTreeView->currentIndex(), before);

    // The flat source claims a folder with an index of a model the tree does not show.
    const QString other = myTree.path(QStringLiteral("Anders"));
    // The flat fake stores the folder in its own myTree and therefore answers 300 with a valid
    // index, yet treeModel returns null. The index belongs to a model the view does not show, and
    // using it there would be wrong, so the selection has to stay.
    myFlatSource->addFolder(other);
    myWidget->selectNode(RVFotoSourceNode(QDir(other)));
    EXPECT_EQ(messages.count("RVFotoExplorerWidget::selectControllerAndNode: index is valid: true is correct model "
                             "false"),
              1)
        << messages.messages().join('\n').toStdString();
    EXPECT_EQ(myTreeView->currentIndex(), before);
}

TEST_F(RVFotoExplorerWidgetTest, DoubleClicksEmitTheSelectionWithTheClickedPhoto)
{
    useFakes();
    show(1);
    ASSERT_EQ(myWidget->currentFotos().size(), 3);
    QSignalSpy clicked(myWidget.get(), &RVFotoExplorerWidget::fotosDoubleClicked);
    const QAbstractItemModel *model = myListView->model();
    // Only row 0 is selected; calling the slot below does not change that, as a real click would.
    myListView->selectionModel()->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect);
    const RVFotoList selected = myWidget->currentlySelectedFotos();
    ASSERT_EQ(selected.size(), 1);

    // Row 2 is not part of the selection, so the photo is added behind it and two photos are
    // emitted. Row 0 already is, so the second call must not list it twice.
    myWidget->indexDoubleClicked(model->index(2, 0));
    myWidget->indexDoubleClicked(model->index(0, 0));
    ASSERT_EQ(clicked.size(), 2);
    const RVFoto third = myWidget->currentFotos().at(2);
    EXPECT_EQ(clicked.at(0).at(0).value<RVFotoList>(), RVFotoList(QList<RVFoto> {selected.first(), third}));
    EXPECT_EQ(clicked.at(1).at(0).value<RVFotoList>(), selected);
}

TEST_F(RVFotoExplorerWidgetTest, CopyPutsUrlsOnTheClipboardAndTheKeyGoesOn)
{
    useFakes();
    show(1);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A marker text: if it is still there after a copy, nothing was written.
    clipboard->setText(QStringLiteral("vorher"));

    // Nothing is selected yet, so the copy must leave the clipboard alone instead of emptying it.
    myWidget->clipboardCopy();
    EXPECT_EQ(clipboard->text(), "vorher");

    QList<QUrl> all;
    for (const RVFoto &foto : myWidget->currentFotos())
        all << foto.url();
    // The folder copy does not depend on the selection and takes all photos in the order shown.
    myWidget->clipboardCopyFolder();
    EXPECT_EQ(clipboard->mimeData()->urls(), all);

    myListView->selectionModel()->select(myListView->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    myWidget->clipboardCopy();
    EXPECT_EQ(clipboard->mimeData()->urls(), QList<QUrl> {all.at(1)});

    // Ctrl+C at the explorer itself copies every photo and still reaches its parent.
    clipboard->setText(QStringLiteral("vorher"));
    QWidget host;
    // A key event that a widget does not accept is passed on to its parent, so the host shows
    // whether the explorer let the key through.
    myWidget->setParent(&host);
    int reachedHost = 0;
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *theEvent) override
        {
            *count += theEvent->type() == QEvent::KeyPress;
            // Returning false only observes the event and lets it continue.
            return false;
        }
    } counter;
    counter.count = &reachedHost;
    host.installEventFilter(&counter);
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(myWidget.get(), &copy);
    // One photo is still selected, but a key sent to the explorer itself copies all of them.
    EXPECT_EQ(clipboard->mimeData()->urls(), all);
    EXPECT_EQ(reachedHost, 1);
    // Taken out of the host again, since the host would delete its children at the end of the test
    // and the fixture's unique_ptr would then delete the widget a second time.
    myWidget->setParent(nullptr);
}

// Ctrl+C in the photo list copies the selection, in the folder tree of the pop-up every photo.
TEST_F(RVFotoExplorerWidgetTest, TheCopyKeyInTheListOrTheTreeCopiesSelectionOrFolder)
{
    useFakes();
    show(0);
    myWidget->selectNode(RVFotoSourceNode(QDir(myFolder)));
    QList<QUrl> all;
    for (const RVFoto &foto : myWidget->currentFotos())
        all << foto.url();
    ASSERT_EQ(all.size(), 3);
    myListView->selectionModel()->select(myListView->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QClipboard *clipboard = QGuiApplication::clipboard();
    myWidget->show();
    // A widget only has the keyboard focus while its window is active, so this comes before
    // setFocus; the pop-up is a window of its own and gets the same below.
    QApplication::setActiveWindow(myWidget.get());
    myListView->setFocus();
    clipboard->setText(QStringLiteral("vorher"));
    QTest::keyClick(myListView, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->mimeData()->urls(), QList<QUrl> {all.at(1)});

    myButton->click();
    ASSERT_TRUE(myPopUp->isVisible());
    QApplication::setActiveWindow(myPopUp);
    myTreeView->setFocus();
    ASSERT_TRUE(myTreeView->hasFocus());
    clipboard->setText(QStringLiteral("vorher"));
    // Row 1 is still selected in the photo list. That all three URLs arrive shows that the focus
    // in the tree decides what is copied.
    QTest::keyClick(myTreeView, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->mimeData()->urls(), all);
}

TEST_F(RVFotoExplorerWidgetTest, ThePhotoMenuListsItsActionsThenCopyAndTheHosts)
{
    useFakes();
    show(1);
    QAction hostAction(QStringLiteral("Ins Buch"));
    hostAction.setObjectName(QStringLiteral("host"));
    myWidget->addContextMenuAction(&hostAction);
    // Switched on so that the menu entry for names has to come up checked.
    RVConfigFoto::instance()->setShowFilenamesInBrowser(true);

    QStringList entries;
    bool namesChecked = false;
    // The menu keeps sendEvent from returning until it is closed. The timer fires in the menu's
    // own event loop, reads the entries there and closes it; without the close the test would
    // hang.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction *action : menu->actions()) {
            // A separator becomes a dash, other entries their object name and text, so one list
            // comparison covers order, names and grouping.
            entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + ' ' + action->text());
            if (action->objectName() == "A77")
                namesChecked = action->isChecked();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10));
    QApplication::sendEvent(myWidget.get(), &event);
    // The host's action has to come last, directly after the copy entry.
    EXPECT_EQ(entries,
              QStringList({"A90 Sortieren nach Dateiname", "A91 Sortieren nach Aufnahmezeitpunkt",
                           "A201 Sortieren nach Bewertung", "-", "A92 Verzeichnis aktualisieren", "-",
                           "A77 Dateinamen anzeigen", "-", "A3 Kopieren", "host Ins Buch"}));
    EXPECT_TRUE(namesChecked);
}

TEST_F(RVFotoExplorerWidgetTest, ZoomIsTheColumnCountAndStopsAtOneAndSix)
{
    auto *slider = myWidget->findChild<RVZoomSlider *>(QStringLiteral("ToolBar_ImagesDock_ZoomSlider"));
    ASSERT_NE(slider, nullptr);
    // The slider counts columns, so a smaller value means larger pictures, and the explorer starts
    // with 2.
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(myListView->gridColumnCount(), 2);
    // The zoom-out button first, then the zoom-in button.
    const QList<RVToolButton *> buttons =
        myWidget->findChild<QToolBar *>(QStringLiteral("FotoExplorerWidgetToolBar"))->findChildren<RVToolButton *>();
    ASSERT_EQ(buttons.size(), 2);
    RVToolButton *zoomOut = buttons.at(0);
    RVToolButton *zoomIn = buttons.at(1);
    // Going from 2 to 1 takes one click and from 1 to 6 takes five, so eight clicks run past
    // either end and the surplus ones must have no effect.
    for (int i = 0; i < 8; ++i)
        zoomIn->click();
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(myListView->gridColumnCount(), 1);
    for (int i = 0; i < 8; ++i)
        zoomOut->click();
    EXPECT_EQ(slider->value(), 6);
    EXPECT_EQ(myListView->gridColumnCount(), 6);
    // The argument is a number of columns too, not a size in pixels.
    myWidget->setIconSize(3);
    EXPECT_EQ(myListView->gridColumnCount(), 3);
}

TEST_F(RVFotoExplorerWidgetTest, ARebuildRestoresTheSourceByIdOrFallsBackToTheThird)
{
    QSignalSpy reloaded(myRegistry, &RVFotoSourceControllerRegistry::controllersReloaded);
    // The same services the widget was built with, so nothing has changed and no rebuild may
    // happen.
    myWidget->setVisibleServices(EXTERNAL_SERVICE_NONE);
    EXPECT_EQ(reloaded.size(), 0);

    const int marked = myRegistry->indexOfController(QStringLiteral("marked fotos"));
    ASSERT_GE(marked, 0);
    show(marked);
    // A different set of services rebuilds the controllers. The source shown before exists again
    // afterwards and is found by its id, whatever its new position.
    myWidget->setVisibleServices(EXTERNAL_SERVICE_TESSARO);
    EXPECT_EQ(reloaded.size(), 1);
    EXPECT_EQ(myRegistry->currentControllerId(), "marked fotos");

    // The ids of the fakes do not exist among the rebuilt controllers, so the source shown cannot
    // be restored and the third one, index 2, is taken.
    useFakes();
    show(2);
    myWidget->refreshFotoSourceControllers();
    EXPECT_EQ(reloaded.size(), 2);
    EXPECT_TRUE(myOnlineSource.isNull());
    // The expected fallback to the third source is checked for the case that there is no iPhoto
    // controller.
    ASSERT_EQ(myRegistry->iPhotoController(), nullptr);
    EXPECT_EQ(myWidget->currentSourceController(), myRegistry->controllers().value(2));
    EXPECT_EQ(myWidget->findChild<QComboBox *>(QStringLiteral("FotoExplorerServiceSelector"))->currentIndex(), 2);
}

// A volume appears while an online source signs in: the rebuild waits for the sign-in, then
// the selector lists the new controllers and a source is chosen among them.
TEST_F(RVFotoExplorerWidgetTest, ARebuildDeferredByASignInRepublishesTheSources)
{
    RVScriptedRemoteFotoSource &source = RVScriptedRemoteFotoSource::instance();
    source.reset();
    // Has the next login succeed and last long enough for the timer below to fire in the middle of
    // it.
    source.script(RVScriptedRemoteFotoSource::Succeed, 50);
    myRegistry->deleteControllers();
    const QPointer<RVFotoSourceController> signingIn = new RVFotoSourceControllerRemoteService(&source, nullptr);
    myRegistry->addController(signingIn);
    myWidget->publishServices();
    show(0);
    QSignalSpy reloaded(myRegistry, &RVFotoSourceControllerRegistry::controllersReloaded);
    // Asks for the rebuild after 10 milliseconds, while logIntoService is still waiting. Deleting
    // the controller at that moment would pull it away from under its own running sign-in.
    QTimer::singleShot(10, myWidget.get(), [&] { myWidget->refreshFotoSourceControllers(); });
    myWidget->logIntoService();
    EXPECT_EQ(source.loginCalls(), 1);
    EXPECT_EQ(reloaded.size(), 0);
    // The sign-in has returned and the old controller is still alive, so the rebuild has been put
    // off and not carried out halfway.
    ASSERT_FALSE(signingIn.isNull());

    // Runs the deferred rebuild: exactly one reload, and only now is the controller gone.
    QCoreApplication::processEvents();
    ASSERT_EQ(reloaded.size(), 1);
    EXPECT_TRUE(signingIn.isNull());
    auto *selector = myWidget->findChild<QComboBox *>(QStringLiteral("FotoExplorerServiceSelector"));
    // The selector has to match the new registry in number, position and title, or a later choice
    // would activate the wrong source.
    EXPECT_EQ(selector->count(), myRegistry->controllers().size());
    EXPECT_EQ(selector->currentIndex(), 2);
    EXPECT_EQ(myWidget->currentSourceController(), myRegistry->controllers().value(2));
    EXPECT_EQ(selector->currentText(), myRegistry->controllers().value(2)->title());
    source.reset();
}

// The login state of a controller arrives queued (it was emitted on another thread) after a
// rebuild deleted that controller: the explorer must not reach it.
TEST_F(RVFotoExplorerWidgetTest, AQueuedLoginStateOfADeletedControllerTouchesNothing)
{
    useFakes();
    show(2);
    ASSERT_EQ(myLogin->text(), "Login");
    // A signal emitted on a thread other than the receiver's is queued by Qt instead of being
    // delivered at once. The join makes sure that it has been posted before the rebuild below.
    std::thread emitter([source = myOnlineSource.data()] { emit source->loginStatusChanged(true, "anna"); });
    emitter.join();
    myWidget->refreshFotoSourceControllers();
    ASSERT_TRUE(myOnlineSource.isNull());
    // This is where the queued state would arrive. Had it been applied, the button would say
    // Logout and the pop-up would be open, as after any login change.
    QCoreApplication::processEvents();
    EXPECT_EQ(myLogin->text(), "Login");
    EXPECT_FALSE(myPopUp->isVisible());

    // Destroyed with the current photo still to be marked.
    emit myWidget->setCurrentFotoLater(myFotos.first());
    myWidget.reset();
    QCoreApplication::processEvents();
}

// The iPhoto library's application counts as running (its database changed more than a minute
// after the description file): a refresh warns once per run and goes on each time.
TEST_F(RVFotoExplorerWidgetTest, RefreshingTheIPhotoLibraryWarnsOnceAndRefreshesAlways)
{
    using namespace RVIPhotoLibraryFixture;
    const QString dataFile =
        myTree.write(QStringLiteral("Library/AlbumData.xml"), plist(array({}), dict(QString()), dict(QString())));
    const QString database = myTree.write(QStringLiteral("Library/Database/apdb/Library.apdb"), QByteArray());
    // A day back, so that both file times lie in the past.
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    QFile data(dataFile);
    QFile db(database);
    ASSERT_TRUE(data.open(QIODevice::ReadWrite) && db.open(QIODevice::ReadWrite));
    ASSERT_TRUE(data.setFileTime(base, QFileDevice::FileModificationTime));
    // One second more than a minute after the description file, just enough for the application to
    // count as running.
    ASSERT_TRUE(db.setFileTime(base.addSecs(61), QFileDevice::FileModificationTime));
    QSettings preferences(QStringLiteral("apple"), QStringLiteral("iphoto"));
    preferences.setValue(QStringLiteral("XMLDataFilePath"), dataFile);
    // Writes the path out, so that another QSettings object reading the same preferences finds it.
    preferences.sync();

    myRegistry->deleteControllers();
    // The id iphoto makes this fake count as the iPhoto source, and its counter shows whether a
    // refresh really reloads.
    auto *library = new RVFakeSourceController(ShowsTree, QStringLiteral("iphoto"), QStringLiteral("iPhoto"));
    library->addFolder(myFolder);
    myRegistry->addController(library);
    show(0);
    QSignalSpy refreshed(myWidget.get(), &RVFotoExplorerWidget::pleaseRefresh);
    // Collects the message boxes shown while the two refreshes run.
    RVShownBoxes boxes;
    myWidget->preparePleaseRefresh();
    myWidget->preparePleaseRefresh();
    // The preferences outlive the test, so they are removed before anything is checked.
    preferences.clear();
    preferences.sync();

    EXPECT_EQ(
        boxes.myShown,
        QStringList({"Information|Bitte beenden Sie gegebenenfalls " + RVIPhotoDatabase::instance()->externalName() +
                     ", bevor Sie das Verzeichnis aktualisieren.|"}));
    // Both calls have to get through, although only the first one showed a box.
    EXPECT_EQ(refreshed.size(), 2);
    EXPECT_EQ(library->myReloads, 2);
    // After the reloads the view has to be on the source's model still, or again.
    EXPECT_EQ(myTreeView->model(), &library->myTree);
}

#include "RVFotoExplorerWidgetTest.moc"
