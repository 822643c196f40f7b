#pragma once

#include "guiwidgets/navigation/RVNavBar.h"

#include <QMap>
#include <QPointer>

#include <optional>

class RVPixmapButton;

/*
 * The state of an RVNavBar: its zoom slider and rating editor and its buttons by name.
 * The maps own nothing (the bar owns every child); a destroyed button drops out of them.
 */
class RVNavBarImpl
{
public:
    RVZoomSlider *zoomSlider() const { return myZoomSlider; }
    RVRatingEdit *ratingEdit() const { return myRatingEdit; }
    void setZoomSlider(RVZoomSlider *theSlider) { myZoomSlider = theSlider; }
    void setRatingEdit(RVRatingEdit *theEdit) { myRatingEdit = theEdit; }

    RVToolButton *toolButton(RVNavBar::NavButtonName theName) const;
    RVPixmapButton *pixmapButton(RVNavBar::NavButtonName theName) const;
    /// The pixmap button of theName, otherwise its tool button; null when it has neither.
    QWidget *button(RVNavBar::NavButtonName theName) const;
    void setToolButton(RVNavBar::NavButtonName theName, RVToolButton *theButton);
    void setPixmapButton(RVNavBar::NavButtonName theName, RVPixmapButton *theButton);

    /// The smallest name under which theButton is kept; none when it is not kept.
    std::optional<RVNavBar::NavButtonName> toolButtonName(const RVToolButton *theButton) const;
    std::optional<RVNavBar::NavButtonName> pixmapButtonName(const RVPixmapButton *theButton) const;
    /// The name of a pixmap or tool button of the bar; none, with a warning, for any other widget.
    std::optional<RVNavBar::NavButtonName> buttonName(QWidget *theWidget) const;

private:
    RVZoomSlider *myZoomSlider = nullptr;
    RVRatingEdit *myRatingEdit = nullptr;
    QMap<RVNavBar::NavButtonName, QPointer<RVToolButton>> myToolButtons;
    QMap<RVNavBar::NavButtonName, QPointer<RVPixmapButton>> myPixmapButtons;
};
