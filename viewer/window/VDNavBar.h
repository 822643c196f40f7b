#pragma once

#include "viewer/host/VDCommunicationWithVKH.h"

#include <QPalette>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class RVNavBar;
class RVPixmapButton;

/*
 * The strip under the photo: the shared navigation control (buttons, star rating and one
 * slider), a spin box with the number of the current photo of "MainSelection" out of its
 * count, and four push buttons whose visibility follows the start mode the host set
 * (mark for order, add to the order, apply changes, cancel).
 *
 * The bar decides nothing itself: clicks become the signals below, which the owner wires
 * to the viewer's actions and views. The slider serves either as zoom slider (positions
 * -700..700, 0 is 100 %) or as thumbnail-size slider (useSliderAs…). What the bar is
 * shown (a zoom, a rating, a photo number) never comes back out as a signal: only the
 * user's own moves, clicks and typing do.
 *
 * Each start-mode switch is written into the settings and enables orderImage and
 * applyImageChanges of the action registry by the mode. GUI thread only.
 */
class VDNavBar : public QWidget
{
    Q_OBJECT

public:
    explicit VDNavBar(QWidget *theParent);
    ~VDNavBar() override;

Q_SIGNALS:
    void nextPhoto();
    void previousPhoto();
    void lastPhoto();
    void firstPhoto();
    /// The user typed a 1-based photo number.
    void photoWithIdx(int theIndex);
    void toggleFullscreen();
    void toggleGridView();
    void rotateCW();
    void rotateCCW();
    void zoomTo(double thePercent);
    void adobeRatingChanged(int theRating);
    void deletePhoto();
    void orderImage(uint theQuantity);
    void markForOrder();
    void applyImageChanges();
    /// A standard-size index: 1 is the largest thumbnail size.
    void requestNewThumbnailSize(int theIndex);
    void stopSlideshow();
    void pauseSlideShow();
    void playSlideShow();

public Q_SLOTS:
    /// Puts the zoom slider back to 100 % without emitting zoomTo.
    void resetItems();
    /// Shows a zoom percentage on the slider without emitting zoomTo; nothing in thumbnail mode.
    void adjustZoom(int theZoom);
    /// Shows a rating without emitting adobeRatingChanged.
    void setAdobeRating(int theRating);
    /// Switches the slider to zoom mode showing thePercent; nothing when already there.
    void useSliderAsZoom(double thePercent);
    /// Switches the slider to thumbnail-size mode; nothing when already there.
    void useSliderAsThumbnailSlider();
    /// The standard-size index in use; the slider shows it when it switches to thumbnail mode.
    void setThumbnailSize(int theIndex);
    void startSlideShow();
    void stopSlideShow();
    void pauseSlideShowMode();
    void playSlideShowMode();
    /// Switches to a start mode; with theSetPreviousMode the mode shown so far becomes the
    /// one that restorePreviousMarkForOrderMode() returns to.
    void showMarkForOrderButton(VDCommunicationWithVKH::VDPhotoToolStartMode theMode, bool theSetPreviousMode = true);
    /// The start mode the settings hold.
    VDCommunicationWithVKH::VDPhotoToolStartMode markForOrderMode();
    /// True: window mode, the bar is transparent; false: full-screen mode on black.
    void setBackgroundOn(bool theOn);
    /// Shows photo theIndex of theCount (0 of 0 for an empty list).
    void setImageIOfM(int theIndex, int theCount);
    /// Returns to the mode shown before; the plain mark-for-order mode when that was editing.
    void restorePreviousMarkForOrderMode();

private Q_SLOTS:
    void sliderPosToZoomValue(int theSliderPos);
    void orderImage();
    void handleRequestNewThumbnailSize(int theSliderPos);
    void updateData();

private:
    /// Slider positions of the zoom mode; position 0 is 100 %.
    static constexpr int ourZoomMinimum = -700;
    static constexpr int ourZoomMaximum = 700;

    void initNavBar();
    void initOrderButton();
    void adjustNavBar();
    void showCorrectButton();
    /// The zoom-mode slider position that shows thePercent.
    static int zoomToSliderPos(double thePercent);
    /// Full screen on while the parent is windowed, off while it is full screen.
    void showFullScreenButtonsByParent();
    /// The basket of the navigation control, when theWanted and the order action is enabled;
    /// it follows later changes of the action until the next call.
    void showBasket(bool theWanted);

    RVPixmapButton *myOrderPushButton = nullptr;
    QPushButton *myApplyPushButton = nullptr;
    QPushButton *myCancelPushButton = nullptr;
    QPushButton *myShoppingCardPushButton = nullptr;
    int myShownRating = -2;
    bool myBasketWanted = false;
    int myThumbnailSize = 0;
    bool mySliderIsZoom = true;
    RVNavBar *myNavBar = nullptr;
    QSpacerItem *myLeftSpacer = nullptr;
    QSpacerItem *myRightSpacer = nullptr;
    QHBoxLayout *myLayout = nullptr;
    VDCommunicationWithVKH::VDPhotoToolStartMode myCurrentMode = VDCommunicationWithVKH::MARK_FOR_ORDER;
    VDCommunicationWithVKH::VDPhotoToolStartMode myPreviousMode = VDCommunicationWithVKH::MARK_FOR_ORDER;
    QSpinBox *mySpinBox = nullptr;
    /// The palette to restore when full-screen mode ends; a default palette when the bar had
    /// none of its own and inherits its parent's. Empty outside full-screen mode.
    std::optional<QPalette> myWindowedPalette;
};
