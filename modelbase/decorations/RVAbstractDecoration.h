#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "modelbase/jigs/RVJig.h"
#include "modelbase/orders/RVDesignProperties.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvmodelbase_export.h"
#include "xml/svg/RVSVGComposition.h"

#include <QDomElement>
#include <QFileInfo>
#include <QImage>
#include <QSize>

#include <mutex>

class QPainter;

/*
 * A decoration the user drags onto a page: clip art, a passe-partout or a decorative
 * frame, drawn from one SVG of the design content. Its file name, unique name, data file
 * and production id come from the SVG file it was made of, so a clip art whose SVG is
 * missing keeps its name (the registry then gives no image, and nothing is drawn).
 *
 * The SVG image belongs to RVSVGImageRegistry, which keeps it for the whole process, so
 * any composition that names it can still reach the renderer cache.
 *
 * thumbnail() may be called from any thread: the one cached size is guarded by the
 * decoration's own mutex. Everything else is set before the decoration is shared and
 * read without a lock. The decoration lives in the application thread, so a repaint
 * signalled by the renderer cache arrives there whichever thread made it.
 */
class RVMODELBASE_EXPORT RVAbstractDecoration : public RVJig
{
    Q_OBJECT

public:
    /// Reads "designElementId" and "ratio" of the element; unreadable values give 0.
    RVAbstractDecoration(RVJigType theType, const QFileInfo &theFile, const RVThematicCategorySet &theCategories,
                         const QDomElement &theElement);
    RVAbstractDecoration(RVJigType theType, const QFileInfo &theFile, const RVThematicCategorySet &theCategories);
    ~RVAbstractDecoration() override;

    /// Source file, the source file again as the name, type and design id.
    RVJigKey createKey() const override;
    /// The protected copy, then the exclusive decoration file when it exists; only files
    /// inside the design content, since these are deleted with the element.
    QList<QFileInfo> associatedFiles() const override;
    QList<RVJig *> effectiveJigs() const override;
    bool mayBeRemoved() const override;

    /// The SVG's absolute path.
    virtual QString visibleDescription() const;
    /// One size is cached; another size renders anew and replaces it.
    virtual QImage thumbnail(const QSize &theSize) const;
    /// The name templates, drag data and the registry know the decoration by.
    virtual QString uniqueName() const = 0;
    /// ratio() applied to the requested width, fitted into the requested box.
    virtual QSize thumbnailSize(const QSize &theSize) const;
    /// Height divided by width: the stored ratio, else the SVG's.
    virtual double ratio() const;
    virtual QString toolTip() const = 0;
    virtual bool iWatchThisComposition(const RVSVGComposition &theComposition) const;

    /// The SVG's file name.
    QString sourceFile() const;
    /// The protected copy the clip-art protection names for the SVG; nothing is read.
    QFileInfo dataFile() const;
    /// sourceFile() without ".xml", ".svg" and "-mask" at its end.
    QString productionId() const;
    /// Equality, not a flag test.
    bool hasType(RVJigType theType) const { return jigType() == theType; }
    RVDesignProperties designProperties() const;
    void renderComposition(QPainter *thePainter, const QRectF &theRect, RVBackgroundJobPriority thePriority,
                           Qt::AspectRatioMode theMode) const;

    RVThematicCategorySet categories() const { return myCategories; }
    /// By user status: the categories, plus favourites, only the recycle bin, or none.
    RVThematicCategorySet effectiveCategories() const;
    bool isInCategory(const RVThematicCategorySet &theCategories) const;
    bool isInCategory(const RVThematicCategory &theCategory) const;

    double widthHeightRatio() const { return myWidthHeightRatio; }
    void setWithHeightRatio(double theRatio) { myWidthHeightRatio = theRatio; }
    QFileInfo exclusiveSourceFile() const { return myExclusiveSourceFile; }
    void setExclusiveSourceFile(const QFileInfo &theFile) { myExclusiveSourceFile = theFile; }
    void resetThumbImage();

Q_SIGNALS:
    void contentChanged(RVAbstractDecoration *sender);

public Q_SLOTS:
    void compositionRepaintNeeded(const RVSVGComposition &theComposition);

protected:
    /// A new thumbnail of exactly the size.
    virtual QImage thumbnailInternal(const QSize &theSize) const = 0;

    const RVSVGComposition &composition() const { return myComposition; }

private:
    Q_DISABLE_COPY(RVAbstractDecoration)

    RVSVGComposition myComposition;
    RVThematicCategorySet myCategories;
    mutable QImage myThumbImage;
    mutable std::mutex myThumbMutex;
    // The composition keeps the SVG's ratio once computed; threads asking at once must not
    // both write it. Taken after myThumbMutex.
    mutable std::mutex myRatioMutex;
    double myWidthHeightRatio = 0.0;
    QFileInfo myExclusiveSourceFile;
    const QFileInfo mySourceFile;
};
