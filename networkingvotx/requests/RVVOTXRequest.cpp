#include "networkingvotx/requests/RVVOTXRequest.h"

#include "networkingvotx/requests/RVVOTXRequestWriter.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString SESSION_ID_TAG = QStringLiteral("ocsid");

// The requests that only read: the answer is the same however often they come.
const QSet<QString> &plainReads()
{
    static const QSet<QString> theReads {
        QStringLiteral("hello_request"),
        QStringLiteral("version_request"),
        QStringLiteral("user_request"),
        QStringLiteral("pricelist_request"),
        QStringLiteral("orderingdetails_request"),
        QStringLiteral("terms_request"),
        QStringLiteral("reloadableresources_request"),
        QStringLiteral("messageoftheday_request"),
        QStringLiteral("generickeyaccounts_request"),
        QStringLiteral("locationlist_request"),
        QStringLiteral("couponcheck_request"),
        QStringLiteral("ordercalculation_request"),
    };
    return theReads;
}

QString bodyText(const QDomDocument &theDocument)
{
    QString text = RVVOTXRequestWriter::elementText(theDocument.documentElement());
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));
    return text;
}

QDomElement sessionIdElement(const QDomDocument &theDocument)
{
    return theDocument.documentElement().firstChildElement(SESSION_ID_TAG);
}

/// The first empty session id form theText holds; empty when it holds none.
QString emptySessionIdIn(const QString &theText)
{
    const QStringList forms = RVVOTXRequest::emptySessionIdForms();
    const auto found = std::find_if(forms.cbegin(), forms.cend(), [&theText](const QString &theForm) {
        return theText.contains(theForm, Qt::CaseSensitive);
    });
    return found == forms.cend() ? QString() : *found;
}

} // namespace

RVVOTXRequest::RVVOTXRequest(const QString &theText)
    : myText(theText)
{
}

RVVOTXRequest::RVVOTXRequest(const QDomDocument &theDocument)
    : myDocument(theDocument)
    , myText(bodyText(theDocument))
{
}

QString RVVOTXRequest::text() const
{
    return textWith(RVVOTXRequestWriter::dtdPlaceholder());
}

QString RVVOTXRequest::textFor(const QUrl &theDtdAddress) const
{
    return textWith(theDtdAddress.toString());
}

QString RVVOTXRequest::textWith(const QString &theDtdAddress) const
{
    if (myDocument.isNull())
        return QString(myText).replace(RVVOTXRequestWriter::dtdPlaceholder(), theDtdAddress);
    return RVVOTXRequestWriter::header(myDocument.documentElement().tagName(), theDtdAddress) + myText;
}

QStringList RVVOTXRequest::emptySessionIdForms()
{
    return {QStringLiteral("<ocsid></ocsid>"), QStringLiteral("<ocsid/>")};
}

bool RVVOTXRequest::lacksSessionId() const
{
    if (!myDocument.isNull()) {
        const QDomElement element = sessionIdElement(myDocument);
        return !element.isNull() && element.text().isEmpty();
    }
    return !emptySessionIdIn(myText).isEmpty();
}

bool RVVOTXRequest::fillSessionId(const QString &theSessionId)
{
    if (!lacksSessionId())
        return false;
    if (myDocument.isNull()) {
        QDomDocument document;
        QDomElement root = RVXMLBuilder::buildRootElement(document, SESSION_ID_TAG);
        const QString filled =
            RVVOTXRequestWriter::elementText(RVXMLBuilder::buildDomElement(root, SESSION_ID_TAG, theSessionId));
        myText.replace(emptySessionIdIn(myText), filled, Qt::CaseSensitive);
        return true;
    }
    // Copies of a DOM document share their nodes: the filled one is a copy of its own.
    QDomDocument document = myDocument.cloneNode(true).toDocument();
    QDomElement root = document.documentElement();
    const QDomElement empty = sessionIdElement(document);
    root.insertBefore(RVXMLBuilder::buildDomElement(root, SESSION_ID_TAG, theSessionId), empty);
    root.removeChild(empty);
    myDocument = document;
    myText = bodyText(document);
    return true;
}

QString RVVOTXRequest::rootName() const
{
    if (!myDocument.isNull())
        return myDocument.documentElement().tagName();
    QXmlStreamReader reader(myText);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name().toString();
    }
    return QString();
}

bool RVVOTXRequest::isPlainRead() const
{
    return plainReads().contains(rootName());
}
