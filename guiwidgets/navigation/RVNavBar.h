#pragma once

#include "rvguiwidgets_export.h"

#include <QFrame>
#include <QSlider>

#include <memory>

class QWidgetAction;
class RVNavBarImpl;
class RVRatingEdit;
class RVToolButton;
class RVZoomSlider;

/*
 * The strip of controls under a photo: the zoom slider, the star rating editor and
 * fourteen buttons (first, previous, next, last, slide show, full screen, thumbnails,
 * mark for order, rotate, delete). The bar decides nothing: every click and every change
 * of rating or zoom becomes a signal, and the owner sets tool tips, visibility and the
 * zoom range. A click emits navButtonClicked first, then the button's own signal.
 *
 * Style sheets address the buttons by their object names, and the per-button slots and
 * signals keep their names (rows 8 and 9 spell "SlideShow" in their setters only).
 * RVPixmapButtonAction recognises the bar by its class name.
 */
class RVGUIWIDGETS_EXPORT RVNavBar : public QFrame
{
    Q_OBJECT

public:
    enum NavButtonName {
        DeleteImage = 0,
        Maximize = 1, ///< switches full screen on
        Minimize = 2, ///< switches full screen off
        GotoFirst = 3,
        GotoPrevious = 4,
        GotoNext = 5,
        GotoLast = 6,
        MarkForOrder = 7,
        PauseSlideshow = 8,
        PlaySlideshow = 9,
        RotateCounterClockwise = 10,
        RotateClockwise = 11,
        StopSlideshow = 12,
        ThumbnailView = 13
    };
    Q_ENUM(NavButtonName)

    explicit RVNavBar(QWidget *theParent);
    ~RVNavBar() override;

    RVZoomSlider *zoomSlider() const;
    RVRatingEdit *ratingEdit() const;

    int rating() const;
    int zoom() const;
    int minimumZoom() const;
    int maximumZoom() const;

    bool isRatingVisible() const;
    bool isRatingEnabled() const;
    bool isZoomVisible() const;
    bool isZoomEnabled() const;

    /// QWidget::isVisible() of the named button: false while the bar is not shown. False without such a button.
    bool isNavButtonVisible(const NavButtonName &theName) const;
    /// False without such a button.
    bool isNavButtonEnabled(const NavButtonName &theName) const;

    bool isDeleteImageVisible() const;
    bool isMaximizeVisible() const;
    bool isMinimizeVisible() const;
    bool isGotoFirstVisible() const;
    bool isGotoPreviousVisible() const;
    bool isGotoNextVisible() const;
    bool isGotoLastVisible() const;
    bool isMarkForOrderVisible() const;
    bool isPauseSlideshowVisible() const;
    bool isPlaySlideshowVisible() const;
    bool isRotateCounterClockwiseVisible() const;
    bool isRotateClockwiseVisible() const;
    bool isStopSlideshowVisible() const;
    bool isThumbnailViewVisible() const;

    bool isDeleteImageEnabled() const;
    bool isMaximizeEnabled() const;
    bool isMinimizeEnabled() const;
    bool isGotoFirstEnabled() const;
    bool isGotoPreviousEnabled() const;
    bool isGotoNextEnabled() const;
    bool isGotoLastEnabled() const;
    bool isMarkForOrderEnabled() const;
    bool isPauseSlideshowEnabled() const;
    bool isPlaySlideshowEnabled() const;
    bool isRotateCounterClockwiseEnabled() const;
    bool isRotateClockwiseEnabled() const;
    bool isStopSlideshowEnabled() const;
    bool isThumbnailViewEnabled() const;

    /// Appends the widget that theAction makes for the bar right of the last button.
    bool addWidgetAction(QWidgetAction *theAction);

    /// A parentless tool button for theName, for derived bars; the caller places it.
    virtual RVToolButton *createToolButton(const NavButtonName &theName, const QString &theObjectName,
                                           const QIcon &theIcon);
    /// A pixmap button of the bar for theName, not yet laid out. The constructor makes every
    /// button with this class's own version: a derived class is not built yet then.
    virtual QWidget *createPixmapButton(const NavButtonName &theName, const QString &theObjectName,
                                        const QIcon &theIcon);

public Q_SLOTS:
    void setRating(int theRating);
    void setRatingVisible(bool theVisibleFlag);
    void setRatingEnabled(bool theEnabledFlag);

    void setZoom(int theZoom);
    void zoomToDefault();
    void zoomIn();
    void zoomOut();
    void setZoomRange(int theMinimum, int theMaximum, int theDefault);
    void setZoomNumberOfStepsWithAutomatic(int theNumberOfSteps);
    void setTracking(bool theOn);
    void setTickInterval(int theInterval);
    void setTickPosition(const QSlider::TickPosition &theTickPosition);
    void setZoomVisible(bool theVisibleFlag);
    void setZoomEnabled(bool theEnabledFlag);

    /// Clicks the named pixmap button; a warning and nothing else without one.
    void clickNavButton(const NavButtonName &theName);
    /// A warning and nothing else without such a button; the same for the other by-name setters.
    void setNavButtonVisible(const NavButtonName &theName, bool theVisibleFlag);
    void setNavButtonEnabled(const NavButtonName &theName, bool theEnabledFlag);
    /// The plain tool-tip text of the named button.
    void setNavButtonToolTip(const NavButtonName &theName, const QString &theToolTip);

    void clickDeleteImage();
    void clickMaximize();
    void clickMinimize();
    void clickGotoFirst();
    void clickGotoPrevious();
    void clickGotoNext();
    void clickGotoLast();
    void clickMarkForOrder();
    void clickPauseSlideshow();
    void clickPlaySlideshow();
    void clickRotateCounterClockwise();
    void clickRotateClockwise();
    void clickStopSlideshow();
    void clickThumbnailView();

    void setDeleteImageVisible(bool theVisibleFlag);
    void setMaximizeVisible(bool theVisibleFlag);
    void setMinimizeVisible(bool theVisibleFlag);
    void setGotoFirstVisible(bool theVisibleFlag);
    void setGotoPreviousVisible(bool theVisibleFlag);
    void setGotoNextVisible(bool theVisibleFlag);
    void setGotoLastVisible(bool theVisibleFlag);
    void setMarkForOrderVisible(bool theVisibleFlag);
    void setPauseSlideShowVisible(bool theVisibleFlag);
    void setPlaySlideShowVisible(bool theVisibleFlag);
    void setRotateCounterClockwiseVisible(bool theVisibleFlag);
    void setRotateClockwiseVisible(bool theVisibleFlag);
    void setStopSlideshowVisible(bool theVisibleFlag);
    void setThumbnailViewVisible(bool theVisibleFlag);

    void setDeleteImageEnabled(bool theEnabledFlag);
    void setMaximizeEnabled(bool theEnabledFlag);
    void setMinimizeEnabled(bool theEnabledFlag);
    void setGotoFirstEnabled(bool theEnabledFlag);
    void setGotoPreviousEnabled(bool theEnabledFlag);
    void setGotoNextEnabled(bool theEnabledFlag);
    void setGotoLastEnabled(bool theEnabledFlag);
    void setMarkForOrderEnabled(bool theEnabledFlag);
    void setPauseSlideShowEnabled(bool theEnabledFlag);
    void setPlaySlideShowEnabled(bool theEnabledFlag);
    void setRotateCounterClockwiseEnabled(bool theEnabledFlag);
    void setRotateClockwiseEnabled(bool theEnabledFlag);
    void setStopSlideshowEnabled(bool theEnabledFlag);
    void setThumbnailViewEnabled(bool theEnabledFlag);

Q_SIGNALS:
    void ratingChanged(int theRating);
    void zoomChanged(int theZoom);
    void canZoomIn(bool theCanZoomIn);
    void canZoomOut(bool theCanZoomOut);
    /// Any button was clicked, with the value its clicked(bool) carried.
    void navButtonClicked(const NavButtonName &theName, const bool &theValue);
    void deleteImageClicked(const bool &theValue);
    void maximizeClicked(const bool &theValue);
    void minimizeClicked(const bool &theValue);
    void gotoFirstClicked(const bool &theValue);
    void gotoPreviousClicked(const bool &theValue);
    void gotoNextClicked(const bool &theValue);
    void gotoLastClicked(const bool &theValue);
    void markForOrderClicked(const bool &theValue);
    void pauseSlideshowClicked(const bool &theValue);
    void playSlideshowClicked(const bool &theValue);
    void rotateCounterClockwiseClicked(const bool &theValue);
    void rotateClockwiseClicked(const bool &theValue);
    void thumbnailViewClicked(const bool &theValue);
    void stopSlideshowClicked(const bool &theValue);

private Q_SLOTS:
    void handlePixmapButtonClicked(const bool &theValue);
    void handleToolButtonClicked(const bool &theValue);

private:
    /// Emits the signals of the button that sent a click.
    void dispatchClick(QObject *theSender, bool theValue);
    /// The named button; a warning naming theOperation when there is none.
    QWidget *existingButton(const NavButtonName &theName, const char *theOperation) const;

    const std::unique_ptr<RVNavBarImpl> d;
};
