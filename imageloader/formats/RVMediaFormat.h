#pragma once

#include "enums/RVMediaFormatEnum.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QLatin1String>
#include <QSet>
#include <QString>
#include <QStringList>

/// How well a format keeps transparency; grades compare as numbers.
enum RVMediaFormatAlphaChannelEnum : qint32 {
    AlphaChannelUnknown = 0,
    AlphaChannelNone = 1,     ///< opaque only
    AlphaChannelOneColor = 2, ///< one transparent colour
    AlphaChannelFull = 4      ///< a full alpha channel
};

/*
 * The file format of a medium, told by its file extension: one bit set of RVMediaFormatEnum.
 * Several bits may be set ("jpg,png"); the comparisons and the per-format constants take
 * the whole value, so a multi-bit format is a format of its own.
 *
 * Extensions come in the key order of the enumeration table, never in hash order: the
 * first key of a bit (JPG, J2K, SVG, TIFF) is the extension that file names get, and
 * those names are stored.
 */
class RVIMAGELOADER_EXPORT RVMediaFormat
{
public:
    /// The prefix of a file-name filter.
    static constexpr QLatin1String STR_ANY_FILENAME {"*.", 2};

    RVMediaFormat(RVMediaFormatEnum theFormat = MEDIA_FORMAT_NONE);
    /// An extension, a comma-separated list of them or filters ("*.jpg"); see fromFileExtension.
    explicit RVMediaFormat(const QString &theExtensions);
    /// The bytes up to the first zero byte, read as ASCII, then as the text form.
    explicit RVMediaFormat(const QByteArray &theExtensions);

    bool isUnknown() const { return myFormat == MEDIA_FORMAT_NONE; }

    bool operator==(const RVMediaFormat &theOther) const { return myFormat == theOther.myFormat; }
    bool operator!=(const RVMediaFormat &theOther) const { return myFormat != theOther.myFormat; }
    bool operator==(RVMediaFormatEnum theFormat) const { return myFormat == theFormat; }
    bool operator!=(RVMediaFormatEnum theFormat) const { return myFormat != theFormat; }
    /// Signed order of the values, so vob (the top bit) sorts first; maps rely on it.
    bool operator<(const RVMediaFormat &theOther) const { return qint32(myFormat) < qint32(theOther.myFormat); }

    RVMediaFormatEnum fileFormatEnum() const { return myFormat; }
    uint hash() const { return quint32(myFormat); }

    /// True when the two formats share at least one bit.
    bool matches(const RVMediaFormat &theOther) const;

    bool isVideoFormat() const;
    /// Any still format but svg and wmf.
    bool isBitmapFormat() const;
    /// Exactly jps or exactly mpo.
    bool isAnaglyph() const;

    /// jpg 90, png 50, else 100.
    int preferredEncoderQuality() const;
    /// png 9, else 0.
    int preferredEncoderCompression() const;
    /// 2 (set the quality) for jpg and png, else 0 (no option); 1 (set the compression) is never returned.
    int preferredEncoderOptionEnum() const;
    /// png 1, jpg 2, svg 3, else 4; lower is preferred when several target formats are offered.
    int priority() const;
    RVMediaFormatAlphaChannelEnum supportedAlphaCannel() const;
    bool isAlphaChannelAsGoodAs(RVMediaFormatAlphaChannelEnum theGrade) const;
    bool isAlphaChannelAsGoodAs(const RVMediaFormat &theOther) const;

    /// Removes every "*.", then ORs the values of the comma-separated, trimmed parts,
    /// case-insensitively. Warns when the text names no format.
    RVMediaFormatEnum fromFileExtension(const QString &theText) const;

    /// The upper-case extensions of every bit of the format; empty for format 0.
    QSet<QString> fileExtensions() const;
    /// The same extensions in table order; the first is the one createFilename uses.
    QStringList fileExtensionList() const;
    /// "*." and each extension, upper case only ("*.JPG", "*.JPEG").
    QSet<QString> fileExtensionFilters() const;
    /// "photo" gives "photo.PNG" for png; a format without extensions gives the base name.
    QString createFilename(const QString &theBaseName) const;

private:
    RVMediaFormatEnum myFormat;
};
