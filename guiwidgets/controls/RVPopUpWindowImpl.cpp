/*
 * Translates between global points and indexes into Qt's current screen list for placing pop-ups.
 */
#include "guiwidgets/controls/RVPopUpWindowImpl.h"

#include <QGuiApplication>
#include <QScreen>

QRect RVPopUpWindowImpl::popupGeometry(int theScreen) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *screen = screens.value(theScreen, QGuiApplication::primaryScreen());
    return screen ? screen->availableGeometry() : QRect();
}

int RVPopUpWindowImpl::screenNumber(const QPoint &thePoint) const
{
    QScreen *screen = QGuiApplication::screenAt(thePoint);
    // Without any screen indexOf() gives -1, which becomes 0; popupGeometry() then returns an
    // empty rectangle.
    const int number = QGuiApplication::screens().indexOf(screen ? screen : QGuiApplication::primaryScreen());
    return qMax(0, number);
}
