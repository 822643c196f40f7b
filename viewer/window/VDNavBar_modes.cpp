// What the bar shows per start mode, in the slide show and in full-screen mode.
#include "RVNavBar.h"
#include "RVPixmapButton.h"
#include "VDActionRegistry.h"
#include "VDNavBar.h"
#include "VDPhotoToolConfig.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

const QSize ourSlideShowSize(140, 32);

} // namespace

void VDNavBar::showMarkForOrderButton(VDCommunicationWithVKH::VDPhotoToolStartMode theMode, bool theSetPreviousMode)
{
    if (theSetPreviousMode)
        myPreviousMode = myCurrentMode;
    myCurrentMode = theMode;
    VDPhotoToolConfig::instance()->setShowMarkForOrderButton(theMode);
    adjustNavBar();

    VDActionRegistry *actions = VDActionRegistry::instance();
    switch (theMode) {
    case VDCommunicationWithVKH::MARK_FOR_ORDER:
        actions->orderImage()->setEnabled(false);
        actions->applyImageChanges()->setEnabled(false);
        myOrderPushButton->hide();
        myApplyPushButton->hide();
        myCancelPushButton->hide();
        mySpinBox->show();
        myShoppingCardPushButton->hide();
        myRightSpacer->changeSize(mySpinBox->minimumWidth(), 1, QSizePolicy::Maximum, QSizePolicy::Maximum);
        myLeftSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        break;
    case VDCommunicationWithVKH::ORDER_IMAGE:
        actions->orderImage()->setEnabled(true);
        actions->applyImageChanges()->setEnabled(false);
        myOrderPushButton->hide();
        myApplyPushButton->hide();
        myCancelPushButton->hide();
        mySpinBox->show();
        myShoppingCardPushButton->show();
        myRightSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        // A spacer cannot be narrower than nothing.
        myLeftSpacer->changeSize(qMax(0, myOrderPushButton->width() - mySpinBox->minimumWidth()), 1,
                                 QSizePolicy::Maximum, QSizePolicy::Maximum);
        break;
    case VDCommunicationWithVKH::EDIT_IMAGE:
        actions->orderImage()->setEnabled(false);
        actions->applyImageChanges()->setEnabled(true);
        myOrderPushButton->hide();
        myApplyPushButton->show();
        myCancelPushButton->show();
        mySpinBox->hide();
        myShoppingCardPushButton->hide();
        myRightSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        myLeftSpacer->changeSize(myApplyPushButton->width() + myCancelPushButton->width(), 0, QSizePolicy::Maximum,
                                 QSizePolicy::Maximum);
        break;
    default:
        return;
    }
    myLayout->invalidate();
}

VDCommunicationWithVKH::VDPhotoToolStartMode VDNavBar::markForOrderMode()
{
    return VDPhotoToolConfig::instance()->showMarkForOrderButton();
}

void VDNavBar::restorePreviousMarkForOrderMode()
{
    showMarkForOrderButton(myPreviousMode, false);
}

void VDNavBar::showCorrectButton()
{
    showMarkForOrderButton(VDPhotoToolConfig::instance()->showMarkForOrderButton(), true);
}

void VDNavBar::showFullScreenButtonsByParent()
{
    const bool fullScreen = parentWidget() && parentWidget()->isFullScreen();
    myNavBar->setMaximizeVisible(!fullScreen);
    myNavBar->setMinimizeVisible(fullScreen);
}

void VDNavBar::adjustNavBar()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const bool editing = myCurrentMode == VDCommunicationWithVKH::EDIT_IMAGE;
    if (editing) {
        myNavBar->setMinimumWidth(250);
        myNavBar->setMaximumSize(250, 32);
    } else {
        myNavBar->setMinimumWidth(400);
        myNavBar->setMaximumSize(640, 32);
    }
    myNavBar->adjustSize();
    myNavBar->setRatingVisible(!editing);
    myNavBar->setDeleteImageVisible(!editing);
    myNavBar->setZoomVisible(true);
    myNavBar->setRotateClockwiseVisible(true);
    myNavBar->setRotateCounterClockwiseVisible(true);
    myNavBar->setMarkForOrderVisible(editing ? config->showMarkForOrderButtonInNavbar()
                                             : config->showMarkForOrderButton() == VDCommunicationWithVKH::ORDER_IMAGE);
    myNavBar->setThumbnailViewVisible(!editing);
    myNavBar->setStopSlideshowVisible(false);
    myNavBar->setPlaySlideShowVisible(false);
    myNavBar->setPauseSlideShowVisible(false);
    if (editing) {
        myNavBar->setMaximizeVisible(false);
        myNavBar->setMinimizeVisible(false);
    } else {
        showFullScreenButtonsByParent();
    }
    myNavBar->setGotoNextVisible(!editing);
    myNavBar->setGotoPreviousVisible(!editing);
}

void VDNavBar::startSlideShow()
{
    myNavBar->setMinimumWidth(0);
    myNavBar->setRatingVisible(false);
    myNavBar->setDeleteImageVisible(false);
    myNavBar->setZoomVisible(false);
    myNavBar->setMarkForOrderVisible(false);
    myNavBar->setRotateClockwiseVisible(false);
    myNavBar->setRotateCounterClockwiseVisible(false);
    myNavBar->setThumbnailViewVisible(false);
    myNavBar->setStopSlideshowVisible(true);
    myNavBar->setPauseSlideShowVisible(true);
    myNavBar->setMaximizeVisible(false);
    myNavBar->setMinimizeVisible(false);
    myNavBar->setMaximumSize(ourSlideShowSize);
    myNavBar->adjustSize();
    myNavBar->resize(ourSlideShowSize);
}

void VDNavBar::pauseSlideShowMode()
{
    myNavBar->setPauseSlideShowVisible(false);
    myNavBar->setPlaySlideShowVisible(true);
    myNavBar->setMaximumSize(ourSlideShowSize);
    myNavBar->adjustSize();
    myNavBar->resize(ourSlideShowSize);
}

void VDNavBar::playSlideShowMode()
{
    myNavBar->setPlaySlideShowVisible(false);
    myNavBar->setPauseSlideShowVisible(true);
    myNavBar->setMaximumSize(ourSlideShowSize);
    myNavBar->adjustSize();
    myNavBar->resize(ourSlideShowSize);
}

void VDNavBar::stopSlideShow()
{
    myNavBar->setMinimumWidth(400);
    myNavBar->setMaximumSize(640, 32);
    myNavBar->adjustSize();
    myNavBar->setRatingVisible(true);
    myNavBar->setDeleteImageVisible(true);
    myNavBar->setZoomVisible(true);
    // Unlike a mode switch, the setting alone decides here.
    myNavBar->setMarkForOrderVisible(VDPhotoToolConfig::instance()->showMarkForOrderButtonInNavbar());
    myNavBar->setRotateClockwiseVisible(true);
    myNavBar->setRotateCounterClockwiseVisible(true);
    myNavBar->setThumbnailViewVisible(true);
    myNavBar->setStopSlideshowVisible(false);
    myNavBar->setPlaySlideShowVisible(false);
    myNavBar->setPauseSlideShowVisible(false);
    showFullScreenButtonsByParent();
}

void VDNavBar::setBackgroundOn(bool theOn)
{
    if (myCurrentMode != VDCommunicationWithVKH::EDIT_IMAGE) {
        myNavBar->setMaximizeVisible(theOn);
        myNavBar->setMinimizeVisible(!theOn);
    }
    if (theOn) {
        setAutoFillBackground(false);
        return;
    }
    setAutoFillBackground(true);
    setWindowOpacity(1.0);
    QPalette black = palette();
    black.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    setPalette(black);
}
