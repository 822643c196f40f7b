#pragma once

#include "rvguiwidgets_export.h"

#include <QFrame>

class RVRatingEditImpl;

/*
 * The five-star rating control: -1 for no rating, 0 to 5 stars; values outside are
 * clamped. Every change of the inner star strip, by a click or by setValue, is emitted
 * once more by this frame. Style sheets address it as "ratingEdit".
 */
class RVGUIWIDGETS_EXPORT RVRatingEdit : public QFrame
{
    Q_OBJECT

public:
    explicit RVRatingEdit(QWidget *theParent);

    int value() const;
    RVRatingEditImpl *ratingLabel() const { return myRatingLabel; }

public Q_SLOTS:
    void setValue(int theNewValue);

Q_SIGNALS:
    void valueChanged(int value);

private:
    RVRatingEditImpl *myRatingLabel;
};
