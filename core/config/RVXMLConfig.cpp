/*
 * Loads one XML file into a DOM element and answers lookups from memory until the next load. The
 * typed readers fetch text through the node and element lookups and convert it. A failed load
 * leaves a null element, on which Qt's lookups give null nodes and empty texts, so the readers
 * reach their defaults without asking whether loading worked.
 */
#include "core/config/RVXMLConfig.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>

RVXMLConfig::RVXMLConfig(const QString &theFileName)
    : myFileName(theFileName)
{
    loadXML(myFileName);
}

RVXMLConfig::~RVXMLConfig() = default;

bool RVXMLConfig::loadXML(const QString &theFileName)
{
    const QString path = RVDirectoryConfig::instance()->resource(theFileName, false);
    // Assigned before the check, so a failed reload drops the earlier content instead of keeping
    // it.
    myDocumentElement = RVXMLLoader::loadDocumentElement(QFileInfo(path));
    if (myDocumentElement.isNull()) {
        qCWarning(rvCoreLog) << QStringLiteral("RVXMLConfig::loadXML() -- Could not open config file: %1").arg(path);
        return false;
    }
    return true;
}

void RVXMLConfig::reload()
{
    // Uses the name given to the constructor, even if loadXML() was called with another one since.
    loadXML(myFileName);
}

QDomElement RVXMLConfig::documentElement() const
{
    return myDocumentElement;
}

QDomElement RVXMLConfig::findDomElement(const QString &theName) const
{
    return myDocumentElement.firstChildElement(theName);
}

QDomNode RVXMLConfig::findDomNode(const QString &theName) const
{
    return myDocumentElement.namedItem(theName);
}

QString RVXMLConfig::getAttributeOfNode(const QString &theNode, const QString &theAttribute,
                                        const QString &theDefault) const
{
    const QDomNode node = findDomNode(theNode);
    if (node.isNull())
        return theDefault;
    const QString text = node.toElement().attribute(theAttribute);
    // A missing and an empty attribute are treated alike. Callers that pass an empty default get
    // an empty text for both and can apply a fallback of their own.
    if (text.isEmpty() && !theDefault.isEmpty())
        return theDefault;
    return text;
}

bool RVXMLConfig::getBoolAttributeOfNode(const QString &theNode, const QString &theAttribute, bool theDefault) const
{
    const QDomElement element = findDomNode(theNode).toElement();
    if (element.isNull() || !element.hasAttribute(theAttribute))
        return theDefault;
    // The default no longer counts for a present attribute with unknown text: "maybe" gives false
    // even when theDefault is true.
    return booleanValue(element.attribute(theAttribute), theDefault);
}

bool RVXMLConfig::getBoolAttributeOfNode(const QString &theNode, const QString &theAttribute,
                                         const QString &theDefault) const
{
    // The default is itself read as a boolean text, so "yes" means true and an unknown word false.
    return getBoolAttributeOfNode(theNode, theAttribute, booleanValue(theDefault, false));
}

int RVXMLConfig::getIntAttributeOfNode(const QString &theNode, const QString &theAttribute, int theDefault) const
{
    const QString text = getAttributeOfNode(theNode, theAttribute, QString());
    return text.isEmpty() ? theDefault : text.toInt();
}

RVDecision RVXMLConfig::decisionAttribute(const QString &theNode, const QString &theAttribute,
                                          RVDecision theDefault) const
{
    // Blanks are not trimmed here, unlike in booleanValue(): " yes" gives theDefault.
    const QString text = getAttributeOfNode(theNode, theAttribute, QString()).toLower();
    if (text == QLatin1String("yes"))
        return RVDecisionYes;
    if (text == QLatin1String("no"))
        return RVDecisionNo;
    return theDefault;
}

QString RVXMLConfig::findNode(const QString &theNode, const QString &theDefault) const
{
    // text() also gathers the text of nested elements.
    const QString text = findDomElement(theNode).text();
    if (text.isEmpty() && !theDefault.isEmpty())
        return theDefault;
    return text;
}

int RVXMLConfig::getIntValueOfElement(const QString &theName, const QDomElement &theParent, const int &theDefault) const
{
    const QString text = theParent.firstChildElement(theName).text();
    return text.isEmpty() ? theDefault : text.toInt();
}

bool RVXMLConfig::getBoolValueOfElement(const QString &theName, const QDomElement &theParent,
                                        const bool &theDefault) const
{
    const QString text = theParent.firstChildElement(theName).text();
    // The empty text is caught here because booleanValue() falls back just for a null text and
    // would turn an empty one into false.
    return text.isEmpty() ? theDefault : booleanValue(text, theDefault);
}

QStringList RVXMLConfig::getValuesOfElements(const QString &theName, const QDomElement &theParent) const
{
    QStringList values;
    // Walks direct children; an empty element adds an empty text, so the list has one entry per
    // element.
    for (QDomElement element = theParent.firstChildElement(theName); !element.isNull();
         element = element.nextSiblingElement(theName))
        values.append(element.text());
    return values;
}

QList<int> RVXMLConfig::getIntValuesOfElements(const QString &theName, const QDomElement &theParent) const
{
    QList<int> values;
    for (const QString &text : getValuesOfElements(theName, theParent)) {
        bool ok = false;
        const int value = text.toInt(&ok);
        // toInt() gives 0 for "0" and for "x" alike, and ok tells them apart. The texts "1", "x",
        // "3" give 1 and 3, so positions need not match those of getValuesOfElements().
        if (ok)
            values.append(value);
        else
            qCWarning(rvCoreLog).noquote()
                << QStringLiteral("RVXMLConfig::getIntValuesOfElements could not parse value %1 of element %2")
                       .arg(text, theName);
    }
    return values;
}

bool RVXMLConfig::booleanValue(const QString &theText, bool theDefault)
{
    if (theText.isNull())
        return theDefault;
    // simplified() strips the ends and reduces inner white space to single blanks, so " Yes "
    // matches "yes".
    const QString text = theText.toLower().simplified();
    if (text == QLatin1String("yes") || text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("no") || text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return text.contains(QLatin1String("mac"));
}
