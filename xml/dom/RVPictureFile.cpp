#include "xml/dom/RVPictureFile.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/geometry/RVPixelBudget.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The formats QImageReader names for photos that Qt decodes itself.
const char *const PHOTO_FORMATS[] = {"bmp", "gif", "jpeg", "png", "tiff", "webp"};

bool isRegularFile(const struct stat &theStatus)
{
    return S_ISREG(theStatus.st_mode);
}

} // namespace

QString RVPictureFile::confined(const QString &thePath, const QString &theBaseFolder, const QList<QDir> &theFolders)
{
    if (thePath.isEmpty() || (!QDir::isAbsolutePath(thePath) && !QDir::isAbsolutePath(theBaseFolder)))
        return QString();
    const QString path = QDir::isAbsolutePath(thePath) ? thePath : theBaseFolder + QLatin1Char('/') + thePath;
    if (!RVDirectoryConfig::isInside(path, theFolders))
        return QString();
    // The type is looked at before the open and again on the open handle, which a
    // rename in between cannot change.
    const QByteArray native = QFile::encodeName(path);
    struct stat status
    {
    };
    if (::stat(native.constData(), &status) != 0 || !isRegularFile(status))
        return QString();
    const int handle = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return QString();
    QFile file;
    if (::fstat(handle, &status) != 0 || !isRegularFile(status) ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return QString();
    }
    return isPhotoWithinBudget(&file) ? QDir::cleanPath(path) : QString();
}

bool RVPictureFile::isPhotoWithinBudget(QIODevice *theDevice)
{
    QImageReader reader(theDevice);
    const QByteArray format = reader.format();
    const bool photo = std::any_of(std::begin(PHOTO_FORMATS), std::end(PHOTO_FORMATS),
                                   [&](const char *theFormat) { return format == theFormat; });
    return photo && RVPixelBudget::contains(reader.size());
}
