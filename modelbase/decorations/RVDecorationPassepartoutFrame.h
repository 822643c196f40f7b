#pragma once

#include "modelbase/decorations/RVDecorationClipart.h"
#include "modelbase/decorations/RVDecorationPassepartout.h"
#include "rvmodelbase_export.h"

/*
 * A mask with a frame picture drawn over the whole image and a photo area, the part of
 * the picture the masked photo fills, as fractions of the picture (0 to 1). Without a
 * "fotoarea" element the area is undefined and the whole picture counts.
 */
class RVMODELBASE_EXPORT RVDecorationPassepartoutFrame : public RVDecorationPassepartout
{
    Q_OBJECT

public:
    /// The mask of the element, the frame of its "clipart" child, the photo area of its
    /// "fotoarea" child; a non-zero "designElementId" of the parent element wins.
    RVDecorationPassepartoutFrame(const RVThematicCategorySet &theCategories, const QDomElement &theElement,
                                  const QDir &theDir);

    /// "Schmuckrahmen_", the mask's unique name, "_" and the frame's.
    QString uniqueName() const override;
    /// The mask's composition or the frame's.
    bool iWatchThisComposition(const RVSVGComposition &theComposition) const override;

    /// Masks within the photo area, then draws the frame over everything.
    void renderIntoExistingImage(QImage *theImage, RVBackgroundJobPriority thePriority,
                                 RVRenderingRule theRule) const override;
    /// The mask within the photo area; the given rectangle is not used.
    void renderAlphaMaskIntoExistingImage(QImage *theImage, const QRect &theRect,
                                          RVBackgroundJobPriority thePriority) const override;
    QRectF scaledFotoAreaRect(const QRectF &theRect) const override;
    QSizeF scaledFotoAreaSize(const QSizeF &theSize) const override;

    /// The frame stretched over the image, and the master-mode hint.
    virtual void renderClipartIntoExistingImage(QImage *theImage, RVBackgroundJobPriority thePriority,
                                                RVRenderingRule theRule) const;
    /// The size of the whole picture whose photo area has theSize; a zero fraction keeps
    /// that direction as given.
    virtual QSize wholeImageRect(const QSize &theSize) const;

    bool hasFotoArea() const { return myFotoAreaWidth >= 0.0 && myFotoAreaHeight >= 0.0; }
    /// The photo area in the image's pixels; the whole image when undefined.
    QRect positionOfPassepartoutInImage(const QImage *theImage) const;
    /// In master mode, a green rectangle around a defined photo area, unless the rule
    /// asks for a clean picture.
    void renderPassepartoutHint(const QImage *theImage, QPainter *thePainter, RVRenderingRule theRule) const;

    const RVDecorationClipart &clipart() const { return myClipart; }

protected:
    /// The placeholder in the photo area, masked, with the frame over it and no hint.
    QImage thumbnailInternal(const QSize &theSize) const override;

private:
    RVDecorationClipart myClipart;
    double myFotoAreaX = 0.0;
    double myFotoAreaY = 0.0;
    double myFotoAreaWidth = -1.0;
    double myFotoAreaHeight = -1.0;
};
