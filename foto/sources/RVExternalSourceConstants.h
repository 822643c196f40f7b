#pragma once

#include "rvfoto_export.h"

#include <QString>
#include <QStringList>

// The vocabulary of the outside formats the photo sources read.

/// The image-size names of the Instagram API, a new list on every call.
RVFOTO_EXPORT QStringList instagramThumbnailSizeStrings();

/// "Jan" … "Dec" of WebDAV dates: the index plus one is the month. Filled when the library
/// loads, never changed.
RVFOTO_EXPORT extern const QStringList shortMonthNames;

// The keys of the Mac photo library's property list.
RVFOTO_EXPORT extern const QString IPHOTO_PLIST_KEY;
RVFOTO_EXPORT extern const QString IPHOTO_PLIST_DICT;
RVFOTO_EXPORT extern const QString IPHOTO_IMAGE_PATH;
RVFOTO_EXPORT extern const QString IPHOTO_THUMB_PATH;
RVFOTO_EXPORT extern const QString IPHOTO_MEDIA_TYPE;
RVFOTO_EXPORT extern const QString IPHOTO_MEDIA_TYPE_IMAGE;
RVFOTO_EXPORT extern const QString IPHOTO_FACES;
RVFOTO_EXPORT extern const QString IPHOTO_DATE_AS_TIMER_INTERVAL;
RVFOTO_EXPORT extern const QString IPHOTO_FACE_KEY;
RVFOTO_EXPORT extern const QString IPHOTO_FACE_RECTANGLE;
RVFOTO_EXPORT extern const QString IPHOTO_FACE_NAME;

/// Whether a running application has that bundle identifier, compared in lower case.
RVFOTO_EXPORT bool isThisMacAppRunning(const QString &theBundleId);
