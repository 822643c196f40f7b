#pragma once

#include "networking/errors/RVNetworkingError.h"
#include "rvnetworking_export.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

/*
 * The parsed reply of the order servers and how the exchange ended. The reply form:
 *
 *   <root server_timestamp="…">          the document's last child, any name
 *     <head>
 *       <errorcode>71</errorcode>       an RVNetworkingErrorCode, 0 or missing: none
 *       <errortext>…</errortext>        the server's own explanation
 *     </head>
 *     <content>…</content>              the payload
 *   </root>
 *
 * A result without a document is an abort situation; so is one whose code is an error.
 * Copies share the DOM tree (Qt's DOM is explicitly shared).
 */
class RVNETWORKING_EXPORT RVNetworkingResult
{
public:
    /// No document and code 7777: no result yet, an abort situation.
    RVNetworkingResult();
    /// No document and theCode; code 0 gives an empty document of the type "emptyDocument",
    /// a success without content.
    explicit RVNetworkingResult(RVNetworkingErrorCode theCode);
    /// The code is that of the reply's head (0 when it has none).
    explicit RVNetworkingResult(const QDomDocument &theReply);

    /// The result of a reply's bytes; bytes that are no well-formed XML, or that nest or
    /// expand entities beyond the XML loader's bounds, give no document and code 5006.
    static RVNetworkingResult fromReply(const QByteArray &theReply);

    RVNetworkingError error() const { return myError; }
    RVNetworkingErrorCode errorCode() const { return myError.errorCode(); }
    bool errorOccurred() const { return myError.errorOccurred(); }
    bool isAbortSituation() const;
    bool isSuccess() const { return !isAbortSituation(); }
    /// Sets the code with an empty text; the document stays.
    void raiseError(RVNetworkingErrorCode theCode);

    /// The "content" element under the root; null when there is none.
    QDomElement contentNode() const;
    /// The root's "server_timestamp", as sent; empty when missing.
    QString serverTimeStamp() const;
    /// The server's "errortext", not the composed message of RVNetworkingError.
    QString errorString() const;
    QString documentToString() const;

    /**
     * Writes the content element as the file named like theTarget into the folder that
     * RVDirectoryConfig::resource(name, true) picks (theTarget's folder is ignored): an
     * XML declaration, then "content" as the root. The file is replaced whole or not at
     * all; a failed write raises 2000 and keeps the old file. Nothing is written for an
     * abort situation or a reply without content.
     */
    void saveContentToFile(const QFileInfo &theTarget);

private:
    QDomNode root() const;

    QDomDocument myDocument;
    RVNetworkingError myError;
};
