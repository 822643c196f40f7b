/*
 * Builds one price list record as a DOM tree for tests to hand to products and to the factory. The
 * constructor makes the section and the still empty record element; the builders add to that
 * element and return the record, so calls can be chained. Children keep the order of the calls.
 * Prices and shipping times are gathered under a group element made on first use, while each call
 * for a size or for order text lines adds an element of its own.
 */
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

/*
 * A record of the price list, written as the order servers write it:
 *
 *     <article id="17" name="Fotobuch A4" group="5" arrangement="photobook" min_pages="24">
 *       <size width="210" height="297" dpi="300"/>
 *       <order_txt_lines head="[DESIGN]"><line>TYPE=ALB6</line>...</order_txt_lines>
 *       <shipping_times><shipping_time days="3-5" delivery_type="1" express="0"/></shipping_times>
 *       <base_prices><price type="b" level="1" quantity="10" price="40"/></base_prices>
 *       <discount_prices><price type="b" level="1" quantity="10" price="35"/></discount_prices>
 *     </article>
 *
 * The builders add to the element; element() gives it, alive as long as the record.
 */
class RVArticleRecord
{
public:
    using Attributes = std::initializer_list<std::pair<const char *, QString>>;

    explicit RVArticleRecord(const QString &theTagName = QStringLiteral("article"))
    {
        QDomElement section = myDocument.createElement(QStringLiteral("articles"));
        myDocument.appendChild(section);
        myElement = myDocument.createElement(theTagName);
        section.appendChild(myElement);
    }

    // Setting a name again replaces its value, so a test can fill a record with common values and
    // then override single ones.
    RVArticleRecord &set(const char *theName, const QString &theValue)
    {
        myElement.setAttribute(QString::fromUtf8(theName), theValue);
        return *this;
    }

    // An int argument is widened to qint64 and written as decimal text.
    RVArticleRecord &set(const char *theName, qint64 theValue) { return set(theName, QString::number(theValue)); }

    RVArticleRecord &size(Attributes theAttributes) { return child(QStringLiteral("size"), theAttributes); }

    // A second call adds a second block of lines instead of extending the first one.
    RVArticleRecord &orderTxt(const QString &theHead, const QStringList &theLines)
    {
        QDomElement lines = myDocument.createElement(QStringLiteral("order_txt_lines"));
        lines.setAttribute(QStringLiteral("head"), theHead);
        for (const QString &text : theLines) {
            QDomElement line = myDocument.createElement(QStringLiteral("line"));
            // A text node takes characters such as < and & literally, so a line may hold any
            // markup characters.
            line.appendChild(myDocument.createTextNode(text));
            lines.appendChild(line);
        }
        myElement.appendChild(lines);
        return *this;
    }

    RVArticleRecord &shippingTime(Attributes theAttributes)
    {
        // A missing child comes back as a null element, which tells the first call that it has to
        // make the group.
        QDomElement times = myElement.firstChildElement(QStringLiteral("shipping_times"));
        if (times.isNull()) {
            times = myDocument.createElement(QStringLiteral("shipping_times"));
            myElement.appendChild(times);
        }
        times.appendChild(element(QStringLiteral("shipping_time"), theAttributes));
        return *this;
    }

    /// An entry of base_prices.
    RVArticleRecord &price(Attributes theAttributes) { return entry(QStringLiteral("base_prices"), theAttributes); }
    /// An entry of discount_prices, read after every base price.
    RVArticleRecord &discountPrice(Attributes theAttributes)
    {
        return entry(QStringLiteral("discount_prices"), theAttributes);
    }

    // The returned handle refers to the node itself, not to a copy, so attributes and children
    // added later show through it as well.
    QDomElement element() const { return myElement; }

private:
    // Finds or makes the group and appends one price to it, so repeated calls collect their
    // entries in call order under the same parent.
    RVArticleRecord &entry(const QString &theGroup, Attributes theAttributes)
    {
        QDomElement group = myElement.firstChildElement(theGroup);
        if (group.isNull()) {
            group = myDocument.createElement(theGroup);
            myElement.appendChild(group);
        }
        group.appendChild(element(QStringLiteral("price"), theAttributes));
        return *this;
    }

    RVArticleRecord &child(const QString &theName, Attributes theAttributes)
    {
        myElement.appendChild(element(theName, theAttributes));
        return *this;
    }

    // The new element has no parent yet, and the caller has to append it. An attribute name listed
    // twice keeps the last value.
    QDomElement element(const QString &theName, Attributes theAttributes)
    {
        QDomElement child = myDocument.createElement(theName);
        for (const auto &attribute : theAttributes)
            child.setAttribute(QString::fromUtf8(attribute.first), attribute.second);
        return child;
    }

    QDomDocument myDocument;
    QDomElement myElement;
};
