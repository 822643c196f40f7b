/*
 * Turns a file name into a photo and a photo into pixels through the shared photo cache. create
 * completes a relative name and hands it to ofFile; image asks the cache with immediate priority
 * and returns a null image unless the answer is the photo's own picture.
 */
#include "startscreen/widgets/RVStartScreenFoto.h"

#include "core/config/RVDirectoryConfig.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheDrawable.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"

#include <QDir>
#include <QFileInfo>

RVFoto RVStartScreenFoto::create(const QString &theName)
{
    // Without this check the resource folder would be put in front of an absolute path as well.
    if (QDir::isAbsolutePath(theName))
        return ofFile(theName);
    const QString folder = RVDirectoryConfig::instance()->resource(QStringLiteral("startscreen"), false);
    return ofFile(folder + QLatin1Char('/') + theName);
}

RVFoto RVStartScreenFoto::ofFile(const QString &theFilePath)
{
    return RVFoto(RVMediaDescriptor(QFileInfo(theFilePath), RVVideoFrameDescriptor(), 0));
}

QImage RVStartScreenFoto::image(const RVFoto &theFoto, const QSize &theSize)
{
    // An invalid photo returns here, before the cache is asked.
    if (!theFoto.isValid())
        return QImage();
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    const RVDrawable drawable = RVFotoAccess::drawable(theFoto, theSize, RVBackgroundJobPriorityImmediate, &hint);
    // The cache answers an undecodable file with its "Defekt" or hour-glass picture: for
    // a button or label that is no picture of its own.
    if (hint & (FOTO_CACHE_RESULT_NOTHING | FOTO_CACHE_RESULT_PLACEHOLDER) ||
        RVFotoStatusRegistry::instance()->bitmapDataBroken(theFoto))
        return QImage();
    return drawable.image();
}
