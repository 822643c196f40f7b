#pragma once

#include "rvtemplates_export.h"
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnail.h"

/// The template's background image, its largest centred part of the picture's proportions.
class RVTEMPLATES_EXPORT RVBackgroundJobTemplateThumbnailBackground : public RVBackgroundJobTemplateThumbnail
{
    Q_OBJECT

public:
    RVBackgroundJobTemplateThumbnailBackground(const RVTemplateThumbnailContext &theKey,
                                               RVBackgroundJobPriority thePriority);
    ~RVBackgroundJobTemplateThumbnailBackground() override;

protected:
    QImage createThumbnail() const override;

public:
    /// The largest centred part of theSource with theSize's proportions, corners inclusive.
    static QRect calculateCroppingRect(const QImage &theSource, const QSize &theSize);
};
