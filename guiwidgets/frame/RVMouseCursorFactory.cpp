#include "guiwidgets/frame/RVMouseCursorFactory.h"

#include "core/config/RVDirectoryConfig.h"
#include "guiwidgets/controls/RVAdornerHandleType.h"

#include <cmath>

namespace {

RVMouseCursor bitmapRecipe(const char *theName)
{
    const QString base = QStringLiteral("/cursor/cursor_%1_").arg(QString::fromLatin1(theName));
    RVDirectoryConfig *directories = RVDirectoryConfig::instance();
    return RVMouseCursor(directories->resource(base + QStringLiteral("bitmap.bmp"), false),
                         directories->resource(base + QStringLiteral("mask.bmp"), false));
}

const struct
{
    RVGraphicsAdornerType type;
    RVRectangleVertexEnum vertex;
} ourVertices[] = {
    {ADORNER_TOP_LEFT, RECTANGLE_VERTEX_TOP_LEFT},
    {ADORNER_TOP_CENTER, RECTANGLE_VERTEX_TOP_CENTER},
    {ADORNER_TOP_RIGHT, RECTANGLE_VERTEX_TOP_RIGHT},
    {ADORNER_RIGHT_CENTER, RECTANGLE_VERTEX_RIGHT_CENTER},
    {ADORNER_BOTTOM_RIGHT, RECTANGLE_VERTEX_BOTTOM_RIGHT},
    {ADORNER_BOTTOM_CENTER, RECTANGLE_VERTEX_BOTTOM_CENTER},
    {ADORNER_BOTTOM_LEFT, RECTANGLE_VERTEX_BOTTOM_LEFT},
    {ADORNER_LEFT_CENTER, RECTANGLE_VERTEX_LEFT_CENTER},
    {ADORNER_CENTER, RECTANGLE_VERTEX_CENTER},
};

} // namespace

RVMouseCursorFactory *RVMouseCursorFactory::instance()
{
    static RVMouseCursorFactory *theInstance = new RVMouseCursorFactory;
    return theInstance;
}

RVMouseCursorFactory::RVMouseCursorFactory()
{
    initCursors();
}

void RVMouseCursorFactory::initCursors()
{
    myCursors.insert(MOUSE_CURSOR_ARROW, RVMouseCursor(Qt::ArrowCursor));
    myCursors.insert(MOUSE_CURSOR_SIZE_VER, RVMouseCursor(Qt::SizeVerCursor));
    myCursors.insert(MOUSE_CURSOR_SIZE_HOR, RVMouseCursor(Qt::SizeHorCursor));
    myCursors.insert(MOUSE_CURSOR_SIZE_BDIAG, RVMouseCursor(Qt::SizeBDiagCursor));
    myCursors.insert(MOUSE_CURSOR_SIZE_FDIAG, RVMouseCursor(Qt::SizeFDiagCursor));
    myCursors.insert(MOUSE_CURSOR_MOVE, RVMouseCursor(Qt::SizeAllCursor));
    myCursors.insert(MOUSE_CURSOR_POINTING_HAND, RVMouseCursor(Qt::PointingHandCursor));
    myCursors.insert(MOUSE_CURSOR_ROTATE, bitmapRecipe("rotate"));
    myCursors.insert(MOUSE_CURSOR_SIZE_HOR, bitmapRecipe("sizeHor"));
    myCursors.insert(MOUSE_CURSOR_SIZE_VER, bitmapRecipe("sizeVer"));
    myCursors.insert(MOUSE_CURSOR_SIZE_FDIAG, bitmapRecipe("sizeFDiag"));
    myCursors.insert(MOUSE_CURSOR_SIZE_BDIAG, bitmapRecipe("sizeBDiag"));
    myRotateCursor = myCursors.value(MOUSE_CURSOR_ROTATE).generate(0);
}

QCursor RVMouseCursorFactory::cursor(RVMouseCursorType theType, double theAngle) const
{
    const auto found = myCursors.constFind(theType);
    return found == myCursors.constEnd() ? QCursor(Qt::ArrowCursor) : found->generate(theAngle);
}

QCursor RVMouseCursorFactory::cursor(RVHelperRectHandleType theHandle, double theAngle) const
{
    return cursor(cursorTypeOf(theHandle), theAngle);
}

RVMouseCursorType RVMouseCursorFactory::cursorTypeOf(RVHelperRectHandleType theHandle)
{
    switch (theHandle) {
    case HELPER_RECT_HANDLE_1:
    case HELPER_RECT_HANDLE_128:
        return MOUSE_CURSOR_SIZE_FDIAG;
    case HELPER_RECT_HANDLE_2:
    case HELPER_RECT_HANDLE_64:
        return MOUSE_CURSOR_SIZE_VER;
    case HELPER_RECT_HANDLE_4:
    case HELPER_RECT_HANDLE_32:
        return MOUSE_CURSOR_SIZE_BDIAG;
    case HELPER_RECT_HANDLE_8:
    case HELPER_RECT_HANDLE_16:
        return MOUSE_CURSOR_SIZE_HOR;
    case HELPER_RECT_HANDLE_MOVE:
        return MOUSE_CURSOR_MOVE;
    case HELPER_RECT_HANDLE_ROTATE:
        return MOUSE_CURSOR_ROTATE;
    }
    return MOUSE_CURSOR_ARROW;
}

int RVMouseCursorFactory::octant(double theAngle)
{
    // Any angle, negative or huge, lands in 0..7; NaN counts as 0 degrees.
    double angle = std::isnan(theAngle) || std::isinf(theAngle) ? 0.0 : std::fmod(theAngle, 360.0);
    if (angle < 0)
        angle += 360.0;
    return int((angle + 22.5) / 45.0) % 8;
}

QCursor RVMouseCursorFactory::fuzzyCursor(RVMouseCursorType theType, double theAngle) const
{
    static const Qt::CursorShape cycle[] = {Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                            Qt::SizeFDiagCursor};
    int start;
    switch (theType) {
    case MOUSE_CURSOR_SIZE_VER:
        start = 0;
        break;
    case MOUSE_CURSOR_SIZE_HOR:
        start = 2;
        break;
    case MOUSE_CURSOR_SIZE_BDIAG:
        start = 1;
        break;
    case MOUSE_CURSOR_SIZE_FDIAG:
        start = 3;
        break;
    case MOUSE_CURSOR_MOVE:
        return QCursor(Qt::SizeAllCursor);
    case MOUSE_CURSOR_ROTATE:
        return myRotateCursor;
    default:
        return QCursor(Qt::SizeVerCursor);
    }
    return QCursor(cycle[(start + octant(theAngle)) % 4]);
}

RVRectangleVertexEnum RVMouseCursorFactory::adornerTypeToRectangleVertex(RVGraphicsAdornerType theType)
{
    for (const auto &row : ourVertices) {
        if (row.type == theType)
            return row.vertex;
    }
    return RECTANGLE_VERTEX_CENTER;
}

RVGraphicsAdornerType RVMouseCursorFactory::rectangleVertexToAdornerType(RVRectangleVertexEnum theVertex)
{
    for (const auto &row : ourVertices) {
        if (row.vertex == theVertex)
            return row.type;
    }
    return ADORNER_CENTER;
}
