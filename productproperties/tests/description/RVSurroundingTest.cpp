/*
 * Follows a surrounding from its XML element to the page it is chosen for. Raw flag numbers and
 * XML strings are turned into keys and descriptions by two small helpers, so that a row can state
 * odd combinations briefly. The matching rule is checked on bare keys first, then through a
 * description that derives its key from its attributes, and last through a list that searches its
 * descriptions in document order. The ordering tests fix which field decides first.
 */
#include "productproperties/description/RVSurroundingDescriptionList.h"
#include "productproperties/tests/RVDomFixture.h"

#include <gtest/gtest.h>

namespace {

/// The first "surrounding" of theXml, a "surrounding" element or a product element.
RVSurroundingDescription readOne(const QString &theXml)
{
    const QDomDocument document = parseFixture(theXml);
    return RVSurroundingDescription(document.documentElement());
}

// Takes plain numbers so that rows can combine flags, as in 69503, or pass an alignment of 0. The
// index -1 stands for no particular page.
RVSurroundingKey pageKey(qint32 thePageType, qint32 theAlignment, int theIndex)
{
    return RVSurroundingKey(RVPageContext(RVPageTypeEnum(thePageType), RVPageAlignment(theAlignment)), theIndex);
}

TEST(RVSurroundingDescription, ElementWithoutAttributesIsABookForEveryPage)
{
    const RVSurroundingDescription description = readOne(QStringLiteral("<surrounding/>"));
    EXPECT_EQ(description.surroundingType(), SURROUNDING_TYPE_BOOK);
    EXPECT_EQ(description.pageTypes(), RVPageType(PAGE_TYPE_ALL));
    // 119 is 127 without the bit 8, and 8 is what "fullpage" reads as. A surrounding without an
    // alignment therefore leaves out full pages.
    EXPECT_EQ(qint32(description.alignments()), 119);
    EXPECT_EQ(description.pageNr(), -1);
    EXPECT_TRUE(description.paintOnTop());
    EXPECT_FALSE(description.hasBindingShade());
    EXPECT_TRUE(description.imageResource().isEmpty());
    EXPECT_EQ(description.imageRect(), QRect());
    EXPECT_TRUE(description.isValid());
    // An element without attributes is valid, a default-constructed description is not; callers
    // can tell "nothing found" by that.
    EXPECT_FALSE(RVSurroundingDescription().isValid());
}

TEST(RVSurroundingDescription, ReadsItsAttributes)
{
    struct Row
    {
        const char *attributes;
        qint32 type;
        qint32 pageTypes;
        qint32 alignments;
        int pageNr;
    };
    // Keys are read without regard to case or outer blanks, and several are joined by commas:
    // "normal,empty" is 16 + 32 = 48. An absent attribute and an unreadable one differ: without
    // pageType the result is 69503, with "no key" it is 0. An unknown or empty alignment gives 1.
    // For pageNr, "x" gives 0 but an empty text gives -1.
    for (const Row &row : {
             // A surrounding that is only a frame drops its page type, page number and alignment
             // and gets 69503, -1 and 127, full pages included. As soon as book is added, 16 + 1 =
             // 17, the attributes count again.
             Row {"type=\"frame\" pageType=\"spine\" pageNr=\"2\" alignment=\"left\"", 16, 69503, 127, -1},
             Row {"type=\"FRAME,book\" pageType=\"spine\" pageNr=\"2\"", 17, 1, 119, 2},
             Row {"type=\"no key\"", 0, 69503, 119, -1},
             Row {"type=\" gift \" pageType=\"normal,empty\" alignment=\"fullpage\"", 2, 48, 8, -1},
             Row {"alignment=\"no key\" pageType=\"no key\" pageNr=\"x\"", 1, 0, 1, 0},
             Row {"alignment=\"\" pageType=\"\" pageNr=\"\"", 1, 0, 1, -1},
         }) {
        const RVSurroundingDescription description =
            readOne(QStringLiteral("<surrounding %1/>").arg(QString::fromUtf8(row.attributes)));
        EXPECT_EQ(qint32(description.surroundingType()), row.type) << row.attributes;
        EXPECT_EQ(qint32(description.pageTypes().value()), row.pageTypes) << row.attributes;
        EXPECT_EQ(qint32(description.alignments()), row.alignments) << row.attributes;
        EXPECT_EQ(description.pageNr(), row.pageNr) << row.attributes;
    }

    // Covers the attributes the table leaves out; yes and no are accepted as truth values in any
    // case, and the image name is trimmed.
    const RVSurroundingDescription full =
        readOne(QStringLiteral("<surrounding paintOnTop=\"no\" hasbindingshade=\"Yes\" image=\" frame.png \" "
                               "x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>"));
    EXPECT_FALSE(full.paintOnTop());
    EXPECT_TRUE(full.hasBindingShade());
    EXPECT_EQ(full.imageResource(), QStringLiteral("frame.png"));
    EXPECT_EQ(full.imageRect(), QRect(1, 2, 30, 40));
    // The bool after -1 is paintOnTop and the last one is the binding shade. Comparing whole
    // objects also covers the fields left at their defaults.
    EXPECT_EQ(full,
              RVSurroundingDescription(SURROUNDING_TYPE_BOOK, RVPageType(PAGE_TYPE_ALL), RVPageAlignment(119), -1,
                                       false, QStringLiteral("frame.png"), QRect(1, 2, 30, 40), true));
}

TEST(RVSurroundingKey, AppliesByContextOrByIndex)
{
    struct Row
    {
        const char *what;
        RVSurroundingKey surrounding;
        RVSurroundingKey page;
        bool applies;
    };
    // Equal indexes are enough, whatever the contexts, even when both are -1. Otherwise the
    // surrounding needs the index -1 and a shared bit in both page type and alignment. Default
    // alignments miss a full page since 119 & 8 is 0, and alignment 0 shares no bit even with
    // another 0.
    for (const Row &row : {
             Row {"any page of its context", pageKey(16, 1, -1), pageKey(16, 1, 5), true},
             Row {"another page type", pageKey(16, 1, -1), pageKey(1, 1, 5), false},
             Row {"another alignment", pageKey(16, 1, -1), pageKey(16, 2, 5), false},
             Row {"its index, context matching", pageKey(16, 1, 5), pageKey(16, 1, 5), true},
             Row {"another index, context matching", pageKey(16, 1, 5), pageKey(16, 1, 6), false},
             Row {"its index, whatever the context", pageKey(1, 4, 3), pageKey(16, 1, 3), true},
             Row {"another index, context not matching", pageKey(1, 4, 3), pageKey(16, 1, 4), false},
             Row {"a page key for any page", pageKey(1, 4, -1), pageKey(16, 1, -1), true},
             Row {"default alignments and a full page", pageKey(69503, 119, -1), pageKey(16, 8, 7), false},
             Row {"a surrounding bound to that full page", pageKey(69503, 119, 7), pageKey(16, 8, 7), true},
             Row {"alignment 0", pageKey(16, 0, -1), pageKey(16, 0, 2), false},
         }) {
        // The call has a direction: the surrounding's key is asked and the page's key is the
        // argument, because -1 on the surrounding's side opens it to pages of any index.
        EXPECT_EQ(row.surrounding.isOkayFor(row.page), row.applies) << row.what;
    }
}

TEST(RVSurroundingKey, OrdersByIndexThenContext)
{
    EXPECT_EQ(RVSurroundingKey().pageIndex(), -1);
    EXPECT_EQ(RVSurroundingKey().pageContext(), RVPageContext());
    // The lower index wins although its page type and alignment are the larger numbers, so the
    // index must be compared first.
    EXPECT_TRUE(pageKey(69503, 127, 1) < pageKey(1, 1, 2));
    EXPECT_FALSE(pageKey(1, 1, 2) < pageKey(69503, 127, 1));
    // With equal indexes the page type decides, and with equal page types the alignment does.
    EXPECT_TRUE(pageKey(1, 1, 2) < pageKey(16, 1, 2));
    EXPECT_TRUE(pageKey(16, 1, 2) < pageKey(16, 2, 2));
    EXPECT_EQ(pageKey(16, 1, 2), pageKey(16, 1, 2));
    EXPECT_NE(pageKey(16, 1, 2), pageKey(16, 1, 3));
}

TEST(RVSurroundingDescription, SuitsPagesByItsKey)
{
    // Being only a frame, it loses spine and page 2 on reading and so suits full page 7 in the
    // table.
    const RVSurroundingDescription frame =
        readOne(QStringLiteral("<surrounding type=\"Frame\" pageType=\"spine\" pageNr=\"2\"/>"));
    // The same attributes with book added stay in force, which binds this one to page 2.
    const RVSurroundingDescription frameAndBook =
        readOne(QStringLiteral("<surrounding type=\"frame,book\" pageType=\"spine\" pageNr=\"2\"/>"));
    const RVSurroundingDescription anyPage = readOne(QStringLiteral("<surrounding/>"));
    const RVSurroundingDescription spineThree =
        readOne(QStringLiteral("<surrounding pageType=\"spine\" pageNr=\"3\"/>"));
    struct Row
    {
        const char *what;
        // Refers to the named descriptions above, which outlive the table.
        const RVSurroundingDescription &description;
        RVSurroundingKey page;
        bool suits;
    };
    // The rows for spineThree show that a bound index overrides the page type: normal page 3 is
    // suitable although the element says spine, and normal page 4 is not.
    for (const Row &row : {
             Row {"frame, full page", frame, pageKey(16, 8, 7), true},
             Row {"frame and book, normal page", frameAndBook, pageKey(16, 1, 5), false},
             Row {"frame and book, its own page", frameAndBook, pageKey(16, 1, 2), true},
             Row {"default alignments, full page", anyPage, pageKey(16, 8, 7), false},
             Row {"default alignments, center", anyPage, pageKey(32, 64, 7), true},
             Row {"spine bound to 3, normal page 3", spineThree, pageKey(16, 1, 3), true},
             Row {"spine bound to 3, normal page 4", spineThree, pageKey(16, 1, 4), false},
         }) {
        EXPECT_EQ(row.description.isSuitable(row.page), row.suits) << row.what;
    }
}

TEST(RVSurroundingDescriptionList, FirstSuitableEntryInDocumentOrderWins)
{
    // Two surroundings elements in one product must be joined into a single list in document
    // order, passing over the foreign elements inside and between them.
    const QDomDocument document =
        parseFixture(QStringLiteral("<product>"
                                    "<surroundings><surrounding pageType=\"spine\" image=\"spine.png\"/>"
                                    "<other/><surrounding image=\"first.png\"/></surroundings>"
                                    "<nothing/>"
                                    "<surroundings><surrounding image=\"second.png\" hasbindingshade=\"true\"/>"
                                    "</surroundings>"
                                    "</product>"));
    const RVSurroundingDescriptionList list(document.documentElement());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(2).imageResource(), QStringLiteral("second.png"));
    // On a normal page spine.png does not fit, while first.png and second.png both do; the earlier
    // one is taken.
    EXPECT_EQ(list.findDescription(pageKey(16, 1, 4)).imageResource(), QStringLiteral("first.png"));
    // first.png would fit this spine page too, but spine.png comes before it. A general entry
    // placed ahead of a special one would hide it.
    EXPECT_EQ(list.findDescription(pageKey(1, 4, 0)).imageResource(), QStringLiteral("spine.png"));
    // Alignment 8 is outside the default 119 of all three entries, so the search ends with an
    // invalid description.
    EXPECT_FALSE(list.findDescription(pageKey(16, 8, 4)).isValid());
    // Only second.png has the shade. The question covers the whole list, not just the entries a
    // search would return.
    EXPECT_TRUE(list.hasSurroundingWithBindingShade());

    EXPECT_FALSE(RVSurroundingDescriptionList().findDescription(RVSurroundingKey()).isValid());
    EXPECT_FALSE(RVSurroundingDescriptionList().hasSurroundingWithBindingShade());
    EXPECT_TRUE(RVSurroundingDescriptionList(QDomElement()).isEmpty());
}

TEST(RVSurroundingDescription, OrdersFieldByField)
{
    // Page type, alignment and binding shade are held constant, so the checks below say nothing
    // about their rank.
    const auto make = [](qint32 theType, int thePageNr, bool thePaintOnTop, const QRect &theRect,
                         const char *theImage) {
        return RVSurroundingDescription(RVSurroundingType(theType), RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT,
                                        thePageNr, thePaintOnTop, QString::fromUtf8(theImage), theRect, false);
    };
    const QRect rect(0, 0, 10, 10);
    // In each of the first four checks the later fields point the other way, so only the intended
    // field can give the result: type, then page number, then paintOnTop, then rectangle.
    EXPECT_TRUE(make(1, 9, true, rect, "z") < make(2, 0, false, rect, "a"));
    EXPECT_TRUE(make(1, 0, true, rect, "z") < make(1, 1, false, rect, "a"));
    EXPECT_TRUE(make(1, 0, false, rect, "z") < make(1, 0, true, rect, "a"));
    // The rectangle with the smaller y comes first even though its x is larger, 5 against 0.
    EXPECT_TRUE(make(1, 0, true, QRect(5, 0, 1, 1), "z") < make(1, 0, true, QRect(0, 1, 1, 1), "a"));
    EXPECT_TRUE(make(1, 0, true, rect, "a") < make(1, 0, true, rect, "b"));
    // Equal values must not be less than each other, as sorted containers require.
    EXPECT_FALSE(make(1, 0, true, rect, "a") < make(1, 0, true, rect, "a"));
    EXPECT_NE(make(1, 0, true, rect, "a"), make(1, 0, true, rect, "b"));
}

} // namespace
