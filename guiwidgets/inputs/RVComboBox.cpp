/*
 * Turns the index that the base class reports into a signal with the item's text and data.
 */
#include "guiwidgets/inputs/RVComboBox.h"

RVComboBox::RVComboBox(QWidget *theParent)
    : QComboBox(theParent)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &RVComboBox::emitActivated);
}

void RVComboBox::emitActivated(int theActivatedIndex)
{
    Q_EMIT activated(itemText(theActivatedIndex), itemData(theActivatedIndex, Qt::UserRole));
}
