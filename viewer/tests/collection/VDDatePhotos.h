#pragma once

#include "testsupport/RVExiftool.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

/*
 * Real camera photos for the capture-date tests, copied into a test folder, with exiftool
 * as the independent writer and reader of their EXIF capture date.
 */
namespace VDDatePhotos {

/// The nine NIKON COOLPIX P6000 photos of the shared gps folder.
inline QStringList coolpixNames()
{
    return {QStringLiteral("DSCN0010.jpg"), QStringLiteral("DSCN0012.jpg"), QStringLiteral("DSCN0021.jpg"),
            QStringLiteral("DSCN0025.jpg"), QStringLiteral("DSCN0027.jpg"), QStringLiteral("DSCN0029.jpg"),
            QStringLiteral("DSCN0038.jpg"), QStringLiteral("DSCN0040.jpg"), QStringLiteral("DSCN0042.jpg")};
}

/// Copies theSource (relative to the shared photos) into theFolder as theName; the new path,
/// empty when the copy failed.
inline QString copyPhoto(const QString &theSource, const QString &theFolder, const QString &theName)
{
    const QString target = QDir(theFolder).absoluteFilePath(theName);
    if (!QFile::copy(RVTestEnvironment::photoPath(theSource), target))
        return QString();
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

/// The nine COOLPIX photos, Nikon_D70.jpg and Canon_40D.jpg copied into theFolder.
inline QStringList copyCameraPhotos(const QString &theFolder)
{
    QStringList paths;
    for (const QString &name : coolpixNames())
        paths.append(copyPhoto(QStringLiteral("gps/") + name, theFolder, name));
    paths.append(copyPhoto(QStringLiteral("Nikon_D70.jpg"), theFolder, QStringLiteral("Nikon_D70.jpg")));
    paths.append(copyPhoto(QStringLiteral("Canon_40D.jpg"), theFolder, QStringLiteral("Canon_40D.jpg")));
    return paths;
}

/// exiftool writes theArguments (such as "-ExifIFD:DateTimeOriginal=") into thePath in place,
/// values taken as given.
inline bool exiftoolWrite(const QString &thePath, const QStringList &theArguments)
{
    QProcess process;
    process.start(QStringLiteral(RV_EXIFTOOL),
                  QStringList {QStringLiteral("-overwrite_original"), QStringLiteral("-n")} + theArguments +
                      QStringList {thePath});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// Sets the EXIF capture date of thePath; an empty text removes it.
inline bool setDateTimeOriginal(const QString &thePath, const QString &theExifText)
{
    return exiftoolWrite(thePath, {QStringLiteral("-ExifIFD:DateTimeOriginal=") + theExifText});
}

/// exiftool's ExifIFD:DateTimeOriginal of thePath ("yyyy:MM:dd hh:mm:ss"); empty when none.
inline QString dateTimeOriginal(const QString &thePath)
{
    return RVExiftool::json(thePath).value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString();
}

/// theExifText moved by theSeconds on the wall clock, in the same form.
inline QString shifted(const QString &theExifText, qint64 theSeconds)
{
    const QString format = QStringLiteral("yyyy:MM:dd HH:mm:ss");
    QDateTime time = QDateTime::fromString(theExifText, format);
    time.setTimeSpec(Qt::UTC);
    return time.addSecs(theSeconds).toString(format);
}

/// Every tag exiftool reads from thePath but those that a capture-date write changes by
/// nature: the file system's, the capture date itself and its other forms (the IPTC
/// creation date the metadata library keeps beside it with the block's UTF-8 mark,
/// exiftool's composites and digest), and the marks of exiv2 serialising the XMP packet
/// anew (its toolkit name, a namespace URI it mends).
inline QJsonObject tagsBesideCaptureDate(const QString &thePath)
{
    const QStringList byNature = {QStringLiteral("SourceFile"),
                                  QStringLiteral("ExifIFD:DateTimeOriginal"),
                                  QStringLiteral("IPTC:DateCreated"),
                                  QStringLiteral("IPTC:TimeCreated"),
                                  QStringLiteral("IPTC:CodedCharacterSet"),
                                  QStringLiteral("File:CurrentIPTCDigest"),
                                  QStringLiteral("XMP-x:XMPToolkit"),
                                  QStringLiteral("ExifTool:Warning")};
    QJsonObject tags = RVExiftool::json(thePath);
    for (const QString &key : tags.keys()) {
        if (key.startsWith(QLatin1String("System:")) || key.startsWith(QLatin1String("Composite:")) ||
            byNature.contains(key))
            tags.remove(key);
    }
    return tags;
}

/// The tags that differ between theBefore and theAfter, with both values.
inline QStringList changedTags(const QJsonObject &theBefore, const QJsonObject &theAfter)
{
    QStringList keys = theBefore.keys() + theAfter.keys();
    keys.removeDuplicates();
    QStringList changed;
    for (const QString &key : qAsConst(keys)) {
        if (theBefore.value(key) != theAfter.value(key))
            changed.append(key + QStringLiteral(": ") + theBefore.value(key).toVariant().toString() +
                           QStringLiteral(" -> ") + theAfter.value(key).toVariant().toString());
    }
    return changed;
}

/// In a child after RVFaultInjection::enter(): thePath becomes a read-only mount of its own,
/// so that neither it nor a file renamed over it can be written. False when not allowed.
inline bool lockFile(const QString &thePath)
{
    const QByteArray path = QFile::encodeName(thePath);
    return ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
        ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

/// In the parent: runs the calling test again in a child whose RVFaultInjection::folder() is
/// mounted read-only once the child calls RVFaultInjection::arm(); skips where the machine
/// allows no mount namespace.
inline void runWithReadOnlyFolder()
{
    RVTestTree tree;
    RVTestChild child;
    child.start({{QStringLiteral("RV_FAULT_FOLDER"), tree.path()},
                 {QStringLiteral("RV_FAULT_KIND"), QStringLiteral("readonly")}});
    ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
    if (child.exitCode() == 77)
        GTEST_SKIP() << "no mount namespace here (needs CAP_SYS_ADMIN)";
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
}

} // namespace VDDatePhotos
