/*
 * Fills an instruction set with the texts, classes and images of one month, either as a 7 by 7
 * grid with a column per weekday or as a list of 31 day slots. Both layouts walk over the fixed
 * slots, not the days of the month, so a slot without a day still gets its number and class keys,
 * with an empty number and an "_empty" class. Two helpers shared by both add the weekday names and
 * the holiday entries. theDate gives the month and the weekday the layout starts from; the list
 * counts on it being the first of the month.
 */
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"

namespace {
const QString CLASS_ATTRIBUTE = QStringLiteral("class");
const int SHOWN_TEXTS = 10;
} // namespace

void RVSVGCompilerInstructionsFactory::addWeekdayNames(RVSVGCompilerInstructions *theInstructions,
                                                       const QString &thePrefix, const QString &theSuffix,
                                                       int theWeekday, bool theInside) const
{
    // Outside the month the four name keys are still written, with empty texts, so the set of name
    // keys does not depend on the month's length.
    const QString shortName = theInside ? myDayNamesShort.value(theWeekday) : QString();
    const QString longName = theInside ? myDayNamesLong.value(theWeekday) : QString();
    theInstructions->addInstruction(key(QStringLiteral("dayname_short_uc") + theSuffix, thePrefix),
                                    shortName.toUpper());
    theInstructions->addInstruction(key(QStringLiteral("dayname_short") + theSuffix, thePrefix), shortName);
    theInstructions->addInstruction(key(QStringLiteral("dayname_uc") + theSuffix, thePrefix), longName.toUpper());
    theInstructions->addInstruction(key(QStringLiteral("dayname") + theSuffix, thePrefix), longName);
}

void RVSVGCompilerInstructionsFactory::addDayEntries(RVSVGCompilerInstructions *theInstructions,
                                                     const QString &thePrefix, const QString &theCell,
                                                     const QDate &theDate, const RVCalendariumHolidayConfig &theConfig,
                                                     bool theWithStyles) const
{
    const QStringList texts = holidaysAt(theDate, theConfig);
    // value(k) gives an empty text past the end of the list, so all ten keys are written: with two
    // holidays, k = 0 and 1 carry text and 2 to 9 are blank. Texts beyond the tenth are dropped.
    for (int k = 0; k < SHOWN_TEXTS; ++k) {
        const QString text = texts.value(k);
        const QString textKey = key(QStringLiteral("holiday") + theCell + QString::number(k), thePrefix);
        theInstructions->addInstruction(textKey, text);
        if (theWithStyles)
            theInstructions->addInstruction(textKey + QStringLiteral("_style"), CLASS_ATTRIBUTE,
                                            text.isEmpty() ? QStringLiteral("no_event")
                                                           : QStringLiteral("other_event"));
    }
    const QPair<QString, QSize> image = holidayImageAt(theDate, theConfig);
    // Unlike the texts above, a missing image is not blanked: no instruction is added for its key.
    if (image.first.isEmpty())
        return;
    const QString imageKey = key(QStringLiteral("imageholiday") + theCell, thePrefix);
    theInstructions->addInstruction(imageKey, QStringLiteral("xlink:href"), image.first);
    theInstructions->addInstruction(imageKey, QStringLiteral("ruma:imagewidth"), QString::number(image.second.width()));
    theInstructions->addInstruction(imageKey, QStringLiteral("ruma:imageheight"),
                                    QString::number(image.second.height()));
}

void RVSVGCompilerInstructionsFactory::createBlockCalendarInstructions(
    RVSVGCompilerInstructions *theInstructions, const QString &thePrefix, const QDate &theDate,
    const RVCalendariumHolidayConfig &theConfig) const
{
    const int firstWeekday = theDate.dayOfWeek();
    const int days = theDate.daysInMonth();
    for (int col = 0; col < 7; ++col) {
        const int weekday = col + 1;
        const QString type = weekDayType(weekday);
        // The names belong to the column, not to a day, so they are written once per column and
        // count as inside in every month.
        addWeekdayNames(theInstructions, thePrefix, QString::number(col), weekday, true);
        // With theDate on the first, six rows are enough for any month: 31 days from a Sunday end
        // in row 5 (1 + 35 + 2 - 7 = 31). Row 6 then gets only empty cells.
        for (int row = 0; row < 7; ++row) {
            // If the first is a Wednesday (3), row 0 gives 1 + 0 + 1 - 3 = -1 for Monday, which is
            // outside, and 1 for Wednesday; Monday of row 1 gives 6. A later day in theDate would
            // put its own week in row 0 and lose the weeks before it.
            const int day = theDate.day() + 7 * row + weekday - firstWeekday;
            const bool inside = day >= 1 && day <= days;
            const QString cell = QString::number(row) + QString::number(col);
            theInstructions->addInstruction(key(QStringLiteral("day") + cell + QStringLiteral("_style"), thePrefix),
                                            CLASS_ATTRIBUTE,
                                            thePrefix + QStringLiteral("_cal_") + type +
                                                (inside ? QString::number(row) : QStringLiteral("_empty")));
            theInstructions->addInstruction(key(QStringLiteral("day") + cell, thePrefix),
                                            inside ? QString::number(day) : QString());
            theInstructions->addInstruction(key(QStringLiteral("day2d") + cell, thePrefix),
                                            inside ? as2D(day) : QString());
            // Outside the month the date is invalid and the caches are not asked.
            const QDate date(theDate.year(), theDate.month(), day);
            // Called for cells outside the month too, so that their holiday keys and classes are
            // written as well.
            addDayEntries(theInstructions, thePrefix, cell, date, theConfig, true);
        }
    }
}

void RVSVGCompilerInstructionsFactory::createListCalendarInstructions(RVSVGCompilerInstructions *theInstructions,
                                                                      const QString &thePrefix, const QDate &theDate,
                                                                      const RVCalendariumHolidayConfig &theConfig) const
{
    const int firstWeekday = theDate.dayOfWeek();
    const int days = theDate.daysInMonth();
    const QString emptyWeek = thePrefix + QStringLiteral("_cal_week_empty");
    int weekIndex = 0;
    // Slot i stands for day i + 1; in a month of 30 days only slot 30 is outside.
    for (int i = 0; i < 31; ++i) {
        const QString cell = as2D(i);
        // Counts on from the first's weekday, with Sunday as 7 instead of 0: from a Wednesday (3),
        // i = 4 gives 7 % 7 = 0, so 7, and i = 5 gives 1, a Monday.
        int weekday = (firstWeekday + i) % 7;
        if (weekday == 0)
            weekday = 7;
        const bool inside = i < days;
        const QString type = weekDayType(weekday);
        // Only a Monday inside the month gets a numbered week class. In a month that starts on a
        // Wednesday the first Monday already has index 1; index 0 is used here only when the first
        // is a Monday.
        theInstructions->addInstruction(
            key(QStringLiteral("week") + cell + QStringLiteral("_style"), thePrefix), CLASS_ATTRIBUTE,
            inside && weekday == 1 ? thePrefix + QStringLiteral("_cal_week") + QString::number(weekIndex) : emptyWeek);
        // The ISO week number is written for each day of the month, not just for Mondays. Early
        // January can therefore show 52 or 53.
        theInstructions->addInstruction(key(QStringLiteral("week") + cell, thePrefix),
                                        inside ? QString::number(theDate.addDays(i).weekNumber()) : QString());
        const QString dayClass = thePrefix + QStringLiteral("_cal_") + type +
            (inside ? QString::number(weekIndex) : QStringLiteral("_empty"));
        theInstructions->addInstruction(key(QStringLiteral("dayname") + cell + QStringLiteral("_style"), thePrefix),
                                        CLASS_ATTRIBUTE, dayClass);
        addWeekdayNames(theInstructions, thePrefix, cell, weekday, inside);
        theInstructions->addInstruction(key(QStringLiteral("day") + cell + QStringLiteral("_style"), thePrefix),
                                        CLASS_ATTRIBUTE, dayClass);
        theInstructions->addInstruction(key(QStringLiteral("day") + cell, thePrefix),
                                        inside ? QString::number(i + 1) : QString());
        theInstructions->addInstruction(key(QStringLiteral("day2d") + cell, thePrefix),
                                        inside ? as2D(i + 1) : QString());
        const QDate date(theDate.year(), theDate.month(), i + 1);
        // Slots past the end of the month get no holiday keys at all here, while the grid writes
        // them for its outside cells.
        if (date.isValid())
            addDayEntries(theInstructions, thePrefix, cell, date, theConfig, false);
        // Raised after the Sunday has been written, so Sunday still carries the index of the week
        // it closes. A 31-day month starting on a Sunday reaches index 5.
        if (weekday == 7)
            ++weekIndex;
    }
    for (int j = 0; j < 7; ++j)
        theInstructions->addInstruction(key(QStringLiteral("week-%1_style"), thePrefix, QString::number(j)),
                                        CLASS_ATTRIBUTE, emptyWeek);
}
