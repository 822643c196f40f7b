#pragma once

#include "enums/RVRectangleVertexEnum.h"
#include "guiwidgets/frame/RVMouseCursor.h"
#include "rvguiwidgets_export.h"

#include <QCursor>
#include <QMap>

/// The handle kinds of an adorner; each sits at one vertex of the element's rectangle.
enum RVGraphicsAdornerType : qint32 {
    ADORNER_TOP_LEFT = 1,
    ADORNER_TOP_RIGHT = 2,
    ADORNER_BOTTOM_LEFT = 4,
    ADORNER_BOTTOM_RIGHT = 8,
    ADORNER_TOP_CENTER = 16,
    ADORNER_BOTTOM_CENTER = 32,
    ADORNER_LEFT_CENTER = 64,
    ADORNER_RIGHT_CENTER = 128,
    ADORNER_CENTER = 512
};

/// The handle kinds of a helper rectangle, named by the cursor they take.
enum RVHelperRectHandleType : qint32 {
    HELPER_RECT_HANDLE_1 = 1,
    HELPER_RECT_HANDLE_2 = 2,
    HELPER_RECT_HANDLE_4 = 4,
    HELPER_RECT_HANDLE_8 = 8,
    HELPER_RECT_HANDLE_16 = 16,
    HELPER_RECT_HANDLE_32 = 32,
    HELPER_RECT_HANDLE_64 = 64,
    HELPER_RECT_HANDLE_128 = 128,
    HELPER_RECT_HANDLE_MOVE = 256,
    HELPER_RECT_HANDLE_ROTATE = 512
};

/*
 * The cursors over an adorner's handles: resize and rotate cursors drawn from the bitmap
 * files of the "cursor" resource folder and turned with the element, and a coarse choice
 * among Qt's resize cursors by angle. GUI thread only; never deleted.
 */
class RVGUIWIDGETS_EXPORT RVMouseCursorFactory
{
public:
    static RVMouseCursorFactory *instance();

    void initCursors();
    /// The type's recipe turned by theAngle; an arrow for a type without recipe.
    QCursor cursor(RVMouseCursorType theType, double theAngle) const;
    QCursor cursor(RVHelperRectHandleType theHandle, double theAngle) const;
    /// One of Qt's resize cursors by the octant of theAngle (any angle, NaN as 0).
    QCursor fuzzyCursor(RVMouseCursorType theType, double theAngle) const;

    static RVRectangleVertexEnum adornerTypeToRectangleVertex(RVGraphicsAdornerType theType);
    static RVGraphicsAdornerType rectangleVertexToAdornerType(RVRectangleVertexEnum theVertex);
    static RVMouseCursorType cursorTypeOf(RVHelperRectHandleType theHandle);
    /// The octant 0..7 of theAngle, counted from -22.5 degrees.
    static int octant(double theAngle);

private:
    RVMouseCursorFactory();
    Q_DISABLE_COPY(RVMouseCursorFactory)

    QMap<RVMouseCursorType, RVMouseCursor> myCursors;
    QCursor myRotateCursor = QCursor(Qt::ArrowCursor);
};
