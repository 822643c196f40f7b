/*
 * Pins which product types a list keeps when it is built from codes or comma-separated text, and
 * how it reads back as text. The names are compared in order through one helper, and the type
 * behind a name is checked separately, since a name alone does not show which type was found.
 */
#include "productbase/types/RVProductTypeList.h"

#include <gtest/gtest.h>

namespace {

QStringList names(const RVProductTypeList &theList)
{
    QStringList names;
    for (const RVProductType &type : theList)
        names.append(type.productName());
    return names;
}

TEST(RVProductTypeList, DropsWhatIsNoProduct)
{
    // The null strings and ALB99, whose number the table lacks, are of type 0 and drop out; ALB6x
    // is cut to ALB6, and Tasse becomes the unspecific gift.
    const RVProductTypeList list(
        QStringList({QString(), QStringLiteral("ALB6x"), QString(), QStringLiteral("ALB99"), QStringLiteral("Tasse")}));
    EXPECT_EQ(names(list), QStringList({QStringLiteral("ALB6"), QStringLiteral("Tasse")}));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1).type(), PRODUCT_TYPE_UNSPECIFIC_GIFT);
    EXPECT_TRUE(list.hasSpecificProductTypes());
    EXPECT_FALSE(RVProductTypeList().hasSpecificProductTypes());
    EXPECT_FALSE(RVProductTypeList(QStringList({QStringLiteral("CAL5")})).hasSpecificProductTypes());
}

TEST(RVProductTypeList, ReadsCommaSeparatedCodes)
{
    struct Row
    {
        const char *text;
        QStringList names;
    };
    for (const Row &row : {
             Row {"", {}},
             Row {",,,", {}},
             Row {"ALB6,,CAL6", {"ALB6", "CAL6"}},
             // Parts are not trimmed: the blank stays in the name of what the table finds.
             Row {"ALB6, 20x30QNT", {"ALB6", " 20x30QNT"}},
             Row {"CAL5,Tasse,", {"Tasse"}},
         }) {
        EXPECT_EQ(names(RVProductTypeList::buildFromCSV(QString::fromLatin1(row.text))), row.names) << row.text;
    }
    const RVProductTypeList blank = RVProductTypeList::buildFromCSV(QStringLiteral("ALB6, 20x30QNT"));
    ASSERT_EQ(blank.size(), 2);
    EXPECT_EQ(blank.at(1).type(), PRODUCT_TYPE_FAMILY_411);
}

TEST(RVProductTypeList, WritesReadableTexts)
{
    const RVProductTypeList list = RVProductTypeList::buildFromCSV(QStringLiteral("Tasse,20x30AGP"));
    EXPECT_EQ(list.toStringList(), QStringList({QStringLiteral("Geschenk: Tasse"), QStringLiteral("Deko: 20x30AGP")}));

    QString written;
    // The temporary QDebug has written everything once it is destroyed at the end of this
    // statement; trimmed() takes off any trailing space.
    QDebug(&written) << list;
    EXPECT_EQ(written.trimmed(), QStringLiteral("(\"Geschenk: Tasse\", \"Deko: 20x30AGP\")"));
}

} // namespace
