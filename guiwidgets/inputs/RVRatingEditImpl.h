#pragma once

#include "rvguiwidgets_export.h"

#include <QLabel>
#include <QMap>
#include <QPixmap>

/*
 * The star strip inside RVRatingEdit: holds the rating (-1 none, 0 to 5 stars), shows it
 * with the "but_stars" pictures and previews the rating under the pointer.
 *
 * Clicking the first star of a photo rated 1 clears the rating to 0; until the next
 * press, hovering the first star then previews 0 as well. Without star pictures nothing
 * is drawn, so clicks and moves keep the rating.
 */
class RVGUIWIDGETS_EXPORT RVRatingEditImpl : public QLabel
{
    Q_OBJECT

public:
    explicit RVRatingEditImpl(QWidget *theParent);

    int value() const { return myValue; }

    /// Reads the star pictures. The strips of 0 to 5 filled stars are painted when first
    /// shown (most edits never show most of them); -1 shows the 0-star strip.
    virtual void loadRatingPixmaps();
    /// The rating a pointer at theX stands for: 0 left of the first star's middle, 5 right of the stars.
    virtual int calcRating(int theX) const;
    /// Shows a rating without changing the value.
    virtual void showRating(int theRating);

public Q_SLOTS:
    /// Clamps into -1..5; an unchanged value emits nothing.
    void setValue(int theNewValue);

Q_SIGNALS:
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *theEvent) override;
    void mouseReleaseEvent(QMouseEvent *theEvent) override;
    void mouseMoveEvent(QMouseEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;

private:
    /// The strip of theStars filled stars, painted on first use.
    QPixmap ratingPixmap(int theStars);

    int myValue = 0;
    bool myClearOnFirstStar = false;
    QPixmap myFilledStar;
    QPixmap myEmptyStar;
    QMap<int, QPixmap> myRatingPixmaps;
};
