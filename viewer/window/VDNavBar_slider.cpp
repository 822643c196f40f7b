// The one slider of the bar: zoom of the single-image view or size of the grid's thumbnails.
#include "guiwidgets/navigation/RVNavBar.h"
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/window/VDNavBar.h"

#include <cmath>

namespace {

/// The smallest zoom factor: the reciprocal of the largest, 1 / 8 with the range above.
constexpr double ourSmallestFactor(int theMaximum)
{
    return 100.0 / (theMaximum + 100);
}

} // namespace

// Position 300 gives 400 percent. On the left one position is worth 0.125 percent, so -400 gives
// 50 and -700 gives 12.5, which is sent as 12 because the fraction is cut off.
void VDNavBar::sliderPosToZoomValue(int theSliderPos)
{
    // The right half is linear from 100 % to 800 %, the left half linear down to 12.5 %.
    double percent = theSliderPos + 100;
    if (theSliderPos < 0)
        percent = theSliderPos * ((ourSmallestFactor(ourZoomMaximum) - 1) * 100 / ourZoomMinimum) + 100;
    Q_EMIT zoomTo(std::trunc(percent));
}

// The inverse of sliderPosToZoomValue: 400 percent gives 300, and below 100 each percent is worth
// 8 positions, so 50 percent gives -400.
int VDNavBar::zoomToSliderPos(double thePercent)
{
    if (thePercent >= 100)
        return int(thePercent - 100);
    const double smallest = ourSmallestFactor(ourZoomMaximum);
    // Percentages under 12.5 are all treated as 12, so 5 and 12 percent give the same position.
    if (smallest > thePercent / 100)
        thePercent = int(smallest * 100);
    return int((100 - thePercent) * ourZoomMinimum / (100 - 100 * smallest));
}

void VDNavBar::adjustZoom(int theZoom)
{
    disconnect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
    if (!mySliderIsZoom)
        return;
    myNavBar->setZoom(zoomToSliderPos(theZoom));
    connect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
}

void VDNavBar::useSliderAsZoom(double thePercent)
{
    if (mySliderIsZoom)
        return;
    // The thumbnail handler must be off before the range changes, since fitting the old position
    // into the new range could otherwise be taken for a size request.
    disconnect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::handleRequestNewThumbnailSize);
    disconnect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
    mySliderIsZoom = true;
    myNavBar->setZoomRange(ourZoomMinimum, ourZoomMaximum, 100);
    myNavBar->setZoomNumberOfStepsWithAutomatic(10);
    myNavBar->setZoom(zoomToSliderPos(thePercent));
    // Connected last, and after removing any earlier connection, so that one move emits zoomTo
    // once.
    connect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
}

void VDNavBar::useSliderAsThumbnailSlider()
{
    if (!mySliderIsZoom)
        return;
    disconnect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
    mySliderIsZoom = false;
    const int sizes = VDPhotoListModel::getNumThumbnailSizes();
    myNavBar->setZoomRange(1, sizes, 2);
    myNavBar->setZoomNumberOfStepsWithAutomatic(sizes - 1);
    // The scale is reversed: with five sizes, index 1 sits at position 5 and index 5 at position
    // 1.
    myNavBar->setZoom(sizes - myThumbnailSize + 1);
    connect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::handleRequestNewThumbnailSize);
}

void VDNavBar::setThumbnailSize(int theIndex)
{
    // Stored without moving the slider, so the index must be set before the switch to thumbnail
    // mode to be shown there.
    myThumbnailSize = theIndex;
}

void VDNavBar::handleRequestNewThumbnailSize(int theSliderPos)
{
    // Moving right makes thumbnails larger: the rightmost position is index 1.
    Q_EMIT requestNewThumbnailSize(VDPhotoListModel::getNumThumbnailSizes() - theSliderPos + 1);
}

void VDNavBar::resetItems()
{
    disconnect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
    if (mySliderIsZoom)
        myNavBar->setZoom(0);
    update();
    // In thumbnail mode the zoom handler stays disconnected, or size positions would be sent out
    // as zoom percentages.
    if (mySliderIsZoom)
        connect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
}
