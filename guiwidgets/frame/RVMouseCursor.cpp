#include "guiwidgets/frame/RVMouseCursor.h"

#include "core/geometry/RVMath.h"

#include <QPainter>
#include <QTransform>

namespace {

constexpr int CURSOR_SIZE = 32;

QBitmap turned(const QBitmap &theSource, const QTransform &theTransform)
{
    QBitmap target(CURSOR_SIZE, CURSOR_SIZE);
    target.clear();
    if (theSource.isNull())
        return target;
    QPainter painter(&target);
    painter.setTransform(theTransform);
    painter.drawPixmap(0, 0, theSource);
    painter.end();
    return target;
}

} // namespace

RVMouseCursor::RVMouseCursor(Qt::CursorShape theShape)
    : myShape(theShape)
    , myIsStandardShape(true)
{
}

RVMouseCursor::RVMouseCursor(const QString &theBitmapFile, const QString &theMaskFile, const QPoint *theHotSpot)
    : myBitmap(theBitmapFile)
    , myMask(theMaskFile)
{
    myHotSpot = theHotSpot ? *theHotSpot : myBitmap.rect().center();
}

QCursor RVMouseCursor::generate(double theAngle) const
{
    if (myIsStandardShape)
        return QCursor(myShape);
    const int halfWidth = myBitmap.width() / 2;
    const int halfHeight = myBitmap.height() / 2;
    QTransform transform;
    transform.translate(halfWidth, halfHeight);
    transform.rotate(theAngle);
    transform.translate(-halfWidth, -halfHeight);
    const QPoint hotSpot = RVMath::rotatePoint(myHotSpot, theAngle, myBitmap.rect().center());
    return QCursor(turned(myBitmap, transform), turned(myMask, transform), hotSpot.x(), hotSpot.y());
}
