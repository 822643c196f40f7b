/*
 * Runs the readers of extra production pages and of barcodes on small XML fragments and compares
 * what they hand back. The table tests put the input and the expected values of one case in a row;
 * the loop wraps, parses or assembles that input, asks the class and streams the input into the
 * failure text. Extra pages are checked from one item up to the whole list, where equality of
 * groups and equality of their contents differ. Barcodes are checked first as read from XML, then
 * built in code for the lookup by page.
 */
#include "productproperties/description/RVBarcodeList.h"
#include "productproperties/description/RVProductionExtraPageGroupList.h"
#include "productproperties/tests/RVDomFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(RVProductionExtraPageGroup, ReadsTargetPagesLeavingOutWhatIsNoNumber)
{
    struct Row
    {
        const char *item;
        QList<int> pages;
    };
    // The text is split at commas and blanks around a number are dropped, line breaks and tabs
    // included. In "1 2, 99999999999, , 4" only 4 survives: "1 2" is not one number, the second
    // exceeds an int and the third is blank. Order, duplicates and negative numbers are kept, and
    // a second target_pages element is ignored.
    for (const Row &row : {
             Row {"<target_pages>\n  1,\n 3 ,\t5\n</target_pages>", {1, 3, 5}},
             Row {"<target_pages>1,,word</target_pages>", {1}},
             Row {"<target_pages>7, 7,-2</target_pages>", {7, 7, -2}},
             Row {"<target_pages>1 2, 99999999999, , 4</target_pages>", {4}},
             Row {"<target_pages/>", {}},
             Row {"", {}},
             Row {"<target_pages>2</target_pages><target_pages>3</target_pages>", {2}},
         }) {
        const QDomDocument document = parseFixture(QStringLiteral("<item>%1</item>").arg(QString::fromUtf8(row.item)));
        EXPECT_EQ(RVProductionExtraPageGroup(document.documentElement()).targetPages(), row.pages) << row.item;
    }
}

TEST(RVProductionExtraPage, ReadsTheFirstPdf)
{
    struct Row
    {
        const char *item;
        const char *filename;
        const char *type;
        int layer;
    };
    // The filename keeps its blanks. A layer that is absent or not a number becomes 0, while -2 is
    // kept, so 0 does not tell whether a layer was given.
    for (const Row &row : {
             Row {"<pdf filename=\" a.pdf \" type=\"Cover\" layer=\"3\"/>", " a.pdf ", "Cover", 3},
             Row {"<pdf filename=\"a.pdf\"/>", "a.pdf", "", 0},
             Row {"<pdf filename=\"a.pdf\" layer=\"top\"/>", "a.pdf", "", 0},
             Row {"<pdf filename=\"a.pdf\" layer=\"-2\"/><pdf filename=\"b.pdf\"/>", "a.pdf", "", -2},
             Row {"", "", "", 0},
         }) {
        const QDomDocument document = parseFixture(QStringLiteral("<item>%1</item>").arg(QString::fromUtf8(row.item)));
        const RVProductionExtraPage content = RVProductionExtraPageGroup(document.documentElement()).content();
        // QString compares null and empty as equal, so a row with "" accepts either for an absent
        // attribute.
        EXPECT_EQ(content.filename(), QString::fromUtf8(row.filename)) << row.item;
        EXPECT_EQ(content.templateType(), QString::fromUtf8(row.type)) << row.item;
        EXPECT_EQ(content.targetLayer(), row.layer) << row.item;
    }
    EXPECT_EQ(RVProductionExtraPage(QDomElement()).targetLayer(), 0);
}

TEST(RVProductionExtraPageGroup, EqualityIgnoresTypeAndLayer)
{
    // Against the first item, the second differs in type, layer and a blank, the third in page
    // order and the fourth in the filename. The skipped element must not become a group.
    const QDomDocument document = parseFixture(
        QStringLiteral("<extra_production_pages>"
                       "<item><target_pages>1,2</target_pages><pdf filename=\"a.pdf\" type=\"x\" layer=\"1\"/></item>"
                       "<item><target_pages>1, 2</target_pages><pdf filename=\"a.pdf\" type=\"y\" layer=\"2\"/></item>"
                       "<item><target_pages>2,1</target_pages><pdf filename=\"a.pdf\"/></item>"
                       "<item><target_pages>1,2</target_pages><pdf filename=\"b.pdf\"/></item>"
                       "<skipped/>"
                       "</extra_production_pages>"));
    const RVProductionExtraPageGroupList groups(document.documentElement());
    // Fatal on purpose, because the at() calls below need four entries.
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups.at(0), groups.at(1));
    // The contents do compare type and layer, so the equality of groups cannot simply be handed on
    // to the equality of contents.
    EXPECT_NE(groups.at(0).content(), groups.at(1).content());
    EXPECT_NE(groups.at(0), groups.at(2));
    EXPECT_NE(groups.at(0), groups.at(3));
    EXPECT_EQ(groups.at(1).content().templateType(), QStringLiteral("y"));
    EXPECT_TRUE(RVProductionExtraPageGroupList(QDomElement()).isEmpty());
}

TEST(RVBarcodeList, ReadsBarcodesWithTheirDefaults)
{
    const QDomDocument document = parseFixture(QStringLiteral(
        "<barcodes>"
        "<barcode x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>"
        "<barcode left=\"1\" right=\"5\" top=\"1\" bottom=\"3\" pageNr=\" 4 \" reverseOrder=\"on\" image=\" b.png \"/>"
        "<barcode pageNr=\"2\"/>"
        "</barcodes>"));
    const RVBarcodeList barcodes(document.documentElement());
    // The third barcode has no geometry and still gets its place in the list; it is only reported
    // as invalid.
    ASSERT_EQ(barcodes.size(), 3);
    EXPECT_EQ(barcodes.at(0).rect(), QRect(10, 20, 30, 40));
    EXPECT_EQ(barcodes.at(0).pageNr(), 0);
    EXPECT_FALSE(barcodes.at(0).isReverseOrder());
    EXPECT_EQ(barcodes.at(0).imageName(), QStringLiteral("dummy-barcode.png"));
    EXPECT_TRUE(barcodes.at(0).isValid());
    EXPECT_EQ(barcodes.at(1).pageNr(), 4);
    EXPECT_TRUE(barcodes.at(1).isReverseOrder());
    // The blanks around the image name are gone here, unlike those of a pdf filename.
    EXPECT_EQ(barcodes.at(1).imageName(), QStringLiteral("b.png"));
    EXPECT_FALSE(barcodes.at(2).isValid());
}

TEST(RVBarcodeList, FindsTheBarcodeOfAPage)
{
    const RVBarcode reverse(QRect(0, 0, 5, 5), 1, true, QStringLiteral("reverse.png"));
    const RVBarcode normal(QRect(0, 0, 5, 5), 1, false, QStringLiteral("normal.png"));
    const RVBarcode secondOnPageOne(QRect(0, 0, 5, 5), 1, false, QStringLiteral("second.png"));
    struct Row
    {
        QList<RVBarcode> barcodes;
        int page;
        int lastPage;
        const char *image;
    };
    // A reverse barcode counts from the end: page 23 of 24 fits number 1 because 24 - 23 = 1. On
    // page 1 of 2 both kinds fit and the earlier entry wins. In the row with the int limits, 0
    // minus the smallest int does not fit an int, and the lookup must still find nothing.
    for (const Row &row : {
             Row {{reverse}, 23, 24, "reverse.png"},
             Row {{reverse}, 1, 24, ""},
             Row {{normal}, 1, 24, "normal.png"},
             Row {{normal}, 23, 24, ""},
             Row {{normal, secondOnPageOne}, 1, 24, "normal.png"},
             Row {{reverse, normal}, 1, 2, "reverse.png"},
             Row {{RVBarcode(QRect(), std::numeric_limits<int>::min(), true, QStringLiteral("far.png"))},
                  std::numeric_limits<int>::max(),
                  0,
                  ""},
             Row {{}, 1, 24, ""},
         }) {
        RVBarcodeList list;
        list.append(row.barcodes);
        const RVBarcode found = list.barcodeOnPage(row.page, row.lastPage);
        EXPECT_EQ(found.imageName(), QString::fromUtf8(row.image)) << row.page << "/" << row.lastPage;
        // An empty image marks the rows without a match, for which the list hands back an invalid
        // barcode with page 0.
        if (QByteArray(row.image).isEmpty()) {
            EXPECT_FALSE(found.isValid());
            EXPECT_EQ(found.pageNr(), 0);
            EXPECT_FALSE(found.isReverseOrder());
        }
    }
}

} // namespace
