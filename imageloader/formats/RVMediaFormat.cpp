/*
 * Turns file extensions into a bit set of formats and back, and derives the encoder settings, the
 * alpha grade and the order of preference from that value. Text comes in through
 * fromFileExtension, which asks the shared enumeration table; fileExtensionList reads the same
 * table the other way, and the extension set, the filters and new file names are built on it. The
 * mask tests look at single bits, while the switches compare the whole value, so "jpg,png" matches
 * both formats but gets the default of each switch.
 */
#include "imageloader/formats/RVMediaFormat.h"

#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>

namespace {

quint32 bitsOf(RVMediaFormatEnum theFormat)
{
    // The top bit is in use (vob), so the masks and the "bits - 1" step further down work on
    // unsigned numbers; no sign gets in the way and the subtraction cannot overflow.
    return quint32(theFormat);
}

} // namespace

RVMediaFormat::RVMediaFormat(RVMediaFormatEnum theFormat)
    : myFormat(theFormat)
{
}

RVMediaFormat::RVMediaFormat(const QString &theExtensions)
    : myFormat(fromFileExtension(theExtensions))
{
}

RVMediaFormat::RVMediaFormat(const QByteArray &theExtensions)
    : RVMediaFormat(QString::fromLatin1(theExtensions.constData()))
{
}

bool RVMediaFormat::matches(const RVMediaFormat &theOther) const
{
    // Format 0 shares no bit with anything, so an unknown format does not even match itself,
    // although operator== calls the two equal.
    return (bitsOf(myFormat) & bitsOf(theOther.myFormat)) != 0;
}

bool RVMediaFormat::isVideoFormat() const
{
    return (bitsOf(myFormat) & MEDIA_FORMAT_MASK_VIDEO) != 0;
}

bool RVMediaFormat::isBitmapFormat() const
{
    return (bitsOf(myFormat) & MEDIA_FORMAT_MASK_BITMAP) != 0;
}

bool RVMediaFormat::isAnaglyph() const
{
    return bitsOf(myFormat) == MEDIA_FORMAT_STEREO_JPS || bitsOf(myFormat) == MEDIA_FORMAT_STEREO_MPO;
}

int RVMediaFormat::preferredEncoderQuality() const
{
    switch (myFormat) {
    case MEDIA_FORMAT_JPG:
        return 90;
    case MEDIA_FORMAT_PNG:
        return 50;
    default:
        return 100;
    }
}

int RVMediaFormat::preferredEncoderCompression() const
{
    return myFormat == MEDIA_FORMAT_PNG ? 9 : 0;
}

int RVMediaFormat::preferredEncoderOptionEnum() const
{
    return myFormat == MEDIA_FORMAT_JPG || myFormat == MEDIA_FORMAT_PNG ? 2 : 0;
}

int RVMediaFormat::priority() const
{
    switch (myFormat) {
    case MEDIA_FORMAT_PNG:
        return 1;
    case MEDIA_FORMAT_JPG:
        return 2;
    case MEDIA_FORMAT_SVG:
        return 3;
    default:
        return 4;
    }
}

RVMediaFormatAlphaChannelEnum RVMediaFormat::supportedAlphaCannel() const
{
    switch (myFormat) {
    case MEDIA_FORMAT_WEBP:
    case MEDIA_FORMAT_HDP:
    case MEDIA_FORMAT_JP2:
    case MEDIA_FORMAT_MNG:
    case MEDIA_FORMAT_PNG:
    case MEDIA_FORMAT_SVG:
    case MEDIA_FORMAT_TGA:
    case MEDIA_FORMAT_TIFF:
    case MEDIA_FORMAT_WDP:
        return AlphaChannelFull;
    case MEDIA_FORMAT_GIF:
    case MEDIA_FORMAT_XPM:
        return AlphaChannelOneColor;
    case MEDIA_FORMAT_BMP:
    case MEDIA_FORMAT_ICO:
    case MEDIA_FORMAT_JPG:
    case MEDIA_FORMAT_JPS:
    case MEDIA_FORMAT_MPO:
    case MEDIA_FORMAT_XBM:
    case MEDIA_FORMAT_MOD:
    case MEDIA_FORMAT_MPG:
    case MEDIA_FORMAT_AVI:
    case MEDIA_FORMAT_3GP:
    case MEDIA_FORMAT_VRO:
    case MEDIA_FORMAT_VOB:
        return AlphaChannelNone;
    // A format missing from the cases, format 0 and a combination of several bits all end here,
    // with the lowest grade.
    default:
        return AlphaChannelUnknown;
    }
}

bool RVMediaFormat::isAlphaChannelAsGoodAs(RVMediaFormatAlphaChannelEnum theGrade) const
{
    // Works because the grades rise with quality: gif (2) is as good as AlphaChannelNone (1) but
    // not as AlphaChannelFull (4). An unknown grade (0) only reaches AlphaChannelUnknown.
    return supportedAlphaCannel() >= theGrade;
}

bool RVMediaFormat::isAlphaChannelAsGoodAs(const RVMediaFormat &theOther) const
{
    return isAlphaChannelAsGoodAs(theOther.supportedAlphaCannel());
}

RVMediaFormatEnum RVMediaFormat::fromFileExtension(const QString &theText) const
{
    // The prefix is removed from a copy, "*.jpg,*.png" becoming "jpg,png", so that the warning can
    // still quote the text as it was passed in.
    const RVMediaFormatEnum format = EnumHelper::decodeMediaFormatEnum(QString(theText).remove(STR_ANY_FILENAME));
    if (format == MEDIA_FORMAT_NONE)
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVMediaFormat no RVMediaFormat for \"%1\"").arg(theText);
    return format;
}

QStringList RVMediaFormat::fileExtensionList() const
{
    const EnumHelper::Table<RVMediaFormatEnum> &table = EnumHelper::tableMediaFormatEnum();
    QStringList extensions;
    for (const RVMediaFormatEnum value : table.values()) {
        const quint32 bits = bitsOf(value);
        // "bits & (bits - 1)" clears the lowest set bit, so only single-bit values pass: 4 & 3 is
        // 0 and stays, 6 & 5 is 4 and is dropped. Without this, a table entry for a combined value
        // would add its own keys as if they were extensions.
        if (bits != 0 && (bits & (bits - 1)) == 0 && (bits & bitsOf(myFormat)) != 0)
            extensions += table.keysOf(value);
    }
    return extensions;
}

QSet<QString> RVMediaFormat::fileExtensions() const
{
    const QStringList extensions = fileExtensionList();
    return QSet<QString>(extensions.begin(), extensions.end());
}

QSet<QString> RVMediaFormat::fileExtensionFilters() const
{
    QSet<QString> filters;
    for (const QString &extension : fileExtensionList())
        filters.insert(STR_ANY_FILENAME + extension);
    return filters;
}

QString RVMediaFormat::createFilename(const QString &theBaseName) const
{
    const QStringList extensions = fileExtensionList();
    return extensions.isEmpty() ? theBaseName : QStringLiteral("%1.%2").arg(theBaseName, extensions.first());
}
