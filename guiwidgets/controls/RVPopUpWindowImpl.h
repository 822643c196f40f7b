#pragma once

#include <QRect>

/// The screen knowledge of RVPopUpWindow.
class RVPopUpWindowImpl
{
public:
    /// The available geometry of screen theScreen (the primary screen for an unknown number).
    QRect popupGeometry(int theScreen) const;
    /// The number of the screen that holds thePoint; the primary screen's when none does.
    int screenNumber(const QPoint &thePoint) const;
};
