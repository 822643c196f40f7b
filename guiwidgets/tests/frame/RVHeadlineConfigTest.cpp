/*
 * Checks the headline configuration, its items and its five style classes. The config tests follow
 * one style object through copies, assignments and setters, to show that values detach while the
 * style stays shared and dies with its last user. The item and style tests cast raw bit values to
 * the enum and compare names and resource ids with tables. Those tables are tied to the array of
 * styles by position alone, so the order top bar, dialog custom, dialog RuMa, status bar custom,
 * status bar RuMa has to match throughout. The last test also loads the pictures behind the ids
 * and needs the staged resources for that.
 */
#include "guiwidgets/frame/RVHeadlineConfig.h"

#include "guiwidgets/frame/RVHeadlineStyleDialogCustom.h"
#include "guiwidgets/frame/RVHeadlineStyleDialogRUMA.h"
#include "guiwidgets/frame/RVHeadlineStyleStatusBarCustom.h"
#include "guiwidgets/frame/RVHeadlineStyleStatusBarRUMA.h"
#include "guiwidgets/frame/RVHeadlineStyleTopBar.h"
#include "testsupport/RVStagedResources.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

// Global, so it keeps its count between tests; a test that reads it has to reset it first.
int ourDeletedStyles = 0;

// Differs from the top bar style only in its destructor, so a config treats it like a real style
// while the test sees each deletion.
class CountingStyle : public RVHeadlineStyleTopBar
{
public:
    ~CountingStyle() override { ++ourDeletedStyles; }
};

// Turns a number into a pointer that can only be compared. No menu lives at that address, so the
// config may store, copy and return it but must not call into it.
RVMenu *fakeMenu(quintptr theAddress)
{
    return reinterpret_cast<RVMenu *>(theAddress);
}

} // namespace

TEST(RVHeadlineConfigTest, NullStyleBecomesDialogCustom)
{
    const RVHeadlineConfig config({}, nullptr, nullptr, 0, 0, -1);
    // Stops the test here on null, since the next lines dereference the style.
    ASSERT_NE(config.style(), nullptr);
    EXPECT_EQ(config.style()->value(), HEADLINE_STYLE_DIALOG_CUSTOM);
    // The fallback has to work as a style, not just report the right value, so one of its ids is
    // asked for too.
    EXPECT_EQ(config.style()->resourceName(RVHeadlineItem(HEADLINE_ITEM_HELP, Qt::AlignCenter)), "But_MainDia_Help_01");
    EXPECT_EQ(config.priceListMenu(), nullptr);
}

TEST(RVHeadlineConfigTest, SetterDetachesAndStyleIsDeletedOnce)
{
    ourDeletedStyles = 0;
    {
        // The raw pointer is kept only to compare identity. Ownership goes to the config, so the
        // test must not delete it.
        auto *style = new CountingStyle;
        // After the recent files menu come margin 1, spacing 2 and tile width 3. The price list
        // menu has no constructor argument and arrives by its setter.
        RVHeadlineConfig first({RVHeadlineItem(HEADLINE_ITEM_HOME, Qt::AlignTop)}, style, fakeMenu(0x10), 1, 2, 3);
        first.setPriceListMenu(fakeMenu(0x20));
        {
            // Writing 7 and 9 to the copy must leave 2 and 1 in the first config. The style
            // pointer stays the same after that split: setters separate the plain values but do
            // not clone the style.
            RVHeadlineConfig copy(first);
            copy.setSpacing(7);
            copy.setMargin(9);
            EXPECT_EQ(first.spacing(), 2);
            EXPECT_EQ(first.margin(), 1);
            EXPECT_EQ(copy.spacing(), 7);
            EXPECT_EQ(copy.style(), style);
            EXPECT_EQ(copy.recentFilesMenu(), fakeMenu(0x10));
            EXPECT_EQ(copy.priceListMenu(), fakeMenu(0x20));
            EXPECT_EQ(copy.items().size(), 1);
            EXPECT_EQ(copy.items().first().alignment(), Qt::AlignTop);
        }
        // The copy is gone but the first config still uses the style, so a deletion at this point
        // would leave it with a dangling pointer.
        EXPECT_EQ(ourDeletedStyles, 0);
        // Starts with the fallback style, which the assignment replaces. That one is no
        // CountingStyle and so does not disturb the count.
        RVHeadlineConfig assigned({}, nullptr, nullptr, 0, 0, -1);
        assigned = first;
        // Here the source of the copy is changed, not the copy: it takes 40 while the assigned
        // config keeps 3.
        first.setTileWidth(40);
        EXPECT_EQ(assigned.tileWidth(), 3);
    }
    // Two configs that shared the style have ended, yet the count is 1: the last one deletes it.
    EXPECT_EQ(ourDeletedStyles, 1);
}

TEST(RVHeadlineConfigTest, ItemPredicatesAndObjectNames)
{
    // Having a picture does not make an item a pixmap. 2048 and 512 share their resource ids in
    // the styles, yet 2048 answers false here and 512 answers true below.
    for (qint32 value : {2048, 4096, 8192, 16384, 0, 1, 64})
        EXPECT_FALSE(RVHeadlineItem(RVHeadlineItemTypeEnum(value), Qt::AlignCenter).isPixmap()) << value;
    for (qint32 value : {128, 256, 512, 1024, 32768, 65536, 131072})
        EXPECT_TRUE(RVHeadlineItem(RVHeadlineItemTypeEnum(value), Qt::AlignCenter).isPixmap()) << value;
    const RVHeadlineItem item;
    EXPECT_EQ(item.value(), HEADLINE_ITEM_NONE);
    EXPECT_EQ(item.alignment(), Qt::AlignCenter);
    // A null and an empty QString compare equal, so this accepts either.
    EXPECT_EQ(RVHeadlineItem(HEADLINE_ITEM_STRETCH, Qt::AlignCenter).objectName(), QString());
    EXPECT_EQ(RVHeadlineItem(HEADLINE_ITEM_PRICELIST, Qt::AlignCenter).objectName(), "RVHeadlineOpenPriceListButton");
    EXPECT_TRUE(RVHeadlineItem(HEADLINE_ITEM_PRICELIST, Qt::AlignCenter).isPriceItem());
    EXPECT_TRUE(RVHeadlineItem(HEADLINE_ITEM_OPEN, Qt::AlignCenter).isOpenItem());
}

TEST(RVHeadlineConfigTest, StyleTable)
{
    // Index i picks the style here and its expected entry in the arrays below, so a new style
    // needs an entry at the same place in each.
    std::unique_ptr<RVHeadlineStyle> styles[] = {
        std::make_unique<RVHeadlineStyleTopBar>(), std::make_unique<RVHeadlineStyleDialogCustom>(),
        std::make_unique<RVHeadlineStyleDialogRUMA>(), std::make_unique<RVHeadlineStyleStatusBarCustom>(),
        std::make_unique<RVHeadlineStyleStatusBarRUMA>()};
    const qint32 values[] = {1, 2, 4, 8, 16};
    const char *options[] = {"But_Main_Option_01", "But_MainDia_Edit_01", "But_FbDia_Edit_01", "", ""};
    const char *tiles[] = {"Frame_Main_OMi_01", "Frame_MainDia_OMi_01", "Frame_FbDia_OMi_01",
                           "Frame_MtabMainDia_OMi_01", "Frame_MtabFbDia_OMi_01"};
    for (int i = 0; i < 5; ++i) {
        const RVHeadlineStyle &style = *styles[i];
        EXPECT_EQ(style.value(), values[i]);
        // None of the five styles has a picture for these: no item at all, the stretch (64) and
        // 32768.
        for (qint32 empty : {0, 64, 32768})
            EXPECT_EQ(style.resourceName(RVHeadlineItem(RVHeadlineItemTypeEnum(empty), Qt::AlignCenter)), QString());
        EXPECT_EQ(style.resourceName(RVHeadlineItem(HEADLINE_ITEM_OPTIONS, Qt::AlignCenter)), options[i]);
        EXPECT_EQ(style.resourceName(RVHeadlineItem(HEADLINE_ITEM_BACKGROUNDTILE, Qt::AlignCenter)), tiles[i]);
        // Two item types lead to one picture: the ends of the top bar reuse the ids of the
        // background ends.
        EXPECT_EQ(style.resourceName(RVHeadlineItem(HEADLINE_ITEM_TOPBARSTART, Qt::AlignCenter)),
                  style.resourceName(RVHeadlineItem(HEADLINE_ITEM_BACKGROUNDSTART, Qt::AlignCenter)));
        EXPECT_EQ(style.resourceName(RVHeadlineItem(HEADLINE_ITEM_TOPBAREND, Qt::AlignCenter)),
                  style.resourceName(RVHeadlineItem(HEADLINE_ITEM_BACKGROUNDEND, Qt::AlignCenter)));
    }
    EXPECT_EQ(styles[2]->resourceName(RVHeadlineItem(HEADLINE_ITEM_ASSISTENTLOGO, Qt::AlignCenter)),
              "Logo_MainDia_FbAssi_01");
    EXPECT_EQ(styles[1]->resourceName(RVHeadlineItem(HEADLINE_ITEM_AUTOLAYOUTLOGO, Qt::AlignCenter)),
              "Logo_MainDia_diaAutoLay");
    // The result is the OR of the keys, 1 | 2 = 3, and the blank after the comma does no harm.
    EXPECT_EQ(EnumHelper::decodeHeadlineItemTypeEnum("home, open"), 3);
    EXPECT_EQ(EnumHelper::encodeHeadlineItemTypeEnum(RVHeadlineItemTypeEnum(2048)), QString());
    // Keys in any case; encoding goes by ascending bit, whatever order the keys came in.
    EXPECT_EQ(EnumHelper::decodeHeadlineItemTypeEnum("stretch, HELP"), 96);
    // 96 is 32 + 64, so HELP comes out before STRETCH although the text above named them the other
    // way round.
    EXPECT_EQ(EnumHelper::encodeHeadlineItemTypeEnum(RVHeadlineItemTypeEnum(96)), QStringLiteral("HELP,STRETCH"));
    // A word that is not a key adds no bit, so the result is 0 and not an error.
    EXPECT_EQ(EnumHelper::decodeHeadlineItemTypeEnum("mapview"), 0);
    EXPECT_EQ(EnumHelper::decodeHeadlineItemTypeEnum("topbarend"), 1024);
}

// Resource folders, the shipped one and any that replaces it, carry pictures under these
// ids: a button or frame piece whose id has no picture shows empty.
TEST(RVHeadlineConfigTest, EveryStyleIdNamesAPictureOfTheShippedIconList)
{
    // Columns: top bar, dialog custom, dialog RuMa, status bar custom, status bar RuMa.
    const struct
    {
        // Raw bit value of the item type, used to look up the row.
        qint32 item;
        // One id per style in the column order above; an empty string means that the style has no
        // picture for the item.
        const char *ids[5];
    } table[] = {
        {1, {"But_Main_Start_01", "But_MainDia_Start_01", "But_FbDia_Start_01", "", ""}},
        {2, {"But_Main_File_01", "But_MainDia_File_01", "But_FbDia_File_01", "", ""}},
        {4, {"But_Main_Wk_01", "But_MainDia_Wk_01", "But_FbDia_Wk_01", "", ""}},
        {8, {"But_Main_Prices_01", "But_MainDia_Prices_01", "But_FbDia_Prices_01", "", ""}},
        {16, {"But_Main_Option_01", "But_MainDia_Edit_01", "But_FbDia_Edit_01", "", ""}},
        {32, {"But_Main_Help_01", "But_MainDia_Help_01", "But_FbDia_Help_01", "", ""}},
        {128, {"Logo_Main_Right_Norm_01", "", "", "", ""}},
        {256, {"Logo_Main_Left_Prog_01", "", "", "", ""}},
        {512,
         {"Frame_Main_OLi_01", "Frame_MainDia_OLi_01", "Frame_FbDia_OLi_01", "Frame_MtabMainDia_OLi_01",
          "Frame_MtabFbDia_OLi_01"}},
        {1024,
         {"Frame_Main_ORe_01", "Frame_MainDia_ORe_01", "Frame_FbDia_ORe_01", "Frame_MtabMainDia_ORe_01",
          "Frame_MtabFbDia_ORe_01"}},
        {2048,
         {"Frame_Main_OLi_01", "Frame_MainDia_OLi_01", "Frame_FbDia_OLi_01", "Frame_MtabMainDia_OLi_01",
          "Frame_MtabFbDia_OLi_01"}},
        {4096,
         {"Frame_Main_OMi_01", "Frame_MainDia_OMi_01", "Frame_FbDia_OMi_01", "Frame_MtabMainDia_OMi_01",
          "Frame_MtabFbDia_OMi_01"}},
        {8192,
         {"Frame_Main_ORe_01", "Frame_MainDia_ORe_01", "Frame_FbDia_ORe_01", "Frame_MtabMainDia_ORe_01",
          "Frame_MtabFbDia_ORe_01"}},
        {16384, {"", "Txt_Title_Map_01", "Txt_Title_Map_01", "", ""}},
        {65536, {"", "", "Logo_MainDia_FbAssi_01", "", ""}},
        {131072, {"", "Logo_MainDia_diaAutoLay", "", "", ""}},
    };
    // Has to live until the end of the test, because the file, image and icon lookups below depend
    // on it.
    RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    std::unique_ptr<RVHeadlineStyle> styles[] = {
        std::make_unique<RVHeadlineStyleTopBar>(), std::make_unique<RVHeadlineStyleDialogCustom>(),
        std::make_unique<RVHeadlineStyleDialogRUMA>(), std::make_unique<RVHeadlineStyleStatusBarCustom>(),
        std::make_unique<RVHeadlineStyleStatusBarRUMA>()};
    // Every bit value, so that an id given to an item the table leaves empty shows too.
    for (qint32 value = 0; value <= 131072; value = value ? value * 2 : 1) {
        // The walk visits 0, 1, 2, 4 and so on up to 131072, which is 19 values against 16 rows.
        // Zero needs its own step to 1, as doubling would never leave it.
        const RVHeadlineItem item(RVHeadlineItemTypeEnum(value), Qt::AlignCenter);
        // 0, 64 and 32768 find no row; for them the expected id is empty in all five styles.
        const auto row =
            std::find_if(std::begin(table), std::end(table), [value](const auto &r) { return r.item == value; });
        for (int i = 0; i < 5; ++i) {
            const QString id = styles[i]->resourceName(item);
            EXPECT_EQ(id, row == std::end(table) ? QString() : QString::fromLatin1(row->ids[i]))
                << "item " << value << ", style " << styles[i]->value();
            // An empty id has been compared already and names no file, so the picture checks do
            // not apply.
            if (id.isEmpty())
                continue;
            // Three stages, so that a failure shows where it broke: the id leads to a file, the
            // file loads as an image, and the style makes an icon of it.
            EXPECT_TRUE(RVGUIWidgetsConfig::fileInfoForIconById(id).isFile()) << id.toStdString();
            EXPECT_FALSE(styles[i]->image(item).isNull()) << id.toStdString();
            EXPECT_FALSE(styles[i]->icon(item).isNull()) << id.toStdString();
        }
    }
}
