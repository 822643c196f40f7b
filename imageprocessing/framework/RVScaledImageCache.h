#pragma once

#include "rvimageprocessing_export.h"

#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <deque>
#include <mutex>

/*
 * The last few smooth reductions made for previews, shared by every processor: the dialogs
 * opened one after the other on one photo each start from the same reduced copy, and
 * reducing a 24 MP photo costs more than most effects on the copy. An entry is found by the
 * image's cache key, which every change of the image's pixels replaces, and by the size.
 * Thread-safe; a reduction is made outside the lock, so two images are reduced at once.
 */
class RVIMAGEPROCESSING_EXPORT RVScaledImageCache
{
public:
    static RVScaledImageCache *instance();

    /// theImage fitted into theSize, aspect ratio kept, smooth.
    QImage scaled(const QImage &theImage, const QSize &theSize);

private:
    struct Entry
    {
        qint64 key;
        QSize size;
        QImage image;
    };

    std::mutex myMutex;
    // The newest first.
    std::deque<Entry> myEntries;
};
