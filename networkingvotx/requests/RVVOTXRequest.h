#pragma once

#include "rvnetworkingvotx_export.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

class QUrl;

/*
 * One order-transfer request on its way to a server, with the two values it learns only
 * then: the session id, which an action fills in when it is sent, and the DTD address of the
 * server the transport chose.
 *
 * A request of the request builder is its document: the session id becomes the text of its
 * empty ocsid element and the address goes into the DOCTYPE line, both written by
 * RVVOTXRequestWriter, so they are escaped and no other value is touched. A text made
 * elsewhere (the host's own documents) is sent as it is, except that the first of the two
 * empty forms of the session id element found in it is replaced by the filled element
 * wherever it stands, and every "DTD_SERVER_URL" by the address.
 *
 * A value: a copy is not changed by filling in the session id of another. GUI thread.
 */
class RVNETWORKINGVOTX_EXPORT RVVOTXRequest
{
public:
    /// A text made elsewhere; any text is one.
    RVVOTXRequest(const QString &theText = QString());
    /// A request of the builder, written as RVVOTXRequestWriter writes it.
    explicit RVVOTXRequest(const QDomDocument &theDocument);

    /// With "DTD_SERVER_URL" for the DTD address, as the builder's texts have it.
    QString text() const;
    /// As posted to a server whose DTD lies at theDtdAddress.
    QString textFor(const QUrl &theDtdAddress) const;

    /// "<ocsid></ocsid>" and "<ocsid/>", the empty session id element as a text may hold it.
    static QStringList emptySessionIdForms();
    /// True when it holds an empty session id element.
    bool lacksSessionId() const;
    /// Writes theSessionId into the empty session id element; false when there is none.
    bool fillSessionId(const QString &theSessionId);
    /// The name of the root element; empty when the text holds none.
    QString rootName() const;
    /// Whether it only reads what the server holds, so sending it twice changes nothing.
    /// Any request not known as one (a declaration the host made, say) changes something.
    bool isPlainRead() const;

private:
    QString textWith(const QString &theDtdAddress) const;

    QDomDocument myDocument;
    /// The text made elsewhere, or the document's root element as written.
    QString myText;
};
