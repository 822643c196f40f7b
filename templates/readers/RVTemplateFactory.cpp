/*
 * Gives the SVG template reader and its relatives one set of attribute readers, each passing
 * straight on to RVXMLParser with the caller's default. The one piece of logic of its own is the
 * check that a file name taken from a template does not lead out of the template's folder.
 */
#include "templates/readers/RVTemplateFactory.h"

#include "templates/log/RVTemplatesLog.h"
#include "xml/dom/RVXMLParser.h"

#include <QDir>

RVTemplateFactory::~RVTemplateFactory() = default;

QString RVTemplateFactory::attribute(const QDomElement &theElement, const QString &theName,
                                     const QString &theDefault) const
{
    return RVXMLParser::attribute(theElement, theName, theDefault);
}

QString RVTemplateFactory::attribute(const QDomNamedNodeMap &theAttributes, const QString &theName,
                                     const QString &theDefault) const
{
    return RVXMLParser::attribute(theAttributes, theName, theDefault);
}

bool RVTemplateFactory::boolAttribute(const QDomElement &theElement, const QString &theName, bool theDefault) const
{
    return RVXMLParser::boolAttribute(theElement, theName, theDefault);
}

bool RVTemplateFactory::boolAttribute(const QDomNamedNodeMap &theAttributes, const QString &theName,
                                      bool theDefault) const
{
    return RVXMLParser::boolAttribute(theAttributes, theName, theDefault);
}

int RVTemplateFactory::intAttribute(const QDomNamedNodeMap &theAttributes, const QString &theName, int theDefault) const
{
    return RVXMLParser::intAttribute(theAttributes, theName, theDefault);
}

QString RVTemplateFactory::relativeFileName(const QString &theName, const QDomElement &theElement)
{
    // Whole path segments are compared, so "a..b/c.png" is accepted while "a/../c.png" is refused,
    // even though it would end up inside the folder again. An empty name passes unchanged and
    // without a warning, so an empty result does not by itself mean a refusal.
    if (!QDir::isAbsolutePath(theName) && !theName.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return theName;
    qCWarning(rvTemplatesLog).noquote()
        << QStringLiteral("RVTemplateFactory: file name \"%1\" of <%2> in line %3 leads outside its folder")
               .arg(theName, theElement.tagName())
               .arg(theElement.lineNumber());
    return QString();
}
