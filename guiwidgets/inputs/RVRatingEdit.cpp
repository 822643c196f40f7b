/*
 * Wraps the star strip in a frame and keeps no rating of its own: value and setValue go to the
 * strip, whose valueChanged is passed on. Frame and strip bear the same object name, so a style
 * sheet rule by that name meets both.
 */
#include "guiwidgets/inputs/RVRatingEdit.h"

#include "guiwidgets/inputs/RVRatingEditImpl.h"

#include <QHBoxLayout>

RVRatingEdit::RVRatingEdit(QWidget *theParent)
    : QFrame(theParent)
    , myRatingLabel(new RVRatingEditImpl(this))
{
    setObjectName(QStringLiteral("ratingEdit"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(myRatingLabel);
    connect(myRatingLabel, &RVRatingEditImpl::valueChanged, this, &RVRatingEdit::valueChanged);
}

int RVRatingEdit::value() const
{
    return myRatingLabel->value();
}

void RVRatingEdit::setValue(int theNewValue)
{
    myRatingLabel->setValue(theNewValue);
}
