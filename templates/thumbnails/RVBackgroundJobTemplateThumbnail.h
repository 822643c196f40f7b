#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvtemplates_export.h"
#include "templates/thumbnails/RVTemplateThumbnailContext.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>

class RVImageLoader;
class RVTemplateThumbnailCache;

/*
 * Draws the picture of one thumbnail key and hands it to the thumbnail cache. It paints
 * only into its own pictures, holds no resources and takes no lock but the cache's in
 * updateCacheData. The picture is also kept for a caller that runs the job itself.
 */
class RVTEMPLATES_EXPORT RVBackgroundJobTemplateThumbnail : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobTemplateThumbnail(const RVTemplateThumbnailContext &theKey, RVBackgroundJobPriority thePriority);
    ~RVBackgroundJobTemplateThumbnail() override;

    QImage image() const { return myImage; }
    RVTemplateThumbnailContext key() const { return myKey; }
    RVTemplate *getTemplate() const { return myKey.getTemplate(); }
    RVPageType pageType() const { return myKey.pageType(); }
    RVProductType productType() const { return myKey.productType(); }

    /// The white picture with the file name of theFile, for a picture that cannot be drawn.
    static QImage paintNotFoundWarning(const QString &theFile, const QSize &theSize);

protected:
    virtual QImage createThumbnail() const = 0;
    void doStuff() override;

    static RVTemplateThumbnailCache *thumbnailer();
    static RVImageLoader *loader();
    /// The usable print size of the key's page, in print units.
    QSizeF usableSize() const;
    QPointF topLeftBleedOffset() const;
    /// The template's image at the square of theSize's longer side.
    QImage backgroundImage(const QSize &theSize) const;
    /// The not-found picture at the key's box, logged once per product type: for a product
    /// whose page has no usable size, a scale from it would be meaningless.
    QImage unconfiguredProductPicture() const;

private:
    const RVTemplateThumbnailContext myKey;
    QImage myImage;
};
