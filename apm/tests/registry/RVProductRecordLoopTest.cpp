/*
 * Feeds small price list sections to the record loop of the product registry and checks which
 * records become products, which update an existing one and which are refused. Each test wraps its
 * XML in an RVPriceListFixture, passes one section to a fresh RVTestArticleRegistry, and then
 * inspects the products kept and, in some tests, the messages logged. That registry looks products
 * up by scanning its list for the article id, so id handling decides between a new product and an
 * update. The last two tests stress the same loop with generated records and with a very long
 * section.
 */
#include "apm/catalogue/RVCatalogueCodes.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/tests/registry/RVPriceListFixture.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Takes the whole id attribute rather than its value, so a caller can leave it out or write it
// malformed. The three-argument arg() substitutes in one pass, so a percent sign in a name is not
// expanded again.
QString book(const QString &theIdAttribute, const QString &theName, const QString &theType = QStringLiteral("ALB6"))
{
    return QStringLiteral("<article %1 name=\"%2\" arrangement=\"photobook\" min_pages=\"24\">"
                          "<order_txt_lines head=\"[DESIGN]\"><line>TYPE=%3</line></order_txt_lines></article>")
        .arg(theIdAttribute, theName, theType);
}

// An id attribute taken from the photobook id table; theIndex is not checked against the table's
// size.
QString bookId(int theIndex = 0)
{
    return QStringLiteral("id=\"%1\"").arg(RVCatalogueCodes::PHOTOBOOK_ARTICLE_IDS[theIndex]);
}

TEST(RVProductRecordLoop, RecordsWithoutAUsableIdCreateNothing)
{
    // Each record fails differently: no id, an empty one, letters, blanks, and 99999999999, which
    // exceeds the 32-bit maximum of 2147483647. The last one shows that a plain print without an
    // id is refused just like a book.
    const RVPriceListFixture list(RVPriceListFixture::section(
        QStringLiteral("articles"),
        book(QString(), QStringLiteral("Ohne Id")) + book(QStringLiteral("id=\"\""), QStringLiteral("Leere Id")) +
            book(QStringLiteral("id=\"abc\""), QStringLiteral("Buchstaben")) +
            book(QStringLiteral("id=\"  \""), QStringLiteral("Leerzeichen")) +
            book(QStringLiteral("id=\"99999999999\""), QStringLiteral("Zu gross")) +
            QStringLiteral("<article name=\"Foto\" arrangement=\"trivial\"/>")));
    ASSERT_TRUE(list.isParsed());
    RVTestArticleRegistry registry;
    // Must exist before readProducts() runs, since the warnings are issued during the read.
    RVMessageCapture capture;
    registry.readProducts(list.section(QStringLiteral("articles")));

    EXPECT_TRUE(registry.products().empty());
    // A failed number conversion in Qt yields 0, so a product found under 0 would mean that an
    // unusable id had been taken for a real one.
    EXPECT_EQ(registry.productWithArticleID(0), nullptr);
    QStringList expected;
    for (const char *name : {"Ohne Id", "Leere Id", "Buchstaben", "Leerzeichen", "Zu gross", "Foto"})
        expected << QStringLiteral("RVProductRegistryAbstract::readProducts() -- record without a usable id skipped: "
                                   "article - '%1'")
                        .arg(QString::fromUtf8(name));
    // Comparing whole lists checks the wording, the record order and that nothing else was logged.
    EXPECT_EQ(capture.messages(), expected);
}

TEST(RVProductRecordLoop, AnIdOfZeroAsWrittenIsKept)
{
    // The counterpart of the test above: 0 is a valid id when it is written out, so the loop has
    // to tell it from a failed conversion.
    const RVPriceListFixture list(RVPriceListFixture::section(
        QStringLiteral("articles"), QStringLiteral("<article id=\"0\" name=\"Null\" arrangement=\"trivial\"/>")));
    RVTestArticleRegistry registry;
    registry.readProducts(list.section(QStringLiteral("articles")));
    // Stops the test here if nothing was registered, because the look-up below would then return
    // null and be dereferenced.
    ASSERT_EQ(registry.products().size(), 1u);
    EXPECT_EQ(registry.productWithArticleID(0)->name(), QStringLiteral("Null"));
}

TEST(RVProductRecordLoop, ASecondRecordWithTheSameIdUpdatesTheFirstProduct)
{
    const RVPriceListFixture list(RVPriceListFixture::section(
        QStringLiteral("articles"), book(bookId(), QStringLiteral("Erst")) + book(bookId(), QStringLiteral("Später"))));
    RVTestArticleRegistry registry;
    registry.readProducts(list.section(QStringLiteral("articles")));
    ASSERT_EQ(registry.products().size(), 1u);
    EXPECT_EQ(registry.products().front()->name(), QStringLiteral("Später"));
    EXPECT_FALSE(registry.products().front()->isDeprecated());
}

TEST(RVProductRecordLoop, AnUpdateKeepsTheClassOfTheProduct)
{
    RVTestArticleRegistry registry;
    const RVPriceListFixture first(
        RVPriceListFixture::section(QStringLiteral("articles"), book(bookId(), QStringLiteral("Buch"))));
    registry.readProducts(first.section(QStringLiteral("articles")));
    // Same id, but now arranged as a print. The name follows the new record while the class stays
    // that of the book built first.
    const RVPriceListFixture second(RVPriceListFixture::section(
        QStringLiteral("articles"),
        QStringLiteral("<article %1 name=\"Jetzt Foto\" arrangement=\"trivial\"/>").arg(bookId())));
    registry.readProducts(second.section(QStringLiteral("articles")));
    ASSERT_EQ(registry.products().size(), 1u);
    EXPECT_EQ(registry.products().front()->productClass(), PRODUCT_CLASS_BOOK);
    EXPECT_EQ(registry.products().front()->name(), QStringLiteral("Jetzt Foto"));
}

TEST(RVProductRecordLoop, APageCountRecordWithoutProductTypeIsDropped)
{
    // The book has no TYPE= line and is dropped; the print with id 17 behind it shows that the
    // loop carries on.
    const RVPriceListFixture list(RVPriceListFixture::section(
        QStringLiteral("articles"),
        QStringLiteral("<article %1 name=\"Ohne Typ\" arrangement=\"photobook\"/>").arg(bookId(1)) +
            QStringLiteral("<article id=\"17\" name=\"Foto\" arrangement=\"trivial\"/>")));
    RVTestArticleRegistry registry;
    RVMessageCapture capture;
    registry.readProducts(list.section(QStringLiteral("articles")));
    ASSERT_EQ(registry.products().size(), 1u);
    EXPECT_EQ(registry.products().front()->articleID(), 17);
    // Unlike a record without a usable id, this one is dropped silently.
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST(RVProductRecordLoop, FeesAreAlwaysBuiltAndNeverLookedUp)
{
    // Of four children, the one named "other" is passed over. The three transfers give three
    // products, although one has no id and two share the id 5.
    const RVPriceListFixture list(RVPriceListFixture::section(
        QStringLiteral("transfers"),
        QStringLiteral("<transfer/><transfer id=\"5\"/><other id=\"6\"/><transfer id=\"5\"/>")));
    RVTestArticleRegistry registry;
    registry.readFees(list.section(QStringLiteral("transfers")), QStringLiteral("transfer"));
    ASSERT_EQ(registry.products().size(), 3u);
    EXPECT_EQ(registry.products().back()->productClass(), PRODUCT_CLASS_FEE);
    // The first child is the bare transfer without attributes, for which -1 is returned.
    EXPECT_EQ(registry.readShippingGroupId(list.section(QStringLiteral("transfers")).firstChildElement()), -1);
}

// Random sections of the outside file: duplicate, missing and huge ids, unknown names and
// deep nesting end without a crash, with one product per usable id.
TEST(RVProductRecordLoop, FuzzedSectionsStayBounded)
{
    // The fixed seed makes a failing round repeatable with the same build.
    std::mt19937 random(20261219);
    // The null string stands for a missing attribute, and 2147483648 is one more than a 32-bit int
    // can hold.
    const QStringList ids {QString(),
                           QStringLiteral("17"),
                           QStringLiteral("17"),
                           QStringLiteral("-4"),
                           QStringLiteral("2147483648"),
                           QStringLiteral("x1"),
                           QStringLiteral("3001"),
                           QStringLiteral("0")};
    const QStringList tags {QStringLiteral("article"), QStringLiteral("add_on"), QStringLiteral("transfer"),
                            QStringLiteral("Article"), QStringLiteral("x")};
    const QStringList arrangements {QStringLiteral("trivial"),
                                    QStringLiteral("gift,"),
                                    QStringLiteral("photobook"),
                                    QStringLiteral("CALENDAR"),
                                    QString(),
                                    QStringLiteral(",,,")};
    for (int round = 0; round < 40; ++round) {
        QString records;
        const int count = int(random() % 60);
        for (int i = 0; i < count; ++i) {
            const QString &id = ids.at(int(random() % ids.size()));
            const QString idAttribute = id.isNull() ? QString() : QStringLiteral("id=\"%1\"").arg(id);
            QString nested;
            for (int depth = int(random() % 40); depth > 0; --depth)
                nested = QStringLiteral("<n>%1</n>").arg(nested);
            // The factor 1000 pushes most min_pages values far beyond the int range, while the
            // product still fits a qint64.
            records += QStringLiteral("<%1 %2 arrangement=\"%3\" product_class=\"FR%4\" min_pages=\"%5\">%6"
                                      "<order_txt_lines><line>TYPE=ALB6</line></order_txt_lines></%1>")
                           .arg(tags.at(int(random() % tags.size())), idAttribute,
                                arrangements.at(int(random() % arrangements.size())), QString::number(random() % 200),
                                QString::number(qint64(random()) * 1000), nested);
        }
        const RVPriceListFixture list(RVPriceListFixture::section(QStringLiteral("articles"), records));
        // Without this, a section that failed to parse would yield no products and the duplicate
        // check below would pass unnoticed.
        ASSERT_TRUE(list.isParsed());
        RVTestArticleRegistry registry;
        RVMessageCapture capture;
        registry.readProducts(list.section(QStringLiteral("articles")));
        QList<int> seen;
        for (const auto &product : registry.products()) {
            EXPECT_FALSE(seen.contains(product->articleID())) << "round " << round;
            seen.append(product->articleID());
        }
    }
}

TEST(RVProductRecordLoop, AHundredThousandRecordsReadInBoundedTime)
{
    QString records;
    for (int i = 0; i < 100000; ++i)
        records += QStringLiteral("<article id=\"%1\" name=\"Abzug\"/>").arg(i);
    const RVPriceListFixture list(RVPriceListFixture::section(QStringLiteral("articles"), records));
    ASSERT_TRUE(list.isParsed());
    RVTestArticleRegistry registry;
    RVMessageCapture capture;
    RVCpuTimer timer;
    // Started only after the XML is built and parsed, so that the read alone is measured. The
    // registry stays empty throughout, which keeps its linear look-up from growing with the record
    // count.
    timer.start();
    registry.readProducts(list.section(QStringLiteral("articles")));
    // Unsupported (no arrangement), so each record costs one look-up and one warning.
    EXPECT_TRUE(registry.products().empty());
    EXPECT_EQ(capture.messages().size(), 100000);
    EXPECT_LT(timer.elapsed(), 60000);
}

} // namespace
