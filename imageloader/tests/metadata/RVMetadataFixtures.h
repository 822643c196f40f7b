#pragma once

#include "imageloader/metadata/RVExiv2Toolkit.h"
#include "testsupport/RVExiftool.h"
#include "testsupport/RVExiftoolDump.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

/*
 * Shared by the metadata tests: exiftool as the independent reader, and copies of the
 * real photos to write on.
 */
namespace RVMetadataFixtures {

/// In the parent: runs the calling test again in a child under a zone with summer time
/// (Berlin), where a local time taken for UTC is hours off, checks that it passed and
/// returns true, so that the caller returns. In that child: false, the caller goes on.
inline bool ranUnderBerlinTime()
{
    if (RVTestChild::isChild())
        return false;
    RVTestChild child;
    child.start({{QStringLiteral("TZ"), QStringLiteral("Europe/Berlin")}});
    EXPECT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
    return true;
}

/// exiftool's view of the file with every duplicate tag (-a); empty when exiftool failed.
inline QJsonObject exiftool(const QString &thePath, const QStringList &theExtra = QStringList())
{
    return RVExiftool::json(thePath, QStringList {QStringLiteral("-a")} + theExtra);
}

using RVExiftoolDump::changedKeys;
using RVExiftoolDump::withoutLayout;

/// Every entry of the file's three blocks as exiv2 reads it: key to type name and text
/// (the first entry of a key); empty when exiv2 cannot read the file.
inline QHash<QString, QPair<QString, QString>> exiv2Entries(const QString &thePath)
{
    QHash<QString, QPair<QString, QString>> entries;
    const auto add = [&entries](const auto &theData) {
        for (const auto &datum : theData) {
            const QString key = QString::fromStdString(datum.key());
            if (!entries.contains(key))
                entries.insert(key, {QString::fromLatin1(datum.typeName()), QString::fromStdString(datum.toString())});
        }
    };
    try {
        const auto lock = RVExiv2Toolkit::lockXmp();
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(thePath.toStdString());
        image->readMetadata();
        add(image->exifData());
        add(image->iptcData());
        add(image->xmpData());
    } catch (const Exiv2::AnyError &) {
        entries.clear();
    }
    return entries;
}

/// One EXIF entry of a given type, its value as exiv2 reads it from text.
struct TypedEntry
{
    std::string key;
    Exiv2::TypeId type;
    std::string value;
};

/// Adds the entries to the file's EXIF block straight through exiv2 (with their types, which
/// the wrapper's text setters cannot choose); maker-note keys need "Exif.Image.Make" first.
inline bool addExifEntries(const QString &thePath, const std::vector<TypedEntry> &theEntries)
{
    try {
        const auto lock = RVExiv2Toolkit::lockXmp();
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(thePath.toStdString());
        image->readMetadata();
        for (const TypedEntry &entry : theEntries) {
            Exiv2::Value::AutoPtr value = Exiv2::Value::create(entry.type);
            value->read(entry.value);
            image->exifData().add(Exiv2::ExifKey(entry.key), value.get());
        }
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

} // namespace RVMetadataFixtures
