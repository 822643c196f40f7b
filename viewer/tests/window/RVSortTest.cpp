/*
 * Checks the three sort boxes against the sort criterion that VDPhotoListManager keeps for a list.
 * Control runs both ways: binding the widget to a list turns the criterion into box states, and a
 * click or slot call turns a box into a new criterion and order. The tests change the criterion
 * through the manager, behind the widget's back, so they bind again or call updateCheckBoxes()
 * before they rely on the boxes.
 */
#include "viewer/window/RVSort.h"

#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/window/VDThumbnailFixture.h"

#include <QCheckBox>
#include <QStyleOptionButton>
#include <QtTest/QTest>

namespace {

// Differs from the widget's default "MainSelection", so a widget that ignored its binding would
// sort another list and be noticed.
const QString LIST = QStringLiteral("SourceList");

using Criterion = VDPhotoListManager::SortCriterion;

/// The date, name and rating boxes' states.
using BoxStates = std::tuple<Qt::CheckState, Qt::CheckState, Qt::CheckState>;

// Finds a box by its object name in the form. An unknown name gives a null pointer, which the
// callers use unchecked, so a renamed box has to be renamed here too.
QCheckBox *box(const RVSort &theSort, const char *theName)
{
    return theSort.findChild<QCheckBox *>(QLatin1String(theName));
}

BoxStates shown(const RVSort &theSort)
{
    return {box(theSort, "sortByDateCheckBox")->checkState(), box(theSort, "sortByNameCheckBox")->checkState(),
            box(theSort, "sortByRatingCheckBox")->checkState()};
}

} // namespace

/// Four photos of distinct ratings, names and capture dates in "SourceList".
class RVSortTest : public VDThumbnailFixture
{
protected:
    void SetUp() override
    {
        VDThumbnailFixture::SetUp();
        myPhotos = show(LIST,
                        copyPhotos(QStringLiteral("sort"),
                                   {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"),
                                    QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("gps/DSCN0021.jpg")}));
        ASSERT_EQ(myPhotos.size(), 4);
        // Gives the ratings 1, 4, 2 and 5 in the order of myPhotos: all different, and neither
        // rising nor falling, so sorting by rating in either direction has to move photos.
        for (int i = 0; i < myPhotos.size(); ++i)
            myPhotos.at(i)->vdMetaData()->setData(QStringLiteral("xmp:Rating"), QString::number((i * 3) % 5 + 1));
    }

    static VDPhotoList *list() { return VDPhotoListManager::instance()->photoList(LIST); }
    static Criterion criterion() { return VDPhotoListManager::instance()->sortCriterion(LIST); }

    // Sets the criterion through the manager without touching a widget. There is no default
    // branch, so compilers that warn about unhandled enum values point here when a criterion is
    // added.
    static void sortBy(Criterion theCriterion)
    {
        VDPhotoListManager *manager = VDPhotoListManager::instance();
        switch (theCriterion) {
        case VDPhotoListManager::SORT_NONE:
            manager->doNotSort(LIST);
            break;
        case VDPhotoListManager::SORT_BY_STAR_RATING:
            manager->sortByStarRating(LIST);
            break;
        case VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING:
            manager->sortByDecreasingStarRating(LIST);
            break;
        case VDPhotoListManager::SORT_BY_FILE_NAME:
            manager->sortByFileName(LIST);
            break;
        case VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME:
            manager->sortByDecreasingFileName(LIST);
            break;
        case VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL:
            manager->sortByDateTimeOriginal(LIST);
            break;
        case VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL:
            manager->sortByDecreasingDateTimeOriginal(LIST);
            break;
        }
    }

    QList<const VDPhoto *> myPhotos;
};

TEST_F(RVSortTest, FormCarriesItsNamesTipsAndLayout)
{
    RVSort sort(nullptr);
    EXPECT_EQ(sort.objectName(), QStringLiteral("RVSortWidget"));
    EXPECT_EQ(sort.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(sort.maximumWidth(), 101);
    EXPECT_TRUE(sort.autoFillBackground());
    EXPECT_EQ(box(sort, "sortByRatingCheckBox")->toolTip(), QStringLiteral("Sortieren nach Bewertung"));
    EXPECT_EQ(box(sort, "sortByDateCheckBox")->toolTip(), QStringLiteral("Sortieren nach Aufnahmedatum"));
    EXPECT_EQ(box(sort, "sortByNameCheckBox")->toolTip(), QStringLiteral("Sortieren nach Dateinamen"));
    // Each box needs three states: one for each direction and the partial one for not sorting by
    // this key. With no text, only the tooltip says in words which key it is.
    for (const char *name : {"sortByRatingCheckBox", "sortByDateCheckBox", "sortByNameCheckBox"}) {
        EXPECT_TRUE(box(sort, name)->isTristate()) << name;
        EXPECT_TRUE(box(sort, name)->text().isEmpty()) << name;
    }
    EXPECT_EQ(box(sort, "sortByRatingCheckBox")->iconSize(), QSize(26, 26));
    EXPECT_EQ(sort.photoListName(), QStringLiteral("MainSelection"));
}

TEST_F(RVSortTest, BindingShowsTheCriterionAndSortsNothing)
{
    // Partially checked means that the list isn't sorted by this key. Checked isn't the same
    // direction everywhere: it is the highest first for ratings, but ascending for names and
    // dates.
    const Qt::CheckState P = Qt::PartiallyChecked, C = Qt::Checked, U = Qt::Unchecked;
    const std::map<Criterion, BoxStates> table {
        {VDPhotoListManager::SORT_NONE, {P, P, P}},
        {VDPhotoListManager::SORT_BY_STAR_RATING, {P, P, U}},
        {VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING, {P, P, C}},
        {VDPhotoListManager::SORT_BY_FILE_NAME, {P, C, P}},
        {VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME, {P, U, P}},
        {VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL, {C, P, P}},
        {VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL, {U, P, P}},
    };
    for (const auto &[bound, states] : table) {
        SCOPED_TRACE(int(bound));
        sortBy(VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL);
        sortBy(bound);
        // Sorting through a box makes the first photo current. With the third one current, an
        // unwanted sort would show even if the order came out the same.
        list()->setCurrentPhotoTo(list()->photoList().at(2));
        const QList<const VDPhoto *> order = list()->photoList();
        // Created after the sorting above, so it counts only what the widget causes.
        QSignalSpy changes(list(), &VDPhotoList::listChanged);

        RVSort sort(nullptr);
        sort.setPhotoListName(LIST);
        EXPECT_EQ(shown(sort), states);
        // A check box also signals changes of state made by code. Refreshing the boxes must not
        // come back as a sort, which the checks below would reveal.
        sort.updateCheckBoxes();
        EXPECT_EQ(shown(sort), states);

        EXPECT_EQ(criterion(), bound);
        EXPECT_EQ(list()->photoList(), order);
        EXPECT_EQ(list()->currentPhoto(), order.at(2));
        EXPECT_EQ(changes.count(), 0);
    }
}

TEST_F(RVSortTest, ClicksSortAndTheBoxesShowWhatTheClickLeft)
{
    struct Case
    {
        Criterion before;
        const char *clicked;
        Criterion after;
    };
    // A click on a three-state box goes from partial to checked to unchecked and back to partial.
    // For ratings that is decreasing, ascending, then no longer by rating, where the file name
    // takes over. The name box has nothing else to fall back on, so leaving its unchecked state
    // leads to ascending names again.
    const Case cases[] = {
        {VDPhotoListManager::SORT_NONE, "sortByRatingCheckBox", VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING},
        {VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING, "sortByRatingCheckBox",
         VDPhotoListManager::SORT_BY_STAR_RATING},
        {VDPhotoListManager::SORT_BY_STAR_RATING, "sortByRatingCheckBox", VDPhotoListManager::SORT_BY_FILE_NAME},
        {VDPhotoListManager::SORT_NONE, "sortByDateCheckBox", VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL},
        {VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL, "sortByDateCheckBox",
         VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL},
        {VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL, "sortByDateCheckBox",
         VDPhotoListManager::SORT_BY_FILE_NAME},
        {VDPhotoListManager::SORT_NONE, "sortByNameCheckBox", VDPhotoListManager::SORT_BY_FILE_NAME},
        {VDPhotoListManager::SORT_BY_FILE_NAME, "sortByNameCheckBox", VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME},
        {VDPhotoListManager::SORT_BY_DECREASING_FILE_NAME, "sortByNameCheckBox", VDPhotoListManager::SORT_BY_FILE_NAME},
        {VDPhotoListManager::SORT_BY_DATE_TIME_ORIGINAL, "sortByRatingCheckBox",
         VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING},
    };
    RVSort sort(nullptr);
    sort.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sort));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.before) << " " << c.clicked);
        sortBy(c.before);
        // Binding again makes the boxes follow the criterion just set; otherwise the click would
        // start from the state the previous case left.
        sort.setPhotoListName(LIST);
        QCheckBox *clicked = box(sort, c.clicked);
        QStyleOptionButton option;
        option.initFrom(clicked);
        // A check box reacts only to clicks within the area its style defines, and the middle of
        // the widget may lie outside it. Hence the click goes to the centre of that area.
        const QRect indicator = clicked->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, clicked);
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, indicator.center());
        EXPECT_EQ(criterion(), c.after);

        // A new widget knows nothing of the click and reads only the criterion. Equal states mean
        // that the clicked widget shows no leftover of its own.
        RVSort fresh(nullptr);
        fresh.setPhotoListName(LIST);
        EXPECT_EQ(shown(fresh), shown(sort));
    }
}

TEST_F(RVSortTest, RatingBoxCheckedPutsTheHighestRatingFirst)
{
    RVSort sort(nullptr);
    sort.setPhotoListName(LIST);
    sortBy(VDPhotoListManager::SORT_NONE);
    // Puts all boxes in the partial state. Were the rating box already checked, setting it below
    // would change nothing and trigger no sort.
    sort.updateCheckBoxes();
    box(sort, "sortByRatingCheckBox")->setCheckState(Qt::Checked);

    QList<int> ratings;
    for (const VDPhoto *photo : list()->photoList())
        ratings << photo->vdMetaData()->adobePhotoRating();
    // The fixture's ratings 1, 4, 2, 5 in falling order.
    EXPECT_EQ(ratings, (QList<int> {5, 4, 2, 1}));
    EXPECT_EQ(list()->currentPhoto(), list()->photoList().first());
    EXPECT_EQ(box(sort, "sortByDateCheckBox")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(box(sort, "sortByNameCheckBox")->checkState(), Qt::PartiallyChecked);
}

TEST_F(RVSortTest, SlotsSortTheBoundList)
{
    RVSort sort(nullptr);
    sort.setPhotoListName(LIST);
    sort.SortByRating();
    EXPECT_EQ(criterion(), VDPhotoListManager::SORT_BY_DECREASING_STAR_RATING);
    // Called without a click, this slot ends at decreasing dates, whereas a click on the date box
    // from SORT_NONE gives ascending ones.
    sort.SortByDate();
    EXPECT_EQ(criterion(), VDPhotoListManager::SORT_BY_DECREASING_DATE_TIME_ORIGINAL);
    sort.SortByName();
    EXPECT_EQ(criterion(), VDPhotoListManager::SORT_BY_FILE_NAME);
}
