#pragma once

#include <QStringList>

class QMimeData;

/*
 * Turns dropped data into the photo files to import: local files of a format the image
 * loader reads, and such files lying directly in a dropped folder.
 */
class VDMimeDataConverter
{
public:
    /**
     * Absolute paths in the order met: a dropped file, or the readable files of a dropped
     * folder sorted by name without regard to case (sub-folders are not entered). URLs with
     * a host, missing paths and unsupported formats add nothing; paths are not made unique.
     */
    static QStringList toPhotoList(const QMimeData &theData);
};
