/*
 * Turns the DOM tree of a request into its indented text and supplies the header that goes before
 * it. elementText() runs a QXmlStreamWriter over the tree through the recursive writeElement(),
 * which hands the attributes to writeAttributes() and the character data to writeText(). Names and
 * values pass through the stream writer and are escaped there, while header() only joins strings,
 * so its root name and address must already be fit for XML.
 */
#include "networkingvotx/requests/RVVOTXRequestWriter.h"

#include "customer/record/RVCustomerFieldType.h"

#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QHash>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

// attributeOrder() builds the order of the "address" attributes from these same bits, so a class
// added here also moves into that fixed order instead of following by name.
const int RVVOTXRequestWriter::EXISTING_ADDRESS_FIELDS =
    FIELD_DATA_ADDRESS_ID | FIELD_DATA_ADDRESS_TYPE | FIELD_DATA_ADDRESS;

namespace {

QStringList votxNames(const QList<RVCustomerFieldType> &theTypes)
{
    QStringList names;
    for (const RVCustomerFieldType &type : theTypes)
        names.append(type.votxFieldName());
    return names;
}

// Each element that has several attributes names their order here; any other attribute
// follows in name order.
const QStringList &attributeOrder(const QString &theTag)
{
    // Built at the first call and kept for the process, so the field types for "address" are asked
    // for once.
    static const QHash<QString, QStringList> orders {
        {QStringLiteral("pricelist_request"), {QStringLiteral("timestamp"), QStringLiteral("show_dpi")}},
        {QStringLiteral("registerfeature_request"), {QStringLiteral("feature"), QStringLiteral("id")}},
        {QStringLiteral("subscription"),
         {QStringLiteral("email"), QStringLiteral("subscribe"), QStringLiteral("referrer")}},
        {QStringLiteral("endsession_request"),
         {QStringLiteral("mode"), QStringLiteral("reason"), QStringLiteral("text")}},
        {QStringLiteral("loyalty_partner_data"),
         {QStringLiteral("type"), QStringLiteral("loyalty_id"), QStringLiteral("pin")}},
        {QStringLiteral("address"),
         votxNames(RVCustomerFieldType::types(RVVOTXRequestWriter::EXISTING_ADDRESS_FIELDS))}};
    static const QStringList none;
    const auto found = orders.constFind(theTag);
    // Both branches name static objects, so the returned reference stays valid after the call.
    return found == orders.constEnd() ? none : found.value();
}

void writeAttributes(QXmlStreamWriter &theWriter, const QDomElement &theElement)
{
    const QDomNamedNodeMap attributes = theElement.attributes();
    QStringList names;
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    const QStringList &order = attributeOrder(theElement.tagName());
    // A name missing from the order has index -1 and sorts behind the listed ones. For
    // endsession_request, the names text, extra and mode have the indices 2, -1 and 0 and come out
    // as mode, text, extra. Two unlisted names tie at -1 and are compared as text.
    std::sort(names.begin(), names.end(), [&order](const QString &theFirst, const QString &theSecond) {
        const int first = order.indexOf(theFirst);
        const int second = order.indexOf(theSecond);
        if (first != second)
            return first >= 0 && (second < 0 || first < second);
        return theFirst < theSecond;
    });
    for (const QString &name : names)
        theWriter.writeAttribute(name, theElement.attribute(name));
}

// Qt's writer escapes a carriage return in attributes only; raw in text, a parser reads it
// as a line feed. It is written as saved documents write it.
void writeText(QXmlStreamWriter &theWriter, const QString &theText)
{
    // A text without a carriage return gives a list of one entry, even when it is empty, so
    // first() is valid. With one between a and b, the parts a and b are written around one
    // reference.
    const QStringList lines = theText.split(QLatin1Char('\r'));
    theWriter.writeCharacters(lines.first());
    for (int i = 1; i < lines.size(); ++i) {
        theWriter.writeEntityReference(QStringLiteral("#xd"));
        theWriter.writeCharacters(lines.at(i));
    }
}

void writeElement(QXmlStreamWriter &theWriter, const QDomElement &theElement)
{
    const QDomNodeList children = theElement.childNodes();
    if (children.isEmpty()) {
        // The attributes must follow the opening call directly, before content is written, in this
        // branch as in the one below.
        theWriter.writeEmptyElement(theElement.tagName());
        writeAttributes(theWriter, theElement);
        return;
    }
    theWriter.writeStartElement(theElement.tagName());
    writeAttributes(theWriter, theElement);
    for (int i = 0; i < children.count(); ++i) {
        const QDomNode child = children.item(i);
        if (child.isElement())
            writeElement(theWriter, child.toElement());
        else if (child.isCharacterData())
            writeText(theWriter, child.nodeValue());
    }
    theWriter.writeEndElement();
}

} // namespace

QString RVVOTXRequestWriter::dtdPlaceholder()
{
    return QStringLiteral("DTD_SERVER_URL");
}

QString RVVOTXRequestWriter::header(const QString &theRootName, const QString &theDtdAddress)
{
    // With the root pricelist_request and the placeholder as address, the system id reads
    // DTD_SERVER_URL/pricelist_request.dtd.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ") + theRootName +
        QStringLiteral(" SYSTEM \"") + theDtdAddress + QLatin1Char('/') + theRootName + QStringLiteral(".dtd\">\n\n");
}

QString RVVOTXRequestWriter::elementText(const QDomElement &theElement)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writeElement(writer, theElement);
    // Without a start of document the writer begins with a line feed.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    return text;
}
