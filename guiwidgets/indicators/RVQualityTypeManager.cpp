/*
 * Maps each quality class to its pictures, colour and texts. Colours, texts and icon ids come from
 * one constant table through rowOf(), whereas pictures are loaded into two maps when the manager
 * is created and read from there. The warning sign is separate: it is loaded on demand and kept in
 * Qt's global pixmap cache.
 */
#include "guiwidgets/indicators/RVQualityTypeManager.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QPixmapCache>

namespace {

// The classes whose pictures are loaded. A new class has to be added here as well as to the table
// and the range check in rowOf().
const RVQualityScale CLASSES[] = {QualityScaleBad, QualityScaleMiddle, QualityScaleGood, QualityScaleUndefined};

struct QualityRow
{
    const char *iconId;
    const char *color;
    // Both texts are stored untranslated and only marked for translation; tr() looks them up at
    // each call, so a language installed later takes effect.
    const char *description;
    const char *tooltip;
};

/// The row of a class; a value outside the classes gets the row of the undefined one.
const QualityRow &rowOf(RVQualityScale theQuality)
{
    // The order matters: the undefined class comes first, then the others by ascending enum value.
    static const QualityRow rows[] = {
        {"ico_smilie_qual_greyed", "#FFFFFF",
         QT_TRANSLATE_NOOP("RVQualityTypeManager", "Diese Anzeige zeigt die Qualität des aktuellen Fotos"), nullptr},
        {"ico_smilie_qual_bad", "#CF3F3F", QT_TRANSLATE_NOOP("RVQualityTypeManager", "Nicht ausreichend"),
         QT_TRANSLATE_NOOP("RVQualityTypeManager",
                           "Die Auflösung des Fotos ist zu niedrig, um eine gute Qualität zu erreichen!")},
        {"ico_smilie_qual_middle", "#FFDD00", QT_TRANSLATE_NOOP("RVQualityTypeManager", "Akzeptabel"),
         QT_TRANSLATE_NOOP("RVQualityTypeManager",
                           "Die Auflösung des Fotos ist nicht optimal, um eine gute Qualität zu erreichen.")},
        {"ico_smilie_qual_good", "#60B620", QT_TRANSLATE_NOOP("RVQualityTypeManager", "Sehr gut"),
         QT_TRANSLATE_NOOP("RVQualityTypeManager",
                           "Die Auflösung des Fotos ist hoch genug, um eine gute Qualität zu erreichen.")},
    };
    const bool known = theQuality >= QualityScaleBad && theQuality <= QualityScaleGood;
    // The shift by one skips the undefined row: bad (0) reads row 1 and good (2) row 3, while -1
    // or 7 falls back to row 0.
    return rows[known ? theQuality + 1 : 0];
}

QString smallIconId(RVQualityScale theQuality)
{
    return QLatin1String(rowOf(theQuality).iconId);
}

/// There is no large greyed picture: the undefined class shows its small one.
QString largePictureId(RVQualityScale theQuality)
{
    if (theQuality == QualityScaleUndefined)
        return smallIconId(theQuality);
    // The bad class, for example, gives "ico_smilie_qual_bad_200px".
    return smallIconId(theQuality) + QStringLiteral("_200px");
}

} // namespace

RVQualityTypeManager *RVQualityTypeManager::instance()
{
    static RVQualityTypeManager *myInstance = new RVQualityTypeManager;
    return myInstance;
}

RVQualityTypeManager::RVQualityTypeManager()
{
    loadQualityPixmaps();
}

void RVQualityTypeManager::loadQualityPixmaps()
{
    // Loading again overwrites small icons set through setQualityPixmap().
    for (RVQualityScale quality : CLASSES)
        setQualityPixmap(quality, RVGUIWidgetsConfig::loadPixmapById(smallIconId(quality), 'a'));
    for (RVQualityScale quality : CLASSES)
        myPixmaps.insert(quality, RVGUIWidgetsConfig::loadPixmapById(largePictureId(quality), 'a'));
}

QPixmap RVQualityTypeManager::icon(RVQualityScale theQuality) const
{
    // value() returns a null pixmap for a class that is not in the map, and inserts nothing.
    return myIcons.value(theQuality);
}

QPixmap RVQualityTypeManager::pixmap(RVQualityScale theQuality) const
{
    return myPixmaps.value(theQuality);
}

void RVQualityTypeManager::setQualityPixmap(RVQualityScale theQuality, const QPixmap &thePixmap)
{
    // Replaces the small icon only; pixmap() keeps returning the large picture as loaded.
    myIcons.insert(theQuality, thePixmap);
}

QString RVQualityTypeManager::description(RVQualityScale theQuality) const
{
    return tr(rowOf(theQuality).description);
}

QString RVQualityTypeManager::tooltip(RVQualityScale theQuality) const
{
    const char *tooltip = rowOf(theQuality).tooltip;
    // The undefined class has no tool tip in the table, so its null pointer is turned into an
    // empty string here.
    return tooltip ? tr(tooltip) : QString();
}

QColor RVQualityTypeManager::color(RVQualityScale theQuality) const
{
    return QColor(QLatin1String(rowOf(theQuality).color));
}

QPixmap RVQualityTypeManager::qualityWarningPixmap(int theHeight) const
{
    // The key holds the requested height, not the resulting one, so two heights above the sign's
    // own store the same picture under two keys.
    const QString key = QStringLiteral("RVQualityPixmap_") + QString::number(theHeight);
    QPixmap sign;
    if (QPixmapCache::find(key, &sign))
        return sign;
    sign = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("Warning_Sign"), 'a');
    // With a sign 64 pixels high, a request for 32 scales it to 32 with the width in proportion,
    // and a request for 100 leaves it at 64.
    if (theHeight < sign.height())
        sign = sign.scaledToHeight(theHeight, Qt::SmoothTransformation);
    // The cache may drop entries when it is full; the next call then loads and scales the sign
    // again.
    QPixmapCache::insert(key, sign);
    return sign;
}
