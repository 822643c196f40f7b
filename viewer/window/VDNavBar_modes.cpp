// What the bar shows per start mode, in the slide show and in full-screen mode.
#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/navigation/RVNavBar.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDNavBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// Starting, pausing and resuming use the same size, so the control does not jump when the pause
// and play buttons change places.
const QSize SLIDE_SHOW_SIZE(140, 32);

} // namespace

// The one place where the mode changes. It records the mode here and in the settings, sets the two
// actions, rearranges the navigation control and finally shows the buttons and spacers that fit. A
// mode other than the three known ones is recorded and arranged too, but leaves the actions,
// buttons and spacers as they were.
void VDNavBar::showMarkForOrderButton(VDCommunicationWithVKH::VDPhotoToolStartMode theMode, bool theSetPreviousMode)
{
    // From ordering to editing the previous mode becomes ordering. A second switch to editing
    // makes it editing itself, a case that restorePreviousMarkForOrderMode handles.
    if (theSetPreviousMode)
        myPreviousMode = myCurrentMode;
    myCurrentMode = theMode;
    // The setting must be written before adjustNavBar, which reads it back to decide about the
    // basket.
    VDPhotoToolConfig::instance()->setShowMarkForOrderButton(theMode);
    const bool known = theMode == VDCommunicationWithVKH::MARK_FOR_ORDER ||
        theMode == VDCommunicationWithVKH::ORDER_IMAGE || theMode == VDCommunicationWithVKH::EDIT_IMAGE;
    const bool ordering = theMode == VDCommunicationWithVKH::ORDER_IMAGE;
    const bool editing = theMode == VDCommunicationWithVKH::EDIT_IMAGE;
    // Before the bar is arranged: the basket follows the order action.
    if (known) {
        VDActionRegistry *actions = VDActionRegistry::instance();
        actions->orderImage()->setEnabled(ordering);
        actions->applyImageChanges()->setEnabled(editing);
    }
    adjustNavBar();
    if (!known)
        return;
    // This button stays hidden in all three known modes.
    myOrderPushButton->hide();
    myApplyPushButton->setVisible(editing);
    myCancelPushButton->setVisible(editing);
    mySpinBox->setVisible(!editing);
    myShoppingCardPushButton->setVisible(ordering);
    // The spacers balance what shows on one side only, so the control stays centred.
    myLeftSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    myRightSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (editing) {
        // Editing hides the spin box, so nothing else shows on the left: buttons 150 and 90 wide
        // on the right are balanced by 240 here.
        myLeftSpacer->changeSize(myApplyPushButton->width() + myCancelPushButton->width(), 0, QSizePolicy::Maximum,
                                 QSizePolicy::Maximum);
    } else if (ordering) {
        // A spacer cannot be narrower than nothing.
        myLeftSpacer->changeSize(qMax(0, myOrderPushButton->width() - mySpinBox->minimumWidth()), 1,
                                 QSizePolicy::Maximum, QSizePolicy::Maximum);
    } else {
        // Here the spin box stands alone on the left, and its minimum width of 80 is what the
        // right side needs.
        myRightSpacer->changeSize(mySpinBox->minimumWidth(), 1, QSizePolicy::Maximum, QSizePolicy::Maximum);
    }
    // A layout does not notice changeSize on its spacers; without this the old widths would stay
    // in use.
    myLayout->invalidate();
}

// Reads the settings and not myCurrentMode; showMarkForOrderButton writes both.
VDCommunicationWithVKH::VDPhotoToolStartMode VDNavBar::markForOrderMode()
{
    return VDPhotoToolConfig::instance()->showMarkForOrderButton();
}

void VDNavBar::restorePreviousMarkForOrderMode()
{
    // A restore leaves editing: after a start in edit mode the mode before it is the edit mode
    // itself, and returning to it would leave nothing but its two buttons.
    const bool editedFromTheStart = myPreviousMode == VDCommunicationWithVKH::EDIT_IMAGE;
    // Passing false keeps myPreviousMode as it is. After ordering, then editing, a cancel returns
    // to ordering, and a second restore gives ordering again instead of swinging back to editing.
    showMarkForOrderButton(editedFromTheStart ? VDCommunicationWithVKH::MARK_FOR_ORDER : myPreviousMode, false);
}

// Applies the mode found in the settings. During construction myCurrentMode already holds it, so
// the previous mode becomes the same one.
void VDNavBar::showCorrectButton()
{
    showMarkForOrderButton(VDPhotoToolConfig::instance()->showMarkForOrderButton(), true);
}

// Looks at the direct parent at the moment of the call, so a change of its window state shows here
// after another call. A bar without a parent counts as windowed.
void VDNavBar::showFullScreenButtonsByParent()
{
    const bool fullScreen = parentWidget() && parentWidget()->isFullScreen();
    myNavBar->setMaximizeVisible(!fullScreen);
    myNavBar->setMinimizeVisible(fullScreen);
}

// The wish is stored apart from the result. If the basket is wanted while the order action is
// disabled it stays hidden, and enabling the action later shows it without a new request, through
// the handler in initNavBar.
void VDNavBar::showBasket(bool theWanted)
{
    myBasketWanted = theWanted;
    // Where ordering is off the basket would only mark the photo behind a greyed command.
    myNavBar->setMarkForOrderVisible(theWanted && VDActionRegistry::instance()->orderImage()->isEnabled());
}

// Sets the parts of the navigation control for the current mode, whatever was shown before,
// including the look of a slide show. myCurrentMode and the stored mode must both be up to date
// when it is called.
void VDNavBar::adjustNavBar()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const bool editing = myCurrentMode == VDCommunicationWithVKH::EDIT_IMAGE;
    if (editing) {
        // Equal minimum and maximum widths fix the control at 250 while editing; otherwise it may
        // range from 400 to 640.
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
    // While editing, the setting expresses the wish, but showMarkForOrderButton has just disabled
    // the order action, so the basket stays hidden until that action is enabled.
    showBasket(editing ? config->showMarkForOrderButtonInNavbar()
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

// Reduces the control to the slide show's buttons. The next and previous buttons are not touched
// and keep the visibility the mode gave them.
void VDNavBar::startSlideShow()
{
    // The minimum has to go first: a minimum width of 400 would win over the maximum of 140 set
    // below.
    myNavBar->setMinimumWidth(0);
    myNavBar->setRatingVisible(false);
    myNavBar->setDeleteImageVisible(false);
    myNavBar->setZoomVisible(false);
    // Goes through showBasket to clear the wish as well; otherwise a change of the order action
    // would bring the basket back during the show.
    showBasket(false);
    myNavBar->setRotateClockwiseVisible(false);
    myNavBar->setRotateCounterClockwiseVisible(false);
    myNavBar->setThumbnailViewVisible(false);
    myNavBar->setStopSlideshowVisible(true);
    myNavBar->setPauseSlideShowVisible(true);
    myNavBar->setMaximizeVisible(false);
    myNavBar->setMinimizeVisible(false);
    myNavBar->setMaximumSize(SLIDE_SHOW_SIZE);
    myNavBar->adjustSize();
    // adjustSize may choose a smaller size from the hint, so the full size is set explicitly
    // afterwards.
    myNavBar->resize(SLIDE_SHOW_SIZE);
}

// Swaps the pause button for the play button; the stop button stays, so a paused show can still be
// ended.
void VDNavBar::pauseSlideShowMode()
{
    myNavBar->setPauseSlideShowVisible(false);
    myNavBar->setPlaySlideShowVisible(true);
    myNavBar->setMaximumSize(SLIDE_SHOW_SIZE);
    myNavBar->adjustSize();
    myNavBar->resize(SLIDE_SHOW_SIZE);
}

void VDNavBar::playSlideShowMode()
{
    myNavBar->setPlaySlideShowVisible(false);
    myNavBar->setPauseSlideShowVisible(true);
    myNavBar->setMaximumSize(SLIDE_SHOW_SIZE);
    myNavBar->adjustSize();
    myNavBar->resize(SLIDE_SHOW_SIZE);
}

void VDNavBar::stopSlideShow()
{
    myNavBar->setMinimumWidth(400);
    myNavBar->setMaximumSize(640, 32);
    myNavBar->adjustSize();
    myNavBar->setRatingVisible(true);
    myNavBar->setDeleteImageVisible(true);
    myNavBar->setZoomVisible(true);
    // Unlike a mode switch, the setting decides here, not the mode.
    showBasket(VDPhotoToolConfig::instance()->showMarkForOrderButtonInNavbar());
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
    // While editing, adjustNavBar hides both full-screen buttons, and a change of the window must
    // not bring either back.
    if (myCurrentMode != VDCommunicationWithVKH::EDIT_IMAGE) {
        myNavBar->setMaximizeVisible(theOn);
        myNavBar->setMinimizeVisible(!theOn);
    }
    if (theOn) {
        setAutoFillBackground(false);
        // The children inherit the black, so the window palette must come back with it.
        if (myWindowedPalette) {
            setPalette(*myWindowedPalette);
            myWindowedPalette.reset();
        }
        return;
    }
    // Without auto-fill the bar would not paint the black window colour set below.
    setAutoFillBackground(true);
    setWindowOpacity(1.0);
    // Only the first switch sees the windowed palette; a repeated one would keep the black.
    if (!myWindowedPalette)
        myWindowedPalette = testAttribute(Qt::WA_SetPalette) ? palette() : QPalette();
    QPalette black = palette();
    black.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    setPalette(black);
}
