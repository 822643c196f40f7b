#pragma once

#include <QtGlobal>

/// The online photo sources as flags; a set of them is their sum.
enum RVExternalServiceEnum : qint32 {
    EXTERNAL_SERVICE_NONE = 0,
    EXTERNAL_SERVICE_FLICKR = 1,
    EXTERNAL_SERVICE_TESSARO = 4,
    EXTERNAL_SERVICE_PICASA = 16,
    EXTERNAL_SERVICE_FACEBOOK = 32,
    EXTERNAL_SERVICE_INSTAGRAM = 64
};
