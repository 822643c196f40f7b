/*
 * Supplies shared defaults: the short draw() passes rectF() as the source to the full one, and
 * content counts as raster unless overridden.
 */
#include "imageloader/drawables/RVDrawableInterface.h"

RVDrawableInterface::~RVDrawableInterface() = default;

bool RVDrawableInterface::draw(QPainter *thePainter, const QRectF &theTarget, Qt::TransformationMode theMode)
{
    return draw(thePainter, rectF(), theTarget, theMode);
}

bool RVDrawableInterface::isVector() const
{
    return false;
}
