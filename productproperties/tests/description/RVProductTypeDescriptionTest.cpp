/*
 * Pins down what a product description reads from its XML element and what it derives from it. The
 * helpers describe, book and spines turn short strings into a parsed document and then into a
 * description, and the tests compare its answers with fixed values, often row by row from a table.
 * The first group covers defaults and attributes, the second the queries that combine several
 * attributes with a page count, and the last the templates taken from the user defaults folder.
 * Where warnings matter, a message capture is opened before the call that may emit them.
 */
#include "productproperties/description/RVProductTypeDescription.h"

#include "core/config/RVDirectoryConfig.h"
#include "productproperties/tests/RVDomFixture.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int INT_MAXIMUM = std::numeric_limits<int>::max();
constexpr int INT_MINIMUM = std::numeric_limits<int>::min();

/// The description of the first product element of theXml.
RVProductTypeDescription describe(const QString &theXml)
{
    const QDomDocument document = parseFixture(theXml);
    QDomElement product = document.documentElement();
    // Accepts a bare product as root as well as a wrapper around it. Without a product child the
    // element is null, and the description is then built from that.
    if (product.tagName() != QLatin1String("product"))
        product = product.firstChildElement(QStringLiteral("product"));
    return RVProductTypeDescription(product);
}

RVProductTypeDescription book(const QString &theAttributes, const QString &theChildren)
{
    // Both texts go into one arg call, which substitutes in a single pass, so a percent sign with
    // a digit inside the attributes would not be taken for a placeholder. The fixed name makes it
    // a book, which matters for the spine adjustment.
    return describe(QStringLiteral("<product name=\"ALB6\" %1>%2</product>").arg(theAttributes, theChildren));
}

QString spines(const QList<int> &thePages, const QList<int> &theWidths = {})
{
    QString text = QStringLiteral("<spines>");
    for (int i = 0; i < thePages.size(); ++i)
        text += QStringLiteral("<spine pages=\"%1\" width=\"%2\"/>").arg(thePages.at(i)).arg(theWidths.value(i, 0));
    return text + QStringLiteral("</spines>");
}

QList<RVPageTypeEnum> values(const RVPageTypeList &theList)
{
    QList<RVPageTypeEnum> result;
    for (const RVPageType &type : theList)
        result.append(type.value());
    return result;
}

// Braced expectations such as {10, 10, 30, 0} fill the fields in this order: vertical sides first,
// then left and right.
struct Margins
{
    int top, bottom, left, right;
};

::testing::AssertionResult marginsAre(const RVMargins &theMargins, const Margins &theExpected)
{
    if (theMargins.top() == theExpected.top && theMargins.bottom() == theExpected.bottom &&
        theMargins.left() == theExpected.left && theMargins.right() == theExpected.right)
        return ::testing::AssertionSuccess();
    // The failure text lists the actual margins in the same order as the expected ones: top,
    // bottom, left, right.
    return ::testing::AssertionFailure() << theMargins.top() << " " << theMargins.bottom() << " " << theMargins.left()
                                         << " " << theMargins.right();
}

} // namespace

TEST(RVProductTypeDescriptionReading, BareElementTakesEveryDefault)
{
    RVMessageCapture capture; // the empty name reads no user file, with a warning
    const RVProductTypeDescription bare = describe(QStringLiteral("<product/>"));
    EXPECT_EQ(bare.safetyMargin(), 0);
    EXPECT_EQ(bare.defaultSellingPages(), -1);
    EXPECT_EQ(bare.explicitNumberOfProducts(), 1);
    EXPECT_EQ(bare.explicitNumberOfNormalPages(), 1);
    EXPECT_EQ(bare.assemblyWay(), ASSEMBLY_WAY_FACTORY);
    EXPECT_EQ(bare.jigTypeFlags(),
              JIG_TYPE_BACKGROUND | JIG_TYPE_CLIPART | JIG_TYPE_CONTENT | JIG_TYPE_LAYOUT | JIG_TYPE_MASK);
    EXPECT_TRUE(bare.hasAssistant());
    EXPECT_TRUE(bare.horizontalPages());
    EXPECT_TRUE(bare.canHaveBorder());
    EXPECT_TRUE(bare.canHaveShadow());
    EXPECT_EQ(bare.cardAlignmentStyle(), 0);
    // A product element without a usable size answers 0 by 0, unlike a default-constructed
    // description, which answers -1 by -1.
    EXPECT_EQ(bare.usablePrintSize(RVPageType(PAGE_TYPE_NORMAL), -1), QSize(0, 0));
    EXPECT_EQ(bare.bleedMarginNormal(), RVBleedMargin(0, 0));
    EXPECT_EQ(bare.bleedMarginCover(), RVBleedMargin(0, 0));
    // With no spine entries the minimum stays at the largest int, so a caller must not take it for
    // a real page count.
    EXPECT_EQ(bare.minPages(), INT_MAXIMUM);
    EXPECT_EQ(bare.foldMargin(), 0);
    EXPECT_EQ(bare.pageNumberFontSize(), 24);
    EXPECT_EQ(bare.pageNumberVerticalIndent(), 50.0);
    ASSERT_EQ(bare.countAbstractPages(), 1);
    EXPECT_EQ(bare.abstractPageTypes().first().value(), PAGE_TYPE_NONE);
    EXPECT_FALSE(bare.legacyProduct().isValid());
    EXPECT_EQ(capture.count(QStringLiteral("no user defaults")), 1);
}

TEST(RVProductTypeDescriptionReading, AttributesAsTheFileSaysThem)
{
    struct Case
    {
        const char *attributes;
        int horizontalBleed, verticalBleed, cardStyle;
        bool border;
    };
    // The rows fix precedence as well as plain values. The vertical bleed attribute overrides
    // bleedmargin, while bleedmarginhorizontal leaves the vertical side at 0. Card style 1 wins
    // over 2 and 2 over 3; a "no" lets the next one decide, and "on" counts like "yes". Any effect
    // other than "none" switches off both border and shadow, as the grayscale row shows.
    const Case cases[] = {
        {"bleedmargin=\"30\" bleedmarginvertical=\"10\"", 30, 10, 0, true},
        {"bleedmarginhorizontal=\"7\"", 7, 0, 0, true},
        {"imageFXs=\"grayscale\"", 0, 0, 0, false},
        {"imageFXs=\"none\"", 0, 0, 0, true},
        {"cardStyleAlignment=\"no\" varioSingleCardStyleAlignment=\"yes\" collegeBlockStyleAlignment=\"yes\"", 0, 0, 2,
         true},
        {"cardStyleAlignment=\"yes\" varioSingleCardStyleAlignment=\"yes\"", 0, 0, 1, true},
        {"collegeBlockStyleAlignment=\"on\"", 0, 0, 3, true},
    };
    for (const Case &c : cases) {
        const RVProductTypeDescription description = book(QLatin1String(c.attributes), QString());
        EXPECT_EQ(description.bleedMarginNormal(), RVBleedMargin(c.horizontalBleed, c.verticalBleed)) << c.attributes;
        EXPECT_EQ(description.cardAlignmentStyle(), c.cardStyle) << c.attributes;
        EXPECT_EQ(description.canHaveBorder(), c.border) << c.attributes;
        EXPECT_EQ(description.canHaveShadow(), c.border) << c.attributes;
    }
    // An unknown word next to a known one does not discard the list: the flags still come out as
    // 3.
    EXPECT_EQ(book(QStringLiteral("assemblyWay=\"client,bogus\""), QString()).assemblyWay(), 3);
}

TEST(RVProductTypeDescriptionReading, SpineAdjustmentOnlyWhenTheSmallestBookHasASpine)
{
    // The smallest book, 24 pages, has width 0, so nothing is shifted: 48 pages keep 8 and the
    // cover keeps its full extra of 100.
    const RVProductTypeDescription unchanged =
        book(QStringLiteral("coverextrahorizontal=\"100\""), spines({24, 48}, {0, 8}));
    EXPECT_EQ(unchanged.spineWidth(24), 0);
    EXPECT_EQ(unchanged.spineWidth(48), 8);
    EXPECT_EQ(unchanged.coverSize().width(), 100);

    // A width of 6 at 24 pages triggers the adjustment: both widths grow by 20, from 6 to 26 and
    // from 8 to 28, and the horizontal cover extra drops by 10, from 100 to 90. No usable size is
    // given, so the cover width here is the extra alone.
    const RVProductTypeDescription adjusted =
        book(QStringLiteral("coverextrahorizontal=\"100\""), spines({24, 48}, {6, 8}));
    EXPECT_EQ(adjusted.spineWidth(24), 26);
    EXPECT_EQ(adjusted.spineWidth(48), 28);
    EXPECT_EQ(adjusted.coverSize().width(), 90);

    // Only books: a calendar keeps its widths.
    const RVProductTypeDescription calendar =
        describe(QStringLiteral("<product name=\"CAL6\">%1</product>").arg(spines({24, 48}, {6, 8})));
    EXPECT_EQ(calendar.spineWidth(24), 6);

    // A spine width at the int limit saturates instead of overflowing.
    const RVProductTypeDescription huge = book(QString(), spines({24}, {INT_MAXIMUM}));
    EXPECT_EQ(huge.spineWidth(24), INT_MAXIMUM);
}

TEST(RVProductTypeDescriptionReading, FoldMarginDerivedFromWidthAndOrientation)
{
    const QString shade = QStringLiteral("<surroundings><surrounding hasbindingshade=\"yes\"/></surroundings>");
    struct Case
    {
        const char *orientation;
        const char *foldAttribute;
        bool withShade;
        int expected;
    };
    // The width is 2000 in each row, so the first three results differ by orientation alone.
    // Without a binding shade nothing is derived and the margin is 0; an explicit foldmargin of 12
    // replaces the derived 107.
    const Case cases[] = {
        {"portrait", "", true, 107},
        {"landscape", "", true, 81},
        {"quadratic", "", true, 89},
        {"portrait", "", false, 0},
        {"portrait", "foldmargin=\"12\"", true, 12},
    };
    for (const Case &c : cases) {
        const RVProductTypeDescription description =
            book(QLatin1String(c.foldAttribute),
                 QStringLiteral("<usablesize width=\"2000\" height=\"1000\" orientation=\"%1\"/>%2")
                     .arg(QLatin1String(c.orientation), c.withShade ? shade : QString()));
        EXPECT_EQ(description.foldMargin(), c.expected) << c.orientation << " " << c.foldAttribute;
    }
}

TEST(RVProductTypeDescriptionReading, ListsVariantsAndCategories)
{
    const RVProductTypeDescription description =
        book(QStringLiteral("coverBackgroundCategories=\" a, b,,c \""),
             QStringLiteral("<productionnumbering>3, 1, x,, 2</productionnumbering>"
                            "<variants type=\"Farbe\"><a>color:red</a><b>color:blue</b></variants>"));
    // The word x and the empty entry are dropped and the rest keeps the file's order; the numbers
    // are not sorted.
    EXPECT_EQ(description.productionNumberingList(3), (QList<int> {3, 1, 2}));
    // The attribute is trimmed as a whole before it is split, so the outer blanks vanish, the
    // blank before b stays part of that name, and the empty entry between the two commas is
    // skipped.
    EXPECT_EQ(description.allowedBackgroundCategories(),
              (QStringList {QStringLiteral("a"), QStringLiteral(" b"), QStringLiteral("c")}));
    EXPECT_EQ(description.variantDescription(), QStringLiteral("Farbe"));
    EXPECT_EQ(description.variants(), (QStringList {QStringLiteral("color:red"), QStringLiteral("color:blue")}));
    EXPECT_TRUE(description.contentAllowedOnPage(1000));

    // With no categories in the file the result depends on the product: this wall product falls
    // back to one category and does not want full backgrounds, while the calendar below does.
    const RVProductTypeDescription wallDecor = describe(QStringLiteral("<product name=\"20x30AGP\"/>"));
    EXPECT_EQ(wallDecor.allowedBackgroundCategories(), QStringList {QStringLiteral("Einfarbig")});
    EXPECT_TRUE(wallDecor.fullBackgroundOnEachPage() == false);
    EXPECT_TRUE(describe(QStringLiteral("<product name=\"CAL6\"/>")).fullBackgroundOnEachPage());
}

TEST(RVProductTypeDescriptionQueries, PageIncrementFromTheSpineTable)
{
    struct Case
    {
        QList<int> pages;
        int min, max, increment;
    };
    // The increment is the distance between the two smallest page counts, whatever order the file
    // has: 24, 26, 40 gives 2, not 14. It needs more than two entries; with two or none the answer
    // is the smallest int, which means no increment is known. In the last row the distance from
    // the int minimum to a value near the maximum exceeds int, so it is held at the largest int.
    const Case cases[] = {
        {{24, 26, 28, 30}, 24, 30, 2},
        {{24, 26, 40}, 24, 40, 2},
        {{24, 26}, 24, 26, INT_MINIMUM},
        {{30, 24, 28, 26}, 24, 30, 2},
        {{}, INT_MAXIMUM, INT_MINIMUM, INT_MINIMUM},
        {{INT_MINIMUM, INT_MAXIMUM - 1, INT_MAXIMUM}, INT_MINIMUM, INT_MAXIMUM, INT_MAXIMUM},
    };
    for (const Case &c : cases) {
        const RVProductTypeDescription description = book(QString(), spines(c.pages));
        EXPECT_EQ(description.minPages(), c.min);
        EXPECT_EQ(description.maxPages(), c.max);
        EXPECT_EQ(description.pageIncrement(), c.increment) << c.pages.size();
    }
}

TEST(RVProductTypeDescriptionQueries, ProductionNumberingForAPageCount)
{
    const RVProductTypeDescription numbered =
        book(QString(), QStringLiteral("<productionnumbering>5,6</productionnumbering>"));
    const RVProductTypeDescription plain = book(QString(), QString());
    // A list shorter than the page count is continued by counting up from its last number, so 5,6
    // becomes 5, 6, 7, 8. A longer one is cut, and a count of zero or less gives an empty list.
    // Without a list the numbering starts at 1.
    EXPECT_EQ(numbered.productionNumberingList(4), (QList<int> {5, 6, 7, 8}));
    EXPECT_EQ(numbered.productionNumberingList(1), (QList<int> {5}));
    EXPECT_EQ(numbered.productionNumberingList(0), QList<int>());
    EXPECT_EQ(numbered.productionNumberingList(-3), QList<int>());
    EXPECT_EQ(plain.productionNumberingList(3), (QList<int> {1, 2, 3}));
}

TEST(RVProductTypeDescriptionQueries, PageListExpansion)
{
    const RVProductTypeDescription description =
        book(QString(), QStringLiteral("<pages>cover,spine,normalpages,cover</pages>"));
    // The normalpages entry is replaced in place by as many normal pages as asked for, here 3,
    // while cover and spine appear once for each mention. With a count of 0 the entry disappears
    // and the others remain.
    EXPECT_EQ(values(description.pageTypes(3)),
              (QList<RVPageTypeEnum> {PAGE_TYPE_COVER, PAGE_TYPE_SPINE, PAGE_TYPE_NORMAL, PAGE_TYPE_NORMAL,
                                      PAGE_TYPE_NORMAL, PAGE_TYPE_COVER}));
    EXPECT_EQ(values(description.pageTypes(0)),
              (QList<RVPageTypeEnum> {PAGE_TYPE_COVER, PAGE_TYPE_SPINE, PAGE_TYPE_COVER}));
    EXPECT_TRUE(description.hasSpine());
    EXPECT_TRUE(description.hasCover());

    RVMessageCapture capture;
    // An unknown page type leaves the list without a usable entry, and the answer is then a single
    // normal page even though 5 were asked for. The capture is opened before the element is read,
    // so the warning is counted wherever it is raised.
    const RVProductTypeDescription broken = book(QString(), QStringLiteral("<pages>bogus</pages>"));
    EXPECT_EQ(values(broken.pageTypes(5)), QList<RVPageTypeEnum> {PAGE_TYPE_NORMAL});
    EXPECT_EQ(capture.count(QStringLiteral("Illegaler Seitentyp in fotobook.xml")), 1);
}

TEST(RVProductTypeDescriptionQueries, PageRunsDoNotMultiplyOut)
{
    constexpr int MAXIMUM = RVProductTypeDescription::ourMaximumPages;
    struct Case
    {
        int runs;
        int pageCount;
        int pages; // 0: refused
    };
    // Two covers around the runs.
    const Case cases[] = {
        {1, MAXIMUM - 2, MAXIMUM}, {1, MAXIMUM - 1, 0}, {1000, MAXIMUM / 1000 - 1, 1000 * (MAXIMUM / 1000 - 1) + 2},
        {1000, MAXIMUM / 1000, 0}, {MAXIMUM, 0, 2},     {MAXIMUM, -5, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.runs << " runs of " << c.pageCount << " pages");
        QStringList keys {QStringLiteral("cover")};
        // Two different keys alternate, and both must expand to normal pages, as the count at the
        // end of the loop shows.
        for (int run = 0; run < c.runs; ++run)
            keys << (run % 2 ? QStringLiteral("normalpages") : QStringLiteral("simplexmonthcalendar"));
        keys << QStringLiteral("cover");
        const RVProductTypeDescription description =
            book(QString(), QStringLiteral("<pages>%1</pages>").arg(keys.join(QLatin1Char(','))));
        // Opened after the description is built, so only the messages of pageTypes count: one for
        // a refusal, none otherwise.
        const RVMessageCapture capture;
        const RVPageTypeList pages = description.pageTypes(c.pageCount);
        EXPECT_EQ(pages.size(), c.pages);
        EXPECT_EQ(capture.messages().size(), c.pages == 0 ? 1 : 0);
        if (c.pages > 0) {
            EXPECT_EQ(pages.first().value(), PAGE_TYPE_COVER);
            EXPECT_EQ(pages.last().value(), PAGE_TYPE_COVER);
            EXPECT_EQ(pages.count(RVPageType(PAGE_TYPE_NORMAL)), c.pages - 2);
        }
    }
}

TEST(RVProductTypeDescriptionQueries, ManyPageRunsCostLittle)
{
    if (!RVTestChild::inFreshProcess({}, false, 400))
        return;
    // 1.2 MB of runs.
    const RVProductTypeDescription description = book(
        QString(), QStringLiteral("<pages>cover,%1cover</pages>").arg(QStringLiteral("normalpages,").repeated(100000)));
    const RVMessageCapture capture;
    const qint64 start = rvThreadCpuMilliseconds();
    // The lowest count, 24, would already make 2400002 pages. Each call must refuse with an empty
    // list and one message, and the time limit covers the three calls together, not the reading of
    // the list.
    for (const int pageCount : {24, 96, 200})
        EXPECT_TRUE(description.pageTypes(pageCount).isEmpty());
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 2000);
    EXPECT_EQ(capture.messages().size(), 3);
}

TEST(RVProductTypeDescriptionQueries, PageAlignmentOnTheSpread)
{
    struct Case
    {
        const char *attributes;
        const char *pages;
        QList<RVPageAlignment> expected;
    };
    // In a hardcover the sides alternate from the left, and a spine at index 1 takes the middle
    // and moves the following pages on, so index 2 is right and index 3 left. Pages that are not
    // horizontal swap left, middle and right for top, center and bottom. The simplex binding puts
    // each listed page on the right, even with a spine in the list, unless a card style is set:
    // the vario style centers them, the plain one alternates.
    const Case cases[] = {
        {"binding=\"hardcover\"",
         "cover,spine,normalpages",
         {PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_MIDDLE, PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT}},
        {"binding=\"hardcover\" horizontalPages=\"no\"",
         "cover,spine,normalpages",
         {PAGE_ALIGNMENT_TOP, PAGE_ALIGNMENT_CENTER, PAGE_ALIGNMENT_BOTTOM, PAGE_ALIGNMENT_TOP, PAGE_ALIGNMENT_BOTTOM}},
        {"binding=\"hardcover\"",
         "normalpages",
         {PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_LEFT}},
        {"binding=\"CALENDAR_SIMPLEX\" varioSingleCardStyleAlignment=\"yes\"",
         "normalpages",
         {PAGE_ALIGNMENT_MIDDLE, PAGE_ALIGNMENT_MIDDLE, PAGE_ALIGNMENT_MIDDLE, PAGE_ALIGNMENT_MIDDLE,
          PAGE_ALIGNMENT_MIDDLE}},
        {"binding=\"CALENDAR_SIMPLEX\"",
         "cover,spine",
         {PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_RIGHT,
          PAGE_ALIGNMENT_RIGHT}},
        {"binding=\"CALENDAR_SIMPLEX\" horizontalPages=\"no\" cardStyleAlignment=\"yes\"",
         "normalpages",
         {PAGE_ALIGNMENT_TOP, PAGE_ALIGNMENT_BOTTOM, PAGE_ALIGNMENT_TOP, PAGE_ALIGNMENT_BOTTOM, PAGE_ALIGNMENT_TOP}},
    };
    for (const Case &c : cases) {
        const RVProductTypeDescription description =
            book(QLatin1String(c.attributes), QStringLiteral("<pages>%1</pages>").arg(QLatin1String(c.pages)));
        for (int index = 0; index < c.expected.size(); ++index)
            EXPECT_EQ(description.pageAlignment(index), c.expected.at(index)) << c.attributes << " page " << index;
    }
}

TEST(RVProductTypeDescriptionQueries, BleedMarginsByPageAndCount)
{
    const RVProductTypeDescription description =
        book(QStringLiteral("bleedmargin=\"30\" bleedmarginvertical=\"10\" bleedmargincover=\"50\""), QString());
    const RVPageContext normalLeft(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT);
    const RVPageContext normalRight(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_RIGHT);
    const RVPageContext spine(RVPageType(PAGE_TYPE_SPINE), PAGE_ALIGNMENT_MIDDLE);
    const RVPageContext cover(RVPageType(PAGE_TYPE_FULL_COVER), PAGE_ALIGNMENT_LEFT);
    // A single page has no neighbour and bleeds on both sides with 30. With two pages the side
    // facing the other one gets 0: right for a left page, left for a right page. The vertical
    // margin is 10 throughout.
    EXPECT_TRUE(marginsAre(description.bleedMargins(normalLeft, 1), {10, 10, 30, 30}));
    EXPECT_TRUE(marginsAre(description.bleedMargins(normalLeft, 2), {10, 10, 30, 0}));
    EXPECT_TRUE(marginsAre(description.bleedMargins(normalRight, 2), {10, 10, 0, 30}));
    // Spine and cover use the cover bleed of 50, which also fills the vertical sides because no
    // separate vertical value is given. The spine has cover parts on both sides, so both of its
    // sides are 0.
    EXPECT_TRUE(marginsAre(description.bleedMargins(spine, 24), {50, 50, 0, 0}));
    EXPECT_TRUE(marginsAre(description.bleedMargins(cover, 24), {50, 50, 50, 0}));

    const RVProductTypeDescription card =
        book(QStringLiteral("bleedmargin=\"30\" cardStyleAlignment=\"yes\""), QString());
    // With card style alignment each page bleeds on its own, so the inner side keeps its 30 even
    // with two pages.
    EXPECT_TRUE(marginsAre(card.bleedMargins(normalLeft, 2), {30, 30, 30, 30}));
}

TEST(RVProductTypeDescriptionQueries, UsablePrintSizesAndSizeSpec)
{
    // The spine width of 0 matters: a wider one would trigger the book adjustment and shrink the
    // horizontal cover extra, and the full cover would no longer be 2000 + 100 by 1500 + 40.
    const RVProductTypeDescription description = book(
        QStringLiteral("coverextrahorizontal=\"100\" coverextravertical=\"40\" bleedmargin=\"30\" "
                       "normalpagehorizontalclamp=\"15\""),
        QStringLiteral("<usablesize width=\"2000\" height=\"1500\" orientation=\"landscape\"/>") + spines({24}, {0}));
    EXPECT_EQ(description.usablePrintSize(RVPageType(PAGE_TYPE_FOIL_COVER), 24), QSize(2000, 1500));
    EXPECT_EQ(description.usablePrintSize(RVPageType(PAGE_TYPE_FULL_COVER), 24), QSize(2100, 1540));
    EXPECT_EQ(description.usablePrintSize(RVPageType(PAGE_TYPE_COVER), 24), QSize(2000, 1500));
    EXPECT_EQ(description.usablePrintSize(RVPageType(PAGE_TYPE_SPINE), 24), QSize(0, 1540));
    {
        RVMessageCapture capture;
        // The spine takes its width from the page count and its height from the cover. With -1
        // there is no count to look up, so a warning is given and the width stays 0.
        EXPECT_EQ(description.usablePrintSize(RVPageType(PAGE_TYPE_SPINE), -1), QSize(0, 1540));
        EXPECT_EQ(capture.count(QStringLiteral("ohne das eine Seitenanzahl")), 1);
    }
    const RVPageSizeSpec spec =
        description.sizeSpec(RVPageSizeKey(RVPageContext(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT), 24));
    // The width is 2000 plus 30 on the outer side only, as a left page has no inner bleed; the
    // height is 1500 plus 30 above and below.
    EXPECT_EQ(spec.totalSize(), QSize(2030, 1560));
    EXPECT_EQ(spec.horizontalClampExtra(), 15);
    EXPECT_TRUE(description.isValid());
}

TEST(RVProductTypeDescriptionQueries, EmptyDescription)
{
    const RVProductTypeDescription empty;
    EXPECT_FALSE(empty.isValid());
    // An unset QSize is -1 by -1 in Qt, and the cover size here comes out at -2 by -2, so the
    // numbers mean nothing until isValid holds.
    EXPECT_EQ(empty.coverSize(), QSize(-2, -2));
    EXPECT_EQ(empty.minPages(), INT_MAXIMUM);
    EXPECT_EQ(empty.maxPages(), INT_MINIMUM);
    EXPECT_EQ(empty.usablePrintSize(RVPageType(PAGE_TYPE_NORMAL), -1), QSize(-1, -1));
    EXPECT_EQ(empty.assemblyWay(), ASSEMBLY_WAY_FACTORY);
    EXPECT_EQ(values(empty.pageTypes(4)), QList<RVPageTypeEnum> {PAGE_TYPE_NORMAL});
}

TEST(RVProductTypeDescriptionQueries, Compatibility)
{
    const QString size = QStringLiteral("<usablesize width=\"10\" height=\"10\" orientation=\"portrait\"/>");
    const RVProductTypeDescription hard = book(QStringLiteral("binding=\"hardcover\" paper=\"glossy\""), size);
    const RVProductTypeDescription soft = book(QStringLiteral("binding=\"softcover\" paper=\"glossy\""), size);
    const RVProductTypeDescription matt = book(QStringLiteral("binding=\"hardcover\" paper=\"indigo-matt\""), size);
    // The second argument selects what must agree. With 0 a different binding is accepted, with 1
    // it is not; 2 compares the paper, which 1 and 4 leave out.
    EXPECT_TRUE(hard.isCompatible(soft, 0));
    EXPECT_FALSE(hard.isCompatible(soft, 1));
    EXPECT_TRUE(hard.isCompatible(matt, 1 | 4));
    EXPECT_FALSE(hard.isCompatible(matt, 2));
    // The usable size is compared even with no flag set: this one has another orientation and no
    // width or height.
    EXPECT_FALSE(hard.isCompatible(book(QString(), QStringLiteral("<usablesize orientation=\"landscape\"/>")), 0));
}

/// The user's defaults file is named by the trimmed product code and read only from the
/// user defaults folder; a bait at every path a crafted name could reach stays unread.
TEST(RVProductTypeDescriptionUserDefaults, ReadOnlyFromTheUserFolder)
{
    const QString folder = RVDirectoryConfig::instance()->userDefaultsPath();
    const QByteArray bait = "<defaults><default theme=\"normal\" pageType=\"normal\" alignment=\"left\" "
                            "templates=\"bait\"/></defaults>";
    const QByteArray real = "<defaults><default theme=\"normal\" pageType=\"normal\" alignment=\"left\" "
                            "templates=\"mine\"/></defaults>";
    QDir parent(folder);
    parent.cdUp();
    // Each write is asserted, because a bait that was never created would let the checks below
    // pass without proving anything.
    ASSERT_FALSE(RVTestEnvironment::writeFile(parent.path(), QStringLiteral("evil.xml"), bait).isEmpty());
    ASSERT_FALSE(RVTestEnvironment::writeFile(folder, QStringLiteral("a/b.xml"), bait).isEmpty());
    ASSERT_FALSE(RVTestEnvironment::writeFile(folder, QStringLiteral(".xml"), bait).isEmpty());
    ASSERT_FALSE(RVTestEnvironment::writeFile(folder, QStringLiteral("X.xml"), real).isEmpty());
    ASSERT_FALSE(RVTestEnvironment::writeFile(folder, QStringLiteral("ALB7.xml"), "<other/>").isEmpty());

    const RVDefaultTemplateKey key(QStringLiteral("normal"),
                                   RVPageContext(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT),
                                   RVDefaultTemplateKey::BackgroundTemplate);
    struct Case
    {
        const char *name;
        const char *expected;
        int warnings;
    };
    // The names with a path separator and the empty one must find nothing and warn once, though a
    // bait lies at the matching path for most of them. Blanks around X are trimmed, so X.xml is
    // read. The ALB7 file exists but holds no defaults, which gives no template and no warning.
    const Case cases[] = {
        {"../evil", "", 1}, {"a/b", "", 1}, {"a\\b", "", 1}, {"", "", 1}, {" X ", "mine", 0}, {"ALB7", "", 0},
    };
    for (const Case &c : cases) {
        // Starts before the description is built and anew for each row, so the count belongs to
        // one name.
        RVMessageCapture capture;
        const RVProductTypeDescription description =
            describe(QStringLiteral("<product name=\"%1\"/>").arg(QLatin1String(c.name)));
        EXPECT_EQ(description.findDefaultTemplate(key, false, true), QLatin1String(c.expected)) << c.name;
        EXPECT_EQ(capture.count(QStringLiteral("no user defaults")), c.warnings) << c.name;
    }
}

TEST(RVProductTypeDescriptionUserDefaults, UserChoicesWinOnlyWhenAskedFor)
{
    const RVDefaultTemplateKey key(QStringLiteral("normal"),
                                   RVPageContext(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT),
                                   RVDefaultTemplateKey::BackgroundTemplate);
    RVProductTypeDescription description =
        book(QString(),
             QStringLiteral("<defaults><default pageType=\"normal\" alignment=\"left\" "
                            "templates=\"shipped\"/></defaults>"));
    const QDomDocument user = parseFixture(
        QStringLiteral("<defaults><default pageType=\"normal\" alignment=\"left\" templates=\"chosen\"/></defaults>"));
    // Adds the user's choices after construction; the shipped template stays stored beside them,
    // as the last check shows.
    description.updateDefaultUserTemplatesMap(user.documentElement());
    // The last argument decides whether user choices are considered. Neither default names a
    // theme, yet both match a key with the theme normal.
    EXPECT_EQ(description.findDefaultTemplate(key, false, true), QStringLiteral("chosen"));
    EXPECT_EQ(description.findDefaultTemplate(key, false, false), QStringLiteral("shipped"));
}
