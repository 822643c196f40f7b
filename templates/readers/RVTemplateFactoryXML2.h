#pragma once

#include "enums/RVTemplateMirrorRule.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/readers/RVTemplateFactoryXMLAbstract.h"

#include <QDomElement>
#include <QString>

class RVTemplate;

/*
 * Reader of the XML2 layout format: "template" elements with their own filter, layout,
 * frame or background child, under a "templates2" root with an optional common filter or
 * alone as the root. Each load job builds its own reader.
 */
class RVTEMPLATES_EXPORT RVTemplateFactoryXML2 : public RVTemplateFactoryXMLAbstract
{
public:
    /// No common filter, for a document whose root is one "template".
    RVTemplateFactoryXML2() = default;
    /// A null element gives an empty common filter.
    explicit RVTemplateFactoryXML2(const QDomElement &theFilter);
    RVTemplateFactoryXML2(const RVTemplateFactoryXML2 &theOther) = default;
    ~RVTemplateFactoryXML2() override;

    /// The template of theElement followed by its mirrored copies; all owned by the caller.
    RVTemplateList buildTemplate2(const QDomElement &theElement) const;
    /// The templates of the first "templates2" element of theXML under this reader's common
    /// filter; empty when the text does not parse.
    RVTemplateList buildTemplatesFromXML(const QString &theXML) const;
    void parseLayoutProperties(const QDomElement &theLayout, const QDomElement &theElement,
                               RVTemplate *theTemplate) const;
    void parseExampleProperties(const QDomElement &theElement, const QString &theName, RVTemplate *theTemplate) const;
    /// New copies of theTemplate, one per copy rule of theRule, in that order.
    RVTemplateList mirrorTemplate(RVTemplate *theTemplate, RVTemplateMirrorRule theRule) const;
};
