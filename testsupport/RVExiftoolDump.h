#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <QStringList>

/*
 * Comparing exiftool dumps of a photo before and after a metadata write, shared by the
 * image loader's and the viewer's metadata tests.
 */
namespace RVExiftoolDump {

/// The texts of a tag: each entry of a list, or the one value; none when the tag is absent.
inline QStringList texts(const QJsonValue &theValue)
{
    QStringList texts;
    if (theValue.isArray()) {
        for (const QJsonValue &entry : theValue.toArray())
            texts.append(entry.toVariant().toString());
    } else if (!theValue.isUndefined()) {
        texts.append(theValue.toVariant().toString());
    }
    return texts;
}

/// The dump without what a write may change: the file's own data, what exiv2 lays out
/// anew (offsets and the toolkit's mark) and the IFD0 structure tags that exiv2 does not
/// write into a JPEG.
inline QJsonObject withoutLayout(QJsonObject theDump)
{
    for (const QString &key : theDump.keys()) {
        if (key.startsWith(QLatin1String("System:")) || key.startsWith(QLatin1String("File:")) ||
            key.startsWith(QLatin1String("ExifTool:")) || key.endsWith(QLatin1String("Offset")) ||
            key.endsWith(QLatin1String("Offsets")) || key.endsWith(QLatin1String("Start")) ||
            key == QLatin1String("XMP-x:XMPToolkit") || key == QLatin1String("SourceFile") ||
            key == QLatin1String("IFD0:PhotometricInterpretation"))
            theDump.remove(key);
    }
    return theDump;
}

/// The keys whose values differ between the two dumps (present in one only included).
inline QStringList changedKeys(const QJsonObject &theBefore, const QJsonObject &theAfter)
{
    QStringList keys;
    for (const QString &key : theBefore.keys()) {
        if (theAfter.value(key) != theBefore.value(key))
            keys.append(key);
    }
    for (const QString &key : theAfter.keys()) {
        if (!theBefore.contains(key))
            keys.append(key);
    }
    keys.sort();
    return keys;
}

} // namespace RVExiftoolDump
