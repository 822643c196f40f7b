/*
 * Feeds damaged and very large XML to six readers of product descriptions and checks that they
 * finish within time limits. readAll() runs every reader on one product element and puts a few
 * queries to the results, whose answers are mostly ignored: what counts is that the calls return.
 * One test mutates copies of a small fixture, the other repeats a single child 100000 times. Both
 * draw from generators with fixed seeds, so the same random sequence comes back on each run.
 */
#include "productproperties/description/RVBarcodeList.h"
#include "productproperties/description/RVContentDropRedirectList.h"
#include "productproperties/description/RVDefaultTemplateMap.h"
#include "productproperties/description/RVProductionExtraPageGroupList.h"
#include "productproperties/description/RVSurroundingDescriptionList.h"
#include "productproperties/pages/RVPageRotationRedirectList.h"
#include "productproperties/tests/RVDomFixture.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <random>

namespace {

/// The parts of a product element that the readers of this library take.
const QString FIXTURE = QStringLiteral(
    "<product>"
    "<surroundings>"
    "<surrounding type=\"book\" pageType=\"normal\" alignment=\"left,right\" pageNr=\"2\" paintOnTop=\"yes\" "
    "hasbindingshade=\"no\" image=\"a.png\" x=\"0\" y=\"0\" width=\"100\" height=\"50\"/>"
    "<surrounding type=\"frame\" image=\"f.png\" left=\"1\" right=\"9\" top=\"1\" bottom=\"9\"/>"
    "</surroundings>"
    "<extra_production_pages>"
    "<item><target_pages>1,3,5</target_pages><pdf filename=\"x.pdf\" type=\"cover\" layer=\"2\"/></item>"
    "</extra_production_pages>"
    "<barcodes><barcode x=\"1\" y=\"2\" width=\"3\" height=\"4\" pageNr=\"1\" reverseOrder=\"true\" image=\"b.png\"/>"
    "</barcodes>"
    "<defaults><default theme=\"a,b\" pageType=\"normal,cover\" alignment=\"left,right\" templates=\"x,y\" "
    "layout=\"l\" background=\"g\"/></defaults>"
    "<contentredirects><contentredirect from=\"2-5\" to=\"1\"/><contentredirect from=\"7\" to=\"0\"/>"
    "</contentredirects>"
    "<rotationredirects><rotationredirect from=\"1\" to=\"2\" angleinvert=\"1\"/></rotationredirects>"
    "</product>");

// The mutation test puts a name from here on whichever element it picks, so it can replace a value
// of the fixture or land on an element that does not normally have that attribute.
const QStringList ATTRIBUTE_NAMES = {
    QStringLiteral("type"),   QStringLiteral("pageType"),    QStringLiteral("alignment"), QStringLiteral("pageNr"),
    QStringLiteral("x"),      QStringLiteral("width"),       QStringLiteral("centerX"),   QStringLiteral("bottom"),
    QStringLiteral("from"),   QStringLiteral("to"),          QStringLiteral("theme"),     QStringLiteral("templates"),
    QStringLiteral("layout"), QStringLiteral("background"),  QStringLiteral("filename"),  QStringLiteral("layer"),
    QStringLiteral("image"),  QStringLiteral("reverseOrder")};

/// Texts that readers of numbers, keys and lists have to survive.
QString hostileValue(std::mt19937 &theRandom)
{
    // Among these are both ends of the 32-bit range, a number too large for 64 bits, reversed and
    // open ranges, a list of nothing but commas, and a null string.
    static const QStringList fixed = {QStringLiteral("2147483647"),
                                      QStringLiteral("-2147483648"),
                                      QStringLiteral("99999999999999999999"),
                                      QStringLiteral("-1"),
                                      QStringLiteral("0-2147483647"),
                                      QStringLiteral("2147483647-0"),
                                      QStringLiteral("-"),
                                      QStringLiteral("--5"),
                                      QStringLiteral(",,,,"),
                                      QStringLiteral("all,cover,all"),
                                      QStringLiteral("frame"),
                                      QStringLiteral("nan"),
                                      QStringLiteral("1e308"),
                                      QStringLiteral(" \t\n"),
                                      QStringLiteral("ÄÖÜß,äöü"),
                                      QString()};
    // Four kinds of text with about equal chances: a fixed one, a long list, a long run of one
    // character, or a large number.
    switch (theRandom() % 4) {
    case 0:
        return fixed.at(int(theRandom() % uint(fixed.size())));
    case 1: {
        // A long list of mostly distinct parts.
        QStringList parts;
        // Gives 0 to 19999 parts, each from -50000 to 49999; no parts make an empty text. Joined
        // with hyphens, a negative part produces a double hyphen, as in "5--7".
        const int count = int(theRandom() % 20000);
        for (int i = 0; i < count; ++i)
            parts.append(QString::number(int(theRandom() % 100000) - 50000));
        return parts.join(QLatin1Char(theRandom() % 2 ? ',' : '-'));
    }
    case 2:
        // One character from 0x20 to 0x7F, repeated up to 99999 times. Markup characters such as
        // "<" can be used because the text is set through the DOM and not parsed as XML.
        return QString(int(theRandom() % 100000), QChar(ushort(0x20 + theRandom() % 0x60)));
    default:
        // Widened to qint64 before multiplying: 4294967295 times 1000003 is about 4.3e15, far past
        // 32 bits yet well inside 64.
        return QString::number(qint64(theRandom()) * (theRandom() % 2 ? 1 : -1) * 1000003);
    }
}

/// Every reader over theProduct, and a few questions to what each one read.
void readAll(const QDomElement &theProduct, std::mt19937 &theRandom)
{
    // The generator's 32-bit value is converted to int, so about half of the page numbers asked
    // for are negative.
    const int page = int(theRandom());
    // This reader takes the product element itself, while the others get their own container.
    // Where a container is absent, firstChildElement() returns a null element, and the reader has
    // to cope with that too.
    const RVSurroundingDescriptionList surroundings(theProduct);
    surroundings.findDescription(
        RVSurroundingKey(RVPageContext(RVPageTypeEnum(theRandom()), RVPageAlignment(theRandom())), page));
    surroundings.hasSurroundingWithBindingShade();
    RVProductionExtraPageGroupList(theProduct.firstChildElement(QStringLiteral("extra_production_pages")));
    RVBarcodeList(theProduct.firstChildElement(QStringLiteral("barcodes"))).barcodeOnPage(page, int(theRandom()));
    const RVDefaultTemplateMap defaults(theProduct.firstChildElement(QStringLiteral("defaults")));
    // However many themes, page types and alignments a mutated list names, the map has to stay
    // within its limit.
    EXPECT_LE(defaults.size(), RVDefaultTemplateMap::ourMaximumEntries);
    defaults.findTemplate(
        RVDefaultTemplateKey(QStringLiteral("a"), RVPageContext(), RVDefaultTemplateKey::LayoutTemplate), true);
    RVContentDropRedirectList(theProduct.firstChildElement(QStringLiteral("contentredirects"))).targetPage(page);
    RVPageRotationRedirectList(theProduct.firstChildElement(QStringLiteral("rotationredirects")))
        .filterBySourcePage(page);
}

TEST(RVDescriptionReadersFuzz, MutatedAttributesAndTexts)
{
    // Captures the messages that broken values cause; their number is not checked here.
    RVMessageCapture quiet;
    std::mt19937 random(20261219);
    const QDomDocument fixture = parseFixture(FIXTURE);
    const qint64 start = rvThreadCpuMilliseconds();
    for (int round = 0; round < 200; ++round) {
        // A deep copy for each round leaves the fixture as parsed, so mutations do not pile up
        // from round to round.
        QDomDocument document = fixture.cloneNode(true).toDocument();
        // The mutations add attributes and text but no elements, so this list stays complete for
        // the round. A QDomElement is a handle to a shared node, so changing one taken from the
        // list changes the document that readAll() gets.
        const QList<QDomElement> elements = allElements(document.documentElement());
        const int mutations = 1 + int(random() % 6);
        for (int m = 0; m < mutations; ++m) {
            QDomElement element = elements.at(int(random() % uint(elements.size())));
            // About one mutation in five appends text behind whatever the element already holds;
            // the others set an attribute, replacing a value of the same name.
            if (random() % 5 == 0) {
                element.appendChild(document.createTextNode(hostileValue(random)));
            } else {
                element.setAttribute(ATTRIBUTE_NAMES.at(int(random() % uint(ATTRIBUTE_NAMES.size()))),
                                     hostileValue(random));
            }
        }
        readAll(document.documentElement(), random);
    }
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 120000);
}

// The time limit is there to expose work that grows with the square of the number of children:
// 100000 of them would mean 10000000000 steps.
TEST(RVDescriptionReadersFuzz, AHundredThousandChildren)
{
    RVMessageCapture quiet;
    std::mt19937 random(42);
    struct Row
    {
        const char *container;
        const char *child;
        const char *attributes;
    };
    // Several rows sit at the edges of int: a range ending at 2147483647 has no next page to
    // represent, and -2147483648 has no positive counterpart. The repeated defaults name the same
    // keys each time, so they replace entries instead of adding them.
    for (const Row &row : {
             Row {"surroundings", "surrounding", "type=\"frame\" x=\"1\" y=\"1\" width=\"2\" height=\"2\""},
             Row {"extra_production_pages", "item", ""},
             Row {"barcodes", "barcode", "pageNr=\"-2147483648\" reverseOrder=\"yes\""},
             Row {"defaults", "default", "theme=\"t\" pageType=\"all\" templates=\"a,b\""},
             Row {"contentredirects", "contentredirect", "from=\"0-2147483647\" to=\"1\""},
             Row {"rotationredirects", "rotationredirect", "from=\"-1\" to=\"2147483647\""},
         }) {
        QDomDocument document;
        QDomElement product = document.createElement(QStringLiteral("product"));
        document.appendChild(product);
        QDomElement container = document.createElement(QString::fromUtf8(row.container));
        product.appendChild(container);
        // The child is parsed once, in a document of its own, so its copies have to pass through
        // importNode() before they can join the other document. It carries target_pages in every
        // row, although in the fixture just the extra page item has that element.
        const QDomDocument one =
            parseFixture(QStringLiteral("<%1 %2><target_pages>1,2</target_pages></%1>")
                             .arg(QString::fromUtf8(row.child), QString::fromUtf8(row.attributes)));
        for (int i = 0; i < 100000; ++i)
            container.appendChild(document.importNode(one.documentElement(), true));
        // Started after the tree is built, so the cost of making 100000 nodes is not charged to
        // the readers.
        const qint64 start = rvThreadCpuMilliseconds();
        readAll(product, random);
        EXPECT_LT(rvThreadCpuMilliseconds() - start, 30000) << row.container;
    }
}

} // namespace
