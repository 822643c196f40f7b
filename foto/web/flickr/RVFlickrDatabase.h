#pragma once

#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/flickr/RVFlickrAccess.h"
#include "rvfoto_export.h"

/// The Flickr photo source: albums and photos are read at each login.
class RVFOTO_EXPORT RVFlickrDatabase : public RVExternalRemoteDatabase
{
    Q_OBJECT

public:
    static RVFlickrDatabase *instance();

    bool isLoggedIn() const override;
    /// Without usable application credentials nothing is sent and the result is false.
    bool tryLogin() override;
    void clearLoginData() override;

    void readAlbums();
    void readFotos();

private:
    RVFlickrDatabase();

    RVFlickrAccess myAccess;
};
