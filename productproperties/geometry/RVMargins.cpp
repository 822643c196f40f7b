#include "productproperties/geometry/RVMargins.h"

#include "productproperties/geometry/RVSaturation.h"

#include <QSharedData>

class RVMarginsImpl : public QSharedData
{
public:
    RVMarginsImpl(int theTop, int theBottom, int theLeft, int theRight)
        : myTop(theTop)
        , myBottom(theBottom)
        , myLeft(theLeft)
        , myRight(theRight)
    {
    }

    const int myTop;
    const int myBottom;
    const int myLeft;
    const int myRight;
};

RVMargins::RVMargins()
    : RVMargins(0, 0, 0, 0)
{
}

RVMargins::RVMargins(int theTop, int theBottom, int theLeft, int theRight)
    : d(new RVMarginsImpl(theTop, theBottom, theLeft, theRight))
{
}

RVMargins::RVMargins(const RVMargins &theOther) = default;
RVMargins &RVMargins::operator=(const RVMargins &theOther) = default;
RVMargins::~RVMargins() = default;

int RVMargins::top() const
{
    return d->myTop;
}

int RVMargins::bottom() const
{
    return d->myBottom;
}

int RVMargins::left() const
{
    return d->myLeft;
}

int RVMargins::right() const
{
    return d->myRight;
}

bool RVMargins::allNull() const
{
    return d->myTop == 0 && d->myBottom == 0 && d->myLeft == 0 && d->myRight == 0;
}

QSize RVMargins::totalMarginWH() const
{
    // Margins come from description files; huge ones saturate instead of overflowing.
    return QSize(RVSaturation::sum(d->myLeft, d->myRight), RVSaturation::sum(d->myTop, d->myBottom));
}

QPoint RVMargins::topLeft() const
{
    return QPoint(d->myLeft, d->myTop);
}

QPoint RVMargins::bottomRight() const
{
    return QPoint(d->myRight, d->myBottom);
}
