#pragma once

#include "rvtemplates_export.h"

#include <QImage>
#include <QList>

/*
 * One colour variant of a multicolour background: a hue in degrees and a fading step.
 * (-1, -1) is no variant. The registry of templates builds the full recolouring on this.
 */
class RVTEMPLATES_EXPORT RVMultiColorConfig
{
public:
    RVMultiColorConfig(int theHue = -1, int theFading = -1);

    int hue() const { return myHue; }
    int fading() const { return myFading; }
    bool isValid() const { return myHue >= 0 && myFading >= 0; }

    bool operator==(const RVMultiColorConfig &theOther) const;
    bool operator!=(const RVMultiColorConfig &theOther) const { return !(*this == theOther); }
    /// A variant suits the same variant; no variant suits only no variant.
    bool isCompatibleTo(const RVMultiColorConfig &theOther) const;
    /// theImage in this hue, lightened by the fading; unchanged without a variant.
    QImage convertImage(const QImage &theImage) const;

    /// The 36 variants: hues 0 to 330 by 30, each with the fadings 0, 1, 2.
    static QList<RVMultiColorConfig> allConfigurations();

private:
    int myHue;
    int myFading;
};
