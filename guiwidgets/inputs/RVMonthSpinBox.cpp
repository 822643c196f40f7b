/*
 * Maps the numbers 1 to 12 to month names for the spin box and back, through one map. The names
 * have to differ from each other, since the way back returns the first key that fits.
 */
#include "guiwidgets/inputs/RVMonthSpinBox.h"

#include <QLineEdit>

RVMonthSpinBox::RVMonthSpinBox(QWidget *theParent)
    : RVSecureSpinBox(theParent)
    , myMonthNames({{1, tr("Januar")},
                    {2, tr("Februar")},
                    {3, tr("März")},
                    {4, tr("April")},
                    {5, tr("Mai")},
                    {6, tr("Juni")},
                    {7, tr("Juli")},
                    {8, tr("August")},
                    {9, tr("September")},
                    {10, tr("Oktober")},
                    {11, tr("November")},
                    {12, tr("Dezember")}})
{
    // Only the inner line edit is read-only, so the arrows still step.
    lineEdit()->setReadOnly(true);
    setRange(1, 12);
}

int RVMonthSpinBox::valueFromText(const QString &theText) const
{
    return myMonthNames.key(theText, -1);
}

QString RVMonthSpinBox::textFromValue(int theValue) const
{
    return myMonthNames.value(theValue, QString::number(theValue));
}
