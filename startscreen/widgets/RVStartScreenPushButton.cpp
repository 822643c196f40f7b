/*
 * Draws a button from a set of state pictures and falls back to the normal push button look when
 * the set has none for the current state. Enter and leave events keep the hover flag that
 * paintEvent() passes on when it picks the picture.
 */
#include "startscreen/widgets/RVStartScreenPushButton.h"

#include <QPainter>

RVStartScreenPushButton::RVStartScreenPushButton(QWidget *theParent)
    : QPushButton(theParent)
    , myHovered(false)
{
    setCursor(Qt::PointingHandCursor);
}

RVStartScreenPushButton::~RVStartScreenPushButton() = default;

QSize RVStartScreenPushButton::sizeHint() const
{
    if (myImageSet && !myImageSet->normal().isNull())
        return myImageSet->normal().size();
    return QPushButton::sizeHint();
}

void RVStartScreenPushButton::emitClicked()
{
    emit clicked(false);
}

// QWidget::setEnabled() is not virtual: a call through a base class pointer skips this method and
// leaves the cursor as it was.
void RVStartScreenPushButton::setEnabled(bool theEnabled)
{
    QPushButton::setEnabled(theEnabled);
    if (theEnabled)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void RVStartScreenPushButton::setImages(RVButtonFotoSet *theButtonImageSet)
{
    // Resetting to the pointer already held would delete the set and keep a dangling pointer.
    if (theButtonImageSet != myImageSet.get())
        myImageSet.reset(theButtonImageSet);
}

void RVStartScreenPushButton::enterEvent(QEvent *theEvent)
{
    if (isEnabled()) {
        myHovered = true;
        emit mouseOver();
    }
    QPushButton::enterEvent(theEvent);
}

void RVStartScreenPushButton::leaveEvent(QEvent *theEvent)
{
    if (isEnabled()) {
        myHovered = false;
        emit mouseOut();
    }
    QPushButton::leaveEvent(theEvent);
}

void RVStartScreenPushButton::paintEvent(QPaintEvent *theEvent)
{
    // A checked button shows the same picture as one held down.
    const QImage picture =
        myImageSet ? myImageSet->forState(isEnabled(), isDown() || isChecked(), myHovered) : QImage();
    if (picture.isNull()) {
        QPushButton::paintEvent(theEvent);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture 50 wide on a button 100 wide is drawn at factor 2; width and height scale
    // independently.
    painter.scale(double(width()) / picture.width(), double(height()) / picture.height());
    painter.drawImage(QPoint(0, 0), picture);
}
