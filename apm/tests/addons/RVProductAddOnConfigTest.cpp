/*
 * Checks how the entries of the add-on file become patterns and settings, and which group and
 * entry a product class is given. The first tests build single entries from XML text. The others
 * point the resources at an inline file and then build a registry from it, so the resources object
 * has to come first and stay alive. The last test feeds generated files and compares the
 * registry's two lookups with each other.
 */
#include "apm/addons/RVProductAddOnConfigRegistry.h"
#include "apm/tests/registry/RVPriceListFixture.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// parse the document has no root, and the result is an invalid entry.
RVProductAddOnConfig entry(const QString &theAddOnElement)
{
    QDomDocument document;
    EXPECT_TRUE(RVXMLLoader::parse(theAddOnElement, QStringLiteral("entry"), &document));
    return RVProductAddOnConfig(document.documentElement());
}

// The pattern is inserted into the XML as it stands, so a row must not contain characters such as
// < or & that XML reserves.
struct MatchCase
{
    const char *pattern;
    const char *productClass;
    bool matches;
};

TEST(RVProductAddOnConfig, PatternsAreSearchedUnanchoredAndCaseSensitively)
{
    // The rows with a leading space show that the pattern text is not trimmed: \" AB\" is found in
    // \"X AB\" but not in \"AB\". Without anchors a match anywhere in the class is enough, so
    // \"AB\" is found in \"XAB2\".
    const MatchCase cases[] = {
        {"AB", "AB", true},    {"AB", "XAB2", true},     {"AB", "AB10", true},   {"AB", "ab1", false},
        {"^AB$", "AB", true},  {"^AB$", "AB1", false},   {"^AB$", "XAB", false}, {" AB", "AB", false},
        {" AB", "X AB", true}, {"FR[0-9]", "FR", false},
    };
    for (const MatchCase &row : cases) {
        const RVProductAddOnConfig config =
            entry(QStringLiteral("<addOn>%1</addOn>").arg(QString::fromUtf8(row.pattern)));
        ASSERT_TRUE(config.isValid()) << row.pattern;
        EXPECT_EQ(config.matches(QString::fromUtf8(row.productClass)), row.matches)
            << row.pattern << " / " << row.productClass;
    }
}

TEST(RVProductAddOnConfig, AttributesFollowTheParserRules)
{
    struct Row
    {
        const char *attributes;
        int maxAmount;
        bool isDefault;
        bool inShoppingCart;
    };
    // A missing or empty amount means no limit, whereas text that is not a number gives 0. Blanks
    // around a value are ignored and a negative amount is kept, so \" -3 \" gives -3. For the
    // switches \"Yes\", \" on \" and \"enabled\" count as true and \"maybe\" as false.
    const Row rows[] = {
        {"", std::numeric_limits<int>::max(), false, false},
        {"maxAmount=\"\"", std::numeric_limits<int>::max(), false, false},
        {"maxAmount=\"7\" default=\"Yes\"", 7, true, false},
        {"maxAmount=\" -3 \" selectableInShoppingCart=\" on \"", -3, false, true},
        {"maxAmount=\"ten\" default=\"maybe\" selectableInShoppingCart=\"enabled\"", 0, false, true},
    };
    for (const Row &row : rows) {
        const RVProductAddOnConfig config =
            entry(QStringLiteral("<addOn %1>AB</addOn>").arg(QString::fromUtf8(row.attributes)));
        EXPECT_EQ(config.maxAmount(), row.maxAmount) << row.attributes;
        EXPECT_EQ(config.isGroupDefault(), row.isDefault) << row.attributes;
        EXPECT_EQ(config.isSelectableInShoppingCart(), row.inShoppingCart) << row.attributes;
    }
}

TEST(RVProductAddOnConfig, EmptyOrMalformedPatternsAreInvalid)
{
    // All three texts are well-formed XML, so the parse succeeds and it is the pattern that is
    // rejected. An invalid entry matches nothing and still reports an unlimited amount.
    for (const char *text : {"<addOn/>", "<addOn>(AB</addOn>", "<addOn>[</addOn>"}) {
        const RVProductAddOnConfig config = entry(QString::fromUtf8(text));
        EXPECT_FALSE(config.isValid()) << text;
        EXPECT_FALSE(config.matches(QStringLiteral("AB"))) << text;
        EXPECT_EQ(config.maxAmount(), std::numeric_limits<int>::max()) << text;
    }
    EXPECT_FALSE(RVProductAddOnConfig(QDomElement()).isValid());
}

TEST(RVProductAddOnConfig, ABacktrackingPatternEndsWithinItsBudget)
{
    // The file may be a writable copy that anyone edited.
    const RVAddOnsResources resources(
        QByteArrayLiteral(
            "<addOnGroups><addOnGroup id=\"DEFAULT\"><addOn>(a+)+$</addOn><addOn>^FR1$</addOn></addOnGroup>"
            "</addOnGroups>"),
        RVAddOnsResources::Writable);
    ASSERT_TRUE(resources.isPointed());
    const RVProductAddOnConfigRegistry registry;
    // The run of a's can be divided between the two plus signs in exponentially many ways, and the
    // final b makes each of them fail at the end anchor. Without a limit on matching steps the
    // search would practically not end.
    const QString hostile = QString(100000, QLatin1Char('a')) + QLatin1Char('b');
    RVCpuTimer timer;
    timer.start();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(registry.groupIdForProductClass(hostile).isEmpty());
    // The bound holds for the 20 lookups together, not for a single one.
    EXPECT_LT(timer.elapsed(), 10000);
    // The costly entry stands before this one in the same group, so giving up on it must not stop
    // the search through the later entries.
    EXPECT_EQ(registry.groupIdForProductClass(QStringLiteral("FR1")), QStringLiteral("DEFAULT"));
}

TEST(RVProductAddOnConfigRegistry, GroupsAreReadAsTheFileSays)
{
    // Each group shows one rule. The root may have any name, and ids are trimmed. A group with a
    // blank or missing id is dropped, and so is one under another element name or nested deeper
    // than the root's children.
    const RVAddOnsResources resources(QByteArrayLiteral(
        "<anyRoot>"
        "<addOnGroup id=\"Design\"><addOn maxAmount=\"4\">FR</addOn><addOn>DSN</addOn></addOnGroup>"
        "<addOnGroup id=\"DEFAULT\" exclusive=\"yes\"><addOn maxAmount=\"1\">^FR1$</addOn></addOnGroup>"
        "<addOnGroup id=\"DEFAULT\" exclusive=\" on \"><addOn maxAmount=\"2\">^FR[12]$</addOn>"
        "<addOn maxAmount=\"3\">FR</addOn><other>ZZ</other></addOnGroup>"
        "<addOnGroup id=\"   \"><addOn>BL</addOn></addOnGroup>"
        "<addOnGroup><addOn>NO</addOn></addOnGroup>"
        "<addOnGroup id=\" [VIDEO] \" exclusive=\"maybe\"><addOn>(</addOn><addOn/><addOn>VID</addOn></addOnGroup>"
        "<group id=\"Other\"><addOn>OT</addOn></group>"
        "<x><addOnGroup id=\"Nested\"><addOn>NE</addOn></addOnGroup></x>"
        "</anyRoot>"));
    const RVProductAddOnConfigRegistry registry;

    QStringList ids;
    for (const RVProductAddOnGroupConfig &group : registry.groupConfigList())
        ids << group.id();
    // The list is ordered by id and not by place in the file. The result fits a comparison by
    // character code: E (69) comes before e (101), and D (68) before [ (91).
    EXPECT_EQ(ids, (QStringList {QStringLiteral("DEFAULT"), QStringLiteral("Design"), QStringLiteral("[VIDEO]")}));

    const RVProductAddOnGroupConfig defaultGroup = registry.groupConfigList().at(0);
    EXPECT_TRUE(defaultGroup.isExclusive());
    EXPECT_FALSE(registry.groupConfigList().at(2).isExclusive());
    // The later DEFAULT replaced the earlier one, and wins over Design, first in the file.
    EXPECT_EQ(registry.groupIdForProductClass(QStringLiteral("FR1")), QStringLiteral("DEFAULT"));
    // Within a group the first matching entry decides: FR1 fits both ^FR[12]$ and FR and gets 2.
    // FR7 fits only the second and gets 3. An amount of 1 would come from the replaced DEFAULT
    // group, and 4 from Design.
    EXPECT_EQ(registry.configForProductClass(QStringLiteral("FR1")).maxAmount(), 2);
    EXPECT_EQ(registry.configForProductClass(QStringLiteral("FR7")).maxAmount(), 3);
    EXPECT_EQ(registry.groupIdForProductClass(QStringLiteral("DSN1")), QStringLiteral("Design"));
    // The malformed and the empty entry before VID are passed over and do not spoil their group.
    EXPECT_EQ(registry.groupIdForProductClass(QStringLiteral("VID2")), QStringLiteral("[VIDEO]"));
    EXPECT_TRUE(defaultGroup.containsConfigForProductClass(QStringLiteral("FR2")));
    EXPECT_FALSE(defaultGroup.containsConfigForProductClass(QStringLiteral("ZZ")));
    // In order: a blank group id, no group id, a wrong group element, a nested group, a wrong
    // entry element and an empty class.
    for (const char *unknown : {"BL", "NO", "OT", "NE", "ZZ", ""}) {
        EXPECT_TRUE(registry.groupIdForProductClass(QString::fromUtf8(unknown)).isEmpty()) << unknown;
        EXPECT_FALSE(registry.configForProductClass(QString::fromUtf8(unknown)).isValid()) << unknown;
    }
}

TEST(RVProductAddOnConfigRegistry, AMissingFileGivesNoGroups)
{
    // The braces are needed, since with parentheses this line would declare a function.
    const RVAddOnsResources resources {QByteArray()};
    // Must exist before the registry is built, or the message about the file would go by unseen.
    RVMessageCapture capture;
    const RVProductAddOnConfigRegistry registry;
    EXPECT_TRUE(registry.groupConfigList().isEmpty());
    EXPECT_TRUE(registry.groupIdForProductClass(QStringLiteral("FR1")).isEmpty());
    EXPECT_FALSE(registry.configForProductClass(QStringLiteral("FR1")).isValid());
    // One message after three questions shows that the questions do not report the missing file
    // again.
    EXPECT_EQ(capture.count(QStringLiteral("RVXMLConfig::loadXML() -- Could not open config file:")), 1);
}

// Random addons.xml files: malformed patterns, odd attributes and many groups end without a
// crash, and the two questions always name the same group and entry.
TEST(RVProductAddOnConfigRegistry, FuzzedFilesStayConsistent)
{
    // The fixed seed gives the same files on each run, so a failure can be repeated.
    std::mt19937 random(71);
    // The mix holds usable, malformed, empty and heavily backtracking patterns, and one that sets
    // a match limit of its own through a PCRE option at its start.
    const QStringList patterns {QStringLiteral("FR"),
                                QStringLiteral("^FR1$"),
                                QStringLiteral("(a+)+$"),
                                QStringLiteral("["),
                                QString(),
                                QStringLiteral("1[0-3]"),
                                QStringLiteral(".*"),
                                QStringLiteral("(*LIMIT_MATCH=99999999)FR")};
    const QStringList ids {QStringLiteral("DEFAULT"), QStringLiteral("Design"), QStringLiteral(" "),
                           QStringLiteral("[VIDEO]"), QStringLiteral("z")};
    const QStringList classes {QStringLiteral("FR1"), QStringLiteral("12"), QStringLiteral("aaaaaaaaaaaaaaaaaaaaab"),
                               QString()};
    for (int round = 0; round < 30; ++round) {
        QByteArray xml("<r>");
        for (int group = int(random() % 12); group > 0; --group) {
            // With five ids for up to 11 groups, ids often repeat within a file, so replaced
            // groups and the dropped blank id are covered too.
            xml += QStringLiteral("<addOnGroup id=\"%1\" exclusive=\"%2\">")
                       .arg(ids.at(int(random() % ids.size())), QString::number(random() % 3))
                       .toUtf8();
            // The amounts go up to about 30 billion, far beyond the range of int, so the number
            // parsing meets overflowing input as well.
            for (int item = int(random() % 6); item > 0; --item)
                xml += QStringLiteral("<addOn maxAmount=\"%1\">%2</addOn>")
                           .arg(QString::number(qint64(random()) * 7), patterns.at(int(random() % patterns.size())))
                           .toUtf8();
            xml += "</addOnGroup>";
        }
        xml += "</r>";
        const RVAddOnsResources resources(xml);
        const RVProductAddOnConfigRegistry registry;
        for (const QString &productClass : classes) {
            const QString id = registry.groupIdForProductClass(productClass);
            // An empty id must go together with an invalid entry and a found id with a valid one,
            // whichever pattern matched.
            EXPECT_EQ(id.isEmpty(), !registry.configForProductClass(productClass).isValid()) << xml.constData();
        }
    }
}

} // namespace
