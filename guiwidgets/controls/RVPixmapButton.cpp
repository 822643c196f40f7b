#include "RVPixmapButton.h"

#include "RVButtonToolTips.h"
#include "RVPixmapButtonAction.h"
#include "RVPixmapButtonImpl.h"

#include <QActionEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleFactory>

RVPixmapButton::RVPixmapButton(QWidget *theParent)
    : QPushButton(theParent)
    , myImpl(new RVPixmapButtonImpl)
{
    setFlat(true);
    applyPlastiqueStyle();
}

RVPixmapButton::RVPixmapButton(QWidget *theParent, const QIcon &theIcon, bool theHandCursor, const QPen &theBorderPen)
    : RVPixmapButton(theParent)
{
    myImpl->myIcon = theIcon;
    myImpl->myHandCursor = theHandCursor;
    myImpl->myBorderPen = theBorderPen;
}

RVPixmapButton::~RVPixmapButton()
{
    delete myImpl;
}

void RVPixmapButton::applyPlastiqueStyle()
{
    // Shared by every pixmap button and never deleted; asked for again while missing.
    static QStyle *myPlastiqueStyle = nullptr;
    if (!myPlastiqueStyle)
        myPlastiqueStyle = QStyleFactory::create(QStringLiteral("Plastique"));
    if (myPlastiqueStyle)
        setStyle(myPlastiqueStyle);
}

void RVPixmapButton::setToolTip(const RVToolTip &theToolTip)
{
    myImpl->myToolTip = theToolTip;
}

void RVPixmapButton::setIcon(const QIcon &theIcon)
{
    myImpl->myIcon = theIcon;
}

void RVPixmapButton::setBorderPen(const QPen &thePen)
{
    myImpl->myBorderPen = thePen;
}

QIcon RVPixmapButton::icon() const
{
    return myImpl->myIcon;
}

RVToolTip RVPixmapButton::rvToolTip() const
{
    return myImpl->myToolTip;
}

QIcon::Mode RVPixmapButton::iconMode() const
{
    if (!isEnabled())
        return QIcon::Disabled;
    if (isDown())
        return QIcon::Selected;
    if (testAttribute(Qt::WA_UnderMouse))
        return QIcon::Active;
    return QIcon::Normal;
}

QIcon::State RVPixmapButton::iconState() const
{
    return isChecked() ? QIcon::On : QIcon::Off;
}

QSize RVPixmapButton::sizeHint() const
{
    const QList<QSize> sizes = myImpl->myIcon.availableSizes(iconMode(), iconState());
    QSize hint = sizes.isEmpty() ? QPushButton::sizeHint() : sizes.first();
    if (myImpl->myBorderPen.style() != Qt::NoPen)
        hint += QSize(2, 2);
    return hint;
}

bool RVPixmapButton::event(QEvent *theEvent)
{
    if (theEvent->type() == QEvent::ToolTip && !myImpl->myToolTip.isNull())
        RVButtonToolTips::show(myImpl->myToolTip, this, static_cast<QHelpEvent *>(theEvent));
    return QPushButton::event(theEvent);
}

void RVPixmapButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    const QSize hint = sizeHint();
    const int left = (width() - hint.width()) / 2;
    const int top = (height() - hint.height()) / 2;
    const int right = width() - left - 1;
    const int bottom = height() - top - 1;
    const int b = myImpl->myBorderPen.style() != Qt::NoPen ? 1 : 0;
    myImpl->myIcon.paint(&painter, QRect(QPoint(left + b, top + b), QPoint(right - b, bottom - b)), Qt::AlignCenter,
                         iconMode(), iconState());
    painter.setPen(myImpl->myBorderPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void RVPixmapButton::enterEvent(QEvent *theEvent)
{
    if (isEnabled() && myImpl->myHandCursor)
        setCursor(Qt::PointingHandCursor);
    QPushButton::enterEvent(theEvent);
}

void RVPixmapButton::leaveEvent(QEvent *theEvent)
{
    unsetCursor();
    QPushButton::leaveEvent(theEvent);
}

void RVPixmapButton::actionEvent(QActionEvent *theEvent)
{
    QPushButton::actionEvent(theEvent);
    RVButtonToolTips::followActionChange<RVPixmapButtonAction>(this, theEvent);
}
