#pragma once

#include "foto/sources/RVExternalDatabaseUnavailable.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

#include <QString>
#include <QUrl>

/*
 * The local photo-application libraries (iPhoto and Aperture). They exist only on the
 * Mac; on Linux both instances answer that no library is there: a file URL stays as it
 * is and no album is found.
 */
class RVFOTO_EXPORT RVIPhotoDatabase : public RVExternalDatabaseUnavailable
{
    Q_OBJECT

public:
    static RVIPhotoDatabase *instance();
    static RVIPhotoDatabase *apertureInstance();

    /// The id URL of the library photo whose file theUrl names; theUrl when there is none.
    QUrl transformFileSystemUrlToExternalDatabaseUrlIfPossible(const QUrl &theUrl) const;
    /// The first album of that visible name; an empty id when there is none.
    RVExternalId albumByVisibleName(const QString &theName) const;

private:
    explicit RVIPhotoDatabase(const QString &theInternalName);
};
