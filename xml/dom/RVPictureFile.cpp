#include "xml/dom/RVPictureFile.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"
#include "core/geometry/RVPixelBudget.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <sys/stat.h>

namespace {

// The formats QImageReader names for photos that Qt decodes itself.
const char *const PHOTO_FORMATS[] = {"bmp", "gif", "jpeg", "png", "tiff", "webp"};

} // namespace

QString RVPictureFile::confined(const QString &thePath, const QString &theBaseFolder, const QList<QDir> &theFolders,
                                RVPixelBudget::Total *theTotal)
{
    if (thePath.isEmpty() || (!QDir::isAbsolutePath(thePath) && !QDir::isAbsolutePath(theBaseFolder)))
        return QString();
    const QString named = QDir::isAbsolutePath(thePath) ? thePath : theBaseFolder + QLatin1Char('/') + thePath;
    // Inside only when its clean form names the same file; that form is looked at and handed on.
    if (!RVDirectoryConfig::isInside(named, theFolders))
        return QString();
    const QString path = QDir::cleanPath(named);
    // The type is looked at before the open, so that no device is opened, and again on the
    // open handle, which a rename in between cannot change.
    struct stat status
    {
    };
    RVRegularFile file;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !RVFileHandler::openRegularFile(path, &file))
        return QString();
    return isPhotoWithinBudget(&file, theTotal) ? path : QString();
}

bool RVPictureFile::isPhotoWithinBudget(QIODevice *theDevice, RVPixelBudget::Total *theTotal)
{
    QImageReader reader(theDevice);
    const bool photo = isPhotoFormat(reader.format());
    const QSize size = photo ? reader.size() : QSize();
    return photo && RVPixelBudget::contains(size) && (!theTotal || theTotal->take(size));
}

bool RVPictureFile::isPhotoFormat(const QByteArray &theFormat)
{
    return std::any_of(std::begin(PHOTO_FORMATS), std::end(PHOTO_FORMATS),
                       [&](const char *theName) { return theFormat == theName; });
}
