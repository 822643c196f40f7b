#include "templates/readers/RVTemplateReaders.h"

#include "templates/log/RVTemplatesLog.h"
#include "templates/readers/RVTemplateFactorySVGCalendar.h"
#include "templates/readers/RVTemplateFactoryXML.h"

namespace {
RVTemplateList notRead(const QString &theFormat, const QDomElement &theElement)
{
    qCWarning(rvTemplatesLog).noquote() << QStringLiteral("RVTemplateReaders: %1 templates are not read (line %2)")
                                               .arg(theFormat)
                                               .arg(theElement.lineNumber());
    return RVTemplateList();
}
} // namespace

RVTemplateReaders::~RVTemplateReaders() = default;

RVTemplate *RVTemplateReaders::createTemplate(const QDomElement &theElement, const QString &theTheme)
{
    return RVTemplateFactoryXML().createTemplate(theElement, theTheme);
}

RVTemplateList RVTemplateReaders::buildTemplate2(const QDomElement & /*theFilter*/, const QDomElement &theElement)
{
    return notRead(QStringLiteral("XML2"), theElement);
}

RVTemplateList RVTemplateReaders::buildThemeTemplates(const QDomElement &theContent)
{
    return notRead(QStringLiteral("theme contents"), theContent);
}

RVTemplateList RVTemplateReaders::buildCalendarTemplates(const QDomDocument &theDocument, const QFileInfo &theFile)
{
    return RVTemplateFactorySVGCalendar(theDocument, theFile).buildTemplates();
}
