#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

QDomElement groupElement(QDomDocument &theDocument,
                         std::initializer_list<std::pair<const char *, const char *>> theAttributes,
                         const char *theTagName = "group")
{
    QDomElement element = theDocument.createElement(QString::fromUtf8(theTagName));
    for (const auto &attribute : theAttributes)
        element.setAttribute(QString::fromUtf8(attribute.first), QString::fromUtf8(attribute.second));
    return element;
}

TEST(RVAPMShippingGroup, DefaultsWithoutAttributes)
{
    QDomDocument document;
    const RVAPMShippingGroup group(groupElement(document, {}), 4);
    EXPECT_EQ(group.id(), -1);
    EXPECT_EQ(group.name(), QString());
    EXPECT_EQ(group.transferModel(), TRANSFER_MODEL_NONE);
    EXPECT_EQ(group.maxOrderItems(), -1);
    EXPECT_FALSE(group.isBrand());
    EXPECT_EQ(group.priceListTabPosition(), 4);
    EXPECT_EQ(group.lastChange(), QDateTime(QDate(1970, 5, 26), QTime(9, 30), Qt::LocalTime));
}

TEST(RVAPMShippingGroup, ReadsItsAttributes)
{
    QDomDocument document;
    const RVAPMShippingGroup group(groupElement(document,
                                                {{"id", " 7 "},
                                                 {"name", " Fotobuecher "},
                                                 {"transfer_model", "2"},
                                                 {"last_change", "2024-03-01T12:00:00"},
                                                 {"max_order_items", "50"},
                                                 {"brand_policy", "yes"}}),
                                   0);
    EXPECT_EQ(group.id(), 7);
    EXPECT_EQ(group.name(), QStringLiteral("Fotobuecher"));
    EXPECT_EQ(group.transferModel(), TRANSFER_MODEL_2);
    EXPECT_EQ(group.lastChange(), QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    EXPECT_EQ(group.maxOrderItems(), 50);
    EXPECT_TRUE(group.isBrand());

    const RVAPMShippingGroup unknownModel(groupElement(document, {{"transfer_model", "x"}, {"last_change", "gestern"}}),
                                          0);
    EXPECT_EQ(unknownModel.transferModel(), TRANSFER_MODEL_NONE);
    EXPECT_EQ(unknownModel.lastChange().date(), QDate(1970, 5, 26));
}

TEST(RVAPMShippingGroup, AnotherElementKeepsTheDefaultsWithAWarning)
{
    RVMessageCapture messages;
    QDomDocument document;
    const RVAPMShippingGroup group(groupElement(document, {{"id", "7"}}, "Group"), 1);
    EXPECT_EQ(group.id(), -1);
    EXPECT_EQ(messages.messages(),
              QStringList {QStringLiteral(
                  "RVAPMShippingGroup::parseShippingGroup(const QDomElement &), Tag name is not group")});
}

TEST(RVAPMShippingGroup, TabsFollowThePositions)
{
    QDomDocument document;
    const RVAPMShippingGroup first(groupElement(document, {{"id", "3"}}), 0);
    const RVAPMShippingGroup third(groupElement(document, {{"id", "1"}}), 2);
    QList<const RVAPMShippingGroup *> tabs {&third, &first};
    std::stable_sort(tabs.begin(), tabs.end(), lessThanPriceListTabPosition);
    EXPECT_EQ(tabs, (QList<const RVAPMShippingGroup *> {&first, &third}));
}

TEST(RVAPMShippingGroupManager, AnswersForHeldAndMissingIds)
{
    QDomDocument document;
    const RVAPMShippingGroup group(groupElement(document,
                                                {{"id", "12"},
                                                 {"name", "Poster"},
                                                 {"transfer_model", "1"},
                                                 {"max_order_items", "3"},
                                                 {"brand_policy", "true"}}),
                                   0);
    RVAPMShippingGroupManager *manager = RVAPMShippingGroupManager::instance();
    EXPECT_EQ(manager, RVAPMShippingGroupManager::instance());
    manager->insert(group.id(), &group);

    EXPECT_EQ(manager->maxOrderItems(12), 3);
    EXPECT_TRUE(manager->isBrand(12));
    EXPECT_EQ(manager->transferModel(12), TRANSFER_MODEL_1);
    EXPECT_EQ(manager->shippingGroupName(12), QStringLiteral("Poster"));
    EXPECT_EQ(manager->values(), (QList<const RVAPMShippingGroup *> {&group}));

    EXPECT_EQ(manager->maxOrderItems(13), -1);
    EXPECT_FALSE(manager->isBrand(13));
    EXPECT_EQ(manager->transferModel(13), TRANSFER_MODEL_NONE);
    EXPECT_EQ(manager->shippingGroupName(-1), QString());
    manager->remove(group.id());
}

} // namespace
