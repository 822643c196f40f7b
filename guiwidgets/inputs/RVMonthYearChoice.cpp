/*
 * Holds a month and a year in two spin boxes and keeps the fields, the boxes and the range in
 * step. A user's step reaches validateMonth or validateYear, which read the box, update the
 * selection and end in announce. setRange and setSelectedMonth work on the same fields with the
 * boxes' signals blocked and internalUpdate set, so that announce stays silent.
 */
#include "guiwidgets/inputs/RVMonthYearChoice.h"

#include "guiwidgets/inputs/RVMonthSpinBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Shared by every choice of the process (see the class comment).
bool internalUpdate = false;
bool signalEmited = false;

} // namespace

RVMonthYearChoice::RVMonthYearChoice(QWidget *theParent)
    : QWidget(theParent)
    , myMonthBox(new RVMonthSpinBox(this))
    , myYearBox(new QSpinBox(this))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("StartMonat"), this), 0, 0);
    layout->addWidget(myMonthBox, 0, 1);
    layout->addWidget(new QLabel(tr("Start Jahr"), this), 1, 0);
    layout->addWidget(myYearBox, 1, 1);
    connect(myMonthBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RVMonthYearChoice::validateMonth);
    connect(myYearBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RVMonthYearChoice::validateYear);
    setRange(myMinMonth, myMinYear, myMaxMonth, myMaxYear);
}

int RVMonthYearChoice::lowestMonth(int theYear) const
{
    return theYear == myMinYear ? myMinMonth : 1;
}

int RVMonthYearChoice::highestMonth(int theYear) const
{
    return theYear == myMaxYear ? myMaxMonth : 12;
}

void RVMonthYearChoice::setRange(int theMinMonth, int theMinYear, int theMaxMonth, int theMaxYear)
{
    internalUpdate = true;
    myMinMonth = theMinMonth;
    myMinYear = theMinYear;
    myMaxMonth = theMaxMonth;
    myMaxYear = theMaxYear;
    // With a lower end of 3/2008 the selection 1/2005 becomes 3/2008, while 11/2005 becomes
    // 11/2008: a month that fits is kept.
    if (myYear <= myMinYear) {
        myYear = myMinYear;
        myMonth = qMax(myMonth, myMinMonth);
    } else if (myYear >= myMaxYear) {
        myYear = myMaxYear;
        myMonth = qMin(myMonth, myMaxMonth);
    }
    {
        const QSignalBlocker monthBlocker(myMonthBox);
        const QSignalBlocker yearBlocker(myYearBox);
        myMonthBox->setRange(lowestMonth(myYear), highestMonth(myYear));
        myYearBox->setRange(myMinYear, myMaxYear);
        myMonthBox->setValue(myMonth);
        myYearBox->setValue(myYear);
        // Read back because the box may have clamped it: when the range lies within one year, the
        // upper month was not checked above.
        myMonth = myMonthBox->value();
    }
    internalUpdate = false;
}

void RVMonthYearChoice::validateYear()
{
    const int year = myYearBox->value();
    if (year == myYear + 1 && myMonth == 12)
        myMonth = 1;
    else if (year == myYear - 1 && myMonth == 1)
        myMonth = 12;
    myYear = year;
    {
        const QSignalBlocker blocker(myMonthBox);
        myMonthBox->setRange(lowestMonth(myYear), highestMonth(myYear));
        // The month may lie outside the new year's range: with an upper end of 6/2020, going from
        // 10/2019 to 2020 gives 6.
        myMonthBox->setValue(myMonth);
        myMonth = myMonthBox->value();
    }
    announce();
}

void RVMonthYearChoice::validateMonth()
{
    myMonth = myMonthBox->value();
    announce();
}

void RVMonthYearChoice::announce()
{
    if (internalUpdate)
        return;
    signalEmited = true;
    Q_EMIT monthChanged(myMonth, myYear);
    signalEmited = false;
}

void RVMonthYearChoice::setSelectedMonth(int theMonth, int theYear)
{
    if (signalEmited)
        return;
    internalUpdate = true;
    // Set before the boxes, so that for a year inside the range validateYear finds no step from
    // the old year and carries no month.
    myMonth = theMonth;
    myYear = theYear;
    {
        const QSignalBlocker monthBlocker(myMonthBox);
        const QSignalBlocker yearBlocker(myYearBox);
        // The year goes first, as it decides the month box's range: coming from a first year that
        // starts in September, a 3 set before the year would be raised to 9.
        myYearBox->setValue(theYear);
        validateYear();
        myMonthBox->setValue(theMonth);
        validateMonth();
    }
    internalUpdate = false;
}
