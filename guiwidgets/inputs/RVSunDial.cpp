/*
 * Loads and scales three pictures for a dial. Each getter keeps a function-static image and hands
 * it to scaledPicture, which replaces it when the dial's size asks for another.
 */
#include "guiwidgets/inputs/RVSunDial.h"

#include "core/config/RVDirectoryConfig.h"

RVSunDial::RVSunDial(QWidget *theParent)
    : QDial(theParent)
{
}

QImage RVSunDial::scaledPicture(QImage &theShared, const QString &theFile, double theFactor) const
{
    const QSize target(qRound(width() * theFactor), qRound(height() * theFactor));
    // A dial of 200 by 200 asks for a sun of 50 by 50; a square picture then fits and is reused.
    // One that failed to load stays null and is tried again at the next call.
    if (!theShared.isNull() && theShared.size() == target)
        return theShared;
    theShared = QImage(RVDirectoryConfig::instance()->resource(theFile, false))
                    .scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return theShared;
}

QImage RVSunDial::sunImage() const
{
    static QImage mySunImage;
    return scaledPicture(mySunImage, QStringLiteral("icons/shared/sun.png"), 0.25);
}

QImage RVSunDial::earthImage() const
{
    static QImage myEarthImage;
    return scaledPicture(myEarthImage, QStringLiteral("icons/shared/earth.png"), 0.3);
}

QImage RVSunDial::earthAtNightImage() const
{
    static QImage myEarthAtNightImage;
    return scaledPicture(myEarthAtNightImage, QStringLiteral("icons/shared/earth-at-night.png"), 0.3);
}
