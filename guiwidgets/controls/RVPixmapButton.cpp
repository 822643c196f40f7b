/*
 * Paints a push button from the icon, border pen and tool tip held in its private data object. The
 * constructor makes the button flat and gives it the shared style, and the setters only store
 * values. When painting, sizeHint() supplies the rectangle to centre, while iconMode() and
 * iconState() pick the pixmap variant. Events go on to QPushButton, except the paint event, which
 * is handled here alone.
 */
#include "guiwidgets/controls/RVPixmapButton.h"

#include "guiwidgets/controls/RVButtonToolTips.h"
#include "guiwidgets/controls/RVPixmapButtonAction.h"
#include "guiwidgets/controls/RVPixmapButtonImpl.h"

#include <QActionEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleFactory>

RVPixmapButton::RVPixmapButton(QWidget *theParent)
    : QPushButton(theParent)
    , d(std::make_unique<RVPixmapButtonImpl>())
{
    setFlat(true);
    applyPlastiqueStyle();
}

// Delegates first, so that d exists before the look is stored in it.
RVPixmapButton::RVPixmapButton(QWidget *theParent, const QIcon &theIcon, bool theHandCursor, const QPen &theBorderPen)
    : RVPixmapButton(theParent)
{
    d->myIcon = theIcon;
    d->myHandCursor = theHandCursor;
    d->myBorderPen = theBorderPen;
}

RVPixmapButton::~RVPixmapButton() = default;

void RVPixmapButton::applyPlastiqueStyle()
{
    // Shared by every pixmap button and never deleted; asked for again while missing.
    static QStyle *myPlastiqueStyle = nullptr;
    if (!myPlastiqueStyle)
        myPlastiqueStyle = QStyleFactory::create(QStringLiteral("Plastique"));
    // QWidget::setStyle() does not take ownership, so one style object can serve many buttons. If
    // the factory has none, the button keeps the style it already had.
    if (myPlastiqueStyle)
        setStyle(myPlastiqueStyle);
}

void RVPixmapButton::setToolTip(const RVToolTip &theToolTip)
{
    d->myToolTip = theToolTip;
}

void RVPixmapButton::setIcon(const QIcon &theIcon)
{
    d->myIcon = theIcon;
}

void RVPixmapButton::setBorderPen(const QPen &thePen)
{
    d->myBorderPen = thePen;
}

QIcon RVPixmapButton::icon() const
{
    return d->myIcon;
}

RVToolTip RVPixmapButton::rvToolTip() const
{
    return d->myToolTip;
}

// The order sets the priority: a disabled button stays Disabled even under the mouse, and a
// pressed one is Selected although it is hovered too.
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
    const QList<QSize> sizes = d->myIcon.availableSizes(iconMode(), iconState());
    QSize hint = sizes.isEmpty() ? QPushButton::sizeHint() : sizes.first();
    if (d->myBorderPen.style() != Qt::NoPen)
        hint += QSize(2, 2);
    return hint;
}

bool RVPixmapButton::event(QEvent *theEvent)
{
    if (theEvent->type() == QEvent::ToolTip && !d->myToolTip.isNull())
        RVButtonToolTips::show(d->myToolTip, this, static_cast<QHelpEvent *>(theEvent));
    return QPushButton::event(theEvent);
}

void RVPixmapButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    const QSize hint = sizeHint();
    // Centres the hinted size in the widget. With a width of 30 and a hint of 20, left is 5 and
    // right is 24.
    const int left = (width() - hint.width()) / 2;
    const int top = (height() - hint.height()) / 2;
    const int right = width() - left - 1;
    const int bottom = height() - top - 1;
    const int b = d->myBorderPen.style() != Qt::NoPen ? 1 : 0;
    d->myIcon.paint(&painter, QRect(QPoint(left + b, top + b), QPoint(right - b, bottom - b)), Qt::AlignCenter,
                    iconMode(), iconState());
    painter.setPen(d->myBorderPen);
    painter.setBrush(Qt::NoBrush);
    // drawRect() outlines one pixel beyond the rectangle's width and height, so the corner is
    // pulled in by 1 to let the line end exactly on right and bottom.
    painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void RVPixmapButton::enterEvent(QEvent *theEvent)
{
    // Decided on entry only: enabling the button under a resting mouse brings the hand at the next
    // entry.
    if (isEnabled() && d->myHandCursor)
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
