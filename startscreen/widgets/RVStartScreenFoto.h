#pragma once

#include "foto/model/RVFoto.h"
#include "rvstartscreen_export.h"

#include <QImage>
#include <QSize>
#include <QString>

/*
 * The pictures of the start screen: a still photo named relative to the shipped resource
 * folder "startscreen" (an absolute name is kept), loaded at once when asked for.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenFoto
{
public:
    static RVFoto create(const QString &theName);
    /// The still photo of a file, the folder ignored.
    static RVFoto ofFile(const QString &theFilePath);
    /// The photo's pixels at theSize ((-1, -1): full size), decoded now when not cached.
    static QImage image(const RVFoto &theFoto, const QSize &theSize);
};
