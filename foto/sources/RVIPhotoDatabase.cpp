#include "foto/sources/RVIPhotoDatabase.h"

RVIPhotoDatabase *RVIPhotoDatabase::instance()
{
    static RVIPhotoDatabase theLibrary;
    return &theLibrary;
}

RVIPhotoDatabase *RVIPhotoDatabase::apertureInstance()
{
    static RVIPhotoDatabase theLibrary;
    return &theLibrary;
}

QUrl RVIPhotoDatabase::transformFileSystemUrlToExternalDatabaseUrlIfPossible(const QUrl &theUrl) const
{
    return theUrl;
}

RVExternalId RVIPhotoDatabase::albumByVisibleName(const QString &) const
{
    return RVExternalId();
}
