#pragma once

#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "testsupport/RVExiftool.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

/// Copies of the real photos to write on, and exiftool as the independent reader.
namespace RVFotoFixtures {

/// exiftool's view with every duplicate tag.
inline QJsonObject exiftool(const QString &thePath)
{
    return RVExiftool::json(thePath, QStringList {QStringLiteral("-a")});
}

/// Tags the camera photos lack, put into the copy through the wrapper: keywords,
/// copyright, a GPS altitude and the system's ABO mark.
inline bool addForeignTags(const QString &thePath)
{
    RVExiv2Wrapper wrapper {QFileInfo(thePath)};
    wrapper.setXmpStringList("Xmp.dc.subject", {QStringLiteral("Urlaub"), QStringLiteral("Berge")});
    wrapper.setExifString("Exif.Image.Copyright", QStringLiteral("Fotograf 2020"));
    wrapper.setExifString("Exif.GPSInfo.GPSAltitude", QStringLiteral("1234/1"));
    wrapper.setXmpInt("Xmp.RUMA.ABOProhibited", 1);
    return wrapper.writeIntoExiv2(QFileInfo(thePath));
}

} // namespace RVFotoFixtures
