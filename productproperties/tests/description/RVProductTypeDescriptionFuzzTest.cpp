/*
 * Feeds broken and extreme XML to the product description and checks that reading and querying it
 * stays within a CPU budget. One test copies fixture documents, overwrites random attributes with
 * values from hostileValue and passes each result to askEverything, which calls the derived
 * queries and drops their answers. A second builds one huge product element and also checks a few
 * results. The third stops at the loader and expects it to refuse the text. The random generators
 * have fixed seeds and are handed on by reference, so an added or removed draw shifts the input
 * drawn after it.
 */
#include "productproperties/description/RVProductTypeDescription.h"
#include "productproperties/tests/RVDomFixture.h"
#include "productproperties/tests/registry/RVDescriptionFixtureTree.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The mutation loop puts these names on any element it picks, so an attribute can also turn up on
// an element that did not have it in the fixture.
const QStringList ATTRIBUTES = {QStringLiteral("name"),
                                QStringLiteral("binding"),
                                QStringLiteral("safetymargin"),
                                QStringLiteral("bleedmargin"),
                                QStringLiteral("coverextrahorizontal"),
                                QStringLiteral("coverextravertical"),
                                QStringLiteral("numOfNormalPages"),
                                QStringLiteral("foldmargin"),
                                QStringLiteral("orientation"),
                                QStringLiteral("imageFXs"),
                                QStringLiteral("pageNamingStyle"),
                                QStringLiteral("width"),
                                QStringLiteral("height"),
                                QStringLiteral("pages"),
                                QStringLiteral("maxfontheight"),
                                QStringLiteral("space"),
                                QStringLiteral("legacy"),
                                QStringLiteral("coverBackgroundCategories")};

QString hostileValue(std::mt19937 &theRandom)
{
    // The first two numbers are the limits of a 32-bit int, and the third does not fit into 64
    // bits either.
    static const QStringList fixed = {QStringLiteral("2147483647"),
                                      QStringLiteral("-2147483648"),
                                      QStringLiteral("99999999999999999999"),
                                      QStringLiteral("-1"),
                                      QStringLiteral("ALB6"),
                                      QStringLiteral("../../etc/passwd"),
                                      QStringLiteral("a/b"),
                                      QStringLiteral(",,,"),
                                      QStringLiteral("spine,normalpages,bogus"),
                                      QStringLiteral("landscape"),
                                      QStringLiteral("portrait"),
                                      QStringLiteral("CALENDAR_SIMPLEX"),
                                      QString()};
    // About two draws in three take a listed value; a remainder of 0 falls through to the computed
    // number.
    if (theRandom() % 3 != 0)
        return fixed.at(int(theRandom() % uint(fixed.size())));
    // The product is formed in qint64: the largest draw, 4294967295 times 1000003, is about
    // 4.3e15, which fits there but is far outside int.
    return QString::number(qint64(theRandom()) * (theRandom() % 2 ? 1 : -1) * 1000003);
}

/// The derived questions, each over a range of page counts and indexes.
void askEverything(const RVProductTypeDescription &theDescription, std::mt19937 &theRandom)
{
    // Remainders 0 to 63 become counts from -8 to 55, so zero and negative page counts are asked
    // for too.
    const int count = int(theRandom() % 64) - 8;
    theDescription.pageIncrement();
    theDescription.coverSize();
    theDescription.pageTypes(count);
    theDescription.productionNumberingList(count);
    theDescription.pageAlignment(int(theRandom()));
    theDescription.isValid();
    for (const RVPageTypeEnum pageType : {PAGE_TYPE_SPINE, PAGE_TYPE_FULL_COVER, PAGE_TYPE_NORMAL}) {
        // The shift gives an alignment with exactly one bit set, from 1 to 64.
        const RVPageSizeSpec spec = theDescription.sizeSpec(
            RVPageSizeKey(RVPageContext(RVPageType(pageType), RVPageAlignment(1 << (theRandom() % 7))), count));
        spec.totalSize();
    }
}

} // namespace

/// The fixture descriptions, their attributes and children mutated to extreme numbers and
/// crafted names, read and asked under the sanitizers.
TEST(RVProductTypeDescriptionFuzz, MutatedFixtures)
{
    RVMessageCapture quiet;
    std::mt19937 random(68101);
    QList<QDomDocument> seeds;
    for (const RVDescriptionFixtureTree::File &file : RVDescriptionFixtureTree::files())
        seeds.append(parseFixture(QLatin1String(file.content)));
    const qint64 start = rvThreadCpuMilliseconds();
    for (int round = 0; round < 600; ++round) {
        // QDom handles share their nodes, so without the deep clone the mutations of one round
        // would stay in the seed and pile up over later rounds.
        QDomDocument document = seeds.at(round % seeds.size()).cloneNode(true).toDocument();
        const QList<QDomElement> elements = allElements(document.documentElement());
        const int mutations = 1 + int(random() % 8);
        for (int m = 0; m < mutations; ++m) {
            // The element is a handle into the document, so setting an attribute here changes the
            // tree that is read below. A name drawn twice for one element keeps the last value.
            QDomElement element = elements.at(int(random() % uint(elements.size())));
            element.setAttribute(ATTRIBUTES.at(int(random() % uint(ATTRIBUTES.size()))), hostileValue(random));
        }
        // Only the first child element of the root is read; mutations that land outside it have no
        // effect on this round.
        askEverything(RVProductTypeDescription(document.documentElement().firstChildElement()), random);
    }
    // The clock starts after the seeds are parsed, so the 60000 ms cover cloning, mutating,
    // reading and asking, or 100 ms for a round on average.
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 60000);
}

/// A hundred thousand spine elements and variants are read in bounded time; page counts
/// at the int limits give no overflow.
TEST(RVProductTypeDescriptionFuzz, AHundredThousandSpines)
{
    RVMessageCapture quiet;
    std::mt19937 random(7);
    // Width and height sit at opposite int limits, so adding any positive extra to the width, or a
    // negative one to the height, would overflow in plain int arithmetic.
    QString xml = QStringLiteral("<product name=\"ALB6\"><usablesize width=\"2147483647\" height=\"-2147483648\"/>"
                                 "<spines>");
    for (int i = 0; i < 100000; ++i)
        xml += QStringLiteral("<spine pages=\"%1\" width=\"%2\"/>").arg(int(random())).arg(int(random()));
    xml += QStringLiteral("</spines><variants>");
    for (int i = 0; i < 100000; ++i)
        xml += QStringLiteral("<v>color:%1</v>").arg(i);
    xml += QStringLiteral("</variants></product>");
    const QDomDocument document = parseFixture(xml);
    // Building and parsing the text is left out of the measured time; only the reader and the
    // queries count.
    const qint64 start = rvThreadCpuMilliseconds();
    const RVProductTypeDescription description(document.documentElement());
    askEverything(description, random);
    EXPECT_EQ(description.variants().size(), 100000);
    EXPECT_LE(description.minPages(), description.maxPages());
    // The drawn widths can be negative, yet the width reported for the smallest book must not be.
    EXPECT_GE(description.spineWidth(description.minPages()), 0);
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 30000);
}

/// Deep nesting and entity expansion are refused by the loader before a description sees them.
TEST(RVProductTypeDescriptionFuzz, HostileDocumentsNeverReachTheReader)
{
    RVMessageCapture quiet;
    QString deep = QStringLiteral("<product name=\"ALB6\">");
    deep += QStringLiteral("<a>").repeated(5000) + QStringLiteral("</a>").repeated(5000) + QStringLiteral("</product>");
    QString bomb = QStringLiteral("<!DOCTYPE p [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">");
    QString previous = QStringLiteral("a");
    // Each level names the one before it ten times. Eight levels make e7 stand for 100000000
    // copies of the first entity, while the text itself stays short.
    for (int level = 0; level < 8; ++level) {
        const QString name = QStringLiteral("e%1").arg(level);
        bomb += QStringLiteral("<!ENTITY %1 \"%2\">").arg(name, QStringLiteral("&%1;").arg(previous).repeated(10));
        previous = name;
    }
    bomb += QStringLiteral("]><p><product name=\"ALB6\"><pages>&%1;</pages></product></p>").arg(previous);
    const qint64 start = rvThreadCpuMilliseconds();
    for (const QString &text : {deep, bomb}) {
        QDomDocument document;
        // The refusal must come from the return value; no description is built from either text.
        EXPECT_FALSE(RVXMLLoader::parse(text, QStringLiteral("fuzz"), &document));
    }
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 10000);
}
