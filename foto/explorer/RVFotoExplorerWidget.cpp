/*
 * Lets the user pick a photo source and a folder or album in a pop-up and shows the photos found
 * there in a grid. A choice runs from the selector, the tree or a caller's node through the
 * registry's current controller to a source node, whose photos then fill the one list model. The
 * selector's rows and the registry's controllers share one index, so both have to keep the same
 * order. A reload empties the views first and restores the source by its remembered id once the
 * registry reports back. The widgets are built in the constructor before any controller is
 * published or node selected.
 */
#include "foto/explorer/RVFotoExplorerWidget.h"

#include "core/kernel/RVActionFactoryBasic.h"
#include "foto/builders/RVFotoBuilder.h"
#include "foto/config/RVConfigFoto.h"
#include "foto/controllers/RVFotoSourceControllerComboBox.h"
#include "foto/controllers/RVFotoSourceControllerFlags.h"
#include "foto/controllers/RVFotoSourceControllerRegistry.h"
#include "foto/controllers/RVFotoSourceControllerRemoteService.h"
#include "foto/controllers/RVFotoSourceControllerSearch.h"
#include "foto/explorer/RVFotoExplorerDelegate.h"
#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalAlbumType.h"
#include "foto/sources/RVIPhotoDatabase.h"
#include "foto/views/RVFotoListView.h"
#include "foto/web/RVExternalRemoteDatabase.h"
#include "guiwidgets/containers/RVWidgetContainer.h"
#include "guiwidgets/controls/RVPopUpWindow.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "guiwidgets/dialogs/RVRequest.h"
#include "guiwidgets/frame/RVApplication.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/navigation/RVZoomSlider.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

// The tree's folder copy and the list's photo copy carry the same number, so the number alone does
// not tell them apart.
const int ACTION_COPY = 3;
const int ACTION_SHOW_NAMES = 77;
const int ACTION_SORT_BY_NAME = 90;
const int ACTION_SORT_BY_DATE = 91;
const int ACTION_REFRESH = 92;
const int ACTION_SORT_BY_RATING = 201;

// The zoom value is a count of grid columns, so 1 gives the largest photos and 6 the smallest.
const int ZOOM_MINIMUM = 1;
const int ZOOM_MAXIMUM = 6;
const int ZOOM_DEFAULT = 2;
const int ZOOM_STEPS = -1;

/// An online source with fewer albums opens fully expanded.
const int ALBUMS_TO_EXPAND_ALL = 50;
// Applies to sources that are not expanded fully: with four top rows or fewer these rows open one
// level, with five they stay closed.
const int ROOT_ROWS_TO_EXPAND = 4;
// Row chosen after a reload when the remembered source is gone. It counts positions in the
// registry's controller list, so a change of that order has to be followed here and in the next
// constant.
const int INDEX_WITH_IPHOTO = 3;
const int INDEX_WITHOUT_IPHOTO = 2;
const int POP_UP_OFFSET = 6;
const int LIST_SPACING = 5;
const int ITEM_SPACING = 7;

// Compared with a controller's internalId() to find the two libraries whose refresh parses a
// library file again.
const QString IPHOTO_ID = QStringLiteral("iphoto");
const QString APERTURE_ID = QStringLiteral("aperture");

// %1 the text, %2 the heading, %3 the label; filled in one pass so that a "%" in a folder
// name stays as it is.
const QString DATA_SOURCE_TOOL_TIP = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
    "p, li { white-space: nowrap; }</style></head><body>"
    "<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\"><span style=\"font-weight:600;\">%2</span></p>"
    "<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\">%3<br>%1</p>"
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px;\"><br /></p></body></html>");

// Captures the last two parts of a path if something stands before them.
// "/home/user/Bilder/Urlaub" gives "/Bilder/Urlaub", while "/Bilder/Urlaub" does not match, since
// ".+" needs at least one character ahead of the captured slash. A path ending in a slash does not
// match either.
const QRegularExpression LAST_TWO_COMPONENTS(QStringLiteral("^.+(/[^/]+/[^/]+)$"));

// Keeps the order of the list and any duplicates in it; an empty list gives an empty result.
QList<QUrl> urlsOf(const RVFotoList &theFotos)
{
    QList<QUrl> urls;
    for (const RVFoto &foto : theFotos)
        urls << foto.url();
    return urls;
}

} // namespace

// The order of the steps matters: the pop-up creates the selector and the tree, the list area
// creates the list view and the zoom slider, and only then can the controllers be published and a
// start node selected. The container is just passed on to the thumbnail delegate.
RVFotoExplorerWidget::RVFotoExplorerWidget(QWidget *theParent, RVExternalServiceEnum theAvailableServices,
                                           RVExternalServiceEnum theVisibleServices,
                                           RVFotoContainerInterface *theContainer)
    : QWidget(theParent)
    , myAvailableServices(theAvailableServices)
    , myVisibleServices(theVisibleServices)
    , myRegistry(new RVFotoSourceControllerRegistry(this, theAvailableServices, theVisibleServices))
{
    myDataSourceButton = new QPushButton(tr("Datenquelle"), this);
    myDataSourceButton->setObjectName(QStringLiteral("DataSourceButton"));
    myDataSourceButton->setIcon(RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_directory")));

    buildDataSourcePopUp();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(myDataSourceButton);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(buildFotoListArea(theContainer));
    layout->addWidget(splitter);

    connect(this, &RVFotoExplorerWidget::pleaseRefresh, &myModel, &RVFotoListModel::pleaseRefresh);
    connect(myRegistry, &RVFotoSourceControllerRegistry::controllersReloaded, this,
            &RVFotoExplorerWidget::controllersReloaded);
    // Fills the selector and therefore needs the pop-up to exist. The registry's reload signal is
    // not relied on for this first filling.
    addFotoSourceControllers();
    // activated is emitted for choices of the user only, so code that calls setCurrentIndex() has
    // to switch the controller itself.
    connect(mySourceSelector, QOverload<int>::of(&QComboBox::activated), this,
            &RVFotoExplorerWidget::comboBoxIndexActivated);
    // Queued, so the photo is marked only after control has returned to the event loop and not in
    // the middle of the source change. A queued connection stores a copy of its argument, so
    // RVFoto has to be known to Qt's meta-type system.
    connect(this, &RVFotoExplorerWidget::setCurrentFotoLater, this, &RVFotoExplorerWidget::setCurrentFotoNow,
            Qt::QueuedConnection);
    connect(myDataSourceButton, &QPushButton::clicked, this, &RVFotoExplorerWidget::changeDataSourceVisibility);
    // Two slots hang on a press and run in the order of connection: first the photos of the
    // pressed node are loaded, then the button text is adjusted to it.
    connect(myTreeView, &QTreeView::pressed, this, &RVFotoExplorerWidget::selectTreeIndex);
    connect(myTreeView, &QTreeView::activated, this, &RVFotoExplorerWidget::adjustDataSourceText);
    connect(myTreeView, &QTreeView::pressed, this, &RVFotoExplorerWidget::adjustDataSourceText);
    // Under a plain QApplication the cast gives null and volume changes are simply not followed.
    // The queued connection keeps the reload, which replaces the controllers, out of the code that
    // reports the volume.
    if (auto *application = qobject_cast<RVApplication *>(QCoreApplication::instance()))
        connect(application, &RVApplication::volumeChanged, this, &RVFotoExplorerWidget::refreshFotoSourceControllers,
                Qt::QueuedConnection);

    selectNode(RVConfigFoto::instance()->picturesHomeNode());
    installEventFilter(this);
    adjustDataSourceText();
    // Hands the slider's starting value to the grid, as valueChanged is only emitted for later
    // changes.
    adjustSizeHint();
}

RVFotoExplorerWidget::~RVFotoExplorerWidget()
{
    // The views go before the model they show, which is a member.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

// Builds selector, login row, tree, splitter and close button in one column. The login row, the
// tree area and the splitter are shown or hidden later to suit the current controller, so a row
// here may be invisible.
void RVFotoExplorerWidget::buildDataSourcePopUp()
{
    myDataSourcePopUp = new RVPopUpWindow(this);
    myDataSourcePopUp->setObjectName(QStringLiteral("FotoExplorerDataSourcePopUp"));
    myPopUpSplitter = new QSplitter(Qt::Vertical, myDataSourcePopUp);

    mySourceSelector = new RVFotoSourceControllerComboBox(myDataSourcePopUp);
    mySourceSelector->setObjectName(QStringLiteral("FotoExplorerServiceSelector"));

    myLoginArea = new QWidget(myDataSourcePopUp);
    auto *loginLayout = new QHBoxLayout(myLoginArea);
    loginLayout->setContentsMargins(0, 0, 0, 0);
    loginLayout->setSpacing(0);
    myLoginButton = new QPushButton(tr("Login"), myLoginArea);
    myLoginButton->setObjectName(QStringLiteral("LoginAreaButtons"));
    loginLayout->addWidget(myLoginButton);
    // Gives the button its logged-out text and tool tip until a controller that needs a login sets
    // the real state.
    configureLoginButton(false, QString());
    connect(myLoginButton, &QPushButton::clicked, this, &RVFotoExplorerWidget::logIntoService);

    myTopView = new QStackedWidget(myDataSourcePopUp);
    myTreeView = new QTreeView(myTopView);
    myTreeView->setDragDropMode(QAbstractItemView::DragOnly);
    myTreeView->setFocusPolicy(Qt::StrongFocus);
    myTreeView->setUniformRowHeights(true);
    myTreeView->setObjectName(QStringLiteral("FotoExplorerTreeView"));
    // With this policy the actions added to the tree are its context menu, so a press of the right
    // button here does not reach contextMenuEvent().
    myTreeView->setContextMenuPolicy(Qt::ActionsContextMenu);
    const RVActionFactoryBasic factory(this, Qt::AutoConnection);
    // The slot is named by a string and looked up on this widget at run time. A renamed or retyped
    // slot still compiles, but the action then does nothing.
    myTreeView->addAction(factory.createLocalAction(
        ACTION_REFRESH, RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_refresh")),
        tr("Verzeichnis aktualisieren"), SLOT(preparePleaseRefresh()), myTreeView, false, false));
    QAction *copyFolder =
        factory.createLocalAction(ACTION_COPY, RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_copy")),
                                  tr("Kopieren"), SLOT(clipboardCopyFolder()), myTreeView, false, false);
    // Limits Ctrl+C to the time when the tree or a child of it has the focus, so that the photo
    // list can have the same shortcut for its own copy action.
    copyFolder->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    copyFolder->setShortcut(QKeySequence::Copy);
    myTreeView->addAction(copyFolder);
    myTopView->addWidget(myTreeView);
    myTopView->setCurrentWidget(myTreeView);

    auto *close = new QPushButton(tr("Schließen"), myDataSourcePopUp);
    close->setObjectName(QStringLiteral("FotoExplorerCloseDataSourceButton"));
    connect(close, &QPushButton::clicked, myDataSourcePopUp, &QWidget::close);

    auto *grid = new QGridLayout(myDataSourcePopUp);
    grid->addWidget(mySourceSelector, 0, 0);
    grid->addWidget(myLoginArea, 1, 0);
    grid->addWidget(myTopView, 2, 0);
    grid->addWidget(myPopUpSplitter, 3, 0);
    grid->addWidget(close, 4, 0);
}

// Builds the photo grid and the bar below it and returns them as one widget for the splitter. The
// view shows myModel directly, without a proxy, which is why rows of the view can be used as rows
// of the model elsewhere.
QWidget *RVFotoExplorerWidget::buildFotoListArea(RVFotoContainerInterface *theContainer)
{
    auto *area = new QWidget(this);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(LIST_SPACING);

    myListView = new RVFotoListView(area);
    myListView->setObjectName(QStringLiteral("RVFotoExplorerWidgetFotoListView"));
    myListView->setModel(&myModel);
    // Setting the view mode makes Qt reset drag and drop to fit the view's movement, so the drag
    // settings have to follow this call.
    myListView->setViewMode(QListView::IconMode);
    myListView->setDragEnabled(true);
    myListView->setDropEnabled(false);
    myListView->setDragDropMode(QAbstractItemView::DragDrop);
    myListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    myListView->setFocusPolicy(Qt::ClickFocus);
    myListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    myListView->setSpacing(ITEM_SPACING);
    // A view does not take ownership of its item delegate; the delegate is deleted because the
    // list view is also its parent.
    myDelegate = new RVFotoExplorerDelegate(theContainer, myListView);
    myListView->setItemDelegate(myDelegate);
    connect(myListView, &RVFotoListView::fotoSelectionChanged, this, &RVFotoExplorerWidget::fotoSelectionChanged);
    connect(myListView, &RVFotoListView::doubleClicked, this, &RVFotoExplorerWidget::indexDoubleClicked);
    connect(myListView, &RVFotoListView::iconSizeChanged, myDelegate,
            QOverload<int>::of(&RVFotoExplorerDelegate::setSizeHint));
    layout->addWidget(myListView);

    const RVActionFactoryBasic factory(this, Qt::AutoConnection);
    QAction *copy = factory.createLocalAction(ACTION_COPY, RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_copy")),
                                              tr("Kopieren"), SLOT(clipboardCopy()), this, false, false);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    copy->setShortcut(QKeySequence::Copy);
    // On the list, not on the explorer: the tree's copy action lives in the pop-up, which
    // counts as a child of the explorer, and two matching shortcuts would both be refused.
    myListView->addAction(copy);
    // The copy action goes in first, so it stands before the actions the host adds later.
    myContextMenuActions.append(copy);

    auto *bottom = new RVWidgetContainer(area, QString(), true);
    bottom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bottom->setObjectName(QStringLiteral("ToolBar_ImagesDock_Bottom_Widgets"));
    bottom->mainLayout()->addWidget(buildToolBox(), 0, 2, Qt::AlignLeft);
    layout->addWidget(bottom);

    // Signal to signal: the range carried by dataChanged is dropped, and listeners learn only that
    // something has changed.
    connect(&myModel, &RVFotoListModel::dataChanged, this, &RVFotoExplorerWidget::fotosChanged);
    return area;
}

// Puts only the two zoom buttons into the bar. The slider itself stays hidden and merely holds the
// value: a button changes it, valueChanged calls adjustSizeHint(), and that sets the column count.
QToolBar *RVFotoExplorerWidget::buildToolBox()
{
    myToolBar = new QToolBar(this);
    myToolBar->setObjectName(QStringLiteral("FotoExplorerWidgetToolBar"));
    myZoomSlider = new RVZoomSlider(myToolBar, ZOOM_MINIMUM, ZOOM_MAXIMUM, ZOOM_DEFAULT, ZOOM_STEPS);
    myZoomSlider->setObjectName(QStringLiteral("ToolBar_ImagesDock_ZoomSlider"));
    myZoomSlider->setSliderVisible(false);
    myZoomSlider->setInvertedControls(true);
    myZoomSlider->hide();
    connect(myZoomSlider, &RVZoomSlider::valueChanged, this, &RVFotoExplorerWidget::adjustSizeHint);
    // A tool bar does not pass its button style on to tool buttons added with addWidget(), so the
    // style is copied once and then followed by a connection.
    for (QToolButton *button : {static_cast<QToolButton *>(myZoomSlider->createNewZoomOutButton(myToolBar)),
                                static_cast<QToolButton *>(myZoomSlider->createNewZoomInButton(myToolBar))}) {
        button->setToolButtonStyle(myToolBar->toolButtonStyle());
        connect(myToolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        myToolBar->addWidget(button);
    }
    return myToolBar;
}

// The early return matters because a refresh empties the photo list and rebuilds the sources. The
// registry has to get the new services before the reload, which builds the controllers from them.
void RVFotoExplorerWidget::setVisibleServices(RVExternalServiceEnum theServices)
{
    if (theServices == myVisibleServices)
        return;
    myVisibleServices = theServices;
    myRegistry->setVisibleExternalServices(theServices);
    refreshFotoSourceControllers();
}

RVFotoList RVFotoExplorerWidget::currentFotos() const
{
    return myListView->fotos();
}

RVFotoList RVFotoExplorerWidget::currentlySelectedFotos() const
{
    return myListView->selectedFotos();
}

RVFotoSourceController *RVFotoExplorerWidget::currentSourceController() const
{
    return myRegistry->currentController();
}

// Needs both a controller and a valid tree index. The index is handed to the current controller,
// so the tree has to show that controller's model at this moment.
RVFotoSourceNode RVFotoExplorerWidget::currentNode() const
{
    RVFotoSourceController *controller = currentSourceController();
    const QModelIndex index = myTreeView->currentIndex();
    return controller && index.isValid() ? controller->node(index) : RVFotoSourceNode();
}

void RVFotoExplorerWidget::addToolAction(QAction *theAction)
{
    myToolBar->addAction(theAction);
}

void RVFotoExplorerWidget::addToolActions(const QList<QAction *> &theActions)
{
    myToolBar->addActions(theActions);
}

void RVFotoExplorerWidget::addContextMenuAction(QAction *theAction)
{
    myContextMenuActions.append(theAction);
}

void RVFotoExplorerWidget::addContextMenuActions(const QList<QAction *> &theActions)
{
    myContextMenuActions.append(theActions);
}

// Goes through the slider, so that the buttons continue from the new value and the grid follows by
// valueChanged.
void RVFotoExplorerWidget::setIconSize(int theItemSize)
{
    myZoomSlider->setValue(theItemSize);
}

// With A and B selected, a double click on C reports A, B and C; one on B reports just A and B.
// The clicked photo is added at the end, so it need not be the first in the list.
void RVFotoExplorerWidget::indexDoubleClicked(const QModelIndex &theIndex)
{
    RVFotoList fotos = myListView->selectedFotos();
    const RVFoto clicked = myModel.foto(theIndex.row());
    if (!fotos.contains(clicked))
        fotos.append(clicked);
    emit fotosDoubleClicked(fotos);
}

void RVFotoExplorerWidget::selectNode(const RVFotoSourceNode &theNode)
{
    selectControllerAndNode(myRegistry->findBestController(theNode), theNode);
}

// Does nothing if the best controller for the node is not the search controller, or if there is
// none, as the cast then gives null.
void RVFotoExplorerWidget::setAndSelectSearchNode(const RVFotoSourceNodeSearch &theNode)
{
    const RVFotoSourceNode node(theNode);
    auto *search = qobject_cast<RVFotoSourceControllerSearch *>(myRegistry->findBestController(node));
    if (!search)
        return;
    // The controller gets the search first, because the selection that follows asks it for the
    // index of this very node.
    search->setNode(theNode);
    selectControllerAndNode(search, node);
}

// Works in two stages: the source and the folder that holds the photo are selected now, and the
// photo is marked later from the event loop. An invalid photo, or one that no controller takes,
// leaves the current view as it is.
void RVFotoExplorerWidget::setCurrentFoto(const RVFoto &theFoto)
{
    if (!theFoto.isValid())
        return;
    RVFotoSourceController *controller = myRegistry->findBestController(theFoto);
    if (!controller)
        return;
    selectControllerAndNode(controller, controller->findContainingNode(theFoto));
    emit setCurrentFotoLater(theFoto);
}

void RVFotoExplorerWidget::activateStartNode()
{
    qCDebug(rvFotoLog) << "RVFotoExplorerWidget::activateStartNode()";
}

void RVFotoExplorerWidget::clipboardCopy()
{
    copyToClipboard(myListView->selectedFotos());
}

void RVFotoExplorerWidget::clipboardCopyFolder()
{
    copyToClipboard(myListView->fotos());
}

// The check comes before anything is created, so an empty list leaves the clipboard's content
// alone for both copy commands.
void RVFotoExplorerWidget::copyToClipboard(const RVFotoList &theFotos)
{
    if (theFotos.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setUrls(urlsOf(theFotos));
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// May be called with an invalid index, as configureTree() passes on the source's root; the
// controller's node() has to cope with that.
void RVFotoExplorerWidget::selectTreeIndex(const QModelIndex &theModelIndex)
{
    RVFotoSourceController *controller = currentSourceController();
    if (controller)
        showFotosOf(controller->node(theModelIndex));
}

// Replaces the whole photo list by the photos built from the node's URL. Tree presses, queries and
// refreshes all end here.
void RVFotoExplorerWidget::showFotosOf(const RVFotoSourceNode &theNode)
{
    myModel.setFotoList(RVFotoBuilder::instance()->buildFotos(theNode.url()));
}

void RVFotoExplorerWidget::logIntoService()
{
    if (RVFotoSourceController *controller = currentSourceController())
        controller->logIntoService();
}

void RVFotoExplorerWidget::loginStatusChanged(bool isloggedIn, const QString &username)
{
    // Only the current source's state counts: a signal queued by a controller that a reload
    // has deleted since, or by one no longer shown, changes nothing. The sender is never
    // looked at, as it may be gone.
    RVFotoSourceController *controller = currentSourceController();
    // A controller without login is skipped, so a late login signal cannot rebuild the tree of a
    // local source.
    if (!controller || !controller->hasFlag(NeedsLogin))
        return;
    configureLoginButton(isloggedIn, username);
    // Opens the pop-up if it is closed, so the user sees the outcome of the login. The tree is
    // then set up again, because the albums on offer may differ with the login state.
    changeDataSourceVisibility();
    configureTree(controller);
}

void RVFotoExplorerWidget::setCurrentFotoNow(const RVFoto &theFoto)
{
    myListView->markFotoSoon(theFoto);
}

// An empty query is ignored and keeps the photos shown. The tree's current index is not moved, so
// the result stands beside the folder that was selected before.
void RVFotoExplorerWidget::runQuery(const RVGenericFotoQuery &query)
{
    RVFotoSourceController *controller = currentSourceController();
    if (query.isEmpty() || !controller)
        return;
    showFotosOf(controller->runQuery(query));
}

void RVFotoExplorerWidget::preparePleaseRefresh()
{
    // A guarded pointer, since the library refresh below may open a dialog, and a reload run
    // meanwhile deletes the controller.
    QPointer<RVFotoSourceController> controller = currentSourceController();
    if (!controller)
        return;
    // Without a current row the whole source is refreshed, from the root the tree shows.
    QModelIndex index = myTreeView->currentIndex();
    if (!index.isValid())
        index = myTreeView->rootIndex();
    // Taken as a node before the reload, because the tree's indexes may no longer be valid after
    // it.
    const RVFotoSourceNode node = controller->node(index);
    const QString id = controller->internalId();
    if (id == IPHOTO_ID || id == APERTURE_ID) {
        pleaseRefreshiPhotoOrAperture(controller, node);
        // The warning's event loop may have run a reload.
        if (!controller)
            return;
    }
    // The order counts: the controller reads its source again, then the model and outside
    // listeners are told, and only then are the photos of the remembered node built anew.
    controller->reload();
    emit pleaseRefresh();
    showFotosOf(node);
}

// Expects the controller of one of the two libraries; an id other than the first is treated as the
// second.
void RVFotoExplorerWidget::pleaseRefreshiPhotoOrAperture(RVFotoSourceController *theController,
                                                         const RVFotoSourceNode &theNode)
{
    const QPointer<RVFotoSourceController> controller = theController;
    RVIPhotoDatabase *library =
        controller->internalId() == IPHOTO_ID ? RVIPhotoDatabase::instance() : RVIPhotoDatabase::apertureInstance();
    // The warning is shown when the parse returns true. It runs its own event loop, so the
    // controller is checked again before it is used.
    if (library->parseStandardFile(true)) {
        RVRequest().warning(tr("Information"),
                            tr("Bitte beenden Sie gegebenenfalls %1, bevor Sie das Verzeichnis aktualisieren.")
                                .arg(library->externalName()),
                            QString(), this, QString());
        if (!controller)
            return;
    }
    // Sets the tree up from the controller's model and root again, so that the node can be found
    // in what was just parsed.
    myTreeView->setModel(controller->treeModel());
    myTreeView->setRootIndex(controller->visibleRootIndex());
    selectNode(theNode);
}

void RVFotoExplorerWidget::adjustSizeHint()
{
    myListView->setGridColumnCount(myZoomSlider->value());
}

// Saves the source's id rather than its pointer, which does not outlive the reload. Without a
// current controller the id remembered earlier stays in force.
void RVFotoExplorerWidget::refreshFotoSourceControllers()
{
    if (const RVFotoSourceController *controller = currentSourceController())
        myRememberedControllerId = controller->internalId();
    // The photo list and the tree let go of the old content before the controllers, and the tree
    // models they provide, are replaced.
    myModel.setFotoList(RVFotoList());
    myTreeView->setModel(nullptr);
    // While a controller signs in the registry reloads later; controllersReloaded() follows.
    myRegistry->reloadControllers();
}

// Connects and publishes the new controllers, then returns to the remembered source. If its id is
// not among them, a fixed row is used: row 3 when there is an iPhoto controller, row 2 otherwise.
void RVFotoExplorerWidget::controllersReloaded()
{
    addFotoSourceControllers();
    int index = myRegistry->indexOfController(myRememberedControllerId);
    if (index < 0)
        index = myRegistry->iPhotoController() ? INDEX_WITH_IPHOTO : INDEX_WITHOUT_IPHOTO;
    mySourceSelector->setCurrentIndex(index);
    // Called by hand, because setCurrentIndex() does not emit activated and the registry would
    // otherwise not learn of the choice.
    comboBoxIndexActivated(index);
}

// Runs once at construction and once after a reload, when the controllers are new, so no
// controller is connected twice. Photos that a controller delivers by itself go straight into the
// model.
void RVFotoExplorerWidget::addFotoSourceControllers()
{
    for (RVFotoSourceController *controller : myRegistry->controllers())
        connect(controller, &RVFotoSourceController::fotoListChanged, &myModel, &RVFotoListModel::setFotoList);
    publishServices();
}

void RVFotoExplorerWidget::publishServices()
{
    // Emptied first, or the entries of the earlier controllers would stay and shift the rows
    // against the registry's indexes. The selection is lost with it, so the caller has to set it
    // again.
    mySourceSelector->clear();
    mySourceSelector->publishServices(myRegistry->controllers());
}

void RVFotoExplorerWidget::comboBoxIndexActivated(int theIndex)
{
    myRegistry->setCurrentController(theIndex);
    controllerChanged();
}

// Fits the pop-up and the photo list to the registry's current controller. It is reached from the
// selector, after a reload and from selectControllerAndNode(), and it does not change the
// selector's row.
void RVFotoExplorerWidget::controllerChanged()
{
    RVFotoSourceController *controller = currentSourceController();
    if (!controller)
        return;
    myRememberedControllerId = controller->internalId();
    configureLoginButtons(controller);
    // A source that shows a plain photo list has no use for the tree: the tree area is hidden and
    // the splitter takes its place.
    const bool simple = controller->hasFlag(ShowsFotoList);
    myTopView->setVisible(!simple);
    myPopUpSplitter->setVisible(simple);
    if (controller->hasFlag(ShowsTree)) {
        myTreeView->clearSelection();
        myTreeView->reset();
        myTopView->setCurrentWidget(myTreeView);
        configureTree(controller);
    } else if (simple) {
        // An invalid index stands for the source as a whole, so all its photos are shown without a
        // choice in a tree.
        myModel.setFotoList(controller->node(QModelIndex()).fotos());
    }
    adjustDataSourceText();
}

void RVFotoExplorerWidget::configureLoginButtons(RVFotoSourceController *theController)
{
    // Only the current controller reports its login; no connection is made twice.
    disconnect(myLoginStatusConnection);
    const bool needsLogin = theController->hasFlag(NeedsLogin);
    myLoginArea->setVisible(needsLogin);
    if (!needsLogin)
        return;
    // The user name is not known at this point, so a logged-in user first gets the general text;
    // the name comes with loginStatusChanged().
    configureLoginButton(theController->isCurrentlyLoggedIn(), QString());
    // Connected by name, so the signal is looked up on the controller's real class at run time.
    // Both signatures have to stay in step with their declarations, as the compiler does not check
    // them.
    myLoginStatusConnection = connect(theController, SIGNAL(loginStatusChanged(bool, QString)), this,
                                      SLOT(loginStatusChanged(bool, QString)));
}

void RVFotoExplorerWidget::configureLoginButton(bool theLoggedIn, const QString &theUserName)
{
    if (!theLoggedIn) {
        myLoginButton->setText(tr("Login"));
        myLoginButton->setToolTip(tr("Drücken Sie hier um sich für diesen Dienst einzuloggen."));
        return;
    }
    myLoginButton->setText(tr("Logout"));
    // The name comes from the service: always rich text with the name escaped, so that
    // markup in it shows as the characters it is.
    const QString text =
        theUserName.isEmpty() ? tr("Sie sind eingeloggt") : tr("Sie sind eingeloggt als %1").arg(theUserName);
    myLoginButton->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap));
}

// Shows the controller's model, opens a sensible part of it and loads the photos of the root. A
// controller may have no model; the tree is then empty and the column and row steps are skipped.
void RVFotoExplorerWidget::configureTree(RVFotoSourceController *theController)
{
    QAbstractItemModel *model = theController->treeModel();
    const QModelIndex root = theController->visibleRootIndex();
    myTreeView->setModel(model);
    // Has to follow setModel(), which resets the root of the view.
    myTreeView->setRootIndex(root);
    myTreeView->header()->hide();
    if (model) {
        // Leaves only column 0, the names, in view.
        for (int column = 1; column < model->columnCount(QModelIndex()); ++column)
            myTreeView->hideColumn(column);
    }
    const auto *remote = qobject_cast<const RVFotoSourceControllerRemoteService *>(theController);
    // With 49 albums the tree opens fully. With 50 the second rule decides: three top rows would
    // each open one level, ten would stay closed.
    if (remote && remote->database()->countAlbums(RVExternalAlbumType::All) < ALBUMS_TO_EXPAND_ALL) {
        myTreeView->expandAll();
    } else if (model && model->rowCount(root) <= ROOT_ROWS_TO_EXPAND) {
        for (int row = 0; row < model->rowCount(root); ++row)
            myTreeView->expand(model->index(row, 0, root));
    }
    selectTreeIndex(root);
}

// Makes the controller current in registry and selector, sets the views up for it and then moves
// the tree to the node. If the node cannot be found, the source change stands and the root's
// photos stay on show.
void RVFotoExplorerWidget::selectControllerAndNode(RVFotoSourceController *theController,
                                                   const RVFotoSourceNode &theNode)
{
    if (!theController) {
        qCWarning(rvFotoLog) << "RVFotoExplorerWidget::selectControllerAndNode bestController is not valid";
        return;
    }
    const int index = myRegistry->indexOfController(theController);
    if (index >= 0) {
        myRegistry->setCurrentController(index);
        mySourceSelector->setCurrentIndex(index);
    }
    controllerChanged();

    // Asked for only after controllerChanged(), which has put the controller's model into the
    // tree. A source without a tree leaves the former model there, and the comparison below
    // catches that.
    const QPersistentModelIndex nodeIndex(theController->index(theNode));
    const bool correctModel = nodeIndex.model() == myTreeView->model();
    if (!nodeIndex.isValid() || !correctModel) {
        qCWarning(rvFotoLog) << "RVFotoExplorerWidget::selectControllerAndNode: index is valid:" << nodeIndex.isValid()
                             << "is correct model" << correctModel;
        return;
    }
    // Collects the path from the node up to the top, with the outermost parent first, so that a
    // parent is expanded before its children.
    QList<QModelIndex> chain;
    for (QModelIndex walk = nodeIndex; walk.isValid(); walk = walk.parent())
        chain.prepend(walk);
    for (const QModelIndex &each : chain)
        myTreeView->expand(each);
    myTreeView->setCurrentIndex(nodeIndex);
    myTreeView->scrollTo(nodeIndex, QAbstractItemView::EnsureVisible);
    // setCurrentIndex() does not emit pressed, so the two reactions to a press are called here
    // directly.
    selectTreeIndex(nodeIndex);
    adjustDataSourceText();
}

// Opens the pop-up when it is closed; when it is open, only the button text is renewed, and the
// pop-up is not hidden.
void RVFotoExplorerWidget::changeDataSourceVisibility()
{
    if (!myDataSourcePopUp->isVisible()) {
        const QSize hint = myDataSourcePopUp->sizeHint();
        // At least as large as the explorer itself: a hint of 250 by 300 in an explorer of 320 by
        // 600 gives 320 by 600, and the position handed over then lies 326 to the right of the
        // explorer's top right corner.
        const QSize minimum(qMax(hint.width(), width()), qMax(hint.height(), height()));
        myDataSourcePopUp->setMinimumSize(minimum);
        myDataSourcePopUp->showAtPosition(mapToGlobal(rect().topRight()) + QPoint(minimum.width() + POP_UP_OFFSET, 0));
    }
    adjustDataSourceText();
}

// Shows the local path of the current node, or the source's title when there is none. The URL of
// an online album has no local path, so such a source appears with its title.
void RVFotoExplorerWidget::adjustDataSourceText()
{
    QString text;
    RVFotoSourceController *controller = currentSourceController();
    if (controller) {
        // A source without a tree model must not be asked for a node, since the tree may still
        // hold an index of the source shown before.
        const RVFotoSourceNode node = controller->treeModel() ? currentNode() : RVFotoSourceNode();
        if (node.isValid())
            text = node.url().toLocalFile();
        if (text.isEmpty())
            text = controller->title();
    }
    // The tool tip is HTML, so the path is escaped; it keeps the full text, while the button gets
    // the shortened one. The label already contains markup and is not escaped.
    myDataSourceButton->setToolTip(
        DATA_SOURCE_TOOL_TIP.arg(text.toHtmlEscaped(), tr("Ordner auswählen"), tr("Aktueller&nbsp;Ordner:")));
    const QRegularExpressionMatch match = LAST_TWO_COMPONENTS.match(text);
    if (match.hasMatch())
        text = QStringLiteral("...") + match.captured(1);
    myDataSourceButton->setText(text);
}

// Handles the copy key for events sent to the explorer itself: with the focus in the list the
// selection is copied, otherwise every photo shown. Returning false lets the key event go on to
// its normal handling.
bool RVFotoExplorerWidget::eventFilter(QObject *theObject, QEvent *theEvent)
{
    if (theObject == this && theEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(theEvent)->matches(QKeySequence::Copy)) {
        if (myListView->hasFocus())
            clipboardCopy();
        else
            clipboardCopyFolder();
        return false;
    }
    return QWidget::eventFilter(theObject, theEvent);
}

void RVFotoExplorerWidget::contextMenuEvent(QContextMenuEvent *)
{
    // exec() returns only when the menu is closed, so the menu can be deleted right after it.
    // Actions made for the menu go with it.
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(QCursor::pos());
}

// Builds the menu anew for each request, so the state of the file name entry is read from the
// configuration at that moment.
QMenu *RVFotoExplorerWidget::createContextMenu()
{
    auto *menu = new QMenu;
    // Slots given without a receiver are looked up on the model, which does the sorting; the
    // refresh and file name entries name their own receiver.
    const RVActionFactoryBasic factory(&myModel, Qt::AutoConnection);
    const auto icon = [](const char *theId) { return RVGUIWidgetsConfig::loadIconById(QLatin1String(theId)); };
    menu->addAction(factory.createLocalAction(ACTION_SORT_BY_NAME, icon("ico_sort_name"),
                                              tr("Sortieren nach Dateiname"), SLOT(sortByName()), menu, false, false));
    menu->addAction(factory.createLocalAction(ACTION_SORT_BY_DATE, icon("ico_sort_date"),
                                              tr("Sortieren nach Aufnahmezeitpunkt"), SLOT(sortByDate()), menu, false,
                                              false));
    menu->addAction(factory.createLocalAction(ACTION_SORT_BY_RATING, icon("ico_sort_rating"),
                                              tr("Sortieren nach Bewertung"), SLOT(sortByRating()), menu, false,
                                              false));
    menu->addSeparator();
    menu->addAction(factory.createLocalAction(ACTION_REFRESH, icon("ico_refresh"), tr("Verzeichnis aktualisieren"),
                                              this, SLOT(preparePleaseRefresh()), Qt::AutoConnection, menu, false,
                                              false));
    menu->addSeparator();
    RVConfigFoto *config = RVConfigFoto::instance();
    menu->addAction(factory.createLocalAction(ACTION_SHOW_NAMES, icon("ico_show_name"), tr("Dateinamen anzeigen"),
                                              config, SLOT(setShowFilenamesInBrowser(bool)), Qt::AutoConnection, menu,
                                              true, config->showFilenamesInBrowser()));
    if (!myContextMenuActions.isEmpty()) {
        menu->addSeparator();
        // A menu does not own actions added this way, so the copy action and the host's actions
        // outlive it.
        menu->addActions(myContextMenuActions);
    }
    return menu;
}
