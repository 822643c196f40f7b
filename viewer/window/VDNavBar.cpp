/*
 * Builds the bar's widgets and wires them in both directions between the user and the
 * "MainSelection" photo list. The constructor makes the spin box, the navigation control and the
 * push buttons in that order, because the last step already applies the stored start mode to all
 * of them. Clicks and typed numbers leave as signals, some of which go straight on to the list,
 * while the list's own signals come back through updateData and setImageIOfM. Values written to a
 * control on that way back are kept from being signalled again, by a cut connection or by blocked
 * signals.
 */
#include "viewer/window/VDNavBar.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVToolTip.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/navigation/RVNavBar.h"
#include "guiwidgets/navigation/RVZoomSlider.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// The constructor and updateData must fetch the same list, or the bar would show one list and
// steer another.
const QString MAIN_SELECTION = QStringLiteral("MainSelection");

} // namespace

VDNavBar::VDNavBar(QWidget *theParent)
    : QWidget(theParent)
{
    myLayout = new QHBoxLayout;
    myLeftSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    myRightSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    mySpinBox = new QSpinBox(this);
    mySpinBox->setMinimumWidth(80);
    // Without keyboard tracking the value is reported on Enter or loss of focus; otherwise typing
    // 12 would first jump to photo 1.
    mySpinBox->setKeyboardTracking(false);
    mySpinBox->setAlignment(Qt::AlignHCenter);
    connect(mySpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &VDNavBar::photoWithIdx);

    // Both modes start from the stored one, so the mode switch at the end of initOrderButton
    // records that mode as the previous one too, not the default of the header.
    myCurrentMode = VDPhotoToolConfig::instance()->showMarkForOrderButton();
    myPreviousMode = myCurrentMode;
    mySliderIsZoom = true;

    initNavBar();
    initOrderButton();
    // A new spin box has the maximum 99, so this call gets past the equality test in setImageIOfM
    // and shows "0 / 0" until the list reports a position.
    setImageIOfM(0, 0);

    myLayout->addWidget(mySpinBox);
    myLayout->addSpacerItem(myLeftSpacer);
    myLayout->addStretch(1);
    myLayout->addWidget(myNavBar);
    myLayout->addStretch(1);
    myLayout->addWidget(myOrderPushButton);
    myLayout->addWidget(myApplyPushButton);
    myLayout->addWidget(myCancelPushButton);
    myLayout->addWidget(myShoppingCardPushButton);
    myLayout->addSpacerItem(myRightSpacer);
    myLayout->setContentsMargins(5, 5, 5, 5);
    // Installing the filled layout makes the bar the parent of the navigation control, which was
    // created without one.
    setLayout(myLayout);

    // One argument: a mode the host sends makes the shown one the previous mode.
    connect(VDCommunicationWithVKH::instance(), &VDCommunicationWithVKH::showMarkForOrderButton, this,
            [this](VDCommunicationWithVKH::VDPhotoToolStartMode theMode) { showMarkForOrderButton(theMode); });

    VDPhotoList *list = VDPhotoListManager::instance()->photoList(MAIN_SELECTION);
    connect(this, &VDNavBar::adobeRatingChanged, list, &VDPhotoList::setAdobeRating);
    // The rating shown can change with the current photo or with its metadata, so both signals
    // lead to updateData; the photo number arrives separately through imageIOfM.
    connect(list, &VDPhotoList::metaDataOfCurrentChanged, this, &VDNavBar::updateData);
    connect(list, &VDPhotoList::currentPhotoChanged, this, &VDNavBar::updateData);
    connect(list, &VDPhotoList::imageIOfM, this, &VDNavBar::setImageIOfM);
    connect(this, &VDNavBar::photoWithIdx, list, &VDPhotoList::setPhotoWithIdx);
}

VDNavBar::~VDNavBar() = default;

void VDNavBar::initNavBar()
{
    myNavBar = new RVNavBar(nullptr);
    myNavBar->setTracking(false);
    myNavBar->setMinimizeVisible(false);
    myNavBar->setGotoLastVisible(false);
    myNavBar->setGotoFirstVisible(false);
    myNavBar->setStopSlideshowVisible(false);
    myNavBar->setPauseSlideShowVisible(false);
    myNavBar->setPlaySlideShowVisible(false);
    showBasket(VDPhotoToolConfig::instance()->showMarkForOrderButtonInNavbar());

    VDActionRegistry *actions = VDActionRegistry::instance();
    // The basket depends on whether the order action is enabled, so it is worked out again with
    // the last wish when the action changes.
    connect(actions->orderImage(), &QAction::changed, this, [this] { showBasket(myBasketWanted); });
    // The texts are read once, here; a tool tip that an action gets later does not reach the
    // buttons. Maximize and Minimize share one action because it toggles.
    const std::pair<RVNavBar::NavButtonName, QAction *> toolTips[] = {
        {RVNavBar::DeleteImage, actions->deletePhoto()},
        {RVNavBar::GotoFirst, actions->firstImage()},
        {RVNavBar::GotoLast, actions->lastImage()},
        {RVNavBar::GotoNext, actions->nextImage()},
        {RVNavBar::GotoPrevious, actions->previousImage()},
        {RVNavBar::MarkForOrder, actions->orderImage()},
        {RVNavBar::Maximize, actions->toggleFullscreen()},
        {RVNavBar::Minimize, actions->toggleFullscreen()},
        {RVNavBar::RotateClockwise, actions->rotate90DegreeClockwise()},
        {RVNavBar::RotateCounterClockwise, actions->rotate90DegreeCounterClockwise()},
        {RVNavBar::StopSlideshow, actions->stopSlideShow()},
        {RVNavBar::ThumbnailView, actions->gridViewMode()},
        {RVNavBar::PauseSlideshow, actions->pauseSlideShow()},
        {RVNavBar::PlaySlideshow, actions->playSlideShow()},
    };
    for (const auto &[button, action] : toolTips)
        myNavBar->setNavButtonToolTip(button, action->toolTip());
    // The slider's left button shrinks, its right one enlarges.
    myNavBar->zoomSlider()->zoomInButton()->setToolTip(
        RVToolTip(actions->zoomOut()->toolTip(), QIcon::Normal, QIcon::Off));
    myNavBar->zoomSlider()->zoomOutButton()->setToolTip(
        RVToolTip(actions->zoomIn()->toolTip(), QIcon::Normal, QIcon::Off));

    connect(myNavBar, &RVNavBar::thumbnailViewClicked, this, &VDNavBar::toggleGridView);
    connect(myNavBar, &RVNavBar::gotoNextClicked, this, &VDNavBar::nextPhoto);
    connect(myNavBar, &RVNavBar::gotoPreviousClicked, this, &VDNavBar::previousPhoto);
    connect(myNavBar, &RVNavBar::gotoFirstClicked, this, &VDNavBar::firstPhoto);
    connect(myNavBar, &RVNavBar::gotoLastClicked, this, &VDNavBar::lastPhoto);
    connect(myNavBar, &RVNavBar::rotateCounterClockwiseClicked, this, &VDNavBar::rotateCCW);
    connect(myNavBar, &RVNavBar::rotateClockwiseClicked, this, &VDNavBar::rotateCW);
    // setAdobeRating cuts and restores exactly this connection, so the sender, signal, receiver
    // and target must stay the same in both places.
    connect(myNavBar, &RVNavBar::ratingChanged, this, &VDNavBar::adobeRatingChanged);
    connect(myNavBar, &RVNavBar::maximizeClicked, this, &VDNavBar::toggleFullscreen);
    connect(myNavBar, &RVNavBar::minimizeClicked, this, &VDNavBar::toggleFullscreen);
    // The overload without arguments is the private slot, which adds the quantity; the signal of
    // the same name needs one.
    connect(myNavBar, &RVNavBar::markForOrderClicked, this, qOverload<>(&VDNavBar::orderImage));
    connect(myNavBar, &RVNavBar::deleteImageClicked, this, &VDNavBar::deletePhoto);
    connect(myNavBar, &RVNavBar::stopSlideshowClicked, this, &VDNavBar::stopSlideshow);
    connect(myNavBar, &RVNavBar::pauseSlideshowClicked, this, &VDNavBar::pauseSlideShow);
    connect(myNavBar, &RVNavBar::playSlideshowClicked, this, &VDNavBar::playSlideShow);

    myNavBar->setZoomRange(ourZoomMinimum, ourZoomMaximum, 100);
    myNavBar->setTickInterval(int((ourZoomMaximum - ourZoomMinimum) / 10.0));
    myNavBar->setTickPosition(QSlider::NoTicks);
    // The position is set before zoomChanged is connected, so building the bar emits no zoomTo.
    myNavBar->setZoom(0);
    myNavBar->setMinimumWidth(400);
    connect(myNavBar, &RVNavBar::zoomChanged, this, &VDNavBar::sliderPosToZoomValue);
}

// Creates the four push buttons and then applies the stored start mode. That last step also
// touches the navigation control, the spin box, the spacers and the layout, so all of these must
// exist before the call.
void VDNavBar::initOrderButton()
{
    VDActionRegistry *actions = VDActionRegistry::instance();
    const QString orderToolTip = actions->orderImage()->toolTip();

    myOrderPushButton = new RVPixmapButton(
        this, RVGUIWidgetsConfig::loadIconById(QStringLiteral("But_Obj_Mark_For_Order")), false, QPen(Qt::NoPen));
    myOrderPushButton->setObjectName(QStringLiteral("myOrderPushButton"));
    myOrderPushButton->setText(tr("Vormerken"));
    myOrderPushButton->setToolTip(RVToolTip(orderToolTip, QIcon::Normal, QIcon::Off));
    connect(myOrderPushButton, &QAbstractButton::clicked, this, &VDNavBar::markForOrder);

    myShoppingCardPushButton =
        new QPushButton(RVGUIWidgetsConfig::loadIconById(QStringLiteral("but_control_shopping_basket")),
                        tr("Zur Fotobestellung hinzufügen"), this);
    myShoppingCardPushButton->setObjectName(QStringLiteral("myShoppingCardPushButton"));
    myShoppingCardPushButton->setToolTip(orderToolTip);
    connect(myShoppingCardPushButton, &QAbstractButton::clicked, this, qOverload<>(&VDNavBar::orderImage));

    myApplyPushButton = new QPushButton(tr("Änderungen übernehmen"), this);
    myApplyPushButton->setObjectName(QStringLiteral("myApplyPushButton"));
    myApplyPushButton->setToolTip(tr("Änderungen übernehmen"));
    connect(myApplyPushButton, &QAbstractButton::clicked, this, &VDNavBar::applyImageChanges);

    myCancelPushButton = new QPushButton(tr("Abbrechen"), this);
    myCancelPushButton->setObjectName(QStringLiteral("myCancelPushButton"));
    myCancelPushButton->setToolTip(tr("Abbrechen"));
    // Back to the host first, then to the mode that was shown before editing.
    connect(myCancelPushButton, &QAbstractButton::clicked, actions->startVKHAndDiscardChanges(), &QAction::trigger);
    // Slots run in the order they were connected, so this connection has to stay behind the one
    // that triggers the action.
    connect(myCancelPushButton, &QAbstractButton::clicked, this, &VDNavBar::restorePreviousMarkForOrderMode);

    // The buttons get their preferred size now because showMarkForOrderButton reads their widths
    // for the spacers before the layout has placed anything. The cast gives the list one element
    // type, without which it could not be deduced.
    for (QPushButton *button : {static_cast<QPushButton *>(myOrderPushButton), myShoppingCardPushButton,
                                myApplyPushButton, myCancelPushButton}) {
        button->resize(button->sizeHint());
        button->setAutoFillBackground(false);
    }
    showCorrectButton();
}

// Both the basket of the navigation control and the shopping basket button end here, so a click on
// either orders one copy.
void VDNavBar::orderImage()
{
    Q_EMIT orderImage(1);
}

void VDNavBar::setAdobeRating(int theRating)
{
    // The shown rating starts at -2, so a first rating of 0 or -1 is not mistaken for one already
    // on display.
    if (theRating == myShownRating)
        return;
    // While the connection is cut, setting the stars cannot come back as adobeRatingChanged and be
    // written to the photo as if the user had clicked.
    disconnect(myNavBar, &RVNavBar::ratingChanged, this, &VDNavBar::adobeRatingChanged);
    myShownRating = theRating;
    myNavBar->setRating(theRating);
    connect(myNavBar, &RVNavBar::ratingChanged, this, &VDNavBar::adobeRatingChanged);
}

// Brings the rating in line with the current photo. An empty list also resets the number to 0 of
// 0; a list with photos but no current one shows rating 0 and leaves the number alone.
void VDNavBar::updateData()
{
    const VDPhotoList *list = VDPhotoListManager::instance()->photoList(MAIN_SELECTION);
    if (list->photoList().isEmpty()) {
        setAdobeRating(0);
        setImageIOfM(0, 0);
    } else if (const VDPhoto *current = list->currentPhoto()) {
        setAdobeRating(current->vdMetaData()->adobePhotoRating());
    } else {
        setAdobeRating(0);
    }
}

// Shows for instance "3 / 12": the spin box holds the 3 and the suffix adds the count. The range
// runs from 1 to the count, or from 0 to 0 for an empty list, so the user cannot type a number
// outside the list.
void VDNavBar::setImageIOfM(int theIndex, int theCount)
{
    if (theIndex == mySpinBox->value() && theCount == mySpinBox->maximum())
        return;
    // Showing the list's position must not tell the list to move there again.
    const QSignalBlocker blocker(mySpinBox);
    // Narrowing the range can already change the value: going from 12 of 12 to a count of 5 clamps
    // it to 5 here, which is why signals are blocked before this and not just around setValue.
    mySpinBox->setMaximum(theCount);
    mySpinBox->setMinimum(theCount != 0 ? 1 : 0);
    mySpinBox->setSuffix(QStringLiteral(" / ") + QString::number(theCount));
    // The spin box clamps an index outside the range, so 15 of 12 shows 12 and 0 of 12 shows 1.
    mySpinBox->setValue(theCount != 0 ? theIndex : 0);
    mySpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
}
