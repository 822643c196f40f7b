/*
 * Checks what an add-on takes from its price-list record, how the code tables classify it and what
 * a second reading changes. The add-ons are built directly from parsed records without a registry,
 * so the settings of the add-on file stay at their defaults unless a test sets them. The last test
 * adds such add-ons to a group by hand and follows which one the group names as default.
 */
#include "apm/addons/RVProductAddOn.h"

#include "apm/addons/RVProductAddOnGroup.h"
#include "apm/addons/RVProductAddOnGroupConfig.h"
#include "apm/catalogue/RVCatalogueCodes.h"
#include "apm/tests/registry/RVPriceListFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

/// One add-on built from its record; the document stays with it.
struct AddOnRecord
{
    explicit AddOnRecord(const QString &theRecord)
        : list(RVPriceListFixture::section(QStringLiteral("add_ons"), theRecord))
        , addOn(std::make_unique<RVProductAddOn>(list.section(QStringLiteral("add_ons")).firstChildElement()))
    {
    }

    // Must stay declared before addOn: members are initialised in this order, and addOn is built
    // from an element of this document.
    RVPriceListFixture list;
    std::unique_ptr<RVProductAddOn> addOn;
};

// The temporary record and its document are destroyed on return, while the add-on is moved out and
// lives on with the caller.
std::unique_ptr<RVProductAddOn> makeAddOn(int theId, const QString &theProductClass, const QStringList &theLinks)
{
    return std::move(
        AddOnRecord(RVPriceListFixture::addOn(theId, theProductClass, QStringLiteral("[FRAME]"), theLinks)).addOn);
}

TEST(RVProductAddOn, ReadsItsLinksAndClass)
{
    const AddOnRecord record(
        RVPriceListFixture::addOn(801, QStringLiteral(" FR1"), QStringLiteral("[VIDEO]"),
                                  {QStringLiteral("3001"), QStringLiteral("abc"), QStringLiteral(""),
                                   QStringLiteral("-1"), QStringLiteral("3001"), QStringLiteral(" 12 ")}));
    const RVProductAddOn &addOn = *record.addOn;
    // Order and duplicates are kept, and blanks around a number are ignored. The three odd values
    // between the two 3001 leave a single 0 in the list, which is why article 0 counts as
    // compatible below and -1 does not.
    EXPECT_EQ(addOn.articleIDs(), (QList<int> {3001, 0, 3001, 12}));
    EXPECT_EQ(addOn.productClass(), QStringLiteral(" FR1"));
    // Through the base class the same name gives the kind of product instead of the record's
    // class, so the type of the reference decides which answer a caller gets.
    EXPECT_EQ(static_cast<const RVProductAbstract &>(addOn).productClass(), PRODUCT_CLASS_ADD_ON);
    EXPECT_TRUE(addOn.isCompatibleWithArticleId(0));
    EXPECT_FALSE(addOn.isCompatibleWithArticleId(-1));
    EXPECT_TRUE(addOn.matches(12, QStringLiteral(" FR1")));
    // The class keeps its leading blank and is compared exactly, so the trimmed text does not
    // match.
    EXPECT_FALSE(addOn.matches(12, QStringLiteral("FR1")));
    EXPECT_FALSE(addOn.matches(13, QStringLiteral(" FR1")));
    EXPECT_EQ(addOn.productAddOnGroupId(), QStringLiteral("[VIDEO]"));
    EXPECT_EQ(addOn.maxAmount(), std::numeric_limits<int>::max());
    EXPECT_FALSE(addOn.isGroupDefault());
    EXPECT_FALSE(addOn.isSelectableInShoppingCart());
}

TEST(RVProductAddOn, OnlyTheFirstDirectLinkListCounts)
{
    const AddOnRecord record(QStringLiteral(
        "<add_on id=\"5\" product_class=\"FR1\"><x><linked_articles><linked_article id=\"1\"/></linked_articles></x>"
        "<linked_articles><linked_article/><linked_article id=\"2\"/><other id=\"3\"/></linked_articles>"
        "<linked_articles><linked_article id=\"4\"/></linked_articles></add_on>"));
    // Only id 2 is left. The list inside x is not a direct child, the element without an id and
    // the one named other are passed over, and the second direct list is not read.
    EXPECT_EQ(record.addOn->articleIDs(), QList<int> {2});
    const AddOnRecord without(QStringLiteral("<add_on id=\"6\" product_class=\"FR1\"/>"));
    EXPECT_TRUE(without.addOn->articleIDs().isEmpty());
}

TEST(RVProductAddOn, CodeTablesClassifyExactly)
{
    struct Row
    {
        QString productClass;
        int requirement;
        bool orderable;
        bool freeTheme;
    };
    // The requirement code gives 1 and is orderable as well, a video name gives 2, and other codes
    // give 0. The last rows show that lower case or a trailing blank is enough to lose the
    // classification.
    const Row rows[] = {
        {QString::fromLatin1(RVCatalogueCodes::REQUIREMENT_CODE), 1, true, false},
        {RVProductAddOn::videoNames().first(), 2, false, false},
        {RVProductAddOn::videoNames().last(), 2, false, false},
        {QString::fromLatin1(RVCatalogueCodes::USER_ORDERABLE_CODES[0]), 0, true, false},
        {QString::fromLatin1(RVCatalogueCodes::FREE_THEME_CODES[1]), 0, false, true},
        {QString::fromLatin1(RVCatalogueCodes::REQUIREMENT_CODE).toLower(), 0, false, false},
        {RVProductAddOn::videoNames().first() + QLatin1Char(' '), 0, false, false},
        {QStringLiteral("99"), 0, false, false},
    };
    for (const Row &row : rows) {
        const auto addOn = makeAddOn(1, row.productClass, {});
        EXPECT_EQ(addOn->requirement(), row.requirement) << row.productClass.toStdString();
        EXPECT_EQ(addOn->isOrderableByUser(), row.orderable) << row.productClass.toStdString();
        EXPECT_EQ(addOn->isFreeTheme(), row.freeTheme) << row.productClass.toStdString();
    }
    QStringList videos = RVProductAddOn::videoNames();
    EXPECT_EQ(videos.size(), 9);
    // removeDuplicates returns how many entries it removed, so 0 means that the names are
    // distinct.
    EXPECT_EQ(videos.removeDuplicates(), 0);
    EXPECT_EQ(RVProductAddOn::locrMapName(), QString::fromLatin1(RVCatalogueCodes::MAP_CODE));
    // Counts the requirement code as 100 and each other code as 1, so one sum checks both: 13 +
    // 100 = 113. Without the requirement code, fourteen codes would give 14, and with it twice
    // 212.
    int orderable = 0;
    for (const char *code : RVCatalogueCodes::USER_ORDERABLE_CODES)
        orderable += QString::fromLatin1(code) == QLatin1String(RVCatalogueCodes::REQUIREMENT_CODE) ? 100 : 1;
    EXPECT_EQ(orderable, 113); // fourteen codes, the requirement code among them
}

TEST(RVProductAddOn, AReadingRereadsTheLinksButKeepsClassAndSettings)
{
    AddOnRecord record(RVPriceListFixture::addOn(801, QStringLiteral("FR1"), QStringLiteral("[FRAME]"),
                                                 {QStringLiteral("3001")}, QStringLiteral("Rahmen")));
    RVProductAddOn &addOn = *record.addOn;
    // These two settings do not come from the price list, so a later reading must leave them
    // alone.
    addOn.setMaxAmount(3);
    addOn.setGroupDefault(true);
    const RVPriceListFixture later(RVPriceListFixture::section(
        QStringLiteral("add_ons"),
        RVPriceListFixture::addOn(801, QStringLiteral("GL1"), QStringLiteral("[FRAME]"), {QStringLiteral("3002")},
                                  QStringLiteral("Neuer Rahmen"))));
    addOn.update(later.section(QStringLiteral("add_ons")).firstChildElement());
    EXPECT_EQ(addOn.articleIDs(), QList<int> {3002});
    EXPECT_EQ(addOn.name(), QStringLiteral("Neuer Rahmen"));
    // The second record says GL1, but the class read first stays, while the name and the links
    // follow the new record.
    EXPECT_EQ(addOn.productClass(), QStringLiteral("FR1"));
    EXPECT_EQ(addOn.maxAmount(), 3);
    EXPECT_TRUE(addOn.isGroupDefault());
}

TEST(RVProductAddOnGroup, DefaultAddOnPrefersTheFirstMarkedOneOffered)
{
    QDomDocument document;
    ASSERT_TRUE(RVXMLLoader::parse(QStringLiteral("<addOnGroup id=\" G \" exclusive=\"yes\"/>"), QStringLiteral("g"),
                                   &document));
    RVProductAddOnGroup group {RVProductAddOnGroupConfig(document.documentElement())};
    EXPECT_EQ(group.id(), QStringLiteral("G"));
    EXPECT_TRUE(group.isExclusive());
    EXPECT_EQ(group.defaultAddOn(1), nullptr);

    const auto other = makeAddOn(10, QStringLiteral("WH1"), {QStringLiteral("2")});
    const auto plain = makeAddOn(11, QStringLiteral("WH1"), {QStringLiteral("1")});
    const auto marked = makeAddOn(12, QStringLiteral("WH2"), {QStringLiteral("1")});
    const auto alsoMarked = makeAddOn(13, QStringLiteral("WH3"), {QStringLiteral("1")});
    marked->setGroupDefault(true);
    alsoMarked->setGroupDefault(true);
    // The group gets plain pointers and the unique_ptrs remain the owners. One add-on is passed
    // twice, and the group keeps both entries, hence the size of 5.
    for (RVProductAddOn *addOn : {other.get(), plain.get(), marked.get(), alsoMarked.get(), plain.get()})
        group.add(addOn);
    EXPECT_EQ(group.addOns().size(), 5);
    // Being marked counts more than coming first: plain was added before marked. Between the two
    // marked ones the earlier wins. Article 2 has no marked add-on and gets its first one, and
    // article 3 has none at all.
    EXPECT_EQ(group.defaultAddOn(1), marked.get());
    EXPECT_EQ(group.defaultAddOn(2), other.get());
    EXPECT_EQ(group.defaultAddOn(3), nullptr);
    // A withdrawn add-on is no longer offered, not even as the default.
    marked->setDeprecated(true);
    alsoMarked->setDeprecated(true);
    // With both marked ones withdrawn, the choice falls back to the first add-on still offered for
    // article 1.
    EXPECT_EQ(group.defaultAddOn(1), plain.get());
}

} // namespace
