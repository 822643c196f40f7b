/*
 * Lets the user sort a photo list with three tri-state boxes, where the partial state means "not
 * sorted by this". A click runs from the box's handler through react(), which resets the other
 * boxes, to sortBy(), which calls the photo list manager. The way back is updateCheckBoxes(),
 * which reads the manager's criterion and sets the boxes with their signals blocked. The widget
 * itself keeps just the list's name.
 */
#include "viewer/window/RVSort.h"

#include "ui_RVSort.h"
#include "viewer/collection/VDPhotoListManager.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>

#include <algorithm>

namespace {

/// The box states that show a sort criterion: date, name and rating box.
struct CriterionStates
{
    // The table below fills these by position, so their order must not change. Its row number is
    // the numeric value of the criterion.
    Qt::CheckState date;
    Qt::CheckState name;
    Qt::CheckState rating;
};

// A box shows the direction that clicking it to that state chooses.
const CriterionStates CRITERION_STATES[] = {
    {Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::PartiallyChecked}, // 0 none
    {Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Unchecked},        // 1 rating ascending
    {Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Checked},          // 2 rating descending
    {Qt::PartiallyChecked, Qt::Checked, Qt::PartiallyChecked},          // 3 file name ascending
    {Qt::PartiallyChecked, Qt::Unchecked, Qt::PartiallyChecked},        // 4 file name descending
    {Qt::Checked, Qt::PartiallyChecked, Qt::PartiallyChecked},          // 5 date ascending
    {Qt::Unchecked, Qt::PartiallyChecked, Qt::PartiallyChecked},        // 6 date descending
};

} // namespace

RVSort::RVSort(QWidget *theParent)
    : QWidget(theParent)
    , myUi(new Ui::RVSortWidget)
{
    myUi->setupUi(this);
    // Connected after setupUi(), so states set there start no sorting.
    connect(myUi->sortByDateCheckBox, &QCheckBox::stateChanged, this, &RVSort::handleSortByDateChanged);
    connect(myUi->sortByNameCheckBox, &QCheckBox::stateChanged, this, &RVSort::handleSortByNameChanged);
    connect(myUi->sortByRatingCheckBox, &QCheckBox::stateChanged, this, &RVSort::handleSortByRatingChanged);
    // Fills the boxes from the criterion the list already has, without sorting it.
    setPhotoListName(QStringLiteral("MainSelection"));
}

RVSort::~RVSort() = default;

void RVSort::setPhotoListName(const QString &theTarget)
{
    myPhotoListName = theTarget;
    updateCheckBoxes();
}

void RVSort::updateCheckBoxes()
{
    const int criterion = int(VDPhotoListManager::instance()->sortCriterion(myPhotoListName));
    // A criterion without a table row leaves the boxes as they are. Criterion 5, for example,
    // checks the date box and sets the other two to partial.
    if (criterion < 0 || criterion >= int(std::size(CRITERION_STATES)))
        return;
    const CriterionStates &states = CRITERION_STATES[criterion];
    // A shown criterion must not come back as a click.
    const QSignalBlocker date(myUi->sortByDateCheckBox);
    const QSignalBlocker name(myUi->sortByNameCheckBox);
    const QSignalBlocker rating(myUi->sortByRatingCheckBox);
    myUi->sortByDateCheckBox->setCheckState(states.date);
    myUi->sortByNameCheckBox->setCheckState(states.name);
    myUi->sortByRatingCheckBox->setCheckState(states.rating);
}

void RVSort::SortByRating()
{
    // Sorts without touching the boxes, which follow when updateCheckBoxes() next reads the
    // criterion.
    sortBy(VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING);
}

void RVSort::SortByName()
{
    sortBy(VDPhotoListManager::SORT_BY_FILE_NAME);
}

void RVSort::SortByDate()
{
    // Newest first, which the date box shows as unchecked (row 6).
    sortBy(VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL);
}

void RVSort::sortBy(VDPhotoListManager::SortCriterion theCriterion)
{
    VDPhotoListManager *manager = VDPhotoListManager::instance();
    switch (theCriterion) {
    // Leaves the list in its present order.
    case VDPhotoListManager::SORT_NONE:
        break;
    case VDPhotoListManager::SORT_BY_STAR_RATING:
        manager->sortByStarRating(myPhotoListName);
        break;
    case VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING:
        manager->sortByDecreasingStarRating(myPhotoListName);
        break;
    case VDPhotoListManager::SORT_BY_FILE_NAME:
        manager->sortByFileName(myPhotoListName);
        break;
    case VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME:
        manager->sortByDecreasingFileName(myPhotoListName);
        break;
    case VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL:
        manager->sortByDateTimeOriginal(myPhotoListName);
        break;
    case VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL:
        manager->sortByDecreasingDateTimeOriginal(myPhotoListName);
        break;
    }
}

void RVSort::react(QCheckBox *theBox, int theNewState, VDPhotoListManager::SortCriterion theChecked,
                   VDPhotoListManager::SortCriterion theUnchecked)
{
    // A click moves a tri-state box from partial to checked, then unchecked, then partial.
    // Starting from a date sort, the first click on rating resets the date box and sorts
    // descending, the second sorts ascending, and the third leaves all three partial, so the name
    // box is checked and its handler sorts by name. Clicking the name box itself therefore
    // alternates between ascending and descending.
    QList<QCheckBox *> others {myUi->sortByRatingCheckBox, myUi->sortByDateCheckBox, myUi->sortByNameCheckBox};
    others.removeOne(theBox);
    if (theNewState == Qt::PartiallyChecked) {
        // No box rests unsorted while both others are: the name box's handler then sorts
        // by file name ascending.
        if (std::all_of(others.cbegin(), others.cend(),
                        [](const QCheckBox *theOther) { return theOther->checkState() == Qt::PartiallyChecked; }))
            myUi->sortByNameCheckBox->setCheckState(Qt::Checked);
        return;
    }
    // The clicked box keeps its state; the others drop to partial without running their own
    // handlers.
    for (QCheckBox *other : qAsConst(others)) {
        const QSignalBlocker blocker(other);
        other->setCheckState(Qt::PartiallyChecked);
    }
    sortBy(theNewState == Qt::Checked ? theChecked : theUnchecked);
}

void RVSort::handleSortByRatingChanged(int theNewState)
{
    // Checked means descending here, unlike for date and name. The pair has to agree with rows 1
    // and 2 of CRITERION_STATES, or updateCheckBoxes() would show the opposite direction.
    react(myUi->sortByRatingCheckBox, theNewState, VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING,
          VDPhotoListManager::SORT_BY_STAR_RATING);
}

void RVSort::handleSortByDateChanged(int theNewState)
{
    // Has to agree with rows 5 and 6 of CRITERION_STATES.
    react(myUi->sortByDateCheckBox, theNewState, VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL,
          VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL);
}

void RVSort::handleSortByNameChanged(int theNewState)
{
    react(myUi->sortByNameCheckBox, theNewState, VDPhotoListManager::SORT_BY_FILE_NAME,
          VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME);
}

void RVSort::paintEvent(QPaintEvent *)
{
    // A QWidget subclass has to draw PE_Widget itself for a style sheet's background and border to
    // appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
