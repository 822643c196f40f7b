/*
 * Builds the main window and wires its parts together. The constructor runs the create methods in
 * an order that later steps rely on: the central widget holds the views, the layout needs the
 * views and the navigation bar, and createConnections needs all of these and the docks. From then
 * on changes of the "MainSelection" list reach the window's slots, while size and zoom requests
 * pass between navigation bar, grid and single-image view. File events are paced by a single-shot
 * timer set up at the end.
 */
#include "viewer/window/VDMainWindow.h"

#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/panels/VDDefaultKeywordsWidget.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/panels/VDMetaDataSearchWidget.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/panels/VDPhotoToolConfigureWidget.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/RVPhotoListViewDockWidget.h"
#include "viewer/window/RVSingleImageViewAdditions.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDContextMenuRegistry.h"
#include "viewer/window/VDGridView.h"
#include "viewer/window/VDMenu.h"
#include "viewer/window/VDNavBar.h"
#include "viewer/window/VDOrderHostLink.h"
#include "viewer/window/VDToolbar.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Re-reading the shown folder lists every file in it; a burst of file events re-reads it
// at most once in this many milliseconds.
const int FILE_EVENT_INTERVAL_MS = 100;

} // namespace

VDMainWindow::VDMainWindow()
    : QMainWindow(nullptr)
{
    // The dock registry must come before the action registry, which adopts its actions.
    RVDockWidgetRegistry::instance(VDPhotoToolConfig::instance()->preferredDockWidget());
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(640, 480);
    setAcceptDrops(true);
    createCentralWidget();
    createSingleImageView();
    myNavigationBar = new VDNavBar(this);
    // Only settles the film-strip flags and the action's check mark; the strip itself is made in
    // createDockWidgets.
    createListView();
    createGridView();
    createLayout();
    VDActionRegistry::instance()->addActionsToGraphicsView(*this);
    createMainMenu();
    createToolbar();
    createDockWidgets();
    // Not a toggle: the window is not shown yet, so the dock never counts as visible here and
    // toggling would invert the setting.
    myListViewDock->setVisible(myListViewWanted);
    // The views, the bar, the strip and the docks must exist by now, because this method
    // dereferences them.
    createConnections();
    viewModeFitInWindow();
    adjustView();
    myFullscreen = isFullScreen();
    myNavigationBar->useSliderAsZoom(mySingleImageView->getZoom());
    // Comes after createConnections, so that a directoryChanged raised by the selection reaches
    // dirViewChanged.
    RVDockWidgetRegistry::instance(QString())->dirViewWidget()->selectFolder(
        VDPhotoToolConfig::instance()->startDirectory());
    createShortcuts();
    // Connected this late, dock visibility changes during construction start no layout through the
    // manager.
    connect(&myDockVisibilityManager, &RVWidgetVisibilityManager::visibilityChanged, this, &VDMainWindow::adjustView,
            Qt::DirectConnection);
    myFileEventTimer.setSingleShot(true);
    myFileEventTimer.setInterval(FILE_EVENT_INTERVAL_MS);
    // A single-shot timer has stopped when timeout runs, so throttleFileEvents handles the waiting
    // events at once and starts the next interval. With nothing waiting the timer stays idle, and
    // the next event is taken without delay.
    connect(&myFileEventTimer, &QTimer::timeout, this, [this] {
        if (fileEventsPending())
            throttleFileEvents();
    });
}

// The window does not take ownership: theLink must live as long as it is set here.
void VDMainWindow::setHostLink(VDOrderHostLink *theLink)
{
    myHostLink = theLink;
}

VDOrderHostLink &VDMainWindow::hostLink()
{
    // Shared by the whole program and built at the first call, even when a link set by setHostLink
    // is the one returned.
    static VDOrderHostLink ourHostLink;
    return myHostLink ? *myHostLink : ourHostLink;
}

VDPhotoList *VDMainWindow::mainList()
{
    return VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
}

// Asks the list for its current photo only when it has photos; callers must expect null.
const VDPhoto *VDMainWindow::currentPhoto()
{
    VDPhotoList *list = mainList();
    return list->photoList().isEmpty() ? nullptr : list->currentPhoto();
}

void VDMainWindow::createCentralWidget()
{
    myCentralWidget = new QWidget(this);
    myCentralWidget->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(myCentralWidget);
}

void VDMainWindow::createSingleImageView()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    mySingleImageView = new RVSingleImageView(myCentralWidget, config->rectangleColor(), config->adornerColor());
    mySingleImageView->setAdditionalItems(RVSingleImageViewAdditions::instance()->items());
    connect(mySingleImageView, &RVSingleImageView::rightClickOnImage, VDContextMenuRegistry::instance(),
            &VDContextMenuRegistry::showImageMenu, Qt::DirectConnection);
}

void VDMainWindow::createListView()
{
    myListViewWanted = VDPhotoToolConfig::instance()->showImageListOnStart();
    myListViewRemembered = myListViewWanted;
    VDActionRegistry::instance()->toggleListView()->setChecked(myListViewWanted);
}

void VDMainWindow::createGridView()
{
    // Has no parent until createLayout adds it to the central widget's layout, which makes it a
    // child of that widget. The explicit hide keeps it from appearing along with the window.
    myGridView = new VDGridView();
    myGridView->hide();
}

void VDMainWindow::createLayout()
{
    auto *layout = new QVBoxLayout(myCentralWidget);
    // Both views have stretch 1 and the bar has 0. A hidden widget takes no room in the layout, so
    // the one view shown gets the height that the bar leaves.
    layout->addWidget(mySingleImageView, 1);
    layout->addWidget(myGridView, 1);
    layout->addWidget(myNavigationBar, 0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void VDMainWindow::createMainMenu()
{
    myMenuBar = new VDMenu(nullptr);
    setMenuBar(myMenuBar);
}

void VDMainWindow::createToolbar()
{
    myToolbar = new VDToolbar(nullptr);
    addToolBar(Qt::TopToolBarArea, myToolbar);
}

void VDMainWindow::createDockWidgets()
{
    RVDockWidgetRegistry *docks = RVDockWidgetRegistry::instance(QString());
    docks->metaDataWidget()->setExifData(&myExifTableModel);
    docks->dirViewWidget()->setParent(this);
    for (QDockWidget *dock : docks->dockWidgets()) {
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // Closable alone: the user can close a dock but neither drag nor float it.
        dock->setFeatures(QDockWidget::DockWidgetClosable);
        myDockVisibilityManager.addWidget(dock);
    }
    myListViewDock = new RVPhotoListViewDockWidget(this);
    addDockWidget(Qt::BottomDockWidgetArea, myListViewDock);
    QAction *listViewAction = VDActionRegistry::instance()->toggleListView();
    // The window is not shown yet, so isVisible gives false and the action is unchecked here. The
    // connection below checks it once the strip appears and follows each later change.
    listViewAction->setChecked(myListViewDock->isVisible());
    connect(myListViewDock, &QDockWidget::visibilityChanged, listViewAction, &QAction::setChecked);
}

void VDMainWindow::createConnections()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    RVDockWidgetRegistry *docks = RVDockWidgetRegistry::instance(QString());
    VDPhotoList *list = mainList();
    VDNavBar *bar = myNavigationBar;
    RVSingleImageView *view = mySingleImageView;

    actions->connectWithGraphicsView(*this);
    actions->connectWithSingleImageView(*view);
    actions->connectWithNavigationBar(*bar);
    connect(bar, &VDNavBar::zoomTo, view, &RVSingleImageView::zoomTo);
    // Closes the loop with requestNewThumbnailSize below: the bar asks, the grid hands the index
    // to its model, and the model's signal sets the bar.
    connect(myGridView->listModel(), &VDPhotoListModel::thumbnailSizeChanged, bar, &VDNavBar::setThumbnailSize);
    connect(myListViewDock->listModel(), &QAbstractItemModel::dataChanged, this, &VDMainWindow::handleModelChanged);
    connect(myGridView->listModel(), &QAbstractItemModel::dataChanged, this, &VDMainWindow::handleModelChanged);
    // Slots called directly run in the order of connection, so the grid has the new index before
    // the window passes it on as pixmapSizeHint.
    connect(bar, &VDNavBar::requestNewThumbnailSize, myGridView, &VDGridView::setThumbnailSize);
    connect(bar, &VDNavBar::requestNewThumbnailSize, this, &VDMainWindow::pixmapSizeHint);
    connect(bar, &VDNavBar::requestNewThumbnailSize, this, &VDMainWindow::handleNewThumbnailSize);
    connect(bar, &VDNavBar::requestNewThumbnailSize, VDImageLoadingQueue::instance(),
            &VDImageLoadingQueue::discardAllRequests);
    connect(myListViewDock, &RVPhotoListViewDockWidget::pixmapSizeHint, this, &VDMainWindow::pixmapSizeHint);
    actions->connectWithGridView(*myGridView);
    connect(list, &VDPhotoList::metaDataChanged, myGridView, qOverload<>(&QWidget::update));
    // The overload without arguments is the slot, which asks the view for the point; the one
    // taking a QPointF is the signal it then emits.
    connect(view, &RVSingleImageView::imagePointClicked, this, qOverload<>(&VDMainWindow::removeRedEyesAroundPoint));
    connect(view, &RVSingleImageView::zoomChanged, bar, &VDNavBar::adjustZoom);
    actions->connectWithMetaDataWidget(*docks->metaDataWidget());
    connect(docks->metaDataWidget(), &QDockWidget::visibilityChanged, view, &RVSingleImageView::hideSelectionRectangle);
    actions->connectWithEffectsWidget(*docks->effectsWidget());
    connect(docks->effectsWidget(), &QDockWidget::visibilityChanged, view, &RVSingleImageView::hideSelectionRectangle);
    connect(docks->dirViewWidget(), &VDDirViewWidget::directoryChanged, this, &VDMainWindow::dirViewChanged);
    // refreshDirViewWithoutReimport takes exactly this connection away and restores it. Sender,
    // signal and slot must stay the same in both places, or re-reading the folder in the tree
    // could start a re-import.
    connect(docks->dirViewWidget(), &VDDirViewWidget::refreshDirectory, this, &VDMainWindow::reloadDirectory,
            Qt::DirectConnection);
    connect(docks->dirViewWidget(), &QDockWidget::visibilityChanged, view, &RVSingleImageView::hideSelectionRectangle);
    actions->connectWithRotateFlipScaleWidget(*docks->rotateFlipScaleImageWidget());
    connect(docks->rotateFlipScaleImageWidget(), &RVRotateFlipScaleImageWidget::rectangleAspectRatioChanged, view,
            qOverload<double>(&RVSingleImageView::setRectangleSideRatio));
    // This dock and the red-eye dock have handlers of their own because they also switch the
    // view's selection mode; for the other docks hiding the rectangle is enough.
    connect(docks->rotateFlipScaleImageWidget(), &QDockWidget::visibilityChanged, this,
            &VDMainWindow::handleRotateFlipScaleWidgetVisibilityChanged);
    actions->connectWithMetaDataSearchWidget(*docks->metaDataSearchWidget());
    connect(docks->metaDataSearchWidget(), &QDockWidget::visibilityChanged, view,
            &RVSingleImageView::hideSelectionRectangle);
    connect(docks->configureWidget(), &QDockWidget::visibilityChanged, view,
            &RVSingleImageView::hideSelectionRectangle);
    actions->connectWithRedEyeWidget(*docks->redEyeWidget());
    connect(docks->redEyeWidget(), &QDockWidget::visibilityChanged, this,
            &VDMainWindow::handleRedEyeWidgetVisibilityChanged);
    connect(docks->defaultKeywordsWidget(), &QDockWidget::visibilityChanged, view,
            &RVSingleImageView::hideSelectionRectangle);
    // Keywords travel both ways: an edit in the dock goes into the photo here, and changed
    // metadata of the current photo refills the dock through the next connection.
    connect(docks->defaultKeywordsWidget(), &VDDefaultKeywordsWidget::photoKeywordsChanged, this,
            &VDMainWindow::updatePhotoKeywords);
    connect(list, &VDPhotoList::metaDataOfCurrentChanged, this, &VDMainWindow::updateKeywordsFromPhoto);
    // Saved under a new name, the photo shown is named anew.
    connect(list, &VDPhotoList::metaDataOfCurrentChanged, this, &VDMainWindow::updateWindowTitle);
    connect(list, &VDPhotoList::currentPhotoChanged, this, &VDMainWindow::imageChanged);
    connect(list, &VDPhotoList::listChanged, this, qOverload<>(&VDMainWindow::update));
}

void VDMainWindow::createShortcuts()
{
    auto *deleteShortcut = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    // Delete works whichever of the program's windows is active; handleDelShortcut then decides
    // what it applies to.
    deleteShortcut->setContext(Qt::ApplicationShortcut);
    connect(deleteShortcut, &QShortcut::activated, this, &VDMainWindow::handleDelShortcut);
    deleteShortcut->setEnabled(true);
}

void VDMainWindow::resizeEvent(QResizeEvent *theEvent)
{
    QMainWindow::resizeEvent(theEvent);
    adjustView();
}
