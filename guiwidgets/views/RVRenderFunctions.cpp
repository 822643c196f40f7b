#include "guiwidgets/views/RVRenderFunctions.h"

#include "guiwidgets/views/RVScaledIconCache.h"

#include <QFontMetrics>
#include <QTextOption>

#include <algorithm>

RVRenderFunctions *RVRenderFunctions::instance()
{
    static RVRenderFunctions theInstance;
    return &theInstance;
}

int RVRenderFunctions::renderRating(QPainter &thePainter, const QRect &theRect, int theRating,
                                    Qt::AlignmentFlag theAlignment) const
{
    const int starSize = std::max(0, std::min(theRect.width(), theRect.height()));
    if (starSize == 0 || theRating <= 0)
        return starSize * theRating;
    static RVScaledIconCache theStars(QStringLiteral("but_stars"));
    const QImage &star = theStars.image(starSize);

    int left = theRect.left();
    if (theAlignment & Qt::AlignHCenter) {
        const double half = theRating % 2 ? (theRating / 2 + 0.5) * starSize : (theRating / 2) * starSize;
        left = int(theRect.left() + theRect.width() / 2 - half);
    } else if (theAlignment & Qt::AlignRight) {
        left = theRect.left() + theRect.width() - 1 - theRating * starSize;
    }
    for (int i = 0; i < theRating; ++i)
        thePainter.drawImage(QPoint(left + i * starSize, theRect.top()), star);
    return starSize * theRating;
}

int RVRenderFunctions::renderText(QPainter &thePainter, const QRect &theRect, const QString &theText,
                                  Qt::AlignmentFlag theAlignment) const
{
    const QFont font(QStringLiteral("Arial"), 8, QFont::Normal, false);
    thePainter.setPen(Qt::yellow);
    thePainter.setFont(font);
    if (theRect.isEmpty())
        return 0;
    const QFontMetrics metrics(font);
    const QString elided = metrics.elidedText(theText, Qt::ElideMiddle, theRect.width());
    thePainter.drawText(QRectF(theRect), elided, QTextOption(theAlignment));
    return metrics.horizontalAdvance(elided);
}

int RVRenderFunctions::renderCompass(QPainter &thePainter, const QRect &theRect) const
{
    const int size = std::max(0, std::min(theRect.width(), theRect.height()));
    if (size == 0)
        return 0;
    static RVScaledIconCache theCompasses(QStringLiteral("ico_geotag"));
    thePainter.drawImage(QRectF(theRect), theCompasses.image(size));
    return size;
}
