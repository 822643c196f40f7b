/*
 * Puts the sort boxes and the film strip side by side in one dock and sizes the strip by the
 * screen's height. createListView() chooses the first icon size, and adjustIconSize() later sets
 * icon size, strip height, spacing and the model's thumbnail size together. Both ask
 * myScreenHeight afresh, so a changed screen counts from the next call on.
 */
#include "viewer/window/RVPhotoListViewDockWidget.h"

#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/window/RVSort.h"
#include "viewer/window/VDListView.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace {

/// Screens up to this height get the smaller film strip.
const int SMALL_SCREEN_HEIGHT = 800;

// Leaves out areas the system reserves: a screen 840 pixels high with a 60 pixel task bar gives
// 780 and counts as small.
int primaryScreenHeight()
{
    return QGuiApplication::primaryScreen()->availableGeometry().height();
}

} // namespace

RVPhotoListViewDockWidget::RVPhotoListViewDockWidget(QWidget *theParent)
    : RVPhotoListViewDockWidget(theParent, primaryScreenHeight)
{
}

RVPhotoListViewDockWidget::RVPhotoListViewDockWidget(QWidget *theParent, const std::function<int()> &theScreenHeight)
    : QDockWidget(theParent)
    , myScreenHeight(theScreenHeight)
{
    mySort = new RVSort(this);
    createListView();

    setWindowTitle(tr("Bildlaufleiste"));
    setObjectName(QStringLiteral("ListViewDockWidget"));
    // An empty widget hides the title bar; passing null would bring the standard one back.
    setTitleBarWidget(new QWidget(this));
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);

    auto *container = new QWidget(this);
    auto *layout = new QHBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mySort);
    layout->addWidget(myListView);
    // Gives the area around the sort boxes the same background as the strip.
    container->setPalette(myListView->palette());
    container->setAutoFillBackground(true);
    container->setGeometry(container->x(), container->y(), container->width(), 600);
    setWidget(container);
}

void RVPhotoListViewDockWidget::createListView()
{
    myListView = new VDListView(this, MAIN_VIEW);
    const int count = VDPixelMap::globalStandardSizes.size();
    // Sizes are chosen by position counted from the end, so the list needs at least three. With
    // six sizes a tall screen gets index 3 and a small one index 4; exactly 800 pixels is small.
    const int index = myScreenHeight() > SMALL_SCREEN_HEIGHT ? count - 3 : count - 2;
    myListView->setIconSize(VDPixelMap::intToStandardSize(index));
    connect(myListView, &VDListView::pixmapSizeHint, this, &RVPhotoListViewDockWidget::pixmapSizeHint,
            Qt::DirectConnection);
}

VDPhotoListModel *RVPhotoListViewDockWidget::listModel() const
{
    return myListView->listModel();
}

void RVPhotoListViewDockWidget::setIconSize(const QSize &theSize)
{
    myListView->setIconSize(theSize);
}

void RVPhotoListViewDockWidget::adjustIconSize()
{
    const int count = VDPixelMap::globalStandardSizes.size();
    int index;
    if (myScreenHeight() > SMALL_SCREEN_HEIGHT) {
        index = count - 3;
        // The height follows the icon: one 100 pixels high gives a strip of 140, or 130 in the
        // small branch.
        myListView->setFixedHeight(VDPixelMap::intToStandardSize(index).height() + 40);
        myListView->setSpacing(8);
    } else {
        // The smallest size, one below the strip's first size.
        index = count - 1;
        myListView->setFixedHeight(VDPixelMap::intToStandardSize(index).height() + 30);
        myListView->setSpacing(3);
    }
    // Model and view have to be given the same size, one as index and one as QSize.
    listModel()->setThumbnailSize(index);
    myListView->setIconSize(VDPixelMap::intToStandardSize(index));
}
