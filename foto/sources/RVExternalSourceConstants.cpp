/*
 * Holds the fixed words of outside formats and checks by bundle identifier whether a Mac
 * application is running. The constants are built during static initialisation, so static
 * initialisers in other source files must not rely on them: the order between files is not
 * specified.
 */
#include "foto/sources/RVExternalSourceConstants.h"

#include "foto/sources/RVRunningApplications.h"

QStringList instagramThumbnailSizeStrings()
{
    return {QStringLiteral("low_resolution"), QStringLiteral("thumbnail"), QStringLiteral("standard_resolution")};
}

// "Mar" has index 2 and so is month 3; indexOf gives -1 for an unknown name, which plus one is 0,
// not a valid month.
const QStringList shortMonthNames {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                   QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                   QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                   QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

const QString IPHOTO_PLIST_KEY = QStringLiteral("key");
const QString IPHOTO_PLIST_DICT = QStringLiteral("dict");
const QString IPHOTO_IMAGE_PATH = QStringLiteral("ImagePath");
const QString IPHOTO_THUMB_PATH = QStringLiteral("ThumbPath");
const QString IPHOTO_MEDIA_TYPE = QStringLiteral("MediaType");
const QString IPHOTO_MEDIA_TYPE_IMAGE = QStringLiteral("Image");
const QString IPHOTO_FACES = QStringLiteral("Faces");
const QString IPHOTO_DATE_AS_TIMER_INTERVAL = QStringLiteral("DateAsTimerInterval");
// The key contains a space, unlike the others.
const QString IPHOTO_FACE_KEY = QStringLiteral("face key");
const QString IPHOTO_FACE_RECTANGLE = QStringLiteral("rectangle");
const QString IPHOTO_FACE_NAME = QStringLiteral("name");

bool isThisMacAppRunning(const QString &theBundleId)
{
    const QString wanted = theBundleId.toLower();
    bool found = false;
    // Once true, found stays true and the comparison is skipped, though the loop runs to the end;
    // an empty list gives false.
    for (const QString &running : RVRunningApplications::bundleIdentifiers())
        found = found || running.toLower() == wanted;
    return found;
}
