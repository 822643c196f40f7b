/*
 * Combines a masked photo with a frame picture. The constructor reads the photo area once as
 * fractions, and the other methods turn them into pixels: positionOfPassepartoutInImage() for
 * masking and the hint, scaledFotoAreaRect() and scaledFotoAreaSize() from the whole picture to
 * the area, wholeImageRect() back from the area to the whole. While hasFotoArea() is false they
 * answer with the whole picture.
 */
#include "modelbase/decorations/RVDecorationPassepartoutFrame.h"

#include "modelbase/config/RVConfigGeneral.h"
#include "modelbase/markers/RVEmptyFotoAreaMarker.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <limits>

namespace {

const QString CLIPART = QStringLiteral("clipart");
const QString FOTOAREA = QStringLiteral("fotoarea");
// Pictures asked for with one of these bits carry no master-mode hint.
const qint32 CLEAN_PICTURE_RULES = 0x2000 | 0x80000;
// This is one of the CLEAN_PICTURE_RULES bits, so renderPassepartoutHint() draws nothing into a
// thumbnail.
const RVRenderingRule FRAME_THUMBNAIL_RULE = RVRenderingRule(0x80000);

// A fraction of the picture: missing, unreadable or non-finite gives 0.
double readFraction(const QDomElement &theElement, const QString &theName)
{
    bool ok = false;
    const double value = theElement.attribute(theName).toDouble(&ok);
    return ok && std::isfinite(value) ? qBound(0.0, value, 1.0) : 0.0;
}

// The whole picture's extent in one direction; a zero fraction has none, so the given
// extent stays. A tiny fraction from a file must not overflow the int.
int wholeExtent(int theExtent, double theFraction)
{
    if (theFraction <= 0.0)
        return theExtent;
    const double whole = std::trunc(theExtent / theFraction);
    // The limits are applied while the value is still a double, because casting one outside the
    // int range is undefined. 300 / 0.75 gives 400; 300 / 1e-9 gives the largest int.
    return int(qBound(double(std::numeric_limits<int>::min()), whole, double(std::numeric_limits<int>::max())));
}

} // namespace

RVDecorationPassepartoutFrame::RVDecorationPassepartoutFrame(const RVThematicCategorySet &theCategories,
                                                             const QDomElement &theElement, const QDir &theDir)
    : RVDecorationPassepartout(theCategories, theElement, theDir)
    , myClipart(theCategories, theElement.firstChildElement(CLIPART), theDir)
{
    // A missing or unreadable attribute reads as 0, and the id set so far then stays.
    const int parentId = theElement.parentNode().toElement().attribute(QStringLiteral("designElementId")).toInt();
    if (parentId != 0)
        setDesignElementID(parentId);
    const QDomElement area = theElement.firstChildElement(FOTOAREA);
    // Without the element width and height keep their -1.0, which hasFotoArea() takes for
    // undefined. With it they are at least 0, so a missing "width" means a defined area of no
    // width, not the whole picture.
    if (!area.isNull()) {
        myFotoAreaX = readFraction(area, QStringLiteral("x"));
        myFotoAreaY = readFraction(area, QStringLiteral("y"));
        myFotoAreaWidth = readFraction(area, QStringLiteral("width"));
        myFotoAreaHeight = readFraction(area, QStringLiteral("height"));
    }
    // The frame picture is a member with its own signal; passing it on lets listeners of this
    // decoration hear about both pictures.
    connect(&myClipart, &RVAbstractDecoration::contentChanged, this, &RVAbstractDecoration::contentChanged);
}

QString RVDecorationPassepartoutFrame::uniqueName() const
{
    // The arg() with two strings replaces both places in one pass, so a "%2" inside the mask's
    // name is left alone.
    return QStringLiteral("Schmuckrahmen_%1_%2").arg(RVDecorationPassepartout::uniqueName(), myClipart.uniqueName());
}

bool RVDecorationPassepartoutFrame::iWatchThisComposition(const RVSVGComposition &theComposition) const
{
    return myClipart.iWatchThisComposition(theComposition) ||
        RVDecorationPassepartout::iWatchThisComposition(theComposition);
}

QRect RVDecorationPassepartoutFrame::positionOfPassepartoutInImage(const QImage *theImage) const
{
    if (!hasFotoArea())
        return theImage->rect();
    const int width = theImage->width();
    const int height = theImage->height();
    // Fractions of a pixel are cut off. For 1000 x 800 with x 0.25, y 0.125, width 0.5 and height
    // 0.75 the result is 500 x 600 at (250, 100).
    return QRect(int(width * myFotoAreaX), int(height * myFotoAreaY), int(width * myFotoAreaWidth),
                 int(height * myFotoAreaHeight));
}

void RVDecorationPassepartoutFrame::renderPassepartoutHint(const QImage *theImage, QPainter *thePainter,
                                                           RVRenderingRule theRule) const
{
    // An undefined area must be ruled out here, since its position would be the whole image and
    // the outline would run around the picture.
    if (!RVConfigGeneral::instance()->runsInMasterMode() || !hasFotoArea() || (theRule & CLEAN_PICTURE_RULES) != 0)
        return;
    thePainter->setPen(QPen(QBrush(Qt::green), 2, Qt::SolidLine));
    thePainter->drawRect(positionOfPassepartoutInImage(theImage));
}

void RVDecorationPassepartoutFrame::renderClipartIntoExistingImage(QImage *theImage,
                                                                   RVBackgroundJobPriority thePriority,
                                                                   RVRenderingRule theRule) const
{
    if (!theImage || theImage->isNull())
        return;
    QPainter painter(theImage);
    painter.setRenderHint(QPainter::Antialiasing, true);
    myClipart.render(&painter, QRectF(theImage->rect()), thePriority);
    renderPassepartoutHint(theImage, &painter, theRule);
}

void RVDecorationPassepartoutFrame::renderAlphaMaskIntoExistingImage(QImage *theImage, const QRect &,
                                                                     RVBackgroundJobPriority thePriority) const
{
    // The test has to come before positionOfPassepartoutInImage(), which reads the image without
    // asking.
    if (!theImage || theImage->isNull())
        return;
    RVDecorationPassepartout::renderAlphaMaskIntoExistingImage(theImage, positionOfPassepartoutInImage(theImage),
                                                               thePriority);
}

void RVDecorationPassepartoutFrame::renderIntoExistingImage(QImage *theImage, RVBackgroundJobPriority thePriority,
                                                            RVRenderingRule theRule) const
{
    // The mask goes first because it works on the alpha already in the image; after the frame
    // picture it would cut that too.
    renderAlphaMaskIntoExistingImage(theImage, QRect(), thePriority);
    renderClipartIntoExistingImage(theImage, thePriority, theRule);
}

QSizeF RVDecorationPassepartoutFrame::scaledFotoAreaSize(const QSizeF &theSize) const
{
    if (!hasFotoArea())
        return theSize;
    return QSizeF(myFotoAreaWidth * theSize.width(), myFotoAreaHeight * theSize.height());
}

QRectF RVDecorationPassepartoutFrame::scaledFotoAreaRect(const QRectF &theRect) const
{
    if (!hasFotoArea())
        return theRect;
    return QRectF(theRect.left() + theRect.width() * myFotoAreaX, theRect.top() + theRect.height() * myFotoAreaY,
                  myFotoAreaWidth * theRect.width(), myFotoAreaHeight * theRect.height());
}

QSize RVDecorationPassepartoutFrame::wholeImageRect(const QSize &theSize) const
{
    if (!hasFotoArea())
        return theSize;
    // The reverse of scaledFotoAreaSize(): with fractions 0.5 and 0.75 an area of 400 x 300
    // belongs to a picture of 800 x 400.
    return QSize(wholeExtent(theSize.width(), myFotoAreaWidth), wholeExtent(theSize.height(), myFotoAreaHeight));
}

QImage RVDecorationPassepartoutFrame::thumbnailInternal(const QSize &theSize) const
{
    QImage thumbnail(theSize, QImage::Format_ARGB32);
    thumbnail.fill(Qt::transparent);
    if (thumbnail.isNull())
        return thumbnail;
    const QRectF area = scaledFotoAreaRect(QRectF(0, 0, theSize.width(), theSize.height()));
    // A side below half a pixel rounds to 0, as with 0.4, and the placeholder becomes a null
    // image. It is then left out, while mask and frame are still drawn.
    const QSize areaSize(qRound(area.width()), qRound(area.height()));
    QImage placeholder(areaSize, QImage::Format_ARGB32);
    placeholder.fill(Qt::transparent);
    if (!placeholder.isNull()) {
        {
            // The marker is given a size but no position, so it is drawn into an image of its own
            // and moved into the area afterwards.
            QPainter painter(&placeholder);
            RVEmptyFotoAreaMarker::draw(&painter, areaSize, RENDERING_RULE_DESIGN_THUMBNAIL);
        }
        QPainter painter(&thumbnail);
        painter.drawImage(area, placeholder, QRectF(placeholder.rect()));
    }
    // The painter on the thumbnail has ended with its block above; an image takes one painter at a
    // time, and the calls from here open their own.
    renderIntoExistingImage(&thumbnail, RVBackgroundJobPriorityNormal, FRAME_THUMBNAIL_RULE);
    return thumbnail;
}
