/*
 * Puts a zoom slider, a star rating and a row of picture buttons on one bar and offers callers one
 * interface to them. The constructor builds the parts and registers them in d, from which later
 * calls fetch them. A click runs from the button through a handler slot to dispatchClick, which
 * finds the button's name in d and emits navButtonClicked and then the button's own signal.
 * Signals of the slider and the rating are passed on directly. The operations for single buttons
 * come from a macro and end in those that take a name.
 */
#include "guiwidgets/navigation/RVNavBar.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/inputs/RVRatingEdit.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"
#include "guiwidgets/navigation/RVNavBarImpl.h"
#include "guiwidgets/navigation/RVZoomSlider.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QWidgetAction>

namespace {

// What the bar needs to make one button and to report its click. A signal is an ordinary member
// function, so dispatchClick can emit it through the pointer in the last member.
struct ButtonRow
{
    const char *iconId;
    const char *objectName;
    void (RVNavBar::*clicked)(const bool &);
};

// Indexed by the name's value: DeleteImage first, ThumbnailView last.
const ButtonRow BUTTON_ROWS[] = {
    {"but_control_delete", "deleteImagePixmapButton", &RVNavBar::deleteImageClicked},
    {"but_control_fullscreen_on", "maximizePixmapButton", &RVNavBar::maximizeClicked},
    {"but_control_fullscreen_off", "minimizePixmapButton", &RVNavBar::minimizeClicked},
    {"ico_nav_first", "gotoFirstPixmapButton", &RVNavBar::gotoFirstClicked},
    {"but_control_back", "gotoPreviousPixmapButton", &RVNavBar::gotoPreviousClicked},
    {"but_control_next", "gotoNextPixmapButton", &RVNavBar::gotoNextClicked},
    {"ico_nav_last", "gotoLastPixmapButton", &RVNavBar::gotoLastClicked},
    {"but_control_shopping_basket", "markForOrderButton", &RVNavBar::markForOrderClicked},
    {"but_control_pause", "pauseSlideShowButton", &RVNavBar::pauseSlideshowClicked},
    {"but_control_play", "playSlideShowButton", &RVNavBar::playSlideshowClicked},
    {"but_rotate_ccw", "rotateCounterClockwisePixmapButton", &RVNavBar::rotateCounterClockwiseClicked},
    {"but_rotate_cw", "rotateClockwisePixmapButton", &RVNavBar::rotateClockwiseClicked},
    {"but_control_stop_diashow", "stopSlideshowPixmapButton", &RVNavBar::stopSlideshowClicked},
    {"but_control_thumbnails", "thumbnailPixmapButton", &RVNavBar::thumbnailViewClicked},
};

// Left to right.
const RVNavBar::NavButtonName LAYOUT_ORDER[] = {
    RVNavBar::ThumbnailView,   RVNavBar::GotoFirst,   RVNavBar::GotoPrevious,   RVNavBar::StopSlideshow,
    RVNavBar::Minimize,        RVNavBar::Maximize,    RVNavBar::PauseSlideshow, RVNavBar::PlaySlideshow,
    RVNavBar::GotoNext,        RVNavBar::GotoLast,    RVNavBar::MarkForOrder,   RVNavBar::RotateCounterClockwise,
    RVNavBar::RotateClockwise, RVNavBar::DeleteImage,
};

} // namespace

// Builds the bar from left to right: slider, rating, then the buttons in LAYOUT_ORDER. Both
// buttons of a pair such as PauseSlideshow and PlaySlideshow are made; which of them shows is for
// the caller to set.
RVNavBar::RVNavBar(QWidget *theParent)
    : QFrame(theParent)
    , d(std::make_unique<RVNavBarImpl>())
{
    // Queued connections and string-based ones name the type without its class.
    qRegisterMetaType<NavButtonName>("NavButtonName");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *slider = new RVZoomSlider(this, 50, 150, 100, 10);
    slider->setTickPosition(QSlider::TicksBelow);
    connect(slider, &RVZoomSlider::valueChanged, this, &RVNavBar::zoomChanged);
    connect(slider, &RVZoomSlider::canZoomIn, this, &RVNavBar::canZoomIn);
    connect(slider, &RVZoomSlider::canZoomOut, this, &RVNavBar::canZoomOut);
    layout->addWidget(slider);
    // zoom(), rating() and the other slider and rating calls use the pointers from d unchecked, so
    // both parts have to be registered in this constructor.
    d->setZoomSlider(slider);

    auto *rating = new RVRatingEdit(this);
    connect(rating, &RVRatingEdit::valueChanged, this, &RVNavBar::ratingChanged);
    layout->addWidget(rating);
    d->setRatingEdit(rating);

    for (NavButtonName name : LAYOUT_ORDER) {
        // Looked up by the name's value, not by the place in the bar: ThumbnailView comes first in
        // the layout but has the last row. A new name needs a row at its own index and an entry in
        // LAYOUT_ORDER.
        const ButtonRow &row = BUTTON_ROWS[name];
        layout->addWidget(createPixmapButton(name, QLatin1String(row.objectName),
                                             RVGUIWidgetsConfig::loadIconById(QLatin1String(row.iconId))));
    }
    setLayout(layout);
}

// Defined here, where RVNavBarImpl is complete, as deleting it through a std::unique_ptr requires.
RVNavBar::~RVNavBar() = default;

// Makes a button and enters it in d under theName, which is how dispatchClick later gets from the
// sender back to the name. The caller puts it into the layout.
QWidget *RVNavBar::createPixmapButton(const NavButtonName &theName, const QString &theObjectName, const QIcon &theIcon)
{
    auto *button = new RVPixmapButton(this, theIcon, false, QPen(Qt::NoPen));
    d->setPixmapButton(theName, button);
    button->setObjectName(theObjectName);
    connect(button, &QAbstractButton::clicked, this, &RVNavBar::handlePixmapButtonClicked);
    return button;
}

// Makes a tool button whose clicks take the same way through dispatchClick as those of the picture
// buttons. It gets no parent and no place in the layout here, so both are up to the caller.
RVToolButton *RVNavBar::createToolButton(const NavButtonName &theName, const QString &theObjectName,
                                         const QIcon &theIcon)
{
    auto *button = new RVToolButton(nullptr, nullptr);
    d->setToolButton(theName, button);
    button->setObjectName(theObjectName);
    button->setIcon(theIcon);
    connect(button, &QAbstractButton::clicked, this, &RVNavBar::handleToolButtonClicked);
    return button;
}

// sender() names the button only while its signal is calling this slot, so the slot is meant for
// connections and not for direct calls.
void RVNavBar::handlePixmapButtonClicked(const bool &theValue)
{
    dispatchClick(sender(), theValue);
}

void RVNavBar::handleToolButtonClicked(const bool &theValue)
{
    dispatchClick(sender(), theValue);
}

// Emits the general signal first and the button's own second: a click on the GotoNext button gives
// navButtonClicked(GotoNext, theValue) and then gotoNextClicked(theValue). A sender for which d
// has no name emits nothing.
void RVNavBar::dispatchClick(QObject *theSender, bool theValue)
{
    const std::optional<NavButtonName> name = d->buttonName(qobject_cast<QWidget *>(theSender));
    if (!name)
        return;
    Q_EMIT navButtonClicked(*name, theValue);
    // The bar has to outlive the receivers of the first signal, because this one is emitted on it
    // as well.
    Q_EMIT(this->*BUTTON_ROWS[*name].clicked)(theValue);
}

// Finds a button for the setters and logs a warning when there is none, so that they can skip the
// change. theOperation is the setter's name and goes just into the message, as in
// "RVNavBar::setNavButtonVisible -- no button for".
QWidget *RVNavBar::existingButton(const NavButtonName &theName, const char *theOperation) const
{
    QWidget *button = d->button(theName);
    if (!button)
        qCWarning(rvGuiWidgetsLog).noquote()
            << QStringLiteral("RVNavBar::%1 -- no button for").arg(QLatin1String(theOperation)) << theName;
    return button;
}

RVZoomSlider *RVNavBar::zoomSlider() const
{
    return d->zoomSlider();
}

RVRatingEdit *RVNavBar::ratingEdit() const
{
    return d->ratingEdit();
}

int RVNavBar::rating() const
{
    return d->ratingEdit()->value();
}

int RVNavBar::zoom() const
{
    return d->zoomSlider()->value();
}

int RVNavBar::minimumZoom() const
{
    return d->zoomSlider()->minimum();
}

int RVNavBar::maximumZoom() const
{
    return d->zoomSlider()->maximum();
}

// False as well while the bar itself is hidden, even after setRatingVisible(true), since
// isVisible() counts the parents. The same goes for the zoom slider and the buttons, and
// isEnabled() likewise follows a disabled bar.
bool RVNavBar::isRatingVisible() const
{
    return d->ratingEdit()->isVisible();
}

bool RVNavBar::isRatingEnabled() const
{
    return d->ratingEdit()->isEnabled();
}

bool RVNavBar::isZoomVisible() const
{
    return d->zoomSlider()->isVisible();
}

bool RVNavBar::isZoomEnabled() const
{
    return d->zoomSlider()->isEnabled();
}

// A name without a button gives false and no warning, unlike in the setters.
bool RVNavBar::isNavButtonVisible(const NavButtonName &theName) const
{
    QWidget *button = d->button(theName);
    return button && button->isVisible();
}

bool RVNavBar::isNavButtonEnabled(const NavButtonName &theName) const
{
    QWidget *button = d->button(theName);
    return button && button->isEnabled();
}

bool RVNavBar::addWidgetAction(QWidgetAction *theAction)
{
    if (!theAction) {
        qCWarning(rvGuiWidgetsLog) << "RVNavBar::addWidgetAction has a NULL QWidgetAction";
        return false;
    }
    // The action may give no widget, for example when it makes none itself and its default widget
    // is already in use.
    QWidget *widget = theAction->requestWidget(this);
    if (!widget) {
        qCWarning(rvGuiWidgetsLog) << "RVNavBar::addWidgetAction -- the action makes no widget for the bar:"
                                   << theAction->objectName();
        return false;
    }
    // Appended, so it stands to the right of the buttons and of widgets added earlier.
    layout()->addWidget(widget);
    return true;
}

// The star strip clamps the rating into -1 to 5. A changed rating comes back as ratingChanged, as
// after a click; setting the same one again emits nothing, which ends the loop with a receiver
// that writes the rating back.
void RVNavBar::setRating(int theRating)
{
    d->ratingEdit()->setValue(theRating);
}

void RVNavBar::setRatingVisible(bool theVisibleFlag)
{
    d->ratingEdit()->setVisible(theVisibleFlag);
}

void RVNavBar::setRatingEnabled(bool theEnabledFlag)
{
    d->ratingEdit()->setEnabled(theEnabledFlag);
}

void RVNavBar::setZoom(int theZoom)
{
    d->zoomSlider()->setValue(theZoom);
}

void RVNavBar::zoomToDefault()
{
    d->zoomSlider()->zoomToDefault();
}

void RVNavBar::zoomIn()
{
    d->zoomSlider()->zoomIn();
}

void RVNavBar::zoomOut()
{
    d->zoomSlider()->zoomOut();
}

void RVNavBar::setZoomRange(int theMinimum, int theMaximum, int theDefault)
{
    d->zoomSlider()->setRange(theMinimum, theMaximum, theDefault);
}

void RVNavBar::setZoomNumberOfStepsWithAutomatic(int theNumberOfSteps)
{
    d->zoomSlider()->setNumberOfStepsWithAutomatic(theNumberOfSteps);
}

// With tracking off, a Qt slider reports a drag when the handle is released, so zoomChanged does
// not follow the movement.
void RVNavBar::setTracking(bool theOn)
{
    d->zoomSlider()->setTracking(theOn);
}

void RVNavBar::setTickInterval(int theInterval)
{
    d->zoomSlider()->setTickInterval(theInterval);
}

void RVNavBar::setTickPosition(const QSlider::TickPosition &theTickPosition)
{
    d->zoomSlider()->setTickPosition(theTickPosition);
}

void RVNavBar::setZoomVisible(bool theVisibleFlag)
{
    d->zoomSlider()->setVisible(theVisibleFlag);
}

void RVNavBar::setZoomEnabled(bool theEnabledFlag)
{
    d->zoomSlider()->setEnabled(theEnabledFlag);
}

// Takes the same way as a mouse click, through clicked to dispatchClick, so both signals are
// emitted. click() does nothing on a disabled button but works on a hidden one. Tool buttons are
// not looked up here.
void RVNavBar::clickNavButton(const NavButtonName &theName)
{
    if (RVPixmapButton *button = d->pixmapButton(theName))
        button->click();
    else
        qCWarning(rvGuiWidgetsLog) << "RVNavBar::clickNavButton -- no pixmap button for" << theName;
}

void RVNavBar::setNavButtonVisible(const NavButtonName &theName, bool theVisibleFlag)
{
    if (QWidget *button = existingButton(theName, "setNavButtonVisible"))
        button->setVisible(theVisibleFlag);
}

void RVNavBar::setNavButtonEnabled(const NavButtonName &theName, bool theEnabledFlag)
{
    if (QWidget *button = existingButton(theName, "setNavButtonEnabled"))
        button->setEnabled(theEnabledFlag);
}

void RVNavBar::setNavButtonToolTip(const NavButtonName &theName, const QString &theToolTip)
{
    if (QWidget *button = existingButton(theName, "setNavButtonToolTip"))
        button->setToolTip(theToolTip);
}

// The per-button operations, each the by-name one with its own name. Setter spells the
// setters' part of the name, which differs for the slide show buttons.
#define RV_NAV_BUTTON_OPERATIONS(Name, Setter)                                                                         \
    void RVNavBar::click##Name()                                                                                       \
    {                                                                                                                  \
        clickNavButton(Name);                                                                                          \
    }                                                                                                                  \
    void RVNavBar::set##Setter##Visible(bool theVisibleFlag)                                                           \
    {                                                                                                                  \
        setNavButtonVisible(Name, theVisibleFlag);                                                                     \
    }                                                                                                                  \
    void RVNavBar::set##Setter##Enabled(bool theEnabledFlag)                                                           \
    {                                                                                                                  \
        setNavButtonEnabled(Name, theEnabledFlag);                                                                     \
    }                                                                                                                  \
    bool RVNavBar::is##Name##Visible() const                                                                           \
    {                                                                                                                  \
        return isNavButtonVisible(Name);                                                                               \
    }                                                                                                                  \
    bool RVNavBar::is##Name##Enabled() const                                                                           \
    {                                                                                                                  \
        return isNavButtonEnabled(Name);                                                                               \
    }

// Each line defines five methods: PauseSlideshow with PauseSlideShow gives clickPauseSlideshow,
// setPauseSlideShowVisible, setPauseSlideShowEnabled, isPauseSlideshowVisible and
// isPauseSlideshowEnabled. The first argument has to be a NavButtonName, since it is also passed
// on as the value. No semicolon follows, as the lines expand to whole definitions.
RV_NAV_BUTTON_OPERATIONS(DeleteImage, DeleteImage)
RV_NAV_BUTTON_OPERATIONS(Maximize, Maximize)
RV_NAV_BUTTON_OPERATIONS(Minimize, Minimize)
RV_NAV_BUTTON_OPERATIONS(GotoFirst, GotoFirst)
RV_NAV_BUTTON_OPERATIONS(GotoPrevious, GotoPrevious)
RV_NAV_BUTTON_OPERATIONS(GotoNext, GotoNext)
RV_NAV_BUTTON_OPERATIONS(GotoLast, GotoLast)
RV_NAV_BUTTON_OPERATIONS(MarkForOrder, MarkForOrder)
RV_NAV_BUTTON_OPERATIONS(PauseSlideshow, PauseSlideShow)
RV_NAV_BUTTON_OPERATIONS(PlaySlideshow, PlaySlideShow)
RV_NAV_BUTTON_OPERATIONS(RotateCounterClockwise, RotateCounterClockwise)
RV_NAV_BUTTON_OPERATIONS(RotateClockwise, RotateClockwise)
RV_NAV_BUTTON_OPERATIONS(StopSlideshow, StopSlideshow)
RV_NAV_BUTTON_OPERATIONS(ThumbnailView, ThumbnailView)

#undef RV_NAV_BUTTON_OPERATIONS
