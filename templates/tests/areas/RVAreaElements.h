#pragma once

#include "templates/areas/RVTemplateAreaDefinitionBackground.h"
#include "templates/areas/RVTemplateAreaDefinitionCalendarium.h"
#include "templates/areas/RVTemplateAreaDefinitionClipart.h"
#include "templates/areas/RVTemplateAreaDefinitionDummy.h"
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoBackground.h"
#include "templates/areas/RVTemplateAreaDefinitionLocrMap.h"
#include "templates/areas/RVTemplateAreaDefinitionLocrMapBackground.h"
#include "templates/areas/RVTemplateAreaDefinitionQRCode.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/areas/RVTemplateAreaDefinitionText.h"
#include "templates/readers/RVXMLParserTemplate.h"

#include <QDomDocument>
#include <QStringList>

#include <memory>

/*
 * Reading and writing single area elements for the area tests: the kind by the element's
 * name, as the template readers choose it, and a canonical text of what was written (Qt's
 * DOM orders attributes by a per-process hash, so they are sorted here).
 */
namespace RVAreaElements {

/// Null for a name of no area kind.
inline std::unique_ptr<RVTemplateAreaDefinition> read(const QDomElement &theElement, const QSizeF &theTotalSize)
{
    return std::unique_ptr<RVTemplateAreaDefinition>(
        RVXMLParserTemplate::createAreaDefinition(theElement, theTotalSize));
}

/// The element theArea writes into a fresh "layout" of its own document.
inline QDomElement written(const RVTemplateAreaDefinition &theArea, const QSizeF &theSize)
{
    QDomDocument document;
    QDomElement layout = document.createElement(QStringLiteral("layout"));
    document.appendChild(layout);
    return theArea.buildXML(layout, theSize);
}

/// The element as text: attributes sorted by name, one element per line, texts as "= text".
inline QString canonical(const QDomElement &theElement, int theDepth = 0)
{
    QString text = QString(theDepth, QLatin1Char(' ')) + QLatin1Char('<') + theElement.tagName();
    QStringList names;
    const QDomNamedNodeMap attributes = theElement.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    names.sort();
    for (const QString &name : qAsConst(names))
        text += QStringLiteral(" %1=\"%2\"").arg(name, theElement.attribute(name));
    text += QLatin1Char('>');
    if (theElement.firstChildElement().isNull() && !theElement.text().isEmpty())
        text += QStringLiteral(" = ") + theElement.text();
    text += QLatin1Char('\n');
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        text += canonical(child, theDepth + 1);
    return text;
}

/// The canonical text of what theArea writes, without its rectangle: what mirroring must keep.
inline QString withoutRectangle(const RVTemplateAreaDefinition &theArea, const QSizeF &theSize)
{
    QDomElement element = written(theArea, theSize);
    for (const char *name : {"top", "left", "bottom", "right", "rotation"})
        element.removeAttribute(QString::fromLatin1(name));
    return canonical(element);
}

} // namespace RVAreaElements
