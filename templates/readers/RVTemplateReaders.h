#pragma once

#include "rvtemplates_export.h"
#include "templates/readers/RVTemplateFormatReaders.h"

/*
 * The readers of this library behind the loading job's seam: the old XML format, XML2,
 * theme contents and calendar SVGs.
 */
class RVTEMPLATES_EXPORT RVTemplateReaders : public RVTemplateFormatReaders
{
public:
    ~RVTemplateReaders() override;

    RVTemplate *createTemplate(const QDomElement &theElement, const QString &theTheme) override;
    RVTemplateList buildTemplate2(const QDomElement &theFilter, const QDomElement &theElement) override;
    RVTemplateList buildThemeTemplates(const QDomElement &theContent) override;
    RVTemplateList buildCalendarTemplates(const QDomDocument &theDocument, const QFileInfo &theFile) override;
};
