/*
 * Forwards each call to the factory of its format. The factories for old XML, XML2 and calendar
 * SVGs are temporaries that live for one call, so they carry nothing over to the next, whereas
 * theme contents go through the factory's instance.
 */
#include "templates/readers/RVTemplateReaders.h"

#include "templates/readers/RVTemplateFactorySVGCalendar.h"
#include "templates/readers/RVTemplateFactoryTheme.h"
#include "templates/readers/RVTemplateFactoryXML.h"
#include "templates/readers/RVTemplateFactoryXML2.h"

RVTemplateReaders::~RVTemplateReaders() = default;

RVTemplate *RVTemplateReaders::createTemplate(const QDomElement &theElement, const QString &theTheme)
{
    return RVTemplateFactoryXML().createTemplate(theElement, theTheme);
}

RVTemplateList RVTemplateReaders::buildTemplate2(const QDomElement &theFilter, const QDomElement &theElement)
{
    // The common filter is parsed anew on each call, because the factory that holds it lasts for
    // this one element.
    return RVTemplateFactoryXML2(theFilter).buildTemplate2(theElement);
}

RVTemplateList RVTemplateReaders::buildThemeTemplates(const QDomElement &theContent)
{
    return RVTemplateFactoryTheme::instance()->buildTemplates(theContent);
}

RVTemplateList RVTemplateReaders::buildCalendarTemplates(const QDomDocument &theDocument, const QFileInfo &theFile)
{
    return RVTemplateFactorySVGCalendar(theDocument, theFile).buildTemplates();
}
