#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QCache>
#include <QImage>
#include <QSize>

/*
 * The film-strip pictures of the videos a delegate paints, by photo and size. The image-grid
 * effect runs again only when the photo cache hands over another picture for them (the loaded
 * bucket after the placeholder) or the model turns it; otherwise the picture made before is
 * painted. Bounded in kilobytes; GUI thread only.
 */
class RVFOTO_EXPORT RVFotoFilmStripCache
{
public:
    RVFotoFilmStripCache();
    ~RVFotoFilmStripCache();

    /// The film strip of theFrame, which is theSource, theFoto's picture at theSize, turned by
    /// theRotation.
    QImage filmStrip(const RVFoto &theFoto, const QSize &theSize, const QImage &theSource, int theRotation,
                     const QImage &theFrame);

private:
    struct Key
    {
        RVFoto myFoto;
        QSize mySize;

        bool operator==(const Key &theOther) const { return myFoto == theOther.myFoto && mySize == theOther.mySize; }
        friend uint qHash(const Key &theKey, uint theSeed = 0)
        {
            return qHash(theKey.myFoto, theSeed) ^ uint(theKey.mySize.width() * 4099 + theKey.mySize.height());
        }
    };
    struct Strip
    {
        qint64 mySourceKey;
        int myRotation;
        QImage myStrip;
    };

    QCache<Key, Strip> myStrips;
};
