#pragma once

#include "rvxml_export.h"
#include "xml/svg/RVSVGImageAbstract.h"

/*
 * An SVG design held in memory (a calendar page or a coloured card from a template).
 * The document is shared with whoever handed it in; the document cache makes copies.
 */
class RVXML_EXPORT RVSVGImageCalendar : public RVSVGImageAbstract
{
    Q_OBJECT

public:
    /// Keeps theDocument, shared, with its <image> elements confined (RVSVGImageReference,
    /// as for a document without a file).
    RVSVGImageCalendar(const QDomDocument &theDocument, const RVCssSheetTitleIdMap &theCssSheets);
    /// Parses the text of the child "svgDocument" (RVSVGDocumentReader).
    explicit RVSVGImageCalendar(const QDomElement &theElement);

    RVSVGImageType type() const override;
    /// Always; an empty document is a valid image.
    bool isValid() const override;
    QDomDocument document() override;
    /// "RVSVGImageCalendar:hash=<hashValue>".
    QString uniqueName() const override;

    /// Of the element names in breadth-first order (attributes and texts do not count);
    /// never 0.
    quint32 calcHashValue() const override;
    /// Computed once.
    quint32 hashValue() const override;

    bool operator==(const RVSVGImageAbstract &theOther) const override;
    virtual bool operator==(const RVSVGImageCalendar &theOther) const;
    QDomElement buildXML(QDomElement &theParent) const override;

private:
    QDomDocument myDocument;
};
