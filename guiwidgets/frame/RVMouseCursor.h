#pragma once

#include "rvguiwidgets_export.h"

#include <QBitmap>
#include <QCursor>
#include <QPoint>
#include <QString>

/// The kinds of mouse cursor over an adorner; the values are fixed.
enum RVMouseCursorType : qint32 {
    MOUSE_CURSOR_ARROW = 0,
    MOUSE_CURSOR_SIZE_VER = 1,
    MOUSE_CURSOR_SIZE_HOR = 2,
    MOUSE_CURSOR_SIZE_BDIAG = 3,
    MOUSE_CURSOR_SIZE_FDIAG = 4,
    MOUSE_CURSOR_MOVE = 5,
    MOUSE_CURSOR_POINTING_HAND = 6,
    MOUSE_CURSOR_ROTATE = 7
};

/*
 * One cursor recipe: a Qt cursor shape, or a one-bit bitmap with its mask and hot spot
 * that generate() turns by an angle (degrees, clockwise on screen) into a 32 x 32 cursor.
 * A missing bitmap file gives a fully transparent cursor.
 */
class RVGUIWIDGETS_EXPORT RVMouseCursor
{
public:
    RVMouseCursor() = default;
    explicit RVMouseCursor(Qt::CursorShape theShape);
    /// Without a hot spot, the centre of the bitmap's rectangle.
    RVMouseCursor(const QString &theBitmapFile, const QString &theMaskFile, const QPoint *theHotSpot = nullptr);

    QCursor generate(double theAngle) const;

    QPoint hotSpot() const { return myHotSpot; }
    QBitmap bitmap() const { return myBitmap; }
    QBitmap mask() const { return myMask; }
    bool isStandardShape() const { return myIsStandardShape; }

private:
    QPoint myHotSpot;
    QBitmap myBitmap;
    QBitmap myMask;
    Qt::CursorShape myShape = Qt::ArrowCursor;
    bool myIsStandardShape = false;
};
