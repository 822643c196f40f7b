#pragma once

#include "rvstartscreen_export.h"

#include <QImage>
#include <QSize>

class QFileInfo;

/*
 * Up to four state pictures of an image button. A missing mouse-over picture is the normal
 * one at saturation 0.7, a missing down or disabled picture the normal one at 0.5; derived
 * pictures are made at every call.
 */
class RVSTARTSCREEN_EXPORT RVButtonFotoSet
{
public:
    RVButtonFotoSet();

    /// Below 1 in either direction stores (-1, -1): the file's full size.
    void setSize(const QSize &theSize);
    QSize size() const;

    void setNormal(const QImage &theImage) { myNormal = theImage; }
    void setDown(const QImage &theImage) { myDown = theImage; }
    void setDisabled(const QImage &theImage) { myDisabled = theImage; }
    void setMouseOver(const QImage &theImage) { myMouseOver = theImage; }
    /// Loaded at the size stored now; a later setSize does not reload.
    void setNormal(const QFileInfo &theFile);
    void setDown(const QFileInfo &theFile);
    void setDisabled(const QFileInfo &theFile);
    void setMouseOver(const QFileInfo &theFile);

    /// Null for a missing or undecodable file.
    QImage loadBitmap(const QFileInfo &theFile) const;

    QImage normal() const { return myNormal; }
    QImage mouseOver() const;
    QImage down() const;
    QImage disabled() const;
    /// The picture a button paints: disabled wins over down (or checked), down over hovered.
    QImage forState(bool theEnabled, bool theDown, bool theHovered) const;

private:
    QImage orDerived(const QImage &theImage, double theSaturation) const;

    QImage myNormal;
    QImage myDown;
    QImage myDisabled;
    QImage myMouseOver;
    QSize mySize;
};
