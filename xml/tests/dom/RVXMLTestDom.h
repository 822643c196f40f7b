#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QTextStream>

namespace RVXMLTestDom {

// Elements do not keep their document alive, so the documents of a test process stay.
inline const QDomDocument &kept(const QDomDocument &theDocument)
{
    static QList<QDomDocument> documents;
    documents.append(theDocument);
    return theDocument;
}

/// The root element of an XML text; a null element when the text does not parse.
inline QDomElement element(const QString &theXml)
{
    QDomDocument document;
    return document.setContent(theXml) ? kept(document).documentElement() : QDomElement();
}

/// An element <e/> with one attribute of that name and raw value (no XML escaping needed).
inline QDomElement withAttribute(const QString &theName, const QString &theValue)
{
    QDomDocument document = kept(QDomDocument(QStringLiteral("e")));
    QDomElement element = document.createElement(QStringLiteral("e"));
    element.setAttribute(theName, theValue);
    document.appendChild(element);
    return element;
}

/// An element <e> holding one text node (kept even when it is blanks only).
inline QDomElement withText(const QString &theText)
{
    QDomDocument document = kept(QDomDocument(QStringLiteral("e")));
    QDomElement element = document.createElement(QStringLiteral("e"));
    element.appendChild(document.createTextNode(theText));
    document.appendChild(element);
    return element;
}

/// A node as XML text without indentation or line breaks.
inline QString serialised(const QDomNode &theNode)
{
    QString text;
    QTextStream stream(&text);
    theNode.save(stream, -1);
    return text;
}

} // namespace RVXMLTestDom
