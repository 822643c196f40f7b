#pragma once

#include "modelbase/decorations/RVAbstractDecoration.h"
#include "rvmodelbase_export.h"

#include <QDir>

/// A picture placed freely on a page, stretched to the rectangle it is given.
class RVMODELBASE_EXPORT RVDecorationClipart : public RVAbstractDecoration
{
    Q_OBJECT

public:
    /// Straight from an SVG: no categories, id 0, the SVG's ratio.
    explicit RVDecorationClipart(const QFileInfo &theFile);
    /// The SVG is the element's "file" relative to theDir; the registry has checked it.
    RVDecorationClipart(const RVThematicCategorySet &theCategories, const QDomElement &theElement, const QDir &theDir);

    /// "clipart_" and the file name.
    QString uniqueName() const override;
    /// The unique name in master mode, else the hint to drag it.
    QString toolTip() const override;
    virtual void render(QPainter *thePainter, const QRectF &theRect, RVBackgroundJobPriority thePriority) const;

protected:
    QImage thumbnailInternal(const QSize &theSize) const override;
};
