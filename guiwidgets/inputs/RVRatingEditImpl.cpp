/*
 * Holds a rating, paints it as a strip of five stars and turns pointer positions into ratings.
 * Press and release pass calcRating's answer to setValue, which stores and announces it; moves
 * pass it to showRating, which changes just the picture, and leaving puts the stored rating back.
 * ratingPixmap paints a strip once and keeps it in a map.
 */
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
    // Comes before setValue, which needs the stars. Called from a constructor, the virtual call
    // runs this class's version even for a subclass.
    loadRatingPixmaps();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The field starts at 0, so -1 counts as a change and the first strip is shown.
    setValue(-1);
    setMouseTracking(true);
    setToolTip(tr("Klicken Sie auf einen Stern, um eine Bewertung hinzuzufügen. (0 - 5)"));
}

void RVRatingEditImpl::loadRatingPixmaps()
{
    myFilledStar = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("but_stars"), 'a');
    myEmptyStar = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("but_stars"), 'd');
    // The kept strips were painted from the former stars.
    myRatingPixmaps.clear();
}

QPixmap RVRatingEditImpl::ratingPixmap(int theStars)
{
    const auto found = myRatingPixmaps.constFind(theStars);
    if (found != myRatingPixmaps.constEnd())
        return found.value();
    QPixmap strip;
    if (theStars < 0) {
        strip = ratingPixmap(0).copy();
    } else {
        const int starWidth = myFilledStar.width();
        strip = QPixmap(5 * starWidth, myFilledStar.height());
        if (!strip.isNull()) {
            strip.fill(Qt::transparent);
            QPainter painter(&strip);
            for (int j = 0; j < 5; ++j)
                painter.drawPixmap(j * starWidth, 0, j < theStars ? myFilledStar : myEmptyStar);
        }
    }
    myRatingPixmaps.insert(theStars, strip);
    return strip;
}

int RVRatingEditImpl::calcRating(int theX) const
{
    const int width = myFilledStar.isNull() ? 0 : 5 * myFilledStar.width();
    if (width <= 0)
        return value();
    int rating = 0;
    // With stars 20 wide, position 9 gives 0, 10 gives 1.5 and so 1, 25 gives 2.25 and so 2, and
    // 80 gives 5.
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
    setPixmap(ratingPixmap(clampedRating(theRating)));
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
    // Taken before the value changes and left alone by the release: a press on the first star
    // turns 1 into 0, and the release there has to give 0 again instead of 1.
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
