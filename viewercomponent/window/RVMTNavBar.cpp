/*
 * Lays out the zoom slider, the rotate buttons and the apply and cancel buttons, and turns clicks
 * on them into this widget's signals. Zoom runs both ways: a slider move goes through
 * sliderPosToZoomValue() and leaves as zoomTo(), while a zoom set from outside comes in through
 * adjustZoom(), which computes the inverse. Code that moves the slider for display first
 * disconnects it and then connects it again, so that the move is not reported as a request.
 */
#include "viewercomponent/window/RVMTNavBar.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVToolTip.h"
#include "guiwidgets/navigation/RVNavBar.h"
#include "guiwidgets/navigation/RVZoomSlider.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include <cmath>

RVMTNavBar::RVMTNavBar(QWidget *theParent)
    : QWidget(theParent)
    , myLayout(new QHBoxLayout(this))
{
    // Both spacers must exist before initOrderButton(), which sets their sizes, and both init
    // methods must run before the widgets they make are added to the layout.
    myLeftSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    myRightSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    initNavBar();
    initOrderButton();
    myLayout->addSpacerItem(myLeftSpacer);
    myLayout->addStretch(1);
    myLayout->addWidget(myNavBar);
    myLayout->addStretch(1);
    myLayout->addWidget(myApplyPushButton);
    myLayout->addWidget(myCancelPushButton);
    myLayout->addSpacerItem(myRightSpacer);
    myLayout->setContentsMargins(5, 5, 5, 5);
    myNavBar->setZoomRange(-700, 700, 100);
    myNavBar->setZoomNumberOfStepsWithAutomatic(10);
    myNavBar->setZoom(100);
}

RVMTNavBar::~RVMTNavBar() = default;

void RVMTNavBar::initNavBar()
{
    myNavBar = new RVNavBar(nullptr);
    myNavBar->setTracking(false);
    for (const RVNavBar::NavButtonName name :
         {RVNavBar::Minimize, RVNavBar::Maximize, RVNavBar::GotoLast, RVNavBar::GotoFirst, RVNavBar::GotoNext,
          RVNavBar::GotoPrevious, RVNavBar::StopSlideshow, RVNavBar::PauseSlideshow, RVNavBar::PlaySlideshow,
          RVNavBar::DeleteImage, RVNavBar::ThumbnailView, RVNavBar::MarkForOrder})
        myNavBar->setNavButtonVisible(name, false);
    myNavBar->setRatingVisible(false);

    // The tool tips are taken from the registry's actions, so a button and its action show the
    // same text.
    RVMTActionRegistry *actions = RVMTActionRegistry::instance();
    myNavBar->setNavButtonToolTip(RVNavBar::RotateClockwise, actions->rotate90DegreeClockwise()->toolTip());
    myNavBar->setNavButtonToolTip(RVNavBar::RotateCounterClockwise,
                                  actions->rotate90DegreeCounterClockwise()->toolTip());
    // The slider's left button zooms out, its right button zooms in.
    myNavBar->zoomSlider()->zoomInButton()->setToolTip(
        RVToolTip(actions->zoomOut()->toolTip(), QIcon::Normal, QIcon::Off));
    myNavBar->zoomSlider()->zoomOutButton()->setToolTip(
        RVToolTip(actions->zoomIn()->toolTip(), QIcon::Normal, QIcon::Off));

    connect(myNavBar, &RVNavBar::rotateCounterClockwiseClicked, this, &RVMTNavBar::rotateCCW);
    connect(myNavBar, &RVNavBar::rotateClockwiseClicked, this, &RVMTNavBar::rotateCW);

    myNavBar->setZoomRange(-700, 700, 100);
    // 1400 positions / 10 gives an interval of 140.
    myNavBar->setTickInterval((700 - -700) / 10);
    myNavBar->setTickPosition(QSlider::NoTicks);
    myNavBar->setZoom(0);
    connectSlider();

    // Equal minimum and maximum widths fix the bar at 250 pixels; only its height can vary, up to
    // 32.
    myNavBar->setMinimumWidth(250);
    myNavBar->setMaximumSize(250, 32);
    myNavBar->adjustSize();
}

void RVMTNavBar::initOrderButton()
{
    const auto makeButton = [this](const QString &theText, const QString &theName, void (RVMTNavBar::*theSignal)()) {
        auto *button = new QPushButton(theText, this);
        // The width is needed before a layout has run: initOrderButton() reads it below for the
        // left spacer.
        button->resize(button->sizeHint());
        button->setObjectName(theName);
        connect(button, &QPushButton::clicked, this, theSignal);
        button->setAutoFillBackground(false);
        button->setToolTip(theText);
        button->setVisible(true);
        return button;
    };
    myApplyPushButton =
        makeButton(tr("Änderungen übernehmen"), QStringLiteral("myApplyPushButton"), &RVMTNavBar::applyImageChanges);
    myCancelPushButton = makeButton(tr("Abbrechen"), QStringLiteral("myCancelPushButton"), &RVMTNavBar::cancelClicked);
    // As wide as the two buttons, so that the equal stretches keep the slider centred in the bar.
    myRightSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    myLeftSpacer->changeSize(myApplyPushButton->width() + myCancelPushButton->width(), 0, QSizePolicy::Maximum,
                             QSizePolicy::Maximum);
    // A spacer does not tell its layout about a new size; this drops the sizes the layout has
    // cached.
    myLayout->invalidate();
}

void RVMTNavBar::connectSlider()
{
    // The unique connection keeps a repeated call from adding a second one, which would emit
    // zoomTo() twice for one move.
    connect(myNavBar, &RVNavBar::zoomChanged, this, &RVMTNavBar::sliderPosToZoomValue, Qt::UniqueConnection);
}

void RVMTNavBar::disconnectSlider()
{
    disconnect(myNavBar, &RVNavBar::zoomChanged, this, &RVMTNavBar::sliderPosToZoomValue);
}

void RVMTNavBar::resetItems()
{
    // Without this the jump to position 0 could go out as a request for 100 %.
    disconnectSlider();
    myNavBar->setZoom(0);
    update();
    connectSlider();
}

void RVMTNavBar::sliderPosToZoomValue(int theSliderPos)
{
    const double maximum = myNavBar->maximumZoom();
    const double minimum = myNavBar->minimumZoom();
    double percent = 0.0;
    if (theSliderPos >= 0) {
        // Position 150 gives 250 %.
        percent = std::trunc(theSliderPos + 100.0);
    } else {
        // Per cent per position below 0, chosen so that the minimum lands on 100 / (maximum + 100)
        // of full size. With -700 to 700: (100 / 800 - 1) * 100 / -700 = 0.125, so position -400
        // gives -50 + 100 = 50 %.
        const double factor = (100.0 / (maximum + 100.0) - 1.0) * 100.0 / minimum;
        percent = std::trunc(theSliderPos * factor + 100.0);
    }
    Q_EMIT zoomTo(percent);
}

void RVMTNavBar::adjustZoom(int thePercent)
{
    disconnectSlider();
    int position = 0;
    if (thePercent >= 100) {
        position = thePercent - 100;
    } else {
        const double maximum = myNavBar->maximumZoom();
        const double minimum = myNavBar->minimumZoom();
        // The smallest zoom as a fraction, 100 / 800 = 0.125 here. The maximum must not be 0: this
        // would then be 1 and the divisor below 0.
        const double smallest = 100.0 / (maximum + 100.0);
        double percent = thePercent;
        // A zoom below the smallest is raised to it, cut to a whole per cent: 5 becomes 12.
        if (smallest > percent / 100.0)
            percent = std::trunc(smallest * 100.0);
        // The inverse of the negative branch in sliderPosToZoomValue(): 50 % gives 50 * -700 /
        // 87.5 = -400, which that method turns back into 50.
        position = int(std::trunc((100.0 - percent) * minimum / (100.0 - 100.0 * smallest)));
    }
    myNavBar->setZoom(position);
    connectSlider();
}
