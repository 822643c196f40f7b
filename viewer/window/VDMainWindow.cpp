#include "VDMainWindow.h"

#include "VDPhotoToolConfig.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QResizeEvent>

VDMainWindow::VDMainWindow()
    : QMainWindow(nullptr)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(640, 480);
    setAcceptDrops(true);
    auto *central = new QWidget(this);
    central->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(central);
    update();
}

void VDMainWindow::update()
{
    setWindowTitle(VDPhotoToolConfig::instance()->marentaFileNameWithoutExtension());
    QMainWindow::update();
}

void VDMainWindow::imageChanged()
{
    update();
}

void VDMainWindow::viewModeOriginalSizeView()
{
}

void VDMainWindow::viewModeFillWindow()
{
}

void VDMainWindow::viewModeFitInWindow()
{
}

void VDMainWindow::toggleFullscreen()
{
}

void VDMainWindow::leaveFullscreenMode()
{
}

void VDMainWindow::enterFullscreenMode()
{
}

void VDMainWindow::viewModeGridView()
{
}

void VDMainWindow::zoomIn()
{
}

void VDMainWindow::zoomOut()
{
}

void VDMainWindow::toggleGridView()
{
}

void VDMainWindow::toggleListView()
{
}

void VDMainWindow::showListView()
{
}

void VDMainWindow::hideListView()
{
}

void VDMainWindow::startSlideShow()
{
}

void VDMainWindow::stopSlideShow()
{
}

void VDMainWindow::removeRedEyesInRegion()
{
}

void VDMainWindow::removeRedEyesAroundPoint()
{
}

void VDMainWindow::enterEditImageMode()
{
}

void VDMainWindow::leaveEditImageMode()
{
}

void VDMainWindow::updateKeywordsFromPhoto()
{
}

void VDMainWindow::updatePhotoKeywords()
{
}

void VDMainWindow::checkFileCreated(QString)
{
}

void VDMainWindow::checkFileDeleted(QString)
{
}

void VDMainWindow::markForOrder()
{
}

void VDMainWindow::orderCurrentImage()
{
}

void VDMainWindow::orderCurrentImage(VDPhoto::saveResult)
{
}

void VDMainWindow::handleModelChanged()
{
}

void VDMainWindow::resizeEvent(QResizeEvent *theEvent)
{
    QMainWindow::resizeEvent(theEvent);
}

void VDMainWindow::closeEvent(QCloseEvent *theEvent)
{
    QMainWindow::closeEvent(theEvent);
}

void VDMainWindow::dragEnterEvent(QDragEnterEvent *theEvent)
{
    theEvent->acceptProposedAction();
}

void VDMainWindow::dropEvent(QDropEvent *)
{
    Q_EMIT addImages(QStringList());
}
