#pragma once

#include "enums/RVSVGImageType.h"
#include "rvxml_export.h"
#include "xml/css/RVCssSheetTitleIdMap.h"
#include "xml/svg/RVDocumentCacheItem.h"

#include <QDomElement>

#include <mutex>

/*
 * An SVG design that is drawn, with the title map of its style sheets. Registered
 * images (RVSVGImageRegistry) live for the whole process and are shared between the GUI
 * thread and render jobs: the title map is guarded by the image's own lock, so a change
 * from the GUI thread never overlaps a copy taken by cssSheets() elsewhere.
 */
class RVXML_EXPORT RVSVGImageAbstract : public RVDocumentCacheItem
{
    Q_OBJECT

public:
    RVSVGImageAbstract();
    explicit RVSVGImageAbstract(const RVCssSheetTitleIdMap &theCssSheets);
    /// Reads the title map from the element's first child "cssSheetTitleIdMap".
    explicit RVSVGImageAbstract(const QDomElement &theElement);
    ~RVSVGImageAbstract() override;

    /// An image of the XML form written by buildXML(), by the element's name; null for a
    /// name of no known kind.
    static RVSVGImageAbstract *createFromXML(const QDomElement &theElement);

    virtual RVSVGImageType type() const = 0;
    /// Same kind, equal hash values and equal title maps.
    virtual bool operator==(const RVSVGImageAbstract &theOther) const;
    /// Writes the image as a new child of theParent and returns it.
    virtual QDomElement buildXML(QDomElement &theParent) const;
    virtual bool isValid() const = 0;
    virtual quint32 hashValue() const = 0;

    /// A copy of the title map.
    RVCssSheetTitleIdMap cssSheets() const;
    void setCssSheets(const RVCssSheetTitleIdMap &theCssSheets);
    void setCustomCssSheet(const RVCssSheetId &theId);

private:
    // A standard mutex: its hand-overs stay visible to the thread sanitizer.
    mutable std::mutex myCssSheetsMutex;
    RVCssSheetTitleIdMap myCssSheets;
};
