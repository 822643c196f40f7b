#pragma once

#include "enums/RVFotoCacheSize.h"
#include "enums/RVTemplateLayerType.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>

/*
 * The constants of the template class and the small rules they shape: which templates
 * are empty placeholders, how template names are folded, how the name variant of a
 * background is built and at which size a template's large image is requested.
 */
namespace RVTemplateUnit {

/// Names that begin with this word, in exactly this case, mark empty templates.
constexpr QLatin1String STR_WORD_EMPTY("empty");
/// The hue and fading items of a multi-colour background's name variants.
constexpr QLatin1String STR_HUE("hue=%1");
constexpr QLatin1String STR_FADING("fading=%1");

/// Folded out of template names, in this order, capitals included.
constexpr QChar SOURCE_AE(0x00E4);
constexpr QLatin1String TARGET_AE("ae");
constexpr QChar SOURCE_OE(0x00F6);
constexpr QLatin1String TARGET_OE("oe");
constexpr QChar SOURCE_UE(0x00FC);
constexpr QLatin1String TARGET_UE("ue");
constexpr QChar SOURCE_SZ(0x00DF);
constexpr QLatin1String TARGET_SZ("ss");

/// Rendering-rule bits that choose the size of a template's large image.
constexpr quint32 RENDERING_RULE_THUMBNAIL = 0x80000;
constexpr quint32 RENDERING_RULE_FULL_RESOLUTION = 0x2000;

/// Whether a template of this name is an empty placeholder: its first five characters
/// are "empty", compared with case ("emptyPage" is, "Empty" and "emp" are not).
inline bool isEmptyTemplateName(const QString &theName)
{
    return theName.startsWith(STR_WORD_EMPTY, Qt::CaseSensitive);
}

/// Whether theName is ASCII throughout, as most names are: such a name folds into itself
/// and reads back from Latin-1 as UTF-8 unchanged.
inline bool isAsciiName(const QString &theName)
{
    return std::all_of(theName.cbegin(), theName.cend(), [](QChar theChar) { return theChar.unicode() < 0x80; });
}

/// The name as a template stores it: "ä", "ö", "ü" and "ß" in any case become "ae", "oe",
/// "ue" and "ss" ("Äpfel" becomes "aepfel"); nothing else changes.
inline QString foldTemplateName(const QString &theName)
{
    // Each replacement would set up a case-insensitive search and copy the name.
    if (isAsciiName(theName))
        return theName;
    QString folded = theName;
    folded.replace(SOURCE_AE, TARGET_AE, Qt::CaseInsensitive);
    folded.replace(SOURCE_OE, TARGET_OE, Qt::CaseInsensitive);
    folded.replace(SOURCE_UE, TARGET_UE, Qt::CaseInsensitive);
    folded.replace(SOURCE_SZ, TARGET_SZ, Qt::CaseInsensitive);
    return folded;
}

/// A name variant from its items: joined by ",", then every "/./" reduced to "/".
inline QString joinNameVariant(const QStringList &theItems)
{
    return theItems.join(QLatin1Char(',')).replace(QLatin1String("/./"), QLatin1String("/"));
}

/// The name variant of a single-colour background for one theme: "name,theme,".
inline QString backgroundNameVariant(const QString &theName, const QString &theTheme)
{
    return joinNameVariant({theName, theTheme, QString()});
}

/// The name variant of a multi-colour background for one theme:
/// "name,hue=H,fading=F,theme,".
inline QString backgroundNameVariant(const QString &theName, int theHue, int theFading, const QString &theTheme)
{
    return joinNameVariant(
        {theName, QString(STR_HUE).arg(theHue), QString(STR_FADING).arg(theFading), theTheme, QString()});
}

/// The size at which a template's large image is requested for a rendering rule:
/// thumbnails at the thumbnail size, theme contents at full resolution, everything else
/// at the middle size; the full-resolution bit overrides both.
inline QSize largeImageSize(quint32 theRenderingRule, RVTemplateLayerType theLayer)
{
    QSize size = FOTO_CACHE_SIZE_MIDRES;
    if (theRenderingRule & RENDERING_RULE_THUMBNAIL)
        size = FOTO_CACHE_SIZE_THUMB;
    else if (quint32(theLayer) & quint32(TEMPLATE_CONTENT_THEME_CONTENT))
        size = FOTO_CACHE_SIZE_FULL;
    if (theRenderingRule & RENDERING_RULE_FULL_RESOLUTION)
        size = FOTO_CACHE_SIZE_FULL;
    return size;
}

} // namespace RVTemplateUnit
