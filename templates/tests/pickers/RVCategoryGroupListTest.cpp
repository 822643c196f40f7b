/*
 * Tests the picker for template groups, from the sort order of the groups to the stacked pictures
 * in the view. The model sorts the groups into rows and pairs each with up to two page templates,
 * sub-type 2 before sub-type 1; the delegate draws these above each other, with a badge if a
 * layout comes last. Templates must be registered for myTemplateProduct before a model or context
 * asks for them. The important calendar codes and the master mode are process-wide, so the tests
 * that change them set them back.
 */
#include "modelbase/categories/RVCategoryType.h"
#include "modelbase/config/RVConfigGeneral.h"
#include "templates/pickers/RVCategoryGroupListDelegate.h"
#include "templates/pickers/RVCategoryGroupListModel.h"
#include "templates/pickers/RVCategoryGroupListView.h"
#include "templates/tests/pickers/RVPickerFixture.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

/// Made when first asked for: a context reads the product descriptions.
RVProductContext context(int theProduct)
{
    return RVProductContext(RVProductType(RVProductTypeEnum(theProduct)));
}

RVThematicCategory group(const QString &theName)
{
    return RVThematicCategory(theName, QString());
}

bool before(const QString &theA, const QString &theB)
{
    // Calls the model's own comparison; the categories differ by name alone.
    return RVCategoryGroupListModel::sortThematicCategory(group(theA), group(theB));
}

QImage filled(const QSize &theSize, const QColor &theColor)
{
    QImage image(theSize, QImage::Format_ARGB32);
    image.fill(theColor);
    return image;
}

} // namespace

TEST(RVCategoryGroupOrder, ComparisonTable)
{
    // Static state of the model, set here so the table does not depend on what ran earlier.
    RVCategoryGroupListModel::setVeryImportantCalendarCodes(QStringLiteral("CAL6"), QStringLiteral("CAL7"));
    // Roughly a descending order of the part behind the last slash, ignoring case. Leading numbers
    // compare by value, so 10 precedes 9 and 1.5 precedes 1.25; equal numbers leave it to the
    // rest, so "2y" precedes "2x". Letters go before digits and digits before a dash. "themen/2a"
    // beats "xyz/10/1a" because only 2a and 1a count. The important calendar names come ahead of
    // all this, even of "zzz", and keep the order of their own list.
    const struct
    {
        const char *first;
        const char *second;
    } cases[] = {
        {"10abc", "9abc"},
        {"2y", "2x"},
        {"Banana", "apple"},
        {"banana", "Apple"},
        {"apple", "499x"},
        {"499x", "-x"},
        {"themen/2a", "xyz/10/1a"},
        {"a/b/Zebra", "zebra/apple"},
        {"499-cal6-cvna", "zzz"},
        {"499-cal6-cvna", "498-cal6-cvna"},
        {"498-cal6-cvna", "499-cal7-cvna"},
        {"499-CAL7-cvna", "498-cal7-cvna"},
        {"kalender/498-cal7-cvna", "9999"},
        {"1.5a", "1.25a"},
        {"0.5", "1.2.3"},
    };
    // Both directions are asked, so a tie would fail the first check and a contradiction the
    // second.
    for (const auto &c : cases) {
        EXPECT_TRUE(before(c.first, c.second)) << c.first << " before " << c.second;
        EXPECT_FALSE(before(c.second, c.first)) << c.second << " not before " << c.first;
    }
    // Equal by their short names, so neither comes first.
    for (const auto &same : {std::make_pair("x/abc", "ABC"), std::make_pair("1.0a", "1a"),
                             std::make_pair("498-cal6-cvna", "a/498-CAL6-cvna")}) {
        // The pairs differ in path, in case or in writing the number: "1.0a" and "1a" share the
        // value 1 and the rest "a".
        EXPECT_FALSE(before(same.first, same.second)) << same.first;
        EXPECT_FALSE(before(same.second, same.first)) << same.second;
    }
    // The codes are put in lower case. The first code comes before the second, and within a code
    // 499 before 498.
    EXPECT_EQ(RVCategoryGroupListModel::buildVeryImportantList(QStringLiteral("CAL6"), QStringLiteral("Cal7")),
              QStringList({"499-cal6-cvna", "498-cal6-cvna", "499-cal7-cvna", "498-cal7-cvna"}));
    // New codes replace the old list and do not add to it: cal9 moves up while cal6 becomes an
    // ordinary name.
    RVCategoryGroupListModel::setVeryImportantCalendarCodes(QStringLiteral("CAL8"), QStringLiteral("CAL9"));
    EXPECT_TRUE(before("498-cal9-cvna", "zzz"));
    EXPECT_FALSE(before("499-cal6-cvna", "zzz")) << "no longer important";
    // Puts the codes back for the tests that follow in the same process.
    RVCategoryGroupListModel::setVeryImportantCalendarCodes(QStringLiteral("CAL6"), QStringLiteral("CAL7"));
}

TEST(RVCategoryGroupOrder, IsAStrictWeakOrdering)
{
    // Short names of the characters that matter: digits, points, slashes, letters, a dash.
    const QString alphabet = QStringLiteral("0129.aAbz/-");
    // A fixed seed gives the same names in each run, so a failure can be repeated.
    QRandomGenerator random(94);
    QList<RVThematicCategory> names;
    for (int i = 0; i < 60; ++i) {
        QString name;
        // The upper bound is exclusive, so names have 1 to 5 characters. Such short names collide
        // often, which brings up many ties.
        const int length = random.bounded(1, 6);
        for (int j = 0; j < length; ++j)
            name += alphabet.at(random.bounded(alphabet.size()));
        names << group(name);
    }
    // Random names cannot reach the important ones, so two are added, one behind a path.
    names << group(QStringLiteral("499-cal6-cvna")) << group(QStringLiteral("x/498-cal7-cvna"));
    const auto less = RVCategoryGroupListModel::sortThematicCategory;
    for (const RVThematicCategory &a : names) {
        // Sorting relies on these rules; a comparison that breaks them gives undefined behaviour
        // in std::sort.
        ASSERT_FALSE(less(a, a)) << a.name().toStdString();
        for (const RVThematicCategory &b : names) {
            // The rules below speak of ordered pairs; the swapped pair gets its turn in another
            // round.
            if (!less(a, b))
                continue;
            ASSERT_FALSE(less(b, a)) << a.name().toStdString() << " " << b.name().toStdString();
            for (const RVThematicCategory &c : names) {
                // With a before b, c may not come after b unless it also comes after a. The 62
                // names give at most 62 * 62 * 62 = 238328 triples, few enough to try them all.
                ASSERT_TRUE(!less(b, c) || less(a, c)) << "transitive";
                // Incomparability is transitive too: a < b means c is below b or above a.
                ASSERT_TRUE(less(a, c) || less(c, b))
                    << a.name().toStdString() << " " << b.name().toStdString() << " " << c.name().toStdString();
            }
        }
    }
}

class RVCategoryGroupListTest : public RVPickerFixture
{
protected:
    /// A registered page template of theType in the groups, of the sub-types.
    RVTemplate *page(RVJigType theType, const QString &theName, const QStringList &theGroups,
                     const QStringList &theSubTypes)
    {
        RVTemplate *made = registered(theType, theName);
        // The path categories decide the groups, the example-template categories the place in the
        // pair: "2" is the first picture and "1" the second.
        made->setThematicCategories(RVThematicCategorySet(theGroups), CATEGORY_TYPE_PATH);
        made->setThematicCategories(RVThematicCategorySet(theSubTypes), CATEGORY_TYPE_EXAMPLE_TEMPLATE);
        return made;
    }

    /// Groups "A" (a content of sub-type 2 replaced by a later layout of sub-type 2, a
    /// content of sub-type 1) and "B" (a content of sub-type 1 only), for myTemplateProduct.
    void groups()
    {
        // The order of these calls matters, since a later template replaces an earlier one of the
        // same kind and sub-type. "b1" is in both groups, so it also takes the place of "a1" in
        // "A". The last template has no group and serves as the default layout.
        myFirstA = page(JIG_TYPE_CONTENT, QStringLiteral("a2"), {"A"}, {"2"});
        mySecondA = page(JIG_TYPE_CONTENT, QStringLiteral("a1"), {"A"}, {"1"});
        mySecondB = page(JIG_TYPE_CONTENT, QStringLiteral("b1"), {"B", "A"}, {"1"});
        myLaterFirstA = page(JIG_TYPE_LAYOUT, QStringLiteral("a2spaeter"), {"A"}, {"2"});
        myDefault = registered(JIG_TYPE_LAYOUT, QStringLiteral("vorgabe"));
    }

    RVTemplate *myFirstA = nullptr;
    RVTemplate *mySecondA = nullptr;
    RVTemplate *mySecondB = nullptr;
    RVTemplate *myLaterFirstA = nullptr;
    RVTemplate *myDefault = nullptr;
};

TEST_F(RVCategoryGroupListTest, TheMapPairsTheGroupsPageTemplates)
{
    // Must precede groups(), which registers the templates for this product.
    myTemplateProduct = RVProductTypeEnum(106);
    groups();
    // A precondition: a duplex product would fill the missing first template of "B" with the
    // default layout.
    ASSERT_FALSE(context(106).isDuplex());
    RVCategoryGroupListModel model(context(106));
    attachTester(&model);
    EXPECT_EQ(model.rowCount(), 0) << "the map alone makes no rows";
    // Given as B, A, C, the groups come out as C, B, A, because the model sorts them in descending
    // order.
    model.setGroupList({group("B"), group("A"), group("C")});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.categoryAt(0), group("C"));
    EXPECT_EQ(model.categoryAt(1), group("B"));
    EXPECT_EQ(model.categoryAt(2), group("A"));
    // One past the last row gives an empty category.
    EXPECT_EQ(model.categoryAt(3), RVThematicCategory());
    // Contents come before layouts, so the layout replaces the content of the same sub-type;
    // the later content of sub-type 1 replaces the earlier one.
    EXPECT_EQ(model.templatesAt(2), RVTemplateList({myLaterFirstA, mySecondB}));
    EXPECT_EQ(model.templatesAt(1), RVTemplateList({mySecondB})) << "no first template";
    EXPECT_TRUE(model.templatesAt(0).isEmpty());
    // A negative row is answered with an empty list.
    EXPECT_TRUE(model.templatesAt(-1).isEmpty());
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_FALSE(model.parent(model.index(0)).isValid());
    EXPECT_EQ(model.mimeType(), QString());

    // A duplex product shows its default layout above a group without a first template.
    myTemplateProduct = RVProductTypeEnum(15);
    RVTemplate *duplexB = page(JIG_TYPE_CONTENT, QStringLiteral("b1duplex"), {"B"}, {"1"});
    ASSERT_TRUE(context(15).isDuplex());
    // Changes the pairs but not the rows: "B" is still row 1 and "A" still row 2.
    model.setProductContext(context(15));
    EXPECT_EQ(model.context(), context(15));
    EXPECT_EQ(model.templatesAt(1), RVTemplateList({myDefault, duplexB}));
    EXPECT_TRUE(model.templatesAt(2).isEmpty()) << "the other product's templates";
}

TEST_F(RVCategoryGroupListTest, RowsWithoutTemplatesAndToolTips)
{
    groups();
    RVCategoryGroupListModel model {RVProductContext(RVProductType(PRODUCT))};
    attachTester(&model);
    RVThematicCategorySet set;
    set << group("A") << group("leer");
    model.setGroupSet(set);
    // "leer" comes before "A" in the descending order, so row 0 is the group without templates and
    // row 1 the one with them.
    ASSERT_EQ(model.categoryAt(0), group("leer"));
    EXPECT_TRUE(model.index(0).data(Qt::DecorationRole).value<QImage>().isNull());
    EXPECT_TRUE(model.image(0).isNull());
    EXPECT_EQ(model.toolTip(0), QString());
    EXPECT_TRUE(model.index(0).data(Qt::DisplayRole).isNull());
    // "A" has templates, but this test has cached no picture for them; the row then shows a red
    // image of the icon size.
    const QImage placeholder = model.index(1).data(Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(placeholder.size(), model.iconSize());
    EXPECT_EQ(placeholder.pixel(3, 3), QColor(Qt::red).rgb());
    EXPECT_EQ(model.index(1).data(Qt::SizeHintRole).toSize(), model.iconSize());

    RVCategoryGroupListDelegate delegate(nullptr);
    // Where the model gives a null image, the delegate paints a black one of the requested size.
    const QImage empty = delegate.thumbnail(QSize(30, 20), model.index(0));
    ASSERT_EQ(empty.size(), QSize(30, 20));
    EXPECT_EQ(empty.pixel(15, 10), QColor(Qt::black).rgb());
    // An empty group still counts 2 pixels, not 0.
    EXPECT_EQ(delegate.calculateTotalUsedHeight(RVTemplateList(), QSize(30, 20)), 2);
    EXPECT_FALSE(delegate.drawMultiColorHint(RVTemplateList()));

    // Tool tips name the first template of the pair, and only in master mode. The mode is global,
    // hence the reset at the end.
    EXPECT_EQ(model.toolTip(1), QString());
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    EXPECT_EQ(model.index(1).data(Qt::ToolTipRole).toString(), myLaterFirstA->uniqueName());
    RVConfigGeneral::instance()->setRunInMasterMode(false);
}

TEST_F(RVCategoryGroupListTest, TheBadgeSitsNearTheBottomRight)
{
    // The badge grows to 45 x 45, half the cell's height of 90. It ends at 60 + 45 = 105 of 120
    // and at 38 + 45 = 83 of 90, which leaves 15 pixels on the right and 7 below.
    EXPECT_EQ(RVCategoryGroupListDelegate::multicolorTargetHintRect(QSize(32, 32), QSize(120, 90)),
              QRect(60, 38, 45, 45));
    // A badge twice as wide as high keeps about that shape, 61 x 30, and ends at 109 of 121 and 81
    // of 91.
    EXPECT_EQ(RVCategoryGroupListDelegate::multicolorTargetHintRect(QSize(32, 16), QSize(121, 91)),
              QRect(48, 51, 61, 30));
    // In the smallest cell the badge still has one pixel and does not vanish.
    EXPECT_EQ(RVCategoryGroupListDelegate::multicolorTargetHintRect(QSize(32, 32), QSize(1, 1)), QRect(0, 0, 1, 1));
}

TEST_F(RVCategoryGroupListTest, GroupPicturesAreStackedWithTheBadge)
{
    withIcons();
    groups();
    // Gives "C" a layout as its only template, the case that shows the badge.
    RVTemplate *layoutOnly = page(JIG_TYPE_LAYOUT, QStringLiteral("c1"), {"C"}, {"1"});
    RVCategoryGroupListModel model {RVProductContext(RVProductType(PRODUCT))};
    model.setGroupList({group("A"), group("B"), group("C")});
    ASSERT_EQ(model.categoryAt(0), group("C"));
    ASSERT_EQ(model.categoryAt(2), group("A"));
    RVCategoryGroupListView view;
    view.setModel(&model);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(400, 800);
    view.show();
    const QSize cell = model.iconSize();
    // Two templates share the cell, so each picture is asked for at half the height.
    const QSize item(cell.width(), cell.height() / 2);
    // Pictures narrower than the cell, so that they are centred.
    const QSize picture(item.width() - 20, item.height());
    // Unknown product, normal page and white are what this view's delegate asks with until its
    // types are changed further down.
    const auto key = [&](RVTemplate *theTemplate, const QSize &theSize) {
        return RVTemplateThumbnailContext(theTemplate, theSize, RVProductType(PRODUCT_TYPE_UNKNOWN),
                                          RVPageType(PAGE_TYPE_NORMAL), RVCalendariumParameters(), Qt::white);
    };
    cache()->updateCacheData(key(myLaterFirstA, item), filled(picture, Qt::red));
    cache()->updateCacheData(key(mySecondB, item), filled(picture, Qt::green));
    // The same template at full size for "B", where it stands alone. Blue here and green in "A"
    // tell the two entries apart, and the missing 10 pixels in height leave a black edge.
    cache()->updateCacheData(key(mySecondB, cell), filled(QSize(cell.width(), cell.height() - 10), Qt::blue));
    cache()->updateCacheData(key(layoutOnly, cell), filled(cell, Qt::gray));
    const QImage shot = grabbed(&view, QStringLiteral("category_group_list.png"));
    const auto cellOf = [&](int theRow) {
        // From viewport coordinates to those of the grabbed picture.
        return view.visualRect(model.index(theRow)).translated(view.viewport()->pos());
    };
    // Relative to a cell's corner, so it has to be added to the top left of the row in question.
    const QRect badge = RVCategoryGroupListDelegate::multicolorTargetHintRect(QSize(32, 32), cell);

    // "A": the page of sub-type 2 above that of sub-type 1, on black.
    const QPoint a = cellOf(2).topLeft();
    ASSERT_EQ(cellOf(2).size(), cell);
    const int middle = item.height();
    EXPECT_EQ(shot.pixel(a + QPoint(cell.width() / 2, 2)), QColor(Qt::red).rgb());
    // The upper picture ends at row middle - 1, but the lower one starts at middle - 2 and is
    // drawn over it. So middle - 3 is the last red row.
    EXPECT_EQ(shot.pixel(a + QPoint(cell.width() / 2, middle - 3)), QColor(Qt::red).rgb());
    EXPECT_EQ(shot.pixel(a + QPoint(cell.width() / 2, middle - 2)), QColor(Qt::green).rgb()) << "2-px overlap";
    // The picture is 20 pixels narrower than the cell, which leaves 10 on each side; x = 5 lies in
    // the left strip.
    EXPECT_EQ(shot.pixel(a + QPoint(5, 5)), QColor(Qt::black).rgb()) << "beside the centred picture";
    // Moving the lower picture up by 2 pixels leaves the bottom of the cell uncovered.
    EXPECT_EQ(shot.pixel(a + QPoint(cell.width() / 2, cell.height() - 1)), QColor(Qt::black).rgb());
    EXPECT_EQ(shot.pixel(a + badge.center()), QColor(Qt::green).rgb()) << "a content last: no badge";
    // "B": one content over the whole cell.
    EXPECT_EQ(shot.pixel(cellOf(1).center()), QColor(Qt::blue).rgb());
    // Within the edge left free by the picture that is 10 pixels lower than the cell.
    EXPECT_EQ(shot.pixel(cellOf(1).bottomLeft() + QPoint(3, -3)), QColor(Qt::black).rgb());
    // "C": a layout last, with the badge.
    EXPECT_EQ(shot.pixel(cellOf(0).topLeft() + badge.center()), MULTICOLOR.rgb());
    // Away from the badge the layout's own picture shows.
    EXPECT_EQ(shot.pixel(cellOf(0).topLeft() + QPoint(5, 5)), QColor(Qt::gray).rgb());

    // Product 106 draws on black.
    auto *delegate = qobject_cast<RVCategoryGroupListDelegate *>(view.itemDelegate());
    view.setProductType(RVProductType(RVProductTypeEnum(106)));
    EXPECT_EQ(delegate->productType(), RVProductType(RVProductTypeEnum(106)));
    // The key changes in two parts, product and background, so the blue picture stored on white is
    // no longer found and this one is.
    const RVTemplateThumbnailContext onBlack(mySecondB, cell, RVProductType(RVProductTypeEnum(106)),
                                             RVPageType(PAGE_TYPE_NORMAL), RVCalendariumParameters(), Qt::black);
    cache()->updateCacheData(onBlack, filled(cell, Qt::yellow));
    EXPECT_EQ(delegate->thumbnail(cell, model.index(1)).pixel(cell.width() / 2, cell.height() / 2),
              QColor(Qt::yellow).rgb());
    view.setPageType(PAGE_TYPE_FULL_COVER);
    EXPECT_EQ(delegate->pageType(), RVPageType(PAGE_TYPE_FULL_COVER));

    view.setCurrentIndex(model.index(2));
    EXPECT_EQ(view.currentTemplateGroup(), group("A"));
    view.setModel(nullptr);
    // Without a model the view answers with an empty category.
    EXPECT_EQ(view.currentTemplateGroup(), RVThematicCategory());
}

TEST_F(RVCategoryGroupListTest, ChangedTemplatesRefreshTheirGroups)
{
    groups();
    RVCategoryGroupListModel model {RVProductContext(RVProductType(PRODUCT))};
    attachTester(&model);
    model.setGroupList({group("A"), group("B")});
    // Created after the groups are set, so it counts only what the signals below cause.
    QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
    // "b1" is paired in both "A" and "B", so one signal refreshes two rows.
    emit mySecondB->templateDataChanged(mySecondB);
    EXPECT_EQ(rows.count(), 2) << "the rows of both its groups";
    cache()->updateCacheData(RVTemplateThumbnailContext::createQuadraticExample(myLaterFirstA, 10),
                             filled(QSize(10, 10), Qt::red));
    // The picture belongs to "A" alone, yet adds two changes, which makes 2 + 2 = 4. "A" is row 1,
    // behind "B".
    ASSERT_EQ(rows.count(), 4) << "once for each of the cache's signals";
    EXPECT_EQ(rows.at(3).at(0).toModelIndex(), model.index(1));
    // A template replaced in the map is no longer followed; a finished picture still names its groups.
    emit myFirstA->templateDataChanged(myFirstA);
    EXPECT_EQ(rows.count(), 4);
}
