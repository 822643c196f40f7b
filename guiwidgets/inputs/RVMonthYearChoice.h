#pragma once

#include "rvguiwidgets_export.h"

#include <QWidget>

class QSpinBox;
class RVMonthSpinBox;

/*
 * A month box and a year box for the start month of a calendar, kept inside a range of
 * months. Stepping the year from December or January carries the month over.
 *
 * Only the user's changes are announced with monthChanged. Two flags are shared by all
 * choices of the process: while any choice is set by program code none announces a
 * change, and while monthChanged is being emitted setSelectedMonth does nothing, on any
 * choice. GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVMonthYearChoice : public QWidget
{
    Q_OBJECT

public:
    explicit RVMonthYearChoice(QWidget *theParent);

Q_SIGNALS:
    void monthChanged(int theMonth, int theYear);

public Q_SLOTS:
    void setSelectedMonth(int theMonth, int theYear);
    /// Brings the selection into the range; announces nothing.
    void setRange(int theMinMonth, int theMinYear, int theMaxMonth, int theMaxYear);
    void validateMonth();
    void validateYear();

private:
    int lowestMonth(int theYear) const;
    int highestMonth(int theYear) const;
    /// Announces the selection unless a program is setting a choice.
    void announce();

    RVMonthSpinBox *myMonthBox;
    QSpinBox *myYearBox;
    int myMinMonth = 1;
    int myMinYear = 1970;
    int myMonth = 9;
    int myYear = 2009;
    int myMaxMonth = 12;
    int myMaxYear = 2020;
};
