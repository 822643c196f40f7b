#pragma once

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistryAbstract.h"
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/*
 * Price lists written as the order servers write them: a root holding the sections
 * articles, add_ons, paymethod_fees, transfers and express_fees, each of records such as
 *
 *     <add_on id="801" name="Rahmen" product_class="FR1">
 *       <order_txt_lines head="[FRAME]"><line>TYPE=R1</line></order_txt_lines>
 *       <linked_articles><linked_article id="3001"/></linked_articles>
 *     </add_on>
 */
class RVPriceListFixture
{
public:
    explicit RVPriceListFixture(const QString &theSections)
    {
        myParsed = RVXMLLoader::parse(QStringLiteral("<pricelist>%1</pricelist>").arg(theSections),
                                      QStringLiteral("fixture price list"), &myDocument);
    }

    bool isParsed() const { return myParsed; }
    QDomElement section(const QString &theName) const
    {
        return myDocument.documentElement().firstChildElement(theName);
    }

    /// An add_on record; theLinks are the linked article ids as written.
    static QString addOn(int theId, const QString &theProductClass, const QString &theHead, const QStringList &theLinks,
                         const QString &theName = QString())
    {
        QString links;
        for (const QString &link : theLinks)
            links += QStringLiteral("<linked_article id=\"%1\"/>").arg(link);
        return QStringLiteral("<add_on id=\"%1\" name=\"%2\" editor_name=\"%2 (Editor)\" product_class=\"%3\">"
                              "<order_txt_lines head=\"%4\"><line>TYPE=X</line></order_txt_lines>"
                              "<linked_articles>%5</linked_articles></add_on>")
            .arg(QString::number(theId), theName.isEmpty() ? theProductClass : theName, theProductClass, theHead,
                 links);
    }

    static QString section(const QString &theName, const QString &theRecords)
    {
        return QStringLiteral("<%1>%2</%1>").arg(theName, theRecords);
    }

private:
    QDomDocument myDocument;
    bool myParsed = false;
};

/// The articles section's registry as the product registry keeps it: every product in
/// registration order, owned.
class RVTestArticleRegistry : public RVProductRegistryAbstract
{
public:
    RVProductAbstract *productWithArticleID(int theArticleId) const override
    {
        for (const auto &product : myProducts) {
            if (product->articleID() == theArticleId)
                return product.get();
        }
        return nullptr;
    }

    void registerProduct(const QDomElement &, RVProductAbstract *theProduct) override
    {
        if (theProduct)
            myProducts.emplace_back(theProduct);
    }

    const std::vector<std::unique_ptr<RVProductAbstract>> &products() const { return myProducts; }

private:
    std::vector<std::unique_ptr<RVProductAbstract>> myProducts;
};

/// A resource root holding theAddOnsXml as addons.xml (none when null), shipped or as the
/// writable copy that anyone may edit, in place while it lives.
class RVAddOnsResources
{
public:
    enum Copy { Shipped, Writable };

    explicit RVAddOnsResources(const QByteArray &theAddOnsXml, Copy theCopy = Shipped)
    {
        myTree.write(QStringLiteral("shipped/other.xml"), QByteArray("<root/>"));
        if (!theAddOnsXml.isNull())
            myTree.write(theCopy == Shipped ? QStringLiteral("shipped/addons.xml")
                                            : QStringLiteral("writable/addons.xml"),
                         theAddOnsXml);
        myPointed = myOverride.point(myTree.path(QStringLiteral("shipped")), myTree.path(QStringLiteral("writable")));
    }

    bool isPointed() const { return myPointed; }

private:
    RVTestTree myTree;
    RVResourceOverride myOverride;
    bool myPointed = false;
};
