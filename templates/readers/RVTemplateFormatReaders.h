#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

class RVTemplate;

/*
 * The readers of the template formats besides single-page SVG, as the loading job calls
 * them: the old XML format, XML2, theme contents and calendar SVGs. This library's own
 * readers (RVTemplateReaders) serve unless others are installed (setInstance).
 */
class RVTEMPLATES_EXPORT RVTemplateFormatReaders
{
public:
    virtual ~RVTemplateFormatReaders();

    /// One new template of the old XML format, never null.
    virtual RVTemplate *createTemplate(const QDomElement &theElement, const QString &theTheme) = 0;
    /// The templates of one XML2 template element; a null filter means no filter rules.
    virtual RVTemplateList buildTemplate2(const QDomElement &theFilter, const QDomElement &theElement) = 0;
    /// The templates of one theme content element.
    virtual RVTemplateList buildThemeTemplates(const QDomElement &theContent) = 0;
    /// The templates of a normalised calendar SVG document.
    virtual RVTemplateList buildCalendarTemplates(const QDomDocument &theDocument, const QFileInfo &theFile) = 0;

    /// The installed readers, or this library's own.
    static RVTemplateFormatReaders *instance();
    /// Installs theReaders (not owned; they live until the process ends, or null).
    static void setInstance(RVTemplateFormatReaders *theReaders);
};
