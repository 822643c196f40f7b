#include "guiwidgets/inputs/RVRatingEditImpl.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

int clampedRating(int theRating)
{
    return qBound(-1, theRating, 5);
}

} // namespace

RVRatingEditImpl::RVRatingEditImpl(QWidget *theParent)
    : QLabel(theParent)
{
    setObjectName(QStringLiteral("ratingEdit"));
    loadRatingPixmaps();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setValue(-1);
    setMouseTracking(true);
    setToolTip(tr("Klicken Sie auf einen Stern, um eine Bewertung hinzuzufügen. (0 - 5)"));
}

void RVRatingEditImpl::loadRatingPixmaps()
{
    const QPixmap filled = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("but_stars"), 'a');
    const QPixmap empty = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("but_stars"), 'd');
    const int starWidth = filled.width();
    for (int stars = 0; stars <= 5; ++stars) {
        QPixmap strip(5 * starWidth, filled.height());
        if (!strip.isNull()) {
            strip.fill(Qt::transparent);
            QPainter painter(&strip);
            for (int j = 0; j < 5; ++j)
                painter.drawPixmap(j * starWidth, 0, j < stars ? filled : empty);
        }
        myRatingPixmaps.insert(stars, strip);
    }
    myRatingPixmaps.insert(-1, myRatingPixmaps.value(0).copy());
}

int RVRatingEditImpl::calcRating(int theX) const
{
    const int width = myRatingPixmaps.value(0).width();
    if (width <= 0)
        return value();
    int rating = 0;
    if (theX >= width / 10.0) {
        // Bounded before the conversion, so that no position overflows it.
        const double exact = 5.0 / width * theX + 1.0;
        rating = exact >= 5.0 ? 5 : int(exact);
    }
    if (myClearOnFirstStar && rating == 1)
        rating = 0;
    return rating > 4 ? 5 : rating;
}

void RVRatingEditImpl::showRating(int theRating)
{
    setPixmap(myRatingPixmaps.value(clampedRating(theRating)));
}

void RVRatingEditImpl::setValue(int theNewValue)
{
    const int value = clampedRating(theNewValue);
    if (value == myValue)
        return;
    myValue = value;
    showRating(myValue);
    Q_EMIT valueChanged(myValue);
}

void RVRatingEditImpl::mousePressEvent(QMouseEvent *theEvent)
{
    myClearOnFirstStar = value() == 1;
    setValue(calcRating(theEvent->pos().x()));
}

void RVRatingEditImpl::mouseReleaseEvent(QMouseEvent *theEvent)
{
    setValue(calcRating(theEvent->pos().x()));
}

void RVRatingEditImpl::mouseMoveEvent(QMouseEvent *theEvent)
{
    showRating(calcRating(theEvent->pos().x()));
}

void RVRatingEditImpl::leaveEvent(QEvent *theEvent)
{
    QLabel::leaveEvent(theEvent);
    showRating(value());
}
