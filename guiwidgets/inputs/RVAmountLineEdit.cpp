/*
 * Keeps a spin box between 1 and a maximum and passes its changes on as amountChanged. The
 * constructor connects valueChanged to amountChanged, and setAmount takes that connection away
 * while it sets the value.
 */
#include "guiwidgets/inputs/RVAmountLineEdit.h"

RVAmountLineEdit::RVAmountLineEdit(QWidget *theParent)
    : RVAmountLineEdit(1000, theParent)
{
}

RVAmountLineEdit::RVAmountLineEdit(int theMax, QWidget *theParent)
    : QSpinBox(theParent)
{
    setRange(1, theMax);
    setSingleStep(1);
    setAcceptDrops(false);
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &RVAmountLineEdit::amountChanged);
}

void RVAmountLineEdit::setAmount(int theAmount)
{
    // Cuts just the link to amountChanged; blocking the box's signals would silence listeners of
    // valueChanged too.
    disconnect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &RVAmountLineEdit::amountChanged);
    setValue(qMax(theAmount, 0));
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &RVAmountLineEdit::amountChanged);
}

void RVAmountLineEdit::setMaxCount(int theMax)
{
    // A value above the new maximum is pulled down to it, and amountChanged reports that.
    setRange(1, theMax);
}

void RVAmountLineEdit::theTextChanged(QString)
{
}

void RVAmountLineEdit::keyReleaseEvent(QKeyEvent *theEvent)
{
    QSpinBox::keyReleaseEvent(theEvent);
    Q_EMIT valueChanged(value());
}
