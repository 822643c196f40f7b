/*
 * Places a pop-up near a global point and reports on its contents and visibility. showAtPosition()
 * computes the geometry before showing, so the window does not appear elsewhere first. Child
 * events trigger a fresh check for enabled child widgets, whose result goes out as a signal.
 */
#include "guiwidgets/controls/RVPopUpWindow.h"

#include "guiwidgets/controls/RVPopUpWindowImpl.h"

#include <QAccessible>
#include <QChildEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QStyle>

RVPopUpWindow::RVPopUpWindow(QWidget *theParent)
    : QFrame(theParent, Qt::Popup)
    , d(std::make_unique<RVPopUpWindowImpl>())
{
}

RVPopUpWindow::~RVPopUpWindow() = default;

void RVPopUpWindow::showAtPosition(const QPoint &thePosition)
{
    adjustToScreen(thePosition);
    show();
}

void RVPopUpWindow::adjustToScreen(const QPoint &thePosition)
{
    const QSize hint = sizeHint();
    // The minimum is applied last and so wins over both the hint and the maximum.
    const int w = qMax(minimumWidth(), qMin(hint.width(), maximumWidth()));
    const int h = qMax(minimumHeight(), qMin(hint.height(), maximumHeight()));
    const QRect area = d->popupGeometry(d->screenNumber(thePosition));
    const int frame = style()->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, this);
    const QPoint &p = thePosition;

    int x;
    if (QGuiApplication::layoutDirection() == Qt::LeftToRight) {
        // The pop-up ends just left of the point: with p.x() 500 and w 200 it covers 300 to 499.
        // With p.x() 120 it would start at -80 and is moved to the left edge plus the frame.
        x = p.x() - w;
        if (x < area.left() + frame)
            x = qMax(area.left() + frame, p.x() - w);
        if (x + w - 1 > area.right() - frame)
            x = qMax(area.right() - frame - w + 1, p.x() - w);
    } else {
        x = p.x();
        if (x + w - 1 > area.right() - frame)
            x = qMin(p.x() + w, area.right() - frame - w + 1);
        if (x < area.left() + frame)
            x = qMax(area.left() + frame, p.x());
    }

    int y = p.y();
    // Slides up instead of crossing the bottom. With bottom 999, frame 2, h 300 and p.y() 800, y
    // becomes 698 and the last row is 997.
    if (y + h - 1 > area.bottom() - frame)
        y = qMax(area.bottom() - frame - h + 1, p.y() - frame - h);
    if (y < area.top() + frame)
        y = area.top() + frame;
    // Gives up the frame margin for a point below the available area, and lets the bottom edge win
    // over the top for a pop-up that is too tall.
    if (y + h - 1 > area.bottom() - frame)
        y = area.bottom() + 1 - h;

    const QRect target(x, y, w, h);
    // Skipping an unchanged geometry matters to subclasses that call this from their resize event.
    if (geometry() != target)
        setGeometry(target);
}

bool RVPopUpWindow::isUsefull() const
{
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isEnabled())
            return true;
    }
    return false;
}

bool RVPopUpWindow::isMouseOver() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

// Enabling or disabling a child sends no child event here, so the owner has to call this slot
// after such a change.
void RVPopUpWindow::checkUseFullNess()
{
    Q_EMIT usefullToShow(isUsefull());
}

bool RVPopUpWindow::allKidsAreExplicitlyHidden()
{
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // isVisibleTo() ignores whether the pop-up itself is shown, so the answer also holds
        // before it opens. Without child widgets the result is true.
        if (widget && widget->isVisibleTo(this))
            return false;
    }
    return true;
}

void RVPopUpWindow::enterEvent(QEvent *theEvent)
{
    QFrame::enterEvent(theEvent);
}

void RVPopUpWindow::leaveEvent(QEvent *theEvent)
{
    QFrame::leaveEvent(theEvent);
    // The event belongs to Qt's dispatch and is valid only during this call, so receivers must not
    // keep the pointer.
    Q_EMIT mouseLeavePopUp(theEvent);
}

void RVPopUpWindow::childEvent(QChildEvent *theEvent)
{
    QFrame::childEvent(theEvent);
    checkUseFullNess();
}

void RVPopUpWindow::hideEvent(QHideEvent *theEvent)
{
    QFrame::hideEvent(theEvent);
    QAccessibleEvent event(this, QAccessible::PopupMenuEnd);
    QAccessible::updateAccessibility(&event);
    Q_EMIT visibilityChanged(false);
}
