#pragma once

#include "rvguiwidgets_export.h"

#include <QDial>
#include <QImage>

/*
 * A plain dial that offers the sun, the earth and the earth at night scaled to its size,
 * for a day-and-night display: the sun at a quarter of the dial's width and height, the
 * earth pictures at 0.3, each keeping its proportions.
 *
 * All dials share one scaled picture of each kind, which follows the dial that asked
 * last; a dial of other proportions than the picture's loads and scales it at every call.
 * GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVSunDial : public QDial
{
    Q_OBJECT

public:
    explicit RVSunDial(QWidget *theParent);

    /// "icons/shared/sun.png" of the resources.
    virtual QImage sunImage() const;
    /// "icons/shared/earth.png" of the resources.
    virtual QImage earthImage() const;
    /// "icons/shared/earth-at-night.png" of the resources.
    virtual QImage earthAtNightImage() const;

private:
    QImage scaledPicture(QImage &theShared, const QString &theFile, double theFactor) const;
};
