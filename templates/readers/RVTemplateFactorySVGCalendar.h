#pragma once

#include "enums/RVTemplateLayerType.h"
#include "modelbase/geometry/RVRotatedRect.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/readers/RVSVGMetaData.h"
#include "templates/readers/RVTemplateFactorySVGAbstract.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QList>

#include <memory>
#include <vector>

class RVTemplateAreaDefinition;

using RVTemplateAreaDefinitions = std::vector<std::unique_ptr<RVTemplateAreaDefinition>>;

/*
 * Reader of one calendar SVG file (below "categories/SVGCalendars"), made per file by the
 * loading job: the file itself, or each page file its block names, becomes one template.
 * Every page reads the block of the file handed in. Embedded calendars are spliced into the
 * page document, which is why the reader is not shared.
 *
 * File references come from outside: an embedded calendar, a page file or a page image is
 * read only inside the design-content folders; anything else counts as missing.
 */
class RVTEMPLATES_EXPORT RVTemplateFactorySVGCalendar : public RVTemplateFactorySVGAbstract
{
public:
    RVTemplateFactorySVGCalendar(const QDomDocument &theDocument, const QFileInfo &theFile);
    ~RVTemplateFactorySVGCalendar() override;

    /// The caller owns the templates.
    RVTemplateList buildTemplates() const;

    /// The steps the loading job applies to a calendar document before reading it.
    static QDomDocument normalizedDocument(const QDomDocument &theDocument, const QDir &theFolder);

    virtual RVSVGMetaData metaData() const;
    RVRotatedRect readRotatedRect(const QDomElement &theElement) const;
    RVPageType parsePageType(bool theCalendarProduct) const;
    RVProductType firstConfiguredProduct() const;
    bool areConfiguredKeyAccountsAllowed(const QList<int> &theKeyAccounts) const;
    /// 128 with text areas, else 64 with photo areas, else 16.
    RVTemplateLayerType determineContentType(const RVTemplate *theTemplate) const;
    bool isRumaTextArea(const QDomElement &theElement) const;
    bool isCalEmbed(const QDomElement &theElement) const;
    bool isResizable(const QDomElement &theElement) const;
    QList<QFileInfo> allMultiPageFiles() const;
    /// A null document for a page that cannot be read.
    QDomDocument multiPageDocument(const QFileInfo &thePage) const;
    RVTemplate *parseSingleDocument(QDomDocument &theDocument, const QFileInfo &thePage) const;
    RVTemplate *createBasicSVGTemplate(const QFileInfo &thePage) const;
    void setMetaDataToTemplate(RVTemplate *theTemplate) const;
    RVTemplateAreaDefinitions collectAreas(QDomDocument &theDocument, RVTemplate *theTemplate) const;
    RVTemplateAreaDefinitions parseGLayer(const QDomElement &theGroup, RVTemplate *theTemplate) const;
    RVTemplateAreaDefinitions parseTransferSection(const QDomElement &theGroup) const;
    RVTemplateAreaDefinitions parseRenderSection(const QDomElement &theGroup) const;
    RVTemplateAreaDefinitions parseRenderSectionAsSingleSVG(const QDomElement &theGroup) const;
    /// Text areas and embedded calendars, not descended into; iterative.
    QList<QDomElement> findRenderElements(const QDomElement &theGroup) const;
    RVTemplateAreaDefinitions parseTextElement(const QDomElement &theElement, const RVRotatedRect &theRect) const;
    RVTemplateAreaDefinitions parseCalendarElement(QDomElement theElement, const RVRotatedRect &theRect) const;
    /// The "share_column" rects below theElement, each after its own descendants; iterative.
    RVTemplateAreaDefinitions findNamedTextAreas(const QDomElement &theElement) const;
    void parseReferenceSection(const QDomElement &theGroup, RVTemplate *theTemplate) const;
    void setVKHImageFile(RVTemplate *theTemplate, const QDomElement &theImage) const;

private:
    QDomDocument myDocument;
    QFileInfo myFile;
    RVSVGMetaData myMetaData;
};
