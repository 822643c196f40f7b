/*
 * Turns the child elements of a price-list section into products for whichever registry derives
 * from the class. Articles go through a look-up by id first, so a repeated reading updates the
 * objects already registered instead of replacing them; fee records are built anew each time.
 * Building is left to the product factory, storing to the derived registerProduct().
 */
#include "apm/registry/RVProductRegistryAbstract.h"

#include "apm/catalogue/RVProductFactory.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/log/RVAPMLog.h"
#include "xml/dom/RVXMLParser.h"

void RVProductRegistryAbstract::readProducts(const QDomElement &theSection)
{
    for (QDomElement record = theSection.firstChildElement(); !record.isNull(); record = record.nextSiblingElement()) {
        // Decoded as the article decodes its id, so that the look-up finds what it builds.
        bool isNumber = false;
        const int articleId = RVXMLParser::fastDecodeInt(record.attribute(QStringLiteral("id")).trimmed(), &isNumber);
        if (!isNumber) {
            qCWarning(rvApmLog).noquote()
                << QStringLiteral("RVProductRegistryAbstract::readProducts() -- record without a "
                                  "usable id skipped: %1 - '%2'")
                       .arg(record.tagName(), record.attribute(QStringLiteral("name")));
            continue;
        }
        if (RVProductAbstract *product = productWithArticleID(articleId)) {
            product->update(record);
            continue;
        }
        RVProductAbstract *product = buildAbstractProduct(record);
        if (!product)
            continue;
        const auto *pagevo = dynamic_cast<const RVProductPagevo *>(product);
        // Dropped before registerProduct() could take it over, so the product is deleted here; the
        // test applies to page-count products only.
        if (pagevo && pagevo->productType().type() == 0) {
            delete product;
            continue;
        }
        registerProduct(record, product);
    }
}

void RVProductRegistryAbstract::readFees(const QDomElement &theSection, const QString &theTagName)
{
    // A record for which the factory returns null still reaches registerProduct(), so each
    // implementation has to cope with null.
    for (QDomElement record = theSection.firstChildElement(theTagName); !record.isNull();
         record = record.nextSiblingElement(theTagName))
        registerProduct(record, buildAbstractProduct(record));
}

int RVProductRegistryAbstract::readShippingGroupId(const QDomElement &theElement) const
{
    return RVXMLParser::intAttribute(theElement, QStringLiteral("group"), -1);
}

RVProductAbstract *RVProductRegistryAbstract::buildAbstractProduct(const QDomElement &theElement)
{
    return RVProductFactory::instance()->build(theElement);
}
