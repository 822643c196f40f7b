/*
 * Keeps a design as a document in memory and stores it as text inside its own XML element. Images
 * are confined on the way in, either by the constructor or by RVSVGDocumentReader for stored text.
 * The hash covers the element names alone, so equality also compares the serialized documents.
 */
#include "xml/svg/RVSVGImageCalendar.h"

#include "xml/dom/RVXMLBuilder.h"
#include "xml/log/RVXMLLog.h"
#include "xml/svg/RVSVGDocumentReader.h"
#include "xml/svg/RVSVGImageReference.h"

#include <QDebug>
#include <QHash>
#include <QQueue>

RVSVGImageCalendar::RVSVGImageCalendar(const QDomDocument &theDocument, const RVCssSheetTitleIdMap &theCssSheets)
    : RVSVGImageAbstract(theCssSheets)
    , myDocument(theDocument)
{
    // Copies of a QDomDocument share one tree, so this also changes the document the caller still
    // holds.
    RVSVGImageReference::confine(&myDocument, QString(), QStringLiteral("RVSVGImageCalendar"));
}

RVSVGImageCalendar::RVSVGImageCalendar(const QDomElement &theElement)
    : RVSVGImageAbstract(theElement)
{
    const QDomElement text = theElement.firstChildElement(QStringLiteral("svgDocument"));
    // Without the child the document stays null, and the image has nothing to draw.
    if (text.isNull()) {
        qCWarning(rvXmlLog) << "RVSVGImageCalendar::RVSVGImageCalendar could not find element svgDocument";
        return;
    }
    myDocument = RVSVGDocumentReader::read(text.text(), QStringLiteral("the stored calendar design"));
}

RVSVGImageType RVSVGImageCalendar::type() const
{
    return SVG_IMAGE_CALENDAR;
}

bool RVSVGImageCalendar::isValid() const
{
    return true;
}

QDomDocument RVSVGImageCalendar::document()
{
    return myDocument;
}

QString RVSVGImageCalendar::uniqueName() const
{
    // Designs with the same sequence of element names share this name, even where their texts or
    // attributes differ.
    return QStringLiteral("RVSVGImageCalendar:hash=%1").arg(hashValue());
}

quint32 RVSVGImageCalendar::calcHashValue() const
{
    QString names;
    QQueue<QDomElement> queue;
    queue.enqueue(myDocument.documentElement());
    while (!queue.isEmpty()) {
        const QDomElement element = queue.dequeue();
        // An empty document puts a null root into the queue. Skipping it leaves the names empty.
        if (element.isNull())
            continue;
        // An svg holding a g with a path inside, followed by a rect, gives "svggrectpath": both
        // children of the root come before the grandchild.
        names += element.tagName();
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            queue.enqueue(child);
    }
    const quint32 hash = qHash(names, 0);
    return hash == 0 ? 1 : hash;
}

quint32 RVSVGImageCalendar::hashValue() const
{
    // As the value is computed once, the element structure must not change after the first call.
    return RVDocumentCacheItem::hashValue();
}

bool RVSVGImageCalendar::operator==(const RVSVGImageAbstract &theOther) const
{
    // The base check comes first: it makes the cast valid and spares serializing both documents
    // when class, hash or sheets already differ.
    return RVSVGImageAbstract::operator==(theOther) &&
        myDocument.toString(-1) == static_cast<const RVSVGImageCalendar &>(theOther).myDocument.toString(-1);
}

bool RVSVGImageCalendar::operator==(const RVSVGImageCalendar &theOther) const
{
    // The cast selects the overload above; without it this function would call itself without end.
    return operator==(static_cast<const RVSVGImageAbstract &>(theOther));
}

QDomElement RVSVGImageCalendar::buildXML(QDomElement &theParent) const
{
    QDomElement element = RVSVGImageAbstract::buildXML(theParent);
    // The design goes in as escaped text, not as nested elements, because the constructor reads it
    // back with text() and parses that.
    RVXMLBuilder::buildDomElement(element, QStringLiteral("svgDocument"), myDocument.toString(1));
    return element;
}
