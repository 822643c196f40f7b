#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/readers/RVTemplateIO.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSize>

class RVTemplate;

/*
 * Writes layout templates (the user's own layouts) in the XML2 format that
 * RVTemplateFactoryXML2 reads. The filter goes before the layout: read after it, the
 * filter's categories would replace the user-layout category.
 */
class RVTEMPLATES_EXPORT RVTemplateWriter : public RVTemplateIO
{
public:
    RVTemplateWriter() = default;
    ~RVTemplateWriter() override;

    /// The layout-only templates of theTemplates, in list order, with areas of theSize.
    QDomDocument buildXML2FromTemplates(const RVTemplateList &theTemplates, const QSize &theSize) const;
    void writeFilter(QDomElement &theElement, const RVTemplate *theTemplate) const;
    void writeLayout(QDomElement &theElement, const RVTemplate *theTemplate, const QSize &theSize) const;
};
