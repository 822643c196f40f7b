#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>

namespace RVEmptyAreaClip {

/// Clips the painter to its current clip's bounds united with the target (0, 0, width,
/// height), so a placeholder may fill its whole area even inside a tighter clip.
inline void clipToTarget(QPainter *thePainter, const QSize &theSize)
{
    const QRectF target(QPointF(0, 0), QSizeF(theSize));
    thePainter->setClipRect(thePainter->clipBoundingRect().united(target), Qt::ReplaceClip);
}

} // namespace RVEmptyAreaClip
