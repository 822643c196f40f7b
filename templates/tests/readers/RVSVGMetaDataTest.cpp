/*
 * Checks what RVSVGMetaData reads from the ruma:template block of an SVG document: stretch factor,
 * product codes, categories, rotation, thumbnail path and the rules on file names. Most tests
 * build a small SVG in memory with svgWith and blockWith, run a table of inputs through it and
 * compare the getters with the expected values. Where messages matter, an RVMessageCapture is made
 * before the metadata, so that what the constructor logs is counted too. The last two tests cover
 * the enrichment of product codes, first with a small map made on the spot and then with the
 * built-in map, which must match the product range's JSON file.
 */
#include "templates/readers/RVSVGMetaData.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "testsupport/RVMessageCapture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
// Only the path counts, as no test here creates the file. The part from "categories" on is what
// thumbnail() is expected to return as the folder.
const QFileInfo CARD(QStringLiteral("/content/tavello/categories/cards/xmas/card1.svg"));

/// An SVG whose block carries theAttributes and holds theChildren.
QDomDocument svgWith(const QString &theAttributes, const QString &theChildren)
{
    QDomDocument document;
    // The two-argument arg() replaces both places in one pass, so a percent sign followed by a
    // digit in theAttributes is not taken for a place of its own.
    const QString text = QStringLiteral("<svg xmlns:ruma=\"r\" xmlns:xlink=\"x\"><metadata><ruma:template %1>%2"
                                        "</ruma:template></metadata></svg>")
                             .arg(theAttributes, theChildren);
    // ASSERT_TRUE cannot be used in a function that returns a value, so text that does not parse
    // is recorded as a failure and the test goes on.
    EXPECT_TRUE(document.setContent(text)) << text.toStdString();
    return document;
}

// The file name defaults to CARD, because only the rules on file names depend on it; FileNameRules
// passes its own paths.
RVSVGMetaData blockWith(const QString &theAttributes, const QString &theChildren = QString(),
                        const QFileInfo &theFile = CARD)
{
    return RVSVGMetaData(svgWith(theAttributes, theChildren), theFile);
}
} // namespace

TEST(RVSVGMetaDataTest, BlockAttributes)
{
    // Its first use installs the process's log handler, which would pass captures by.
    RVConfigGeneral::instance();
    const struct
    {
        const char *myAttributes;
        // The expected factor is 254 divided by the resolution: 127 gives 2.0 and 508 gives 0.5.
        // Without a usable resolution it stays 1.0.
        double myStretch;
        // Switched on by a digit other than 0 after "vkh-holidays:", with or without a blank
        // between and with other text around it. A word in place of the digit or the key in
        // capitals leaves it off.
        bool myHolidays;
        bool myLocked;
        // Counts all captured messages, not just those on the resolution, so an unexpected message
        // fails the row as well.
        int myWarnings;
    } CASES[] = {
        {"", 1.0, false, false, 0},
        {"ruma:svg_dpi=\"127\"", 2.0, false, false, 0},
        {"ruma:svg_dpi=\"508\" ruma:locked=\"yes\"", 0.5, false, true, 0},
        // Anything but a positive finite resolution keeps the default.
        {"ruma:svg_dpi=\"0\"", 1.0, false, false, 1},
        {"ruma:svg_dpi=\"-5\"", 1.0, false, false, 1},
        {"ruma:svg_dpi=\"nan\"", 1.0, false, false, 1},
        {"ruma:svg_dpi=\"inf\"", 1.0, false, false, 1},
        {"ruma:svg_dpi=\"dpi\"", 1.0, false, false, 1},
        {"ruma:properties=\"a vkh-holidays: 2\"", 1.0, true, false, 0},
        {"ruma:properties=\"vkh-holidays:9;x\"", 1.0, true, false, 0},
        {"ruma:properties=\"vkh-holidays:0\"", 1.0, false, false, 0},
        {"ruma:properties=\"vkh-holidays: yes\"", 1.0, false, false, 0},
        {"ruma:properties=\"VKH-HOLIDAYS:1\"", 1.0, false, false, 0},
    };
    for (const auto &c : CASES) {
        // A new capture for each row keeps the messages of earlier rows out of the count.
        RVMessageCapture capture;
        const RVSVGMetaData data = blockWith(QString::fromLatin1(c.myAttributes));
        EXPECT_TRUE(data.isValid()) << c.myAttributes;
        // Comparing doubles exactly works here because 0.5, 1.0 and 2.0 have exact binary forms.
        EXPECT_EQ(data.stretchFactor(), c.myStretch) << c.myAttributes;
        EXPECT_EQ(data.canDoHolidays(), c.myHolidays) << c.myAttributes;
        EXPECT_EQ(data.isLocked(), c.myLocked) << c.myAttributes;
        EXPECT_EQ(capture.messages().size(), c.myWarnings) << c.myAttributes;
    }
    // In master mode a block without the property can do holidays too. The configuration is one
    // object for the whole process, so the mode must be switched off again or later tests would
    // run with it.
    RVConfigGeneral::instance()->setRunInMasterMode(true);
    EXPECT_TRUE(blockWith(QString()).canDoHolidays());
    RVConfigGeneral::instance()->setRunInMasterMode(false);
}

TEST(RVSVGMetaDataTest, ChildElements)
{
    RVMessageCapture capture;
    // One block holds good and bad entries of the same kind side by side, which shows that a bad
    // entry does not undo a good one before it.
    const RVSVGMetaData data =
        blockWith(QString(),
                  QStringLiteral("<ruma:product>alb6</ruma:product><ruma:product>20x30agp</ruma:product>"
                                 "<ruma:product>20X30agp</ruma:product><ruma:product>ALB6</ruma:product>"
                                 "<ruma:product/>"
                                 "<ruma:subcategory> Winter </ruma:subcategory><ruma:subcategory> </ruma:subcategory>"
                                 "<ruma:rotation ruma:default=\" 90 \">180</ruma:rotation>"
                                 "<ruma:rotation ruma:default=\"90deg\"/><ruma:rotation/>"
                                 "<ruma:keyaccount>12</ruma:keyaccount><ruma:keyaccount>x7</ruma:keyaccount>"
                                 "<ruma:designElementId> 4711 </ruma:designElementId>"
                                 "<ruma:designElementId>+5</ruma:designElementId>"
                                 "<ruma:priceclass>P2</ruma:priceclass>"
                                 "<ruma:ref_content_id>3,4</ruma:ref_content_id>"
                                 "<ruma:ref_subclass1>cards</ruma:ref_subclass1>"
                                 "<ruma:ref_subclass2>xmas</ruma:ref_subclass2>"
                                 "<ruma:thumbnail xlink:href=\"card1_thumb.jpg\"/>"
                                 "<ruma:multipage><ruma:page xlink:href=\"p1.svg\"/><other/><ruma:page/>"
                                 "<ruma:page xlink:href=\"p2.svg\"/></ruma:multipage>"
                                 "<ruma:content_type>x</ruma:content_type><ruma:category>y</ruma:category>"
                                 "<ruma:designElementType>4</ruma:designElementType><vkh-holidays/>"));
    // Codes are put in capitals, except that "20x30agp" with its small x stays as written.
    // Repeated codes and the empty element keep their places. Only the first five are compared,
    // since compatible products may follow the listed ones.
    EXPECT_EQ(data.enrichedProductNamesList().mid(0, 5),
              QStringList({"ALB6", "20x30agp", "20X30AGP", "ALB6", QString()}));
    EXPECT_EQ(data.anyConfiguredProduct(), QStringLiteral("ALB6"));
    // The name is trimmed, and the subcategory that holds just a blank adds nothing.
    EXPECT_EQ(data.thematicCategories().size(), 1);
    EXPECT_TRUE(data.thematicCategories().contains(RVThematicCategory(QStringLiteral("Winter"), QString())));
    // The trimmed default attribute counts, not the element's text of 180. The two later rotation
    // elements have no integer there and leave the 90 alone.
    EXPECT_EQ(data.rotation(), 90);
    EXPECT_EQ(data.keyAccounts(), QList<int>({12}));
    // The blanks around 4711 are dropped, while "+5" is refused for its sign and does not replace
    // the earlier number.
    EXPECT_EQ(data.designElementID(), 4711);
    EXPECT_EQ(data.priceClass().toString(), QStringLiteral("P2"));
    EXPECT_EQ(data.refContentID(), QStringLiteral("3,4"));
    EXPECT_EQ(data.imagePathPrefix(), QStringLiteral("cards/xmas"));
    // A page without a link keeps its place as an empty string, so the positions of later pages
    // hold; the foreign element between the pages is skipped.
    EXPECT_EQ(data.multipages(), QStringList({"p1.svg", QString(), "p2.svg"}));
    EXPECT_FALSE(data.isDuplicate());
    EXPECT_EQ(capture.count(QStringLiteral("non-integer rotation=\"90deg\"")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("non-integer rotation=\"\"")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("non-integer keyaccount=\"x7\"")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("non-integer designElementId=\"+5\"")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("unknown attribute \"ruma:designElementType\" \"4\"")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("unknown attribute \"vkh-holidays\"")), 1);
    // The six messages are those counted one by one above, so content_type, category and the other
    // children pass without one.
    EXPECT_EQ(capture.messages().size(), 6);

    // An empty element gives an empty price class, whereas a block without the element gets "00".
    EXPECT_EQ(blockWith(QString(), "<ruma:priceclass/>").priceClass().toString(), QString());
    EXPECT_EQ(blockWith(QString()).priceClass().toString(), QStringLiteral("00"));
    // With one subclass alone no slash is added.
    EXPECT_EQ(blockWith(QString(), "<ruma:ref_subclass2>xmas</ruma:ref_subclass2>").imagePathPrefix(),
              QStringLiteral("xmas"));
}

// The key alone makes a duplicate: the second row has no value and still counts. An element whose
// tag is in capitals is passed over without a message about its key, and a known tag with a
// foreign key gives one.
TEST(RVSVGMetaDataTest, PropertiesCompareKeysWithoutCaseAndTagsWithCase)
{
    const struct
    {
        const char *myChildren;
        bool myDuplicate;
        int myWarnings;
    } CASES[] = {
        {"<ruma:property key=\"ruma:duplicate-of\" value=\"x\"/>", true, 0},
        {"<ruma:property key=\"RUMA:DUPLICATE-OF\"/>", true, 0},
        {"<RUMA:PROPERTY key=\"ruma:duplicate-of\"/>", false, 0},
        {"<ruma:property key=\"ruma:product\"/><other/>", false, 1},
    };
    for (const auto &c : CASES) {
        RVMessageCapture capture;
        const RVSVGMetaData data = blockWith(
            QString(), QStringLiteral("<ruma:properties>%1</ruma:properties>").arg(QLatin1String(c.myChildren)));
        EXPECT_EQ(data.isDuplicate(), c.myDuplicate) << c.myChildren;
        EXPECT_EQ(capture.count(QStringLiteral("unknown property key")), c.myWarnings) << c.myChildren;
    }
}

TEST(RVSVGMetaDataTest, FileNameRules)
{
    const RVSVGMetaData card = blockWith(QString(), "<ruma:thumbnail xlink:href=\"card1_thumb.jpg\"/>");
    // The result starts at the last "categories" folder of the path, as the next check with two
    // such folders shows. A path without one keeps its whole folder, and an empty path leaves the
    // bare file name.
    EXPECT_EQ(card.thumbnail(CARD.filePath()), QStringLiteral("categories/cards/xmas/card1_thumb.jpg"));
    EXPECT_EQ(card.thumbnail(QStringLiteral("/a/categories/b/categories/c/d.svg")),
              QStringLiteral("categories/c/card1_thumb.jpg"));
    EXPECT_EQ(card.thumbnail(QStringLiteral("/a/b/d.svg")), QStringLiteral("/a/b/card1_thumb.jpg"));
    EXPECT_EQ(card.thumbnail(QString()), QStringLiteral("card1_thumb.jpg"));
    // Without a thumbnail element the folder still comes back, ending in a slash.
    EXPECT_EQ(blockWith(QString()).thumbnail(CARD.filePath()), QStringLiteral("categories/cards/xmas/"));

    const struct
    {
        const char *myPath;
        // The id is the single digit that follows the folder's name in the file name:
        // spring/spring3.svg gives "3". Two digits, a letter after the digit, no digit or a
        // different case of the name give an empty id.
        const char *myExample;
        // A cover needs a 0 right after the folder's name; unlike the id, it may have more text
        // behind it, as in spring0a.
        bool myCover;
    } CASES[] = {
        {"/c/spring/spring3.svg", "3", false}, {"/c/spring/spring0.svg", "0", true},
        {"/c/spring/spring0a.svg", "", true},  {"/c/spring/spring12.svg", "", false},
        {"/c/spring/Spring3.svg", "", false},  {"/c/spring/spring.svg", "", false},
    };
    for (const auto &c : CASES) {
        const RVSVGMetaData data = blockWith(QString(), QString(), QFileInfo(QString::fromLatin1(c.myPath)));
        EXPECT_EQ(data.exampleTemplateId(), QString::fromLatin1(c.myExample)) << c.myPath;
        EXPECT_EQ(data.fileNameQualifiesAsCover(), c.myCover) << c.myPath;
    }
}

TEST(RVSVGMetaDataTest, MissingBlockGivesNoMetadata)
{
    const struct
    {
        const char *myText;
        // How often the missing metadata element is reported. 0 means that the element is there
        // but holds no ruma:template, and -1 that the block is found and the metadata is valid.
        int myNoMetadata;
    } CASES[] = {
        {"<svg><other/></svg>", 1},
        {"<svg><metadata><template/></metadata></svg>", 0},
        {"<SVG><metadata/></SVG>", 0},
        {"<templates><ruma:template xmlns:ruma=\"r\"/></templates>", -1},
    };
    for (const auto &c : CASES) {
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QString::fromLatin1(c.myText)));
        // Made after parsing, so only messages from building the metadata are counted.
        RVMessageCapture capture;
        const RVSVGMetaData data(document, CARD);
        EXPECT_EQ(data.isValid(), c.myNoMetadata < 0) << c.myText;
        // The -1 of the valid row is raised to 0, because no message is expected there.
        EXPECT_EQ(capture.count(QStringLiteral("no <metadata> element found")), std::max(c.myNoMetadata, 0))
            << c.myText;
        // A document without a metadata element gives both messages, so the first row expects this
        // one too.
        EXPECT_EQ(capture.count(QStringLiteral("<ruma:template> subsection not found")), c.myNoMetadata < 0 ? 0 : 1)
            << c.myText;
    }
}

// Codes passed in are kept as they are, repeats included; only added codes are checked against
// what is already in the list. For B and A, the list starts as B, A, then B adds C and D, and A
// adds nothing, since A, C and B are there by then.
TEST(RVSVGMetaDataTest, EnrichmentNeverRepeatsACode)
{
    QMultiMap<QString, QString> map;
    map.insert(QStringLiteral("A"), QStringLiteral("B"));
    map.insert(QStringLiteral("A"), QStringLiteral("C"));
    // An entry that names its own key must not add the code a second time.
    map.insert(QStringLiteral("A"), QStringLiteral("A"));
    map.insert(QStringLiteral("B"), QStringLiteral("D"));
    map.insert(QStringLiteral("B"), QStringLiteral("C"));
    const struct
    {
        QStringList myCodes;
        QStringList myExpected;
    } CASES[] = {
        // The entry made last comes first.
        {{"A"}, {"A", "C", "B"}},
        {{"B", "A"}, {"B", "A", "C", "D"}},
        {{"a", "A", "A"}, {"a", "A", "A", "C", "B"}},
        {{"X"}, {"X"}},
        {{}, {}},
    };
    for (const auto &c : CASES)
        EXPECT_EQ(RVSVGMetaData::enrichProductNamesList(c.myCodes, map), c.myExpected)
            << c.myCodes.join(',').toStdString();
}

TEST(RVSVGMetaDataTest, CompatibleMapHoldsTheProductRangesRows)
{
    QFile file(QStringLiteral(RV_TEST_SOURCE_DIR "/../../enums/tools/product_range.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray rows =
        QJsonDocument::fromJson(file.readAll()).object()["compatible_products"].toObject()["rows"].toArray();
    // A file that cannot be parsed or lacks the rows is reported here, not as a difference between
    // two maps.
    ASSERT_FALSE(rows.isEmpty());
    QMultiMap<QString, QString> expected;
    for (const QJsonValue &row : rows) {
        // A row holds the product code first and then the array of codes compatible with it; each
        // pair becomes one entry.
        for (const QJsonValue &code : row.toArray().at(1).toArray())
            expected.insert(row.toArray().at(0).toString(), code.toString());
    }
    EXPECT_EQ(RVSVGMetaData::myCompatibleMap, expected);
    // The given codes stay in front in their own order, and the codes they bring in follow.
    EXPECT_EQ(RVSVGMetaData::enrichProductNamesList({"ALB9", "ALB6", "ALB13"}),
              QStringList({"ALB9", "ALB6", "ALB13", "ALB16", "ALB45", "ALB28"}));
    // The same enrichment reached through a block: the listed code comes first, then its
    // compatible one.
    EXPECT_EQ(blockWith(QString(), "<ruma:product>20x30AGP</ruma:product>").enrichedProductNamesList(),
              QStringList({"20x30AGP", "20x30ADP"}));
}
