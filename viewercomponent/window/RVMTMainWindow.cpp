/*
 * Builds the editing window and keeps the view, the image editor and the crop dock in step with
 * one current image. When the editor announces a result through imageAdded, getImageFromEditor()
 * makes it the current image and hands it back as the input of the next operation. Changes of
 * image, view mode or window size go through adjustView(), which only queues adjustViewNow(), so
 * the view follows once control is back in the event loop. Actions and docks come from shared
 * registries: the window borrows them, and its destructor gives the docks back.
 */
#include "viewercomponent/window/RVMTMainWindow.h"

#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"
#include "viewercomponent/docks/RVMTDockWidgetRegistry.h"
#include "viewercomponent/window/RVMTMenuBar.h"
#include "viewercomponent/window/RVMTNavBar.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

RVMTMainWindow::RVMTMainWindow()
    : QMainWindow(nullptr)
    , myImageEditor(this, QImage())
{
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(640, 480);
    // The order of these steps matters: createLayout() places both myView and myNavBar in the
    // central widget, and connectParts() needs the view, the bar and the docks to exist.
    myNavBar = new RVMTNavBar(this);
    createCentralWidget();
    createSingleImageView();
    createLayout();
    createMainMenu();
    createDockWidgets();
    createToolbar();
    connectParts();
}

RVMTMainWindow::~RVMTMainWindow()
{
    // The docks are shared by the process: hand them back instead of deleting them.
    RVMTDockWidgetRegistry *docks = RVMTDockWidgetRegistry::instance(QString());
    for (QDockWidget *dock : std::initializer_list<QDockWidget *> {
             docks->effectsWidget(), docks->rotateFlipScaleImageWidget(), docks->redEyeWidget()}) {
        removeDockWidget(dock);
        // removeDockWidget() takes the dock out of the layout but leaves it a child of this
        // window, and the base class destructor would delete it along with the other children.
        dock->setParent(nullptr);
    }
}

void RVMTMainWindow::createCentralWidget()
{
    myCentralWidget = new QWidget(this);
    myCentralWidget->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(myCentralWidget);
}

void RVMTMainWindow::createSingleImageView()
{
    myView = new RVSingleImageView(myCentralWidget, Qt::yellow, Qt::red);
    myView->setFocusPolicy(Qt::StrongFocus);
    myView->setVisible(true);
}

void RVMTMainWindow::createLayout()
{
    auto *layout = new QVBoxLayout(myCentralWidget);
    // The stretch factors 1 and 0 give all spare height to the view, while the bar keeps its own.
    layout->addWidget(myView, 1);
    layout->addWidget(myNavBar, 0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void RVMTMainWindow::createMainMenu()
{
    auto *menuBar = new RVMTMenuBar(this);
    RVMTActionRegistry::instance()->addActionsToMenu(menuBar);
    setMenuBar(menuBar);
}

void RVMTMainWindow::createDockWidgets()
{
    RVMTDockWidgetRegistry *docks = RVMTDockWidgetRegistry::instance(QString());
    for (QDockWidget *dock : std::initializer_list<QDockWidget *> {
             docks->effectsWidget(), docks->rotateFlipScaleImageWidget(), docks->redEyeWidget()}) {
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // Closable alone leaves out movable and floatable, so the user can close a dock but not
        // drag it elsewhere.
        dock->setFeatures(QDockWidget::DockWidgetClosable);
        myVisibilityManager.addWidget(dock);
    }
}

void RVMTMainWindow::createToolbar()
{
    auto *toolBar = new QToolBar(this);
    RVMTActionRegistry::instance()->addActionsToToolbar(toolBar);
    toolBar->setFloatable(false);
    toolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, toolBar);
}

void RVMTMainWindow::connectParts()
{
    RVMTActionRegistry *actions = RVMTActionRegistry::instance();
    RVMTDockWidgetRegistry *docks = RVMTDockWidgetRegistry::instance(QString());
    RVRotateFlipScaleImageWidget *rotateDock = docks->rotateFlipScaleImageWidget();

    // These two connections form a circle between view and bar. It stays quiet because
    // adjustZoom() moves the slider without emitting zoomTo; otherwise each would keep answering
    // the other.
    connect(myView, &RVSingleImageView::zoomChanged, myNavBar, &RVMTNavBar::adjustZoom);
    connect(myNavBar, &RVMTNavBar::zoomTo, myView, &RVSingleImageView::zoomTo);
    connect(myNavBar, &RVMTNavBar::applyImageChanges, this, &RVMTMainWindow::accept);
    connect(myNavBar, &RVMTNavBar::cancelClicked, this, &RVMTMainWindow::reject);
    // The overload without arguments is chosen on purpose: it fetches the point from the view
    // itself, then emits the signal of the same name with pixel coordinates for the editor.
    connect(myView, &RVSingleImageView::imagePointClicked, this,
            qOverload<>(&RVMTMainWindow::removeRedEyesAroundPoint));

    actions->connectWithGraphicsView(*this);
    actions->connectWithImageEditor(myImageEditor);
    actions->addActionsToGraphicsView(*this);
    actions->connectWithRotateFlipScaleWidget(*rotateDock);
    actions->connectWithNavigationBar(*myNavBar);
    actions->connectWithRedEyeWidget(*docks->redEyeWidget());
    actions->connectWithSingleImageView(*myView);
    actions->connectWithEffectsWidget(*docks->effectsWidget());

    connect(rotateDock, &QDockWidget::visibilityChanged, this,
            &RVMTMainWindow::handleRotateFlipScaleWidgetVisibilityChanged);
    connect(rotateDock, &RVRotateFlipScaleImageWidget::rectangleAspectRatioChanged, myView,
            qOverload<double>(&RVSingleImageView::setRectangleSideRatio));
    // Opening or closing a dock changes the room left for the view, so the image is fitted again.
    connect(&myVisibilityManager, &RVWidgetVisibilityManager::visibilityChanged, this, &RVMTMainWindow::adjustView);
    connect(&myImageEditor, &RVMTImageEditor::imageAdded, this, &RVMTMainWindow::getImageFromEditor);
    connect(this, qOverload<const QRect &>(&RVMTMainWindow::cut), &myImageEditor, &RVMTImageEditor::cut);
    connect(this, &RVMTMainWindow::removeRedEyesIn, &myImageEditor, &RVMTImageEditor::removeRedEyeInRegion);
    connect(this, qOverload<QPointF>(&RVMTMainWindow::removeRedEyesAroundPoint), &myImageEditor,
            &RVMTImageEditor::removeRedEyeAroundPoint);
    // The flag hangs on the actions themselves, so it is set by the request alone, even if no
    // region is selected and nothing reaches the editor.
    for (QAction *action :
         {actions->removeRedEye(), actions->removeRedEyeAroundPoint(), actions->removeRedEyeInRegion()})
        connect(action, &QAction::triggered, this, &RVMTMainWindow::setRedEyeCorrected);
    // Sender and receiver share a thread, so a default connection would run adjustViewNow() at
    // once, in the middle of a resize. Queued requests are not merged: each one leads to its own
    // fit.
    connect(this, &RVMTMainWindow::adjustLater, this, &RVMTMainWindow::adjustViewNow, Qt::QueuedConnection);
}

void RVMTMainWindow::showCurrentImageInDock()
{
    // Has to follow each change of myCurrentImage, or the dock would go on working with the size
    // of the former image.
    RVMTDockWidgetRegistry::instance(QString())->rotateFlipScaleImageWidget()->setCurrentImageSize(
        myCurrentImage.size());
}

void RVMTMainWindow::setImage(const QImage &theImage)
{
    myRedEyesCorrected = false;
    myStartingImage = theImage;
    myCurrentImage = myStartingImage;
    // The editor works from its own original; without this the next operation would start from the
    // previous image.
    myImageEditor.setOriginal(theImage);
    showCurrentImageInDock();
    adjustView();
}

void RVMTMainWindow::setViewMode(RVMTViewMode theMode)
{
    myViewMode = theMode;
    adjustView();
}

void RVMTMainWindow::update()
{
    // QWidget::update() is not virtual, so this one hides it and is reached only through a pointer
    // or reference to RVMTMainWindow.
    myView->update();
    QMainWindow::update();
}

QPoint RVMTMainWindow::selectedImagePoint(const QPointF &theNormalisedPoint) const
{
    // The coordinates are fractions from 0 up to but not including 1 and are not clamped. On an
    // image 10 pixels wide, 0.75 gives 7.5 and so column 7, while 1.0 would give 10, one past the
    // last column.
    return QPoint(int(std::trunc(myCurrentImage.width() * theNormalisedPoint.x())),
                  int(std::trunc(myCurrentImage.height() * theNormalisedPoint.y())));
}

void RVMTMainWindow::adjustToSingleImageView()
{
    myNavBar->adjustZoom(int(std::trunc(myView->getZoom())));
}

void RVMTMainWindow::adjustView()
{
    myView->show();
    // Queued, so that fitting sees the size after a pending resize or layout.
    Q_EMIT adjustLater();
}

void RVMTMainWindow::adjustViewNow()
{
    // The image is read now, not when the fit was requested, so a late run after several quick
    // changes still shows the newest one.
    myView->updatePixmap(myCurrentImage);
    myView->reset();
    myView->resetItemTransform();
    myView->show();
    adjustToSingleImageView();
    // Original size keeps the transform just reset and only centres the image; the other mode
    // scales it to the view.
    if (myViewMode == ORIGINAL_SIZE_VIEW)
        myView->centerOnImage();
    else
        myView->fitImageIntoViewKeepAspectRatio();
    // Emitted last, so that listeners get the zoom after fitting, cut down to a whole number.
    Q_EMIT zoomChanged(int(std::trunc(myView->getZoom())));
}

void RVMTMainWindow::zoomIn()
{
    myView->zoom(1);
}

void RVMTMainWindow::zoomOut()
{
    myView->zoom(-1);
}

void RVMTMainWindow::viewModeOriginalSizeView()
{
    setViewMode(ORIGINAL_SIZE_VIEW);
}

void RVMTMainWindow::viewModeFitInWindow()
{
    setViewMode(FIT_IN_WINDOW);
}

void RVMTMainWindow::discardChanges()
{
    // Unlike setImage(), this leaves myRedEyesCorrected as it is: the flag tells that a correction
    // was requested since the last setImage(), even if it was discarded.
    myCurrentImage = myStartingImage;
    showCurrentImageInDock();
    myImageEditor.setOriginal(myCurrentImage);
    adjustView();
}

void RVMTMainWindow::cut()
{
    const QRect region = myView->selectedImageRegion();
    // A region reaching past the image is dropped, not clipped: on an image 600 pixels wide, a
    // region starting at x = 590 with width 20 ends at column 609 and is ignored.
    if (region.isEmpty() || !QRect(QPoint(0, 0), myCurrentImage.size()).contains(region))
        return;
    Q_EMIT cut(region);
}

void RVMTMainWindow::removeRedEyesInRegion()
{
    const QRect region = myView->selectedImageRegion();
    if (region.isValid())
        Q_EMIT removeRedEyesIn(region);
}

void RVMTMainWindow::removeRedEyesAroundPoint()
{
    // Set here as well as by the action, because a click in the view arrives through
    // imagePointClicked without triggering any action.
    myRedEyesCorrected = true;
    const QPointF point = myView->selectedImagePoint();
    // The view gives the point as fractions of the image size, the editor gets pixels: (0.5, 0.25)
    // on a 200 by 100 image becomes (100, 25).
    Q_EMIT removeRedEyesAroundPoint(QPointF(selectedImagePoint(point)));
}

void RVMTMainWindow::setRedEyeCorrected()
{
    myRedEyesCorrected = true;
}

void RVMTMainWindow::getImageFromEditor()
{
    myCurrentImage = myImageEditor.result();
    showCurrentImageInDock();
    // Makes operations build on one another. myStartingImage stays untouched, so discarding goes
    // back over all of them at once.
    myImageEditor.setOriginal(myCurrentImage);
    adjustView();
}

void RVMTMainWindow::handleRotateFlipScaleWidgetVisibilityChanged(bool theVisibleFlag)
{
    // Done in both cases, so that no rectangle from an earlier selection stays on the image.
    myView->hideSelectionRectangle();
    if (theVisibleFlag) {
        myView->enableRectangleSelect();
        // The dock's signal reports later changes of the ratio; one chosen before the dock was
        // opened has to be fetched here.
        myView->setRectangleSideRatio(
            RVMTDockWidgetRegistry::instance(QString())->rotateFlipScaleImageWidget()->sideRatio(), false);
    } else {
        myView->disableSelection();
    }
}

void RVMTMainWindow::accept()
{
    // Stored before the signal goes out, so that a slot connected to finished() already reads the
    // new value from result(). The window does not close itself here.
    myResult = 1;
    Q_EMIT finished(1);
}

void RVMTMainWindow::reject()
{
    myResult = 0;
    Q_EMIT finished(0);
}

void RVMTMainWindow::resizeEvent(QResizeEvent *theEvent)
{
    QMainWindow::resizeEvent(theEvent);
    adjustView();
}
