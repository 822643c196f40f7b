/*
 * Checks the registry that files add-ons into the groups of the add-on file and finds them by
 * article and class. The fixture points the resources at an inline file, creates the registry and
 * then reads price lists into it the way the product registry does. Several tests read more than
 * one list and check that objects stay at their address, are withdrawn when a list omits them and
 * come back with a later one. The last tests use no add-on file, the shipped one and the single
 * shared instance.
 */
#include "apm/addons/RVProductRegistryAddOns.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductAddOnGroup.h"
#include "apm/catalogue/RVCatalogueCodes.h"
#include "apm/tests/registry/RVPriceListFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const int BOOK = RVCatalogueCodes::PHOTOBOOK_ARTICLE_IDS[0];
const int OTHER_BOOK = RVCatalogueCodes::PHOTOBOOK_ARTICLE_IDS[1];

QString id(int theId)
{
    return QString::number(theId);
}

// Design first in the file; DEFAULT still sorts before it. The wall holders exclude each
// other.
const QByteArray FIXTURE_ADDONS = QByteArrayLiteral(
    "<addOnGroups>"
    "<addOnGroup id=\"Design\"><addOn selectableInShoppingCart=\"yes\">^DSN[0-9]$</addOn>"
    "<addOn maxAmount=\"9\">FR</addOn></addOnGroup>"
    "<addOnGroup id=\"[WALL_HOLDER]\" exclusive=\"yes\"><addOn default=\"yes\" maxAmount=\"1\">^WH1$</addOn>"
    "<addOn>^WH[2-4]$</addOn></addOnGroup>"
    "<addOnGroup id=\"DEFAULT\"><addOn maxAmount=\"2\">^FR[0-9]{1,2}$</addOn><addOn>^PG[1-9]0?$</addOn>"
    "<addOn>^QR[1-3]$</addOn></addOnGroup>"
    "<addOnGroup id=\"[VIDEO]\"><addOn maxAmount=\"1\">^VID[1-9]$</addOn></addOnGroup>"
    "</addOnGroups>");

class RVProductRegistryAddOnsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myResources.isPointed());
        // Created here and not as a plain member, so that the registry is built after the check
        // that the resources are in place.
        myRegistry = std::make_unique<RVProductRegistryAddOns>();
    }

    // Reading a record makes its add-on current again, so those missing from theRecords stay
    // deprecated. A failed assertion leaves only this helper, and the calling test goes on.
    void read(const QString &theRecords)
    {
        const RVPriceListFixture list(RVPriceListFixture::section(QStringLiteral("add_ons"), theRecords));
        ASSERT_TRUE(list.isParsed());
        // As the product registry reads a price list: everything deprecated first.
        for (RVProductAbstract *addOn : myRegistry->allAddOns())
            addOn->setDeprecated(true);
        myRegistry->readProducts(list.section(QStringLiteral("add_ons")));
    }

    RVAddOnsResources myResources {FIXTURE_ADDONS};
    // Declared after myResources and therefore destroyed before it, so the resources outlast the
    // registry.
    std::unique_ptr<RVProductRegistryAddOns> myRegistry;
};

// Covers each way an add-on can be filed: linked to one book, linked to two, linked to none, and
// accepted by no group. WH2 stands before the default WH1 on purpose of the default test, which
// must not simply take the first.
QString firstPriceList()
{
    return RVPriceListFixture::addOn(801, QStringLiteral("FR1"), QStringLiteral("[FRAME]"), {id(BOOK)}) +
        RVPriceListFixture::addOn(802, QStringLiteral("PG1"), QStringLiteral("[PAGES]"), {id(BOOK)}) +
        RVPriceListFixture::addOn(803, QStringLiteral("VID1"), QStringLiteral("[VIDEO]"), {id(BOOK), id(OTHER_BOOK)}) +
        RVPriceListFixture::addOn(804, QStringLiteral("WH2"), QStringLiteral("[WALL_HOLDER]"), {id(BOOK)}) +
        RVPriceListFixture::addOn(805, QStringLiteral("WH1"), QStringLiteral("[WALL_HOLDER]"), {id(BOOK)}) +
        RVPriceListFixture::addOn(806, QStringLiteral("DSN1"), QStringLiteral("[DESIGN]"), {id(BOOK)}) +
        RVPriceListFixture::addOn(807, QStringLiteral("QR1"), QStringLiteral("[DESIGN]"), {}) +
        // Accepted by the factory, but no entry of the file takes it.
        RVPriceListFixture::addOn(808, QStringLiteral("GL1"), QStringLiteral("[DESIGN]"), {id(BOOK)});
}

TEST_F(RVProductRegistryAddOnsTest, FilesAddOnsIntoTheirGroupsWithTheFileSettings)
{
    read(firstPriceList());

    QStringList groupIds;
    for (const RVProductAddOnGroup *group : myRegistry->allAddOnGroups())
        groupIds << group->id();
    // DEFAULT comes first and Design last. This is neither the order of the file, where Design
    // leads, nor that of the character codes, where D comes before the bracket.
    EXPECT_EQ(groupIds,
              (QStringList {QStringLiteral("DEFAULT"), QStringLiteral("[VIDEO]"), QStringLiteral("[WALL_HOLDER]"),
                            QStringLiteral("Design")}));
    EXPECT_TRUE(myRegistry->wallHolderAddOnGroup()->isExclusive());
    EXPECT_FALSE(myRegistry->defaultAddOnGroup()->isExclusive());

    // The lookup returns the general product type. The checked cast gives null both for an unknown
    // id and for another kind of product, and the assertion below catches either.
    auto *frame = dynamic_cast<RVProductAddOn *>(myRegistry->productWithArticleID(801));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(myRegistry->defaultAddOnGroup()->addOns().first(), frame);
    EXPECT_EQ(frame->maxAmount(), 2); // the DEFAULT entry, not Design's "FR"
    auto *wallHolder = dynamic_cast<RVProductAddOn *>(myRegistry->productWithArticleID(805));
    ASSERT_NE(wallHolder, nullptr);
    EXPECT_TRUE(wallHolder->isGroupDefault());
    // WH2 was read first, but the marked WH1 is preferred.
    EXPECT_EQ(myRegistry->wallHolderAddOnGroup()->defaultAddOn(BOOK), wallHolder);
    EXPECT_TRUE(dynamic_cast<RVProductAddOn *>(myRegistry->productWithArticleID(806))->isSelectableInShoppingCart());

    // An add-on that no group takes is not kept at all, so 7 of the 8 records remain.
    EXPECT_EQ(myRegistry->productWithArticleID(808), nullptr);
    EXPECT_EQ(myRegistry->allAddOns().size(), 7);
    // Without links: only allAddOns and the id find it.
    ASSERT_NE(myRegistry->productWithArticleID(807), nullptr);
    EXPECT_FALSE(myRegistry->productHasAddOn(0, QStringLiteral("QR1")));

    // These are 801 to 806: 807 has no links and 808 was not filed. Of the six, only DSN1 comes
    // from an entry marked for the shopping cart.
    EXPECT_EQ(myRegistry->possibleAddOns(BOOK).size(), 6);
    EXPECT_EQ(myRegistry->possibleShoppingCartAddOns(BOOK).size(), 1);
    // The video is the one add-on linked to both books, so the other book finds it but neither a
    // frame nor a page package.
    EXPECT_EQ(myRegistry->possibleVideoAddOns(OTHER_BOOK).size(), 1);
    EXPECT_TRUE(myRegistry->videoAddOnAvailable());
    EXPECT_EQ(myRegistry->findFrames(BOOK), QList<RVProductAddOn *> {frame});
    EXPECT_EQ(myRegistry->findFrames(OTHER_BOOK), QList<RVProductAddOn *>());
    EXPECT_EQ(myRegistry->findPagePackage(BOOK), myRegistry->productWithArticleID(802));
    EXPECT_EQ(myRegistry->findPagePackage(OTHER_BOOK), nullptr);
    EXPECT_EQ(myRegistry->findContent(BOOK, QStringLiteral("DSN1")), myRegistry->productWithArticleID(806));
    // Classes are compared with regard to case.
    EXPECT_EQ(myRegistry->findContent(BOOK, QStringLiteral("dsn1")), nullptr);
    EXPECT_TRUE(myRegistry->productHasAddOn(BOOK, QStringLiteral("WH2")));
}

TEST_F(RVProductRegistryAddOnsTest, ALaterPriceListRelinksAndWithdrawsInPlace)
{
    read(firstPriceList());
    RVProductAbstract *frame = myRegistry->productWithArticleID(801);
    RVProductAbstract *pages = myRegistry->productWithArticleID(802);
    RVProductAddOnGroup *defaultGroup = myRegistry->defaultAddOnGroup();
    ASSERT_EQ(myRegistry->findPagePackage(BOOK), pages);

    // The frame now fits the other book only; the page package is withdrawn.
    read(RVPriceListFixture::addOn(801, QStringLiteral("FR1"), QStringLiteral("[FRAME]"), {id(OTHER_BOOK)},
                                   QStringLiteral("Rahmen neu")));
    // The record updates the existing object, so pointers that callers hold stay valid. Its link
    // moves from one book to the other, and the lookups by article must follow.
    EXPECT_EQ(myRegistry->productWithArticleID(801), frame);
    EXPECT_EQ(myRegistry->defaultAddOnGroup(), defaultGroup);
    EXPECT_EQ(myRegistry->findFrames(BOOK), QList<RVProductAddOn *>());
    EXPECT_EQ(myRegistry->findFrames(OTHER_BOOK), QList<RVProductAddOn *> {static_cast<RVProductAddOn *>(frame)});
    EXPECT_EQ(myRegistry->findPagePackage(BOOK), nullptr);
    EXPECT_TRUE(myRegistry->possibleAddOns(BOOK).isEmpty());
    EXPECT_EQ(myRegistry->findContent(BOOK, QStringLiteral("DSN1")), nullptr);
    EXPECT_TRUE(myRegistry->possibleVideoAddOns(OTHER_BOOK).isEmpty());
    // Withdrawn add-ons stay filed and answer, so a later list revives the same object.
    EXPECT_EQ(myRegistry->productWithArticleID(802), pages);
    EXPECT_TRUE(pages->isDeprecated());
    EXPECT_EQ(myRegistry->allAddOns().size(), 7);
    // Reading an add-on again must not file it in its group a second time.
    EXPECT_EQ(defaultGroup->addOns().count(static_cast<RVProductAddOn *>(frame)), 1);

    read(firstPriceList());
    // The page package is the same object as before its withdrawal, not a new one with the same
    // id.
    EXPECT_EQ(myRegistry->findPagePackage(BOOK), pages);
    EXPECT_EQ(myRegistry->allAddOns().size(), 7);
}

TEST_F(RVProductRegistryAddOnsTest, PointersTakenEarlierSurviveReloads)
{
    read(firstPriceList());
    RVProductAbstract *frame = myRegistry->productWithArticleID(801);
    const QList<RVProductAddOnGroup *> groups = myRegistry->allAddOnGroups();
    // An empty section withdraws everything. The full list then revives it, and the third list,
    // which holds 809 alone, withdraws it again.
    read(QString());
    read(firstPriceList());
    read(RVPriceListFixture::addOn(809, QStringLiteral("FR2"), QStringLiteral("[FRAME]"), {id(BOOK)}));
    // Under ASan, a destroyed object would fail here.
    EXPECT_EQ(frame->articleID(), 801);
    EXPECT_TRUE(frame->isDeprecated());
    for (const RVProductAddOnGroup *group : groups)
        EXPECT_FALSE(group->id().isEmpty());
    // Only the new 809 is offered; 801 still exists but is deprecated.
    EXPECT_EQ(myRegistry->findFrames(BOOK).size(), 1);
}

TEST_F(RVProductRegistryAddOnsTest, RecordsWithoutAUsableIdAreSkipped)
{
    // Has to be in place before the reading, which reports the skipped records. The first record
    // has no id and the second one that is not a number; both are named in the message so that
    // they can be found in the price list.
    RVMessageCapture capture;
    read(QStringLiteral(
        "<add_on name=\"Ohne\" product_class=\"FR1\"/><add_on id=\"x\" name=\"X\" product_class=\"FR2\"/>"));
    EXPECT_TRUE(myRegistry->allAddOns().isEmpty());
    EXPECT_EQ(capture.count(QStringLiteral("record without a usable id skipped: add_on - 'Ohne'")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("record without a usable id skipped: add_on - 'X'")), 1);
}

TEST_F(RVProductRegistryAddOnsTest, ClearingTheGroupsKeepsTheAddOnsAlive)
{
    read(firstPriceList());
    RVProductAbstract *frame = myRegistry->productWithArticleID(801);
    // Clearing empties the list of add-ons as well as that of groups, yet the pointer taken before
    // must stay usable.
    myRegistry->clearGroups();
    EXPECT_TRUE(myRegistry->allAddOnGroups().isEmpty());
    EXPECT_TRUE(myRegistry->allAddOns().isEmpty());
    EXPECT_EQ(frame->articleID(), 801);
}

// The record itself is a usable frame, but without an add-on file there are no groups, and an
// add-on without a group is not kept. The lookups then give empty results.
TEST(RVProductRegistryAddOns, WithoutAddonsXmlNothingIsFiled)
{
    const RVAddOnsResources resources {QByteArray()};
    RVMessageCapture capture;
    RVProductRegistryAddOns registry;
    const RVPriceListFixture list(RVPriceListFixture::section(
        QStringLiteral("add_ons"),
        RVPriceListFixture::addOn(801, QStringLiteral("FR1"), QStringLiteral("[FRAME]"), {id(BOOK)})));
    registry.readProducts(list.section(QStringLiteral("add_ons")));
    EXPECT_TRUE(registry.allAddOnGroups().isEmpty());
    EXPECT_TRUE(registry.allAddOns().isEmpty());
    EXPECT_EQ(registry.findFrames(BOOK), QList<RVProductAddOn *>());
    EXPECT_FALSE(registry.videoAddOnAvailable());
}

TEST(RVProductRegistryAddOns, TheShippedFileTakesEveryCodeOfTheTables)
{
    const RVTestTree tree;
    const RVResourceOverride resources;
    // The path is joined at compile time from a macro and a literal, so the test reads the
    // resources of the source tree.
    ASSERT_TRUE(
        resources.point(QStringLiteral(RV_TEST_SOURCE_DIR "/../../resources"), tree.path(QStringLiteral("writable"))));
    RVProductRegistryAddOns registry;
    QStringList ids;
    for (const RVProductAddOnGroup *group : registry.allAddOnGroups())
        ids << group->id();
    EXPECT_EQ(ids,
              (QStringList {QStringLiteral("DEFAULT"), QStringLiteral("[VIDEO]"), QStringLiteral("[WALL_HOLDER]"),
                            QStringLiteral("Design")}));

    // Collects the video names, the map name and both code tables, so that a code added to one of
    // these tables is tested without a change here.
    QStringList codes = RVProductAddOn::videoNames();
    codes << RVProductAddOn::locrMapName();
    for (const char *code : RVCatalogueCodes::USER_ORDERABLE_CODES)
        codes << QString::fromLatin1(code);
    for (const char *code : RVCatalogueCodes::FREE_THEME_CODES)
        codes << QString::fromLatin1(code);
    QString records;
    int article = 900;
    // Each code gets an id of its own, counted up from 900, so no record replaces another, even if
    // a code stands in two tables.
    for (const QString &code : codes)
        records += RVPriceListFixture::addOn(article++, code, QStringLiteral("[DESIGN]"), {id(BOOK)});
    const RVPriceListFixture list(RVPriceListFixture::section(QStringLiteral("add_ons"), records));
    registry.readProducts(list.section(QStringLiteral("add_ons")));
    // A code that no entry of the shipped file matches would not be filed and would make the count
    // too small.
    EXPECT_EQ(registry.allAddOns().size(), codes.size());
    // The nine video names, and none of the other codes, must end up in this group.
    EXPECT_EQ(registry.videoAddOnGroup()->addOns().size(), 9);
    EXPECT_EQ(registry.findContent(BOOK, RVProductAddOn::locrMapName())->maxAmount(), std::numeric_limits<int>::max());
}

TEST(RVProductRegistryAddOns, TheSingletonIsOne)
{
    EXPECT_EQ(RVProductRegistryAddOns::instance(), RVProductRegistryAddOns::instance());
    // Qt reports the nearest class that has a Q_OBJECT macro, so the name is that of the base
    // class. Code that compares class names must expect this one.
    EXPECT_STREQ(RVProductRegistryAddOns::instance()->metaObject()->className(), "RVProductRegistryAbstract");
}

} // namespace
