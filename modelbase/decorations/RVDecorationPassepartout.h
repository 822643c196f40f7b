#pragma once

#include "enums/RVRenderingRule.h"
#include "modelbase/decorations/RVAbstractDecoration.h"
#include "rvmodelbase_export.h"

#include <QDir>
#include <QRect>

/*
 * A mask that gives a photo its outline: where its SVG is white the photo stays, where
 * it is black the photo becomes transparent. The render-into-image operations read only
 * what construction fixed, so any thread may call them.
 */
class RVMODELBASE_EXPORT RVDecorationPassepartout : public RVAbstractDecoration
{
    Q_OBJECT

public:
    /// The SVG is the element's "file" relative to theDir; the registry has checked it.
    RVDecorationPassepartout(const RVThematicCategorySet &theCategories, const QDomElement &theElement,
                             const QDir &theDir);

    /// "fading_" and the file name.
    QString uniqueName() const override;
    /// The unique name in master mode, else the hint to drag it onto a photo.
    QString toolTip() const override;

    /// The mask stretched to the rectangle.
    virtual void render(QPainter *thePainter, const QRectF &theRect, RVBackgroundJobPriority thePriority) const;
    virtual void renderIntoExistingImage(QImage *theImage, RVBackgroundJobPriority thePriority,
                                         RVRenderingRule theRule) const;
    /// Multiplies the image's alpha by the mask drawn into theRect (a null one: the whole
    /// image); outside the rectangle the alpha stays.
    virtual void renderAlphaMaskIntoExistingImage(QImage *theImage, const QRect &theRect,
                                                  RVBackgroundJobPriority thePriority) const;
    /// The part of a picture the photo fills; a plain mask's is the whole picture.
    virtual QRectF scaledFotoAreaRect(const QRectF &theRect) const;
    virtual QSizeF scaledFotoAreaSize(const QSizeF &theSize) const;

    /// Whether an area receiving this mask by drag and drop takes its aspect ratio.
    bool adjustAreaSizeOnDragAndDrop() const { return myKeepAspectRatio; }
    bool isDecorationPassepartoutFrame() const;

protected:
    /// The empty-area placeholder cut out by the mask.
    QImage thumbnailInternal(const QSize &theSize) const override;

private:
    bool myKeepAspectRatio = false;
};
