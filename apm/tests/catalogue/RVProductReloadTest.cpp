/*
 * Checks what an existing product takes over from a new record and what it keeps. Each test builds
 * a product from one record, confirms its first answers, then updates it from a second record that
 * changes some values and leaves out others. Page counts, lines, arrangement and group follow the
 * new record, while the product class given to the constructor stays.
 */
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/tests/catalogue/RVArticleRecord.h"

#include <gtest/gtest.h>

namespace {

QString text(const char *theText)
{
    return QString::fromUtf8(theText);
}

// Fills in the values the book records share and returns the record, so a caller can override some
// of them. The changed record below replaces max_pages 98 with 120 and page_step 2 with 4.
RVArticleRecord &bookRecord(RVArticleRecord &theRecord, const char *theType, int theMinPages)
{
    theRecord.set("id", 4711).set("arrangement", text("photobook")).set("min_pages", theMinPages);
    theRecord.set("max_pages", 98).set("page_step", 2);
    theRecord.orderTxt(text("[DESIGN]"), {QStringLiteral("TYPE=") + text(theType), text("SCALE=a4")});
    return theRecord;
}

TEST(RVProductReload, PageCountsAndProductTypeFollowTheRecord)
{
    RVArticleRecord first;
    bookRecord(first, "ALB6", 24).set("name", text("Fotobuch A4")).set("editor_name", text("A4"));
    RVProductPagevo book(first.element(), PRODUCT_CLASS_BOOK);
    ASSERT_EQ(book.minPages(), 24);
    // The number in the TYPE line becomes the product type: ALB6 gives 6 here and ALB7 gives 7
    // after the update.
    ASSERT_EQ(book.productType().type(), RVProductTypeEnum(6));

    RVArticleRecord changed;
    bookRecord(changed, "ALB7", 28).set("max_pages", 120).set("page_step", 4);
    // Set on purpose before the update, which has to clear it again.
    book.setDeprecated(true);
    book.update(changed.element());

    EXPECT_EQ(book.minPages(), 28);
    EXPECT_EQ(book.maxPages(), 120);
    EXPECT_EQ(book.pageIncrement(), 4);
    EXPECT_EQ(book.productType().type(), RVProductTypeEnum(7));
    EXPECT_EQ(book.productType().productName(), QStringLiteral("ALB7"));
    EXPECT_EQ(book.orderTxtScale(), QStringLiteral("a4"));
    EXPECT_FALSE(book.isDeprecated());
    // Without name the name stays; without editor_name the editor name goes.
    EXPECT_EQ(book.name(), QStringLiteral("Fotobuch A4"));
    EXPECT_EQ(book.editorName(), QString());
    EXPECT_EQ(book.productClass(), PRODUCT_CLASS_BOOK);
}

TEST(RVProductReload, NewLinesAreSeenByEveryKey)
{
    RVArticleRecord first;
    first.orderTxt(text("[FRAME]"), {text("TYPE=R1"), text("SCALE=1"), text("FORMAT=A4")});
    RVProductAbstract product(first.element(), PRODUCT_CLASS_ADD_ON);
    // Asking before the update matters: an answer remembered from the first lines would show up in
    // the checks after it.
    ASSERT_EQ(product.orderTxtValue(text("FORMAT")), QStringLiteral("A4"));
    ASSERT_EQ(product.orderTxtType(), QStringLiteral("R1"));

    RVArticleRecord second;
    // The keys change both case and position: FORMAT was the third line and is now the first, so
    // neither spelling nor an old index may decide the lookup.
    second.orderTxt(text("[VIDEO]"), {text("Format=A3"), text("type=R2"), text("BORDER=1")});
    product.update(second.element());
    EXPECT_EQ(product.orderTxtHead(), QStringLiteral("[VIDEO]"));
    EXPECT_EQ(product.orderTxtValue(text("FORMAT")), QStringLiteral("A3"));
    EXPECT_EQ(product.orderTxtType(), QStringLiteral("R2"));
    // The new block has no SCALE line, so the 1 from the first record must not survive.
    EXPECT_EQ(product.orderTxtScale(), QString());
    EXPECT_TRUE(product.canHaveBorderColor());
    EXPECT_TRUE(product.isVideo());

    // A record without lines keeps them, and the type of a page-count product with them.
    RVArticleRecord bare;
    // The record has no order text element at all, which differs from one with new lines: the
    // previous head and lines remain.
    product.update(bare.element());
    EXPECT_EQ(product.orderTxtType(), QStringLiteral("R2"));
    EXPECT_EQ(product.toOrderTxt().first(), QStringLiteral("[VIDEO]"));
}

TEST(RVProductReload, ArrangementAndGroupChangeButTheClassStays)
{
    RVArticleRecord first;
    first.set("arrangement", text("trivial")).set("group", 1).set("name", text("9 x 13"));
    first.size({{"width", text("90")}, {"height", text("130")}});
    RVProductAbstract product(first.element(), PRODUCT_CLASS_FOTO);
    ASSERT_EQ(product.productGroup().value(), PRODUCT_GROUP_FOTO);

    RVArticleRecord second;
    // Group 3 with the gift arrangement leads to the gift group, and the number itself is kept as
    // the shipping group.
    second.set("arrangement", text("gift")).set("group", 3).set("name", text(""));
    product.update(second.element());
    EXPECT_EQ(product.arrangement(), PRODUCT_ARRANGEMENT_GIFT);
    EXPECT_EQ(product.productGroup().value(), PRODUCT_GROUP_GIFT);
    EXPECT_EQ(product.shippingGroupId(), 3);
    // The class was passed in at construction and does not follow the arrangement, so a photo
    // product stays one even with gift data.
    EXPECT_EQ(product.productClass(), PRODUCT_CLASS_FOTO);
    // An empty name is a name; a missing size keeps the size.
    EXPECT_EQ(product.name(), QString());
    EXPECT_EQ(product.printSizeInMM(), QSize(90, 130));
}

} // namespace
