/*
 * Builds real products for the tests by writing a small XML element for each and passing it to the
 * product factory. Every builder goes through element(), which keeps the parsed document, and
 * keep(), which takes ownership of the product. Callers get plain pointers that they must not
 * delete or use after the fixture is gone.
 */
#pragma once

#include "apm/addons/RVProductAddOn.h"
#include "apm/catalogue/RVProduct.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/catalogue/RVProductFactory.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "networkingvotx/processors/RVExternalOrderData.h"

#include <QDomDocument>

#include <memory>
#include <vector>

/*
 * Products of a price list for order items: photo books with a minimum page count and a
 * page step, page packages ("[PAGES]"), other add-ons and a print that counts no pages.
 * The products live as long as the fixture.
 */
class RVExternalOrderProducts
{
public:
    /* The upper limit is fixed at 200 pages, so theMinPages should stay below it. */
    RVProductAbstract *book(int theId, int theMinPages = 24, int thePageStep = 2)
    {
        return keep(RVProductFactory::instance()->buildFotoBook(
            element(QStringLiteral("<article id=\"%1\" name=\"Fotobuch\" group=\"7\" arrangement=\"photobook\" "
                                   "min_pages=\"%2\" max_pages=\"200\" page_step=\"%3\"><order_txt_lines "
                                   "head=\"[BOOK]\"><line>TYPE=ALB6</line></order_txt_lines></article>")
                        .arg(theId)
                        .arg(theMinPages)
                        .arg(thePageStep))));
    }

    RVProductAbstract *addOn(int theId, const QString &theHead)
    {
        return keep(RVProductFactory::instance()->buildAddOn(
            element(QStringLiteral("<add_on id=\"%1\" name=\"Zusatz\" group=\"2\" product_class=\"PG1\">"
                                   "<order_txt_lines head=\"%2\"><line>TYPE=S1</line></order_txt_lines></add_on>")
                        .arg(theId)
                        .arg(theHead))));
    }

    /* A page package differs from other add-ons just by the head of its order text. */
    RVProductAbstract *pagePackage(int theId) { return addOn(theId, QStringLiteral("[PAGES]")); }

    RVProductAbstract *print(int theId)
    {
        return keep(RVProductFactory::instance()->buildFoto(
            element(QStringLiteral("<article id=\"%1\" name=\"Abzug\" group=\"1\" arrangement=\"trivial\">"
                                   "<order_txt_lines head=\"[PRINT]\"><line>TYPE=P1</line></order_txt_lines>"
                                   "</article>")
                        .arg(theId))));
    }

private:
    QDomElement element(const QString &theXml)
    {
        myDocuments.emplace_back();
        /* The document stays in the vector so that the element's tree outlives this call. Growth
           of the vector does no harm, because a QDomDocument is a handle to shared data. */
        myDocuments.back().setContent(theXml);
        return myDocuments.back().documentElement();
    }

    RVProductAbstract *keep(RVProductAbstract *theProduct)
    {
        myProducts.emplace_back(theProduct);
        return theProduct;
    }

    std::vector<QDomDocument> myDocuments;
    /* Declared after the documents and so destroyed before them, in case a product still refers to
       its element. */
    std::vector<std::unique_ptr<RVProductAbstract>> myProducts;
};
