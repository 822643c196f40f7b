#pragma once

#include "calendar/parameters/RVCalendariumParameters.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"

#include <QColor>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QSize>

class RVTemplate;
class RVTemplateThumbnailContextImpl;

/*
 * The key of one template picture: the template at the revision it had when the key was
 * made, and all that changes how it is drawn. Immutable and implicitly shared, so keys
 * travel through queued signals cheaply.
 *
 * The hash leaves out page type and background colour; equality covers them.
 */
class RVTEMPLATES_EXPORT RVTemplateThumbnailContext
{
public:
    RVTemplateThumbnailContext();
    RVTemplateThumbnailContext(RVTemplate *theTemplate, const QSize &theMaxRenderingSize,
                               const RVProductType &theProductType, const RVPageType &thePageType,
                               const RVCalendariumParameters &theCalendariumParameters,
                               const QColor &theBackgroundColor);
    RVTemplateThumbnailContext(const RVTemplateThumbnailContext &theOther);
    RVTemplateThumbnailContext &operator=(const RVTemplateThumbnailContext &theOther);
    ~RVTemplateThumbnailContext();

    RVTemplate *getTemplate() const;
    int templateRevision() const;
    QSize maxRenderingSize() const;
    RVProductType productType() const;
    RVPageType pageType() const;
    RVCalendariumParameters calendariumParameters() const;
    QColor backgroundColor() const;
    quint32 hashValue() const;

    /// The template has not changed since the key was made.
    bool isOfCurrentRevision() const;

    bool operator==(const RVTemplateThumbnailContext &theOther) const;
    bool operator!=(const RVTemplateThumbnailContext &theOther) const { return !(*this == theOther); }

    /// An n by n picture of theTemplate for product 17 on a normal page, on white.
    static RVTemplateThumbnailContext createQuadraticExample(RVTemplate *theTemplate, int theN);

private:
    QSharedDataPointer<const RVTemplateThumbnailContextImpl> d;
};

inline uint qHash(const RVTemplateThumbnailContext &theContext, uint theSeed = 0)
{
    return theContext.hashValue() ^ theSeed;
}

Q_DECLARE_METATYPE(RVTemplateThumbnailContext)
