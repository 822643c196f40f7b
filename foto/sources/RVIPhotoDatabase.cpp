#include "foto/sources/RVIPhotoDatabase.h"

RVIPhotoDatabase *RVIPhotoDatabase::instance()
{
    static auto *theLibrary = new RVIPhotoDatabase(QStringLiteral("iphoto"));
    return theLibrary;
}

RVIPhotoDatabase *RVIPhotoDatabase::apertureInstance()
{
    static auto *theLibrary = new RVIPhotoDatabase(QStringLiteral("aperture"));
    return theLibrary;
}

RVIPhotoDatabase::RVIPhotoDatabase(const QString &theInternalName)
    : RVExternalDatabaseUnavailable(theInternalName)
{
}

QUrl RVIPhotoDatabase::transformFileSystemUrlToExternalDatabaseUrlIfPossible(const QUrl &theUrl) const
{
    return theUrl;
}

RVExternalId RVIPhotoDatabase::albumByVisibleName(const QString &) const
{
    return RVExternalId();
}
