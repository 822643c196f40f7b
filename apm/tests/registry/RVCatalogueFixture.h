#pragma once

#include "core/config/RVVersionConfig.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>

/*
 * Two editions of one catalogue, v1 and v2, as the order servers write them, and a resource
 * root holding addons.xml and their price lists. v2 drops the print 1002, raises the
 * minimum pages of the book 3001 from 24 to 28, moves the book 3003 from TYPE=ALB7 to
 * TYPE=ALB8 and the mug 2001 from TYPE=MUG1 to TYPE=MUG2. Both hold prints of every arrangement, two books of the type
 * ALB9, add-ons and all three fee sections, and a transfer record inside articles.
 */
namespace RVCatalogueFixture {

/// theText with one match of thePattern, chosen by theRandom, replaced by theWith: a
/// mutation step of the fuzz tests of the files the order client writes.
inline QByteArray replaceOne(const QByteArray &theText, const QRegularExpression &thePattern, const QString &theWith,
                             QRandomGenerator &theRandom)
{
    QString text = QString::fromUtf8(theText);
    QList<QRegularExpressionMatch> matches;
    for (auto it = thePattern.globalMatch(text); it.hasNext();)
        matches.append(it.next());
    if (matches.isEmpty())
        return theText;
    const QRegularExpressionMatch match = matches.at(int(theRandom.bounded(matches.size())));
    text.replace(match.capturedStart(), match.capturedLength(), theWith);
    return text.toUtf8();
}

const int V1_ACCOUNT = 71;
const int V2_ACCOUNT = 72;

inline QByteArray addOnsXml()
{
    return QByteArrayLiteral("<addOnGroups>"
                             "<addOnGroup id=\"DEFAULT\"><addOn>^FR[0-9]$</addOn><addOn>^PG[1-9]$</addOn></addOnGroup>"
                             "<addOnGroup id=\"[VIDEO]\"><addOn maxAmount=\"1\">^VID[1-9]$</addOn></addOnGroup>"
                             "</addOnGroups>");
}

/// theChildren go into the record after its order.txt lines (price entries, say).
inline QString article(int theId, const QString &theName, int theGroup, const QString &theArrangement,
                       const QString &theHead, const QString &theType, const QString &theExtra = QString(),
                       const QString &theChildren = QString())
{
    return QStringLiteral("<article id=\"%1\" name=\"%2\" group=\"%3\" arrangement=\"%4\" %7>"
                          "<size width=\"%5\" height=\"%5\" dpi=\"300\"/>"
                          "<order_txt_lines head=\"%6\"><line>TYPE=%8</line></order_txt_lines>%9</article>")
        .arg(QString::number(theId), theName, QString::number(theGroup), theArrangement,
             QString::number(50 + theId % 100), theHead, theExtra, theType, theChildren);
}

inline QString book(int theId, const QString &theName, const QString &theType, int theMinPages,
                    const QString &theChildren = QString())
{
    return article(theId, theName, 7, QStringLiteral("photobook"), QStringLiteral("[BOOK]"), theType,
                   QStringLiteral("min_pages=\"%1\" max_pages=\"96\" page_step=\"4\"").arg(theMinPages), theChildren);
}

/*
 * The price entries of the catalogue, all of the online mail order: the book 3001 in
 * model L per item from 10 and from 21 items, the calendar 4001 in model B from 5 items
 * without an upper bound, the frame add-on 801 in model B from 5 to 9 and from 10 items,
 * and the video add-on 802 at 4.99 for every order source but the kiosk.
 */
inline QString onlineMailOrderEntry(const QString &theType, int theLevel, int theQuantity, int thePrice)
{
    return QStringLiteral("<price input_source=\"0\" delivery_type=\"1\" type=\"%1\" level=\"%2\" quantity=\"%3\" "
                          "price=\"%4\"/>")
        .arg(theType, QString::number(theLevel), QString::number(theQuantity), QString::number(thePrice));
}

inline QString bookPrices()
{
    return QStringLiteral("<base_prices>%1%2</base_prices>")
        .arg(onlineMailOrderEntry(QStringLiteral("l"), 1, 10, 900),
             onlineMailOrderEntry(QStringLiteral("l"), 2, 21, 800));
}

inline QByteArray priceList(bool theV2)
{
    QString articles = article(1001, QStringLiteral("10 x 15 Hochglanz"), 1, QStringLiteral("trivial"),
                               QStringLiteral("[PRINT]"), QStringLiteral("P10"));
    if (!theV2)
        articles += article(1002, QStringLiteral("9 x 13 Matt"), 1, QStringLiteral("trivial"),
                            QStringLiteral("[PRINT]"), QStringLiteral("P9"));
    articles += article(1003, QStringLiteral("20 x 30 Poster"), 3, QStringLiteral("trivial"), QStringLiteral("[PRINT]"),
                        QStringLiteral("P20"));
    articles += article(1101, QStringLiteral("Rahmen Eiche"), 1, QStringLiteral("trivial"), QStringLiteral("[FRAME]"),
                        QStringLiteral("FRM1"));
    articles += article(2001, QStringLiteral("Tasse"), 7, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                        theV2 ? QStringLiteral("MUG2") : QStringLiteral("MUG1"));
    articles += article(2101, QStringLiteral("Grusskarte"), 7, QStringLiteral("card"), QStringLiteral("[CARD]"),
                        QStringLiteral("ABC123S10"));
    articles += book(3001, QStringLiteral("Fotobuch A4"), QStringLiteral("ALB6"), theV2 ? 28 : 24, bookPrices());
    articles += book(3003, QStringLiteral("Fotobuch A5"), theV2 ? QStringLiteral("ALB8") : QStringLiteral("ALB7"), 24);
    articles += book(3004, QStringLiteral("Fotobuch Quadrat"), QStringLiteral("ALB9"), 20);
    articles += book(3005, QStringLiteral("Fotobuch Quadrat matt"), QStringLiteral("ALB9"), 20);
    articles += article(
        4001, QStringLiteral("Wandkalender"), 7, QStringLiteral("calendar"), QStringLiteral("[CALENDAR]"),
        QStringLiteral("CAL12"), QString(),
        QStringLiteral("<base_prices>%1</base_prices>").arg(onlineMailOrderEntry(QStringLiteral("b"), 1, 5, 100)));
    articles += QStringLiteral("<transfer id=\"9001\" name=\"Versand im Buch\" group=\"7\"/>");
    const QString addOns =
        QStringLiteral(
            "<add_on id=\"801\" name=\"Rahmen\" group=\"2\" product_class=\"FR1\">"
            "<order_txt_lines head=\"[FRAME]\"><line>TYPE=R1</line><line>BORDER=white</line></order_txt_lines>"
            "<linked_articles><linked_article id=\"1001\"/></linked_articles><base_prices>%1%2</base_prices></add_on>"
            "<add_on id=\"802\" name=\"Video\" group=\"2\" product_class=\"VID1\">"
            "<order_txt_lines head=\"[VIDEO]\"><line>TYPE=V1</line></order_txt_lines>"
            "<linked_articles><linked_article id=\"3001\"/></linked_articles>"
            "<base_prices><price type=\"b\" price=\"499\"/></base_prices></add_on>")
            .arg(onlineMailOrderEntry(QStringLiteral("b"), 1, 5, 100),
                 onlineMailOrderEntry(QStringLiteral("b"), 2, 10, 90));
    const QString fees = QStringLiteral(
        "<paymethod_fees><paymethod_fee id=\"9101\" name=\"Nachnahme\" pay_method_id=\"2\"/></paymethod_fees>"
        "<transfers><transfer id=\"9201\" name=\"Versand\" group=\"7\"/></transfers>"
        "<express_fees><express_fee id=\"9301\" name=\"Express\" group=\"7\" express=\"2\"/></express_fees>");
    return QStringLiteral("<pricelist><articles>%1</articles><add_ons>%2</add_ons>%3</pricelist>")
        .arg(articles, addOns, fees)
        .toUtf8();
}

/*
 * A catalogue for page counts and variants: two books of 26 to 98 pages in steps of 8, one
 * with a "[PAGES]" package (PG1) and one without, two books of one type, a mug and two
 * posters of one TYPE= code told apart by SCALE=. The v2 edition links the package to the
 * mug instead and drops the book without one.
 */
namespace PageCounts {

const int PACKAGED_BOOK_ID = 3101;
const int PLAIN_BOOK_ID = 3102;
const char *const PACKAGED_BOOK = "ALB6";
const char *const PLAIN_BOOK = "ALB7";
const char *const TWIN_BOOKS = "ALB9";
/// A book whose page counts are negative.
const char *const NEGATIVE_BOOK = "ALB8";
const char *const MUG = "MUG1";
const char *const POSTER = "PST";

inline QString pagedBook(int theId, const QString &theType)
{
    return article(theId, QStringLiteral("Fotobuch %1").arg(theId), 7, QStringLiteral("photobook"),
                   QStringLiteral("[BOOK]"), theType,
                   QStringLiteral("min_pages=\"26\" max_pages=\"98\" page_step=\"8\""));
}

inline QString poster(int theId, const QString &theScale)
{
    return QStringLiteral("<article id=\"%1\" name=\"Poster %2\" group=\"7\" arrangement=\"trivial\">"
                          "<order_txt_lines head=\"[POSTER]\"><line>TYPE=%3</line><line>SCALE=%2</line>"
                          "</order_txt_lines></article>")
        .arg(QString::number(theId), theScale, QString::fromUtf8(POSTER));
}

inline QByteArray priceList(bool theV2)
{
    QString articles = pagedBook(PACKAGED_BOOK_ID, QString::fromUtf8(PACKAGED_BOOK));
    if (!theV2)
        articles += pagedBook(PLAIN_BOOK_ID, QString::fromUtf8(PLAIN_BOOK));
    articles +=
        article(3105, QStringLiteral("Fotobuch verdreht"), 7, QStringLiteral("photobook"), QStringLiteral("[BOOK]"),
                QString::fromUtf8(NEGATIVE_BOOK), QStringLiteral("min_pages=\"-24\" max_pages=\"-1\" page_step=\"8\""));
    articles += book(3103, QStringLiteral("Quadrat"), QString::fromUtf8(TWIN_BOOKS), 20) +
        book(3104, QStringLiteral("Quadrat matt"), QString::fromUtf8(TWIN_BOOKS), 20);
    articles += article(2001, QStringLiteral("Tasse"), 7, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                        QString::fromUtf8(MUG));
    articles += poster(5001, QStringLiteral("a4")) + poster(5002, QStringLiteral("A3"));
    // An add-on that leaves the price list stays offered; v2 links the package elsewhere.
    const QString package = QStringLiteral("<add_on id=\"803\" name=\"Seiten\" group=\"2\" product_class=\"PG1\">"
                                           "<order_txt_lines head=\"[PAGES]\"><line>TYPE=S1</line></order_txt_lines>"
                                           "<linked_articles><linked_article id=\"%1\"/></linked_articles></add_on>")
                                .arg(theV2 ? 2001 : PACKAGED_BOOK_ID);
    return QStringLiteral("<pricelist><articles>%1</articles><add_ons>%2</add_ons></pricelist>")
        .arg(articles, package)
        .toUtf8();
}

} // namespace PageCounts

/// A resource root with addons.xml and the price lists of both editions, in place while it
/// lives. Make it before the first use of the registries.
class Resources
{
public:
    Resources()
    {
        myTree.write(QStringLiteral("shipped/addons.xml"), addOnsXml());
        myTree.write(QStringLiteral("writable/.keep"), QByteArray());
        myPointed = myOverride.point(myTree.path(QStringLiteral("shipped")), myTree.path(QStringLiteral("writable")));
        writePriceList(V1_ACCOUNT, priceList(false));
        writePriceList(V2_ACCOUNT, priceList(true));
    }

    bool isPointed() const { return myPointed; }

    /// The price list of theAccount, as the order client writes it.
    void writePriceList(int theAccount, const QByteArray &theContent) const
    {
        myTree.write(QStringLiteral("writable/") + fileName(theAccount), theContent);
    }

    /// config/keyaccount.xml; write it before the key account's first use, which reads it.
    void writeKeyAccount(const QByteArray &theChildren) const
    {
        myTree.write(QStringLiteral("shipped/config/keyaccount.xml"),
                     "<keyaccountinfo>" + theChildren + "</keyaccountinfo>");
    }

    /// A shipped resource such as icons/payment/filenames.xml.
    void writeShipped(const QString &theName, const QByteArray &theContent) const
    {
        myTree.write(QStringLiteral("shipped/") + theName, theContent);
    }

    /// The ordering details of theAccount, as the order client writes them.
    void writeOrderingDetails(int theAccount, const QByteArray &theContent) const
    {
        myTree.write(QStringLiteral("writable/") + orderingDetailsFileName(theAccount), theContent);
    }

    bool removeOrderingDetails(int theAccount) const
    {
        return QFile::remove(myTree.path(QStringLiteral("writable/") + orderingDetailsFileName(theAccount)));
    }

    static QString orderingDetailsFileName(int theAccount)
    {
        return QStringLiteral("orderingdetails-%1-%2.xml")
            .arg(QString::number(theAccount), RVVersionConfig::instance()->votxProtocolVersion());
    }

    static QString fileName(int theAccount)
    {
        return QStringLiteral("pricelist-%1-%2.xml")
            .arg(QString::number(theAccount), RVVersionConfig::instance()->votxProtocolVersion());
    }

private:
    RVTestTree myTree;
    RVResourceOverride myOverride;
    bool myPointed = false;
};

} // namespace RVCatalogueFixture
