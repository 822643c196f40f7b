/*
 * Carries what the image kinds share: the title map behind its lock, the comparison and the XML
 * form. buildXML() names the element after type(), and createFromXML() decodes that name to choose
 * the class, so both rely on the same EnumHelper names.
 */
#include "xml/svg/RVSVGImageAbstract.h"

#include "xml/dom/RVXMLBuilder.h"
#include "xml/svg/RVSVGImage.h"
#include "xml/svg/RVSVGImageCalendar.h"

#include <typeinfo>

RVSVGImageAbstract::RVSVGImageAbstract() = default;

RVSVGImageAbstract::RVSVGImageAbstract(const RVCssSheetTitleIdMap &theCssSheets)
    : myCssSheets(theCssSheets)
{
}

RVSVGImageAbstract::RVSVGImageAbstract(const QDomElement &theElement)
    : myCssSheets(theElement.firstChildElement(QStringLiteral("cssSheetTitleIdMap")))
{
}

RVSVGImageAbstract::~RVSVGImageAbstract() = default;

// A known name gives a newly allocated image, which the caller takes over.
RVSVGImageAbstract *RVSVGImageAbstract::createFromXML(const QDomElement &theElement)
{
    switch (EnumHelper::decodeSVGImageType(theElement.tagName())) {
    case SVG_IMAGE:
        return new RVSVGImage(theElement, false);
    case SVG_IMAGE_CALENDAR:
        return new RVSVGImageCalendar(theElement);
    default:
        return nullptr;
    }
}

bool RVSVGImageAbstract::operator==(const RVSVGImageAbstract &theOther) const
{
    // Checking the class first allows overrides to downcast once this returns true. Each
    // cssSheets() call releases its lock before the other is taken, so comparing an image with
    // itself, or two images in opposite order on two threads, cannot deadlock.
    return typeid(*this) == typeid(theOther) && hashValue() == theOther.hashValue() &&
        cssSheets() == theOther.cssSheets();
}

QDomElement RVSVGImageAbstract::buildXML(QDomElement &theParent) const
{
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, EnumHelper::encodeSVGImageType(type()).toLower());
    cssSheets().buildXML(element);
    return element;
}

RVCssSheetTitleIdMap RVSVGImageAbstract::cssSheets() const
{
    // The returned copy is complete before the lock is released.
    std::lock_guard<std::mutex> lock(myCssSheetsMutex);
    return myCssSheets;
}

void RVSVGImageAbstract::setCssSheets(const RVCssSheetTitleIdMap &theCssSheets)
{
    std::lock_guard<std::mutex> lock(myCssSheetsMutex);
    myCssSheets = theCssSheets;
}

void RVSVGImageAbstract::setCustomCssSheet(const RVCssSheetId &theId)
{
    // The map is edited in place under one lock. Copying it out and setting it back would lose a
    // change made by another thread in between.
    std::lock_guard<std::mutex> lock(myCssSheetsMutex);
    myCssSheets.setCustomCssSheet(theId);
}
