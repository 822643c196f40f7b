/*
 * Builds and compares the keys under which template pictures are stored. Each constructor fills a
 * fresh implementation object, computes its hash once and only then hands it to the shared pointer
 * to const, after which nothing changes it. Copies share that object, and lookups read the stored
 * hash before equality settles the match.
 */
#include "templates/thumbnails/RVTemplateThumbnailContext.h"

#include "templates/model/RVTemplate.h"

#include <QHash>
#include <QSharedData>

class RVTemplateThumbnailContextImpl : public QSharedData
{
public:
    QSize myMaxRenderingSize {-1, -1};
    RVProductType myProductType {RVProductTypeEnum(0)};
    RVPageType myPageType {PAGE_TYPE_NORMAL};
    // Not owned: the key does not keep the template alive, and getTemplate() returns the live
    // object, whatever its revision is by now.
    RVTemplate *myTemplate = nullptr;
    int myTemplateRevision = 0;
    RVCalendariumParameters myCalendariumParameters;
    QColor myBackgroundColor {Qt::white};
    quint32 myHashValue = 0;

    // Must run after the last field is set, since the stored value is never refreshed. The height
    // is weighted so that swapped sides differ: at revision 3, 200 by 150 gives 200 + 3 + 15000 =
    // 15203, but 150 by 200 gives 20153. Unsigned arithmetic lets the default size of -1 wrap in a
    // defined way.
    void computeHash()
    {
        // Page type and colour stay out: they seldom differ between keys of one template.
        const quint32 sizeAndRevision = quint32(myMaxRenderingSize.width()) + quint32(myTemplateRevision) +
            100u * quint32(myMaxRenderingSize.height());
        const QString unique = myTemplate ? myTemplate->uniqueName() : QString();
        // The strings are hashed with seed 0; a container's own seed is mixed in later by qHash().
        myHashValue = quint32(myProductType.calcHashValue()) ^ sizeAndRevision ^ quint32(qHash(unique, 0)) ^
            quint32(qHash(myCalendariumParameters.colorSchemaName(), 0)) ^
            quint32(qHash(myCalendariumParameters.fontName(), 0)) ^
            quint32(myCalendariumParameters.fontSizePercentage());
    }
};

RVTemplateThumbnailContext::RVTemplateThumbnailContext()
{
    // Filled through a non-const pointer, because d gives read access only.
    auto *impl = new RVTemplateThumbnailContextImpl;
    impl->computeHash();
    d = impl;
}

RVTemplateThumbnailContext::RVTemplateThumbnailContext(RVTemplate *theTemplate, const QSize &theMaxRenderingSize,
                                                       const RVProductType &theProductType,
                                                       const RVPageType &thePageType,
                                                       const RVCalendariumParameters &theCalendariumParameters,
                                                       const QColor &theBackgroundColor)
{
    auto *impl = new RVTemplateThumbnailContextImpl;
    impl->myMaxRenderingSize = theMaxRenderingSize;
    impl->myProductType = theProductType;
    impl->myPageType = thePageType;
    impl->myTemplate = theTemplate;
    // Frozen here, so later changes to the template make this key outdated instead of altering it.
    impl->myTemplateRevision = theTemplate ? theTemplate->revision() : 0;
    impl->myCalendariumParameters = theCalendariumParameters;
    impl->myBackgroundColor = theBackgroundColor;
    impl->computeHash();
    d = impl;
}

// These three are defaulted here, where the implementation class is complete, as the shared
// pointer needs it to count and delete.
RVTemplateThumbnailContext::RVTemplateThumbnailContext(const RVTemplateThumbnailContext &theOther) = default;
RVTemplateThumbnailContext &RVTemplateThumbnailContext::operator=(const RVTemplateThumbnailContext &theOther) = default;
RVTemplateThumbnailContext::~RVTemplateThumbnailContext() = default;

RVTemplate *RVTemplateThumbnailContext::getTemplate() const
{
    return d->myTemplate;
}

int RVTemplateThumbnailContext::templateRevision() const
{
    return d->myTemplateRevision;
}

QSize RVTemplateThumbnailContext::maxRenderingSize() const
{
    return d->myMaxRenderingSize;
}

RVProductType RVTemplateThumbnailContext::productType() const
{
    return d->myProductType;
}

RVPageType RVTemplateThumbnailContext::pageType() const
{
    return d->myPageType;
}

RVCalendariumParameters RVTemplateThumbnailContext::calendariumParameters() const
{
    return d->myCalendariumParameters;
}

QColor RVTemplateThumbnailContext::backgroundColor() const
{
    return d->myBackgroundColor;
}

quint32 RVTemplateThumbnailContext::hashValue() const
{
    return d->myHashValue;
}

bool RVTemplateThumbnailContext::isOfCurrentRevision() const
{
    // False for a key without a template, which updateCacheData() relies on.
    return d->myTemplate && d->myTemplateRevision == d->myTemplate->revision();
}

bool RVTemplateThumbnailContext::operator==(const RVTemplateThumbnailContext &theOther) const
{
    // Copies of one key share their data and are equal without comparing fields.
    if (d == theOther.d)
        return true;
    // Templates are compared by address, so two objects with the same unique name make different
    // keys.
    return d->myMaxRenderingSize == theOther.d->myMaxRenderingSize && d->myProductType == theOther.d->myProductType &&
        d->myPageType == theOther.d->myPageType && d->myTemplate == theOther.d->myTemplate &&
        d->myTemplateRevision == theOther.d->myTemplateRevision &&
        d->myCalendariumParameters == theOther.d->myCalendariumParameters &&
        d->myBackgroundColor == theOther.d->myBackgroundColor;
}

RVTemplateThumbnailContext RVTemplateThumbnailContext::createQuadraticExample(RVTemplate *theTemplate, int theN)
{
    // Repeated calls give equal keys while the template's revision stands, so the example can be
    // found in the cache again.
    return RVTemplateThumbnailContext(theTemplate, QSize(theN, theN), RVProductType(RVProductTypeEnum(17)),
                                      RVPageType(PAGE_TYPE_NORMAL), RVCalendariumParameters(), QColor(Qt::white));
}
