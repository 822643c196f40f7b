/*
 * Holds the state pictures of an image button and picks the one to paint. The file setters decode
 * at once through loadBitmap, so setSize has to come before them. forState goes through the
 * getters, which fall back to a desaturated normal picture in orDerived.
 */
#include "startscreen/widgets/RVButtonFotoSet.h"

#include "imageprocessing/helpers/RVEditImageManipulator.h"
#include "startscreen/widgets/RVStartScreenFoto.h"

#include <QFileInfo>

namespace {

const QSize FULL_SIZE(-1, -1);
constexpr double MOUSE_OVER_SATURATION = 0.7;
constexpr double DOWN_SATURATION = 0.5;

} // namespace

RVButtonFotoSet::RVButtonFotoSet()
    : mySize(FULL_SIZE)
{
}

void RVButtonFotoSet::setSize(const QSize &theSize)
{
    mySize = theSize.width() >= 1 && theSize.height() >= 1 ? theSize : FULL_SIZE;
}

QSize RVButtonFotoSet::size() const
{
    if (mySize.width() >= 0 && mySize.height() >= 0)
        return myNormal.size();
    return mySize;
}

void RVButtonFotoSet::setNormal(const QFileInfo &theFile)
{
    myNormal = loadBitmap(theFile);
}

void RVButtonFotoSet::setDown(const QFileInfo &theFile)
{
    myDown = loadBitmap(theFile);
}

void RVButtonFotoSet::setDisabled(const QFileInfo &theFile)
{
    myDisabled = loadBitmap(theFile);
}

void RVButtonFotoSet::setMouseOver(const QFileInfo &theFile)
{
    myMouseOver = loadBitmap(theFile);
}

QImage RVButtonFotoSet::loadBitmap(const QFileInfo &theFile) const
{
    // An empty path stands for a state without a file: it gives a null image without asking the
    // photo cache.
    if (theFile.filePath().isEmpty())
        return QImage();
    return RVStartScreenFoto::image(RVStartScreenFoto::ofFile(theFile.filePath()), mySize);
}

QImage RVButtonFotoSet::mouseOver() const
{
    return orDerived(myMouseOver, MOUSE_OVER_SATURATION);
}

QImage RVButtonFotoSet::down() const
{
    return orDerived(myDown, DOWN_SATURATION);
}

QImage RVButtonFotoSet::disabled() const
{
    return orDerived(myDisabled, DOWN_SATURATION);
}

QImage RVButtonFotoSet::forState(bool theEnabled, bool theDown, bool theHovered) const
{
    if (!theEnabled)
        return disabled();
    if (theDown)
        return down();
    if (theHovered)
        return mouseOver();
    return normal();
}

QImage RVButtonFotoSet::orDerived(const QImage &theImage, double theSaturation) const
{
    // A state's own picture counts even when there is no normal one. With neither, the result is
    // null, and RVPushButton then paints itself as a plain push button.
    if (!theImage.isNull())
        return theImage;
    if (myNormal.isNull())
        return QImage();
    return RVEditImageManipulator::changeSaturation(myNormal, theSaturation);
}
