#pragma once

#include "rvtemplates_export.h"
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnail.h"

/// The template's own thumbnail file, or the white not-found picture with its name.
class RVTEMPLATES_EXPORT RVBackgroundJobTemplateThumbnailDefault : public RVBackgroundJobTemplateThumbnail
{
    Q_OBJECT

public:
    RVBackgroundJobTemplateThumbnailDefault(const RVTemplateThumbnailContext &theKey,
                                            RVBackgroundJobPriority thePriority);
    ~RVBackgroundJobTemplateThumbnailDefault() override;

protected:
    QImage createThumbnail() const override;
};
