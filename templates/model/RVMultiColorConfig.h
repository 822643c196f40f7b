#pragma once

#include "rvtemplates_export.h"

#include <QDomElement>
#include <QImage>
#include <QList>

/*
 * One colour variant of a multicolour background: a hue in degrees and a fading level,
 * the number of bits the saturation is shifted right. (-1, -1) is no variant; a hue of -3
 * is the wildcard that stands for every variant.
 */
class RVTEMPLATES_EXPORT RVMultiColorConfig
{
public:
    RVMultiColorConfig(int theHue = -1, int theFading = -1);
    /// Reads "hue" and "fading"; a missing one is -1, one that is no number 0.
    explicit RVMultiColorConfig(const QDomElement &theElement);

    void toXML(QDomElement &theElement) const;
    static RVMultiColorConfig anyMultiColorConfig();

    int hue() const { return myHue; }
    int fading() const { return myFading; }
    bool isValid() const { return myHue >= 0 && myFading >= 0; }
    bool isAnyMultiColorConfig() const;

    bool operator==(const RVMultiColorConfig &theOther) const;
    bool operator!=(const RVMultiColorConfig &theOther) const { return !(*this == theOther); }
    /// The wildcard on the other side wants a valid variant; a valid variant suits only its
    /// equal; an invalid one suits every other invalid one that is not the wildcard.
    bool isCompatibleTo(const RVMultiColorConfig &theOther) const;
    /// Every pixel in this hue with its saturation faded and its value kept; the picture
    /// unchanged for an invalid variant or the wildcard.
    QImage convertImage(const QImage &theImage) const;

    /// The 36 variants: hues 0 to 330 by 30, each with the fadings 0, 1, 2. One list,
    /// built once and shared by every caller.
    static QList<RVMultiColorConfig> allConfigurations();

private:
    int myHue;
    int myFading;
};
