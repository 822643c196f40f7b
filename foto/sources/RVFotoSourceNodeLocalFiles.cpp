/*
 * Represents a local folder by its URL alone.
 */
#include "foto/sources/RVFotoSourceNodeLocalFiles.h"

RVFotoSourceNodeLocalFiles::RVFotoSourceNodeLocalFiles(const QDir &theDirectory)
    : myDirectory(theDirectory)
{
}

RVFotoList RVFotoSourceNodeLocalFiles::fotos() const
{
    // Empty even for a folder full of images; url() is the way to them.
    return RVFotoList();
}

bool RVFotoSourceNodeLocalFiles::isValid() const
{
    // The disk is not checked, so the folder need not exist.
    return true;
}

QUrl RVFotoSourceNodeLocalFiles::url() const
{
    // Symbolic links are not resolved, so two paths to one folder count as two places.
    return QUrl::fromLocalFile(myDirectory.absolutePath());
}

RVFotoSourceNodeAbstract *RVFotoSourceNodeLocalFiles::clone() const
{
    return new RVFotoSourceNodeLocalFiles(*this);
}
