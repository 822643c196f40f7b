/*
 * Builds a small product catalogue for a test and points the registries' input at it. The
 * constructor writes the currencies, the price list and the ordering details through one resources
 * object, then selects the account and registers a checker; the destructor takes the checker out
 * again. The price list is put together as XML text from small helpers, with prices() supplying
 * the price block of every article and frame.
 */
#pragma once

#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "productbase/checkers/RVProductChecker.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/types/RVProductType.h"

#include <QFile>

/*
 * The catalogue the start-screen tests offer: standard (19 cents, also for shop pickup) and
 * premium prints (29 cents, mail order only), the two ten-card sets, a mug that a checker
 * rejects, and the book ALB6 at 9.00 with two frames of 5.00 and 3.00; the prints have the
 * frames too. The edition permits shop pickup unless asked otherwise. Make it in a fresh
 * process before the first use of the registries.
 */
class RVStartScreenCatalogue
{
public:
    /* Used both for writing the files and for selecting the account; the two must agree for the
       catalogue to be found. */
    static constexpr int ACCOUNT = 73;
    static constexpr const char *REJECTED = "MUG1";

    explicit RVStartScreenCatalogue(bool theShopPickup = true)
    {
        using namespace RVCatalogueFixture;
        /* The currencies come from the source tree's own file and are copied only when it can be
           opened. */
        QFile currencies(QStringLiteral(RV_TEST_SOURCE_DIR "/../../resources/currencies.xml"));
        if (currencies.open(QIODevice::ReadOnly))
            myResources.writeShipped(QStringLiteral("currencies.xml"), currencies.readAll());
        myResources.writePriceList(ACCOUNT, priceList());
        /* Delivery type 1, mail order, is permitted in either case; the entry for type 0, shop
           pickup, is filled in only when theShopPickup is true. */
        myResources.writeOrderingDetails(
            ACCOUNT,
            QStringLiteral("<content><order_sources><s input_source=\"0\" delivery_type=\"1\"/>%1"
                           "</order_sources></content>")
                .arg(theShopPickup ? QStringLiteral("<s input_source=\"0\" delivery_type=\"0\"/>") : QString())
                .toUtf8());
        RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
        RVProductCheckerRegistry::instance()->registerChecker(&myChecker);
    }

    /* The registry was given the address of a member. This body runs before the members are
       destroyed, so the checker is deregistered while it still exists. */
    ~RVStartScreenCatalogue() { RVProductCheckerRegistry::instance()->unregisterChecker(&myChecker); }

    bool isPointed() const { return myResources.isPointed(); }

private:
    class Rejecting : public RVProductChecker
    {
    public:
        bool isValid(const RVProductType &theType) const override
        {
            /* Turns down the one product named REJECTED and lets every other pass, so the mug is
               in the price list and yet not offered. */
            return theType.productName() != QLatin1String(REJECTED);
        }
        Type type() const override { return ArticleChecker; }
    };

    /* Amounts are in cents. The default -1 leaves out the shop entry, while 0 would write one with
       price zero: prices(19, 19) gives two entries, prices(29) only the mail order one. */
    static QString prices(int theMailOrder, int theShop = -1)
    {
        QString entries = RVCatalogueFixture::onlineMailOrderEntry(QStringLiteral("b"), 1, 1, theMailOrder);
        if (theShop >= 0)
            entries += QStringLiteral("<price input_source=\"0\" delivery_type=\"0\" type=\"b\" level=\"1\" "
                                      "quantity=\"1\" price=\"%1\"/>")
                           .arg(theShop);
        return QStringLiteral("<base_prices>%1</base_prices>").arg(entries);
    }

    /* The linked articles are the standard print 1001 and the book 3001, so the frame fits both;
       changing those ids in priceList() means changing them here. frame(801, "FR1", 500) yields
       the order line TYPE=R801, since the id is used twice. All three texts go into a single arg()
       call, so a percent sign in one is not taken for a place marker. */
    static QString frame(int theId, const QString &theClass, int thePrice)
    {
        return QStringLiteral("<add_on id=\"%1\" name=\"Rahmen %2\" group=\"2\" product_class=\"%2\">"
                              "<order_txt_lines head=\"[FRAME]\"><line>TYPE=R%1</line></order_txt_lines>"
                              "<linked_articles><linked_article id=\"1001\"/><linked_article id=\"3001\"/>"
                              "</linked_articles>%3</add_on>")
            .arg(QString::number(theId), theClass, prices(thePrice));
    }

    static QByteArray priceList()
    {
        using RVCatalogueFixture::article;
        using RVCatalogueFixture::book;
        const QString print = QStringLiteral("trivial");
        QString articles = article(1001, QStringLiteral("10 x 15 Hochglanz"), 1, print, QStringLiteral("[PRINT]"),
                                   QStringLiteral("P10"), QString(), prices(19, 19));
        /* Only a mail order price, unlike the standard print above, so this article has no shop
           pickup price. */
        articles += article(1801, QStringLiteral("Premium 10 x 15"), 18, print, QStringLiteral("[PRINT]"),
                            QStringLiteral("PP10"), QString(), prices(29));
        articles += article(2101, QStringLiteral("10 gleiche Karten"), 7, QStringLiteral("card"),
                            QStringLiteral("[CARD]"), QStringLiteral("ABC123S10"), QString(), prices(990));
        articles += article(2102, QStringLiteral("10 verschiedene Karten"), 7, QStringLiteral("card"),
                            QStringLiteral("[CARD]"), QStringLiteral("ABC123C10"), QString(), prices(1290));
        /* Named by REJECTED itself, which keeps the article and the checker in step. */
        articles += article(2001, QStringLiteral("Tasse"), 7, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                            QString::fromLatin1(REJECTED), QString(), prices(1499));
        articles += book(3001, QStringLiteral("Fotobuch A4 - Hardcover"), QStringLiteral("ALB6"), 24, prices(900));
        /* The add-ons stand beside the articles in the list; only the ids inside frame() tie them
           together. */
        const QString addOns = frame(801, QStringLiteral("FR1"), 500) + frame(802, QStringLiteral("FR2"), 300);
        return QStringLiteral("<pricelist><articles>%1</articles><add_ons>%2</add_ons></pricelist>")
            .arg(articles, addOns)
            .toUtf8();
    }

    RVCatalogueFixture::Resources myResources;
    Rejecting myChecker;
};
