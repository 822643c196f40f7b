/*
 * Compares RVGeoArc with exiftool on real photos: each position is read once as degrees, minutes
 * and seconds and once as a signed decimal. The angle built from the parts must match the decimal,
 * and its EXIF text must return the parts.
 */
#include "geolocation/position/RVGeoArc.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A failed start or a run over 60 seconds gives an empty list, which the caller's size checks turn
// into a failure.
QStringList exiftoolLines(const QStringList &theArguments)
{
    QProcess process;
    process.start(QStringLiteral(RV_EXIFTOOL), theArguments);
    if (!process.waitForFinished(60000))
        return QStringList();
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Degrees, minutes and seconds as exiftool reads them from each geotagged photo give the
// decimal value exiftool computes, and the EXIF text gives back the whole parts.
TEST(RVGeoArcExiftoolTest, AnglesOfGeotaggedPhotosAgreeWithExiftool)
{
    const QStringList photos =
        QDir(RVTestEnvironment::photoPath(QStringLiteral("gps"))).entryList({QStringLiteral("DSCN00*.jpg")});
    // Without this check, a missing photo folder would let the loop pass without testing anything.
    ASSERT_EQ(photos.size(), 9);
    for (const QString &name : photos) {
        SCOPED_TRACE(name.toStdString());
        const QString path = RVTestEnvironment::photoPath(QStringLiteral("gps/") + name);
        // The format yields four fields, as in "43 28 2.8140000000 N". The hemisphere is a letter
        // here, but a sign in the decimals below.
        const QStringList parts =
            exiftoolLines({QStringLiteral("-s3"), QStringLiteral("-c"), QStringLiteral("%d %d %.10f"),
                           QStringLiteral("-GPSLatitude"), QStringLiteral("-GPSLongitude"), path});
        const QStringList decimals =
            exiftoolLines({QStringLiteral("-s3"), QStringLiteral("-n"), QStringLiteral("-Composite:GPSLatitude"),
                           QStringLiteral("-Composite:GPSLongitude"), path});
        ASSERT_EQ(parts.size(), 2);
        ASSERT_EQ(decimals.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QStringList fields = parts.at(i).split(QLatin1Char(' '));
            ASSERT_EQ(fields.size(), 4) << parts.at(i).toStdString();
            // The constructor expects the sign on each part: 8 degrees 30 minutes south is (-8,
            // -30, 0), or -8.5.
            const int sign = fields.at(3) == QLatin1String("S") || fields.at(3) == QLatin1String("W") ? -1 : 1;
            const int degrees = fields.at(0).toInt();
            const int minutes = fields.at(1).toInt();
            const double seconds = fields.at(2).toDouble();
            const RVGeoArc angle(sign * degrees, sign * minutes, sign * seconds);
            EXPECT_NEAR(angle.decimalGrad(), decimals.at(i).toDouble(), 1e-7);
            EXPECT_EQ(angle, RVGeoArc(decimals.at(i).toDouble()));
            EXPECT_EQ(angle.toExifRational(),
                      QStringLiteral("%1/1 %2/1 %3/1").arg(degrees).arg(minutes).arg(int(std::floor(seconds))));
        }
    }
}

} // namespace
