#pragma once

#include "rvnetworkingvotx_export.h"

#include <QDomElement>
#include <QString>

/*
 * The one writer of order-transfer requests: the XML declaration with the DOCTYPE line that
 * names the root twice, and the elements indented by one blank per level, each on a line of
 * its own. Text and attribute values are escaped as they are written; a carriage return in
 * text is written as a reference, so that it reads back as itself. Attributes come in a
 * fixed order, whatever the hash seed: Qt's DOM keeps them in a hash.
 */
class RVNETWORKINGVOTX_EXPORT RVVOTXRequestWriter
{
public:
    /// The customer data classes of an existing address (RVCustomerFieldType::types()): an
    /// "address" element's attributes, in their order.
    static const int EXISTING_ADDRESS_FIELDS;

    /// "DTD_SERVER_URL", the DTD address in the builder's texts until a server is chosen.
    static QString dtdPlaceholder();

    /// The declaration, the DOCTYPE line with the system id "<theDtdAddress>/<root>.dtd" and
    /// an empty line. The address is a URL's text, which holds no double quote.
    static QString header(const QString &theRootName, const QString &theDtdAddress);
    /// theElement with everything in it, from its start tag to its end tag.
    static QString elementText(const QDomElement &theElement);
};
