#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

/// One of the pixel effects as the table tests make it: its int parameters with the top of
/// their ranges, and whether its result keeps the source's size.
struct RVPixelEffectRow
{
    const char *name;
    std::function<RVImageProcessor *()> make;
    QList<QPair<QString, int>> intParameters;
    bool keepsSize;
};

/// The nine pixel effects; photos-in-photo with one tile file written into theTree and
/// blocks of 5 x 5.
QList<RVPixelEffectRow> rvPixelEffects(const RVTestTree &theTree);

/// An ARGB32 image of one colour.
inline QImage rvFilledImage(int theWidth, int theHeight, QRgb theColour)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    image.fill(theColour);
    return image;
}
