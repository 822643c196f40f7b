/*
 * Checks how the template list model queries, sorts, announces and indexes the templates of a
 * picker. The tests feed it through a filter, which makes it ask the registry, or hand it a list
 * directly, and then compare names, rows and signals. A query runs at once or waits for the
 * model's timer, and a counting filter shows which of the two happened. The registry, the
 * favourite status and the master mode belong to process-wide singletons, so a test that sets a
 * status or the mode puts it back before it ends.
 */
#include "templates/pickers/RVTemplateListModel.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "productproperties/names/RVHumanReadable.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/model/RVTemplateFrame.h"
#include "templates/registry/RVTemplateFilterBackground.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/pickers/RVPickerFixture.h"
#include "testsupport/RVTestWatchdog.h"

#include <QSignalSpy>
#include <QTimer>

// A QVariant can hold the list only once the type is declared; reading the announced list back
// with value<RVTemplateList>() depends on it.
Q_DECLARE_METATYPE(RVTemplateList)

namespace {

// Keeps the order of theList, so comparing the result checks sorting as well as content, and a
// failure prints names instead of pointers. Null entries are not allowed, as each one is
// dereferenced.
QStringList namesOf(const RVTemplateList &theList)
{
    QStringList names;
    for (RVTemplate *each : theList)
        names << each->name();
    return names;
}

} // namespace

// Adds the model under test. As a member it exists before SetUp() clears the registry and is
// destroyed only after TearDown(), so it starts each test without a filter and without rows.
class RVTemplateListModelTest : public RVPickerFixture
{
protected:
    /// A layout filter that counts the templates it is asked about: a registry query asks
    /// once per registered template.
    class RVCountingLayoutFilter : public RVTemplateFilterLayout
    {
    public:
        // Takes the same arguments as layoutFilter(), so both select the same templates. The
        // counter stays with the caller and must be alive whenever a query runs.
        explicit RVCountingLayoutFilter(int *theAsked)
            : RVTemplateFilterLayout(normalPage(), noCategories(), false, 1,
                                     RVJigStatus(RVJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE)), true)
            , myAsked(theAsked)
        {
        }
        // Counts before it decides, so rejected templates are counted too. With three registered
        // templates one query adds 3 and a second would bring the count to 6.
        bool accept(RVTemplate *theTemplate) const override
        {
            ++*myAsked;
            return RVTemplateFilterLayout::accept(theTemplate);
        }

    private:
        // A pointer, because accept() is const and could not change a plain counter member.
        int *myAsked;
    };

    void SetUp() override
    {
        RVPickerFixture::SetUp();
        // QSignalSpy records arguments by their registered type, so this has to happen before the
        // first spy on availableTemplatesChanged is made.
        qRegisterMetaType<RVTemplateList>();
        // From here on the tester checks the model's consistency whenever it signals a change, and
        // aborts the run at the first violation. It is a child of the model and goes with it.
        attachTester(&myModel);
    }

    QStringList shown() const { return namesOf(myModel.templates()); }
    // Finds the delay timer by its type among the model's children, so a second QTimer there would
    // make the result ambiguous.
    QTimer *timer() const { return myModel.findChild<QTimer *>(); }

    RVTemplateListModel myModel;
};

// Layouts sort by fewer texts first, then by more landscape photos. Here "ohneText" has 0 texts,
// "breit" and "schmal" have 1 text with 2 and 1 photos, and "zweiTexte" has 2 texts. "inhalt" is
// registered only to be filtered out.
TEST_F(RVTemplateListModelTest, EmptyUntilAFilterIsSetThenSortedAtOnce)
{
    RVTemplate *twoTexts = registered(JIG_TYPE_LAYOUT, QStringLiteral("zweiTexte"), 2);
    RVTemplate *wide = registered(JIG_TYPE_LAYOUT, QStringLiteral("breit"), 1, 2);
    RVTemplate *narrow = registered(JIG_TYPE_LAYOUT, QStringLiteral("schmal"), 1, 1);
    RVTemplate *noText = registered(JIG_TYPE_LAYOUT, QStringLiteral("ohneText"), 0);
    registered(JIG_TYPE_CONTENT, QStringLiteral("inhalt"));
    // The order of "breit" and "schmal" rests on this count alone, so the premise is checked
    // before the result.
    ASSERT_GT(wide->analysis()->countFotoAreasInLandscape(), narrow->analysis()->countFotoAreasInLandscape());

    myModel.updateTemplatesNow();
    EXPECT_TRUE(myModel.isEmpty()) << "no filter, no templates";
    EXPECT_EQ(myModel.rowCount(), 0);

    QSignalSpy announced(&myModel, &RVTemplateListModel::availableTemplatesChanged);
    // With true the query runs before setFilter() returns; no event loop is needed for the rows or
    // for the single announcement.
    myModel.setFilter(layoutFilter(), true);
    EXPECT_EQ(shown(), QStringList({"ohneText", "breit", "schmal", "zweiTexte"}));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(namesOf(announced.at(0).at(0).value<RVTemplateList>()), shown());

    // Favourites first, each part in its order.
    setFavourite(twoTexts, true);
    // The status changes in the repository, behind the model's back, so the new order appears only
    // after another update. Among the favourites "schmal" with 1 text still precedes "zweiTexte"
    // with 2.
    setFavourite(narrow, true);
    myModel.updateTemplatesNow();
    EXPECT_EQ(shown(), QStringList({"schmal", "zweiTexte", "ohneText", "breit"}));
    // The status repository is a singleton that outlives the test, so the favourites are withdrawn
    // here.
    setFavourite(twoTexts, false);
    setFavourite(narrow, false);
    Q_UNUSED(noText)
}

// With equal text and photo counts the spaciousness breaks the tie. The photos cover 0.8 x 0.4 =
// 0.32 and 0.2 x 0.1 = 0.02 of the page. "klein" is registered first, so registry order alone
// would give the opposite result.
TEST_F(RVTemplateListModelTest, SpaciousnessDecidesLast)
{
    // One text and one landscape photo each; the larger photo is the more spacious layout.
    RVTemplate *small = registered(JIG_TYPE_LAYOUT, QStringLiteral("klein"), 1);
    small->addAreaDefinition(new RVTestAreaDefinition(IMAGEAREA, QRectF(0.1, 0.1, 0.2, 0.1)));
    RVTemplate *large = registered(JIG_TYPE_LAYOUT, QStringLiteral("gross"), 1);
    large->addAreaDefinition(new RVTestAreaDefinition(IMAGEAREA, QRectF(0.1, 0.1, 0.8, 0.4)));
    ASSERT_EQ(small->analysis()->countFotoAreasInLandscape(), large->analysis()->countFotoAreasInLandscape());
    ASSERT_GT(large->analysis()->spaciousness(), small->analysis()->spaciousness());
    myModel.setFilter(layoutFilter(), true);
    EXPECT_EQ(shown(), QStringList({"gross", "klein"}));
}

// Needs a stable sort: equal layouts must not change places. An order by name would show as well,
// since "gleich10" comes before "gleich2" when compared by code units.
TEST_F(RVTemplateListModelTest, EqualLayoutsKeepTheirRegistryOrder)
{
    QStringList names;
    for (int i = 0; i < 40; ++i) {
        names << QStringLiteral("gleich%1").arg(i);
        registered(JIG_TYPE_LAYOUT, names.last(), 1, 1);
    }
    myModel.setFilter(layoutFilter(), true);
    EXPECT_EQ(shown(), names);
}

// Contents sort by favourite, then length, then code units. "Zoo" with 3 letters precedes "Abend"
// with 5 unless "Abend" is the favourite, and "Zoo" precedes "zoo" because Z is U+005A and z is
// U+007A.
TEST_F(RVTemplateListModelTest, ContentsByShorterNameThenCodeUnits)
{
    const struct
    {
        QStringList names;
        QString favourite;
        QStringList order;
    } cases[] = {
        {{"Abend", "Zoo"}, QString(), {"Zoo", "Abend"}},
        {{"Abend", "Zoo"}, "Abend", {"Abend", "Zoo"}},
        {{"zoo", "Zoo", "Ab"}, QString(), {"Ab", "Zoo", "zoo"}},
        {{"b", "B", "a"}, "b", {"b", "B", "a"}},
    };
    for (const auto &c : cases) {
        // Without this the names of the previous case would turn up in the next query.
        RVTemplateRegistry::instance()->clear();
        for (const QString &name : c.names) {
            RVTemplate *made = registered(JIG_TYPE_CONTENT, name);
            // A null favourite equals none of the names, so in those cases each template is
            // explicitly set to no status.
            setFavourite(made, name == c.favourite);
        }
        myModel.setFilter(contentFilter(), true);
        EXPECT_EQ(shown(), c.order) << c.names.join(',').toStdString();
        for (RVTemplate *each : myModel.templates())
            setFavourite(each, false);
    }
}

// Either of the other two orders would put "erster" first: it has fewer texts (0 against 2) and
// the shorter name (6 letters against 7). Seeing "zweiter" first shows that neither was applied.
TEST_F(RVTemplateListModelTest, AnyOtherFilterKeepsTheRegistryOrder)
{
    registered(JIG_TYPE_BACKGROUND, QStringLiteral("zweiter"), 2);
    registered(JIG_TYPE_BACKGROUND, QStringLiteral("erster"));
    myModel.setFilter(
        new RVTemplateFilterBackground(normalPage(), noCategories(), false, RVMultiColorConfig::anyMultiColorConfig()),
        true);
    EXPECT_EQ(shown(), QStringList({"zweiter", "erster"}));
}

TEST_F(RVTemplateListModelTest, RequestsWithinTheDelayMakeOneQuery)
{
    for (int i = 0; i < 3; ++i)
        registered(JIG_TYPE_LAYOUT, QStringLiteral("L%1").arg(i));
    int asked = 0;
    // With false the filter is stored and the query is left to the timer, which the requests below
    // then share.
    myModel.setFilter(new RVCountingLayoutFilter(&asked), false);
    QSignalSpy fired(timer(), &QTimer::timeout);
    for (int i = 0; i < 4; ++i)
        myModel.updateTemplates();
    // A reload of the registry reaches the model through the watcher and joins the same pending
    // query.
    emit RVTemplateRegistryWatcher::instance()->templatesReloaded();
    EXPECT_EQ(asked, 0) << "nothing before the timer";
    // Only wait() runs the event loop, so the timer cannot fire earlier. The long limit is an
    // upper bound; wait() returns as soon as the timeout arrives.
    ASSERT_TRUE(fired.wait(30000));
    EXPECT_EQ(asked, 3) << "one query";
    EXPECT_EQ(myModel.rowCount(), 3);
    EXPECT_FALSE(timer()->isActive());

    asked = 0;
    // With automatic updates off, requests, a new product type and a new filter all leave the
    // timer stopped. updateTemplatesNow() is not bound by this switch and still makes its one
    // query.
    myModel.setUpdatesAutomatically(false);
    for (int i = 0; i < 5; ++i)
        myModel.updateTemplates();
    myModel.setProductType(RVProductType(PRODUCT));
    myModel.setFilter(new RVCountingLayoutFilter(&asked), false);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(asked, 0);
    myModel.updateTemplatesNow();
    EXPECT_EQ(asked, 3);
}

// An update that yields the rows already shown must neither reset nor announce. A reset would make
// attached views drop their selection and current row for nothing.
TEST_F(RVTemplateListModelTest, TheListShownAlreadyChangesNothing)
{
    registered(JIG_TYPE_LAYOUT, QStringLiteral("eins"));
    registered(JIG_TYPE_LAYOUT, QStringLiteral("zwei"), 1);
    myModel.setFilter(layoutFilter(), true);
    ASSERT_EQ(myModel.rowCount(), 2);
    QSignalSpy resets(&myModel, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy announced(&myModel, &RVTemplateListModel::availableTemplatesChanged);
    myModel.setTemplates(myModel.templates());
    myModel.updateTemplatesNow();
    // Unsorted input that sorts into the same list.
    myModel.setTemplates(RVTemplateList({myModel.templates().at(1), myModel.templates().at(0)}));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(announced.count(), 0);
}

TEST_F(RVTemplateListModelTest, AddAppendsOnlyNewTemplatesAndRemoveSortsAgain)
{
    RVTemplate *one = registered(JIG_TYPE_LAYOUT, QStringLiteral("eins"), 1);
    RVTemplate *two = registered(JIG_TYPE_LAYOUT, QStringLiteral("zwei"), 2);
    RVTemplate *none = registered(JIG_TYPE_LAYOUT, QStringLiteral("null"));
    // Stores the filter without a query. Its type still decides the sort order when
    // removeTemplates() sorts later, and the pending timer cannot interfere because no event loop
    // runs in this test.
    myModel.setFilter(layoutFilter(), false);
    myModel.setTemplates(RVTemplateList({two}));
    QSignalSpy announced(&myModel, &RVTemplateListModel::availableTemplatesChanged);
    // "two" is already a row and "one" is given twice, so just "one" and "none" are appended, in
    // the order given. Sorted by texts the list would read "null", "eins", "zwei".
    myModel.addTemplates(RVTemplateList({two, one, none, one}));
    EXPECT_EQ(shown(), QStringList({"zwei", "eins", "null"})) << "appended unsorted";
    EXPECT_EQ(announced.count(), 1);
    myModel.addTemplates(RVTemplateList());
    EXPECT_EQ(announced.count(), 1);

    // Unlike adding, removing sorts what is left: "null" with 0 texts moves ahead of "zwei" with
    // 2.
    myModel.removeTemplates(RVTemplateList({one}));
    EXPECT_EQ(shown(), QStringList({"null", "zwei"})) << "sorted again";
    EXPECT_EQ(announced.count(), 2);
    myModel.removeTemplates(RVTemplateList({one}));
    EXPECT_EQ(announced.count(), 2) << "nothing to remove";
    // Asks the registry directly and finds all 3, including the removed one: the model's rows are
    // a selection and do not own the registration.
    const std::unique_ptr<RVTemplateFilterLayout> layouts(layoutFilter());
    EXPECT_EQ(RVTemplateRegistry::instance()->getTemplates(layouts.get()).size(), 3) << "the registry keeps them";
}

// Receivers call back into the model while it is still inside setFilter(). Such nested requests
// must be put off to the timer, or the rows would change underneath the update that is announcing
// them.
TEST_F(RVTemplateListModelTest, ReceiversMayAskForAnUpdateAtOnce)
{
    RVTestWatchdog watchdog(30);
    registered(JIG_TYPE_LAYOUT, QStringLiteral("layout"));
    registered(JIG_TYPE_CONTENT, QStringLiteral("inhalt"));
    int calls = 0;
    QObject::connect(
        &myModel, &RVTemplateListModel::availableTemplatesChanged, &myModel,
        [&] {
            // Only the first announcement sends requests. The second one, after the timer, is just
            // counted, which gives the final count of 2.
            if (++calls > 1)
                return;
            myModel.setFilter(contentFilter(), true);
            // Differs from the variant the model has, so outside a running update it would query
            // at once; here it has to wait like the others.
            myModel.templateConfigChanged(RVMultiColorConfig(10, 20));
            myModel.updateTemplatesNow();
        },
        Qt::DirectConnection);
    QObject::connect(
        &myModel, &QAbstractItemModel::modelReset, &myModel, [&] { myModel.updateTemplatesNow(); },
        Qt::DirectConnection);
    myModel.setFilter(layoutFilter(), true);
    // The content filter is already set by now, yet the rows are still those of the layout query
    // that was running.
    EXPECT_EQ(shown(), QStringList({"layout"}));
    EXPECT_TRUE(timer()->isActive()) << "the nested requests wait for the timer";
    QSignalSpy fired(timer(), &QTimer::timeout);
    ASSERT_TRUE(fired.wait(30000));
    EXPECT_EQ(shown(), QStringList({"inhalt"}));
    EXPECT_EQ(calls, 2);
}

// The update depends on a real change of variant. One template is registered, so each query adds
// 1: the default variant adds nothing, (3, 4) adds 1, and (3, 4) again adds nothing.
TEST_F(RVTemplateListModelTest, AnotherColourVariantUpdatesAtOnce)
{
    int asked = 0;
    registered(JIG_TYPE_LAYOUT, QStringLiteral("layout"));
    myModel.setFilter(new RVCountingLayoutFilter(&asked), false);
    myModel.templateConfigChanged(RVMultiColorConfig());
    EXPECT_EQ(asked, 0) << "the variant it has";
    myModel.templateConfigChanged(RVMultiColorConfig(3, 4));
    EXPECT_EQ(asked, 1);
    myModel.templateConfigChanged(RVMultiColorConfig(3, 4));
    EXPECT_EQ(asked, 1);
}

TEST_F(RVTemplateListModelTest, IndexesRowsAndActivation)
{
    RVTemplate *first = registered(JIG_TYPE_LAYOUT, QStringLiteral("erster"));
    RVTemplate *second = registered(JIG_TYPE_LAYOUT, QStringLiteral("zweiter"), 1);
    RVTemplate *third = registered(JIG_TYPE_LAYOUT, QStringLiteral("dritter"), 2);
    // The text counts 0, 1 and 2 fix the rows 0, 1 and 2. The ID 9 is given twice, so that the
    // lookup has to choose, and it returns the lower row.
    first->setDesignElementID(7);
    second->setDesignElementID(9);
    third->setDesignElementID(9);
    RVTemplate *unlisted = registered(JIG_TYPE_CONTENT, QStringLiteral("fremd"));
    myModel.setFilter(layoutFilter(), true);

    EXPECT_EQ(myModel.indexFromDesignElementId(9).row(), 1) << "the first of two";
    EXPECT_FALSE(myModel.indexFromDesignElementId(8).isValid());
    EXPECT_EQ(myModel.indexFromTemplate(third).row(), 2);
    EXPECT_FALSE(myModel.indexFromTemplate(unlisted).isValid());
    EXPECT_EQ(myModel.tavelloTemplate(0), first);
    EXPECT_EQ(myModel.tavelloTemplate(3), nullptr);
    EXPECT_EQ(myModel.tavelloTemplate(-1), nullptr);
    // The result follows the order of the indexes passed in, not the row order, and the invalid
    // index is skipped.
    EXPECT_EQ(myModel.selectedTemplates({myModel.index(2), QModelIndex(), myModel.index(0)}),
              RVTemplateList({third, first}));
    EXPECT_TRUE(myModel.flags(myModel.index(0)) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(myModel.flags(QModelIndex()) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(myModel.mimeTypes(), QStringList("text/template-list"));
    EXPECT_EQ(myModel.index(0).data(Qt::SizeHintRole).toSize(), myModel.iconSize());

    RVTemplateList changes;
    QObject::connect(&myModel, &RVTemplateListModel::changeTemplate,
                     [&](RVTemplate *theTemplate) { changes.append(theTemplate); });
    // Activating an invalid index emits nothing, so the list below holds just the template of row
    // 1.
    myModel.activated(QModelIndex());
    myModel.activated(myModel.index(1));
    EXPECT_EQ(changes, RVTemplateList({second}));
}

// A user layout shows its own name in either mode. Other layouts show the drag hint and frames
// their readable name, until master mode switches both to toolTipName().
TEST_F(RVTemplateListModelTest, ToolTips)
{
    RVTemplate *userLayout = registered(JIG_TYPE_LAYOUT, QStringLiteral("Urlaub"));
    userLayout->setUserLayout(true);
    RVTemplate *plain = registered(JIG_TYPE_LAYOUT, QStringLiteral("schlicht"));
    RVTemplate *frame = registered(JIG_TYPE_FRAME, QStringLiteral("holz"), 0, 0, std::make_unique<RVTemplateFrame>());
    myModel.setTemplates(RVTemplateList({userLayout, plain, frame}));

    EXPECT_EQ(myModel.toolTip(nullptr), QString());
    EXPECT_EQ(myModel.index(0).data(Qt::ToolTipRole).toString(), QStringLiteral("Benutzerdefiniertes Layout: Urlaub"));
    EXPECT_EQ(myModel.toolTip(plain),
              QStringLiteral("Ziehen Sie diese Vorlage mit der Maus auf die gewünschte Seite."));
    EXPECT_EQ(myModel.toolTip(frame), RVHumanReadable::instance()->frameName(QStringLiteral("holz")));
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    EXPECT_EQ(myModel.toolTip(plain), plain->toolTipName());
    EXPECT_EQ(myModel.toolTip(frame), frame->toolTipName());
    EXPECT_EQ(myModel.toolTip(userLayout), QStringLiteral("Benutzerdefiniertes Layout: Urlaub"));
    // The mode is process-wide and would change the tool tips of later tests. The checks above are
    // EXPECTs, which carry on after a failure, so this line is reached.
    RVConfigGeneral::instance()->setRunInMasterMode(false);
}

// The important page type comes from product and page together: a full cover stays one for product
// 19 but becomes the clamp cover front for product 16, and the spine of product 17 leads to the
// full cover.
TEST_F(RVTemplateListModelTest, TheBindingOfACoverPageNamesTheImportantPage)
{
    const struct
    {
        int product;
        RVPageTypeEnum page;
        RVPageTypeEnum important;
    } cases[] = {
        {19, PAGE_TYPE_FULL_COVER, PAGE_TYPE_FULL_COVER}, {19, PAGE_TYPE_NORMAL, PAGE_TYPE_NORMAL},
        {17, PAGE_TYPE_SPINE, PAGE_TYPE_FULL_COVER},      {16, PAGE_TYPE_FULL_COVER, PAGE_TYPE_CLAMP_COVER_FRONT},
        {16, PAGE_TYPE_EMPTY, PAGE_TYPE_EMPTY},
    };
    for (const auto &c : cases) {
        myModel.setProductType(RVProductType(RVProductTypeEnum(c.product)));
        myModel.setPageType(c.page);
        EXPECT_EQ(myModel.importantPageType(), RVPageType(c.important)) << c.product << " " << c.page;
    }
    // The category slots forget the binding.
    myModel.setSubCategoryFilter(QStringLiteral("Hochzeit"));
    EXPECT_EQ(myModel.importantPageType(), RVPageType(PAGE_TYPE_EMPTY));
    EXPECT_EQ(myModel.thematicCategories(), RVThematicCategorySet(QStringList({"Hochzeit"})));
    myModel.setSubCategoryFilter(QString());
    EXPECT_TRUE(myModel.thematicCategories().isEmpty());
    // The product is still 16 from the last case. With the binding forgotten, the full cover now
    // stays a full cover instead of becoming the clamp cover front.
    myModel.setPageType(PAGE_TYPE_FULL_COVER);
    myModel.setThematicCategories(RVThematicCategorySet(QStringList({"a"})));
    // The count filter drops the thematic categories and leaves the page type alone.
    myModel.setCountFilter(3);
    EXPECT_TRUE(myModel.thematicCategories().isEmpty());
    EXPECT_EQ(myModel.importantPageType(), RVPageType(PAGE_TYPE_FULL_COVER));
}

TEST_F(RVTemplateListModelTest, ChangedTemplatesAndPicturesRefreshTheirRows)
{
    RVTemplate *first = registered(JIG_TYPE_LAYOUT, QStringLiteral("erster"));
    RVTemplate *second = registered(JIG_TYPE_LAYOUT, QStringLiteral("zweiter"), 1);
    RVTemplate *other = registered(JIG_TYPE_CONTENT, QStringLiteral("anderer"));
    myModel.setFilter(layoutFilter(), true);
    QSignalSpy rows(&myModel, &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&myModel, &RVTemplateListModel::changed);

    // Emitted by hand to stand for a change of the template; the model answers with dataChanged
    // for that template's row only.
    emit second->templateDataChanged(second);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toModelIndex().row(), 1);

    // A new picture in the cache refreshes the row of its template, here row 0. The row is
    // reported twice, but changed is emitted once.
    cache()->updateCacheData(keyOf(first, QSize(40, 40)), QImage(40, 40, QImage::Format_RGB32));
    ASSERT_EQ(rows.count(), 3) << "once for each of the cache's signals";
    EXPECT_EQ(rows.at(1).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.count(), 1);

    // "anderer" is registered but not listed, so neither its picture nor its own signal touches a
    // row.
    cache()->updateCacheData(keyOf(other, QSize(40, 40)), QImage(40, 40, QImage::Format_RGB32));
    emit other->templateDataChanged(other);
    EXPECT_EQ(rows.count(), 3);

    // A row taken out is no longer followed.
    myModel.removeTemplates(RVTemplateList({second}));
    emit second->templateDataChanged(second);
    EXPECT_EQ(rows.count(), 3);
}
