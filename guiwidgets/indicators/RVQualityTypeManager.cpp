#include "RVQualityTypeManager.h"

#include "RVGUIWidgetsConfig.h"

#include <QPixmapCache>

namespace {

const RVQualityScale ourClasses[] = {QualityScaleBad, QualityScaleMiddle, QualityScaleGood, QualityScaleUndefined};

QString smallIconId(RVQualityScale theQuality)
{
    switch (theQuality) {
    case QualityScaleBad:
        return QStringLiteral("ico_smilie_qual_bad");
    case QualityScaleMiddle:
        return QStringLiteral("ico_smilie_qual_middle");
    case QualityScaleGood:
        return QStringLiteral("ico_smilie_qual_good");
    default:
        return QStringLiteral("ico_smilie_qual_greyed");
    }
}

/// There is no large greyed picture: the undefined class shows its small one.
QString largePictureId(RVQualityScale theQuality)
{
    if (theQuality == QualityScaleUndefined)
        return smallIconId(theQuality);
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
    for (RVQualityScale quality : ourClasses)
        setQualityPixmap(quality, RVGUIWidgetsConfig::loadPixmapById(smallIconId(quality), 'a'));
    for (RVQualityScale quality : ourClasses)
        myPixmaps.insert(quality, RVGUIWidgetsConfig::loadPixmapById(largePictureId(quality), 'a'));
}

QPixmap RVQualityTypeManager::icon(RVQualityScale theQuality) const
{
    return myIcons.value(theQuality);
}

QPixmap RVQualityTypeManager::pixmap(RVQualityScale theQuality) const
{
    return myPixmaps.value(theQuality);
}

void RVQualityTypeManager::setQualityPixmap(RVQualityScale theQuality, const QPixmap &thePixmap)
{
    myIcons.insert(theQuality, thePixmap);
}

QString RVQualityTypeManager::description(RVQualityScale theQuality) const
{
    switch (theQuality) {
    case QualityScaleBad:
        return tr("Nicht ausreichend");
    case QualityScaleMiddle:
        return tr("Akzeptabel");
    case QualityScaleGood:
        return tr("Sehr gut");
    default:
        return tr("Diese Anzeige zeigt die Qualität des aktuellen Fotos");
    }
}

QString RVQualityTypeManager::tooltip(RVQualityScale theQuality) const
{
    switch (theQuality) {
    case QualityScaleBad:
        return tr("Die Auflösung des Fotos ist zu niedrig, um eine gute Qualität zu erreichen!");
    case QualityScaleMiddle:
        return tr("Die Auflösung des Fotos ist nicht optimal, um eine gute Qualität zu erreichen.");
    case QualityScaleGood:
        return tr("Die Auflösung des Fotos ist hoch genug, um eine gute Qualität zu erreichen.");
    default:
        return QString();
    }
}

QColor RVQualityTypeManager::color(RVQualityScale theQuality) const
{
    switch (theQuality) {
    case QualityScaleBad:
        return QColor(QStringLiteral("#CF3F3F"));
    case QualityScaleMiddle:
        return QColor(QStringLiteral("#FFDD00"));
    case QualityScaleGood:
        return QColor(QStringLiteral("#60B620"));
    default:
        return QColor(Qt::white);
    }
}

QPixmap RVQualityTypeManager::qualityWarningPixmap(int theHeight) const
{
    const QString key = QStringLiteral("RVQualityPixmap_") + QString::number(theHeight);
    QPixmap sign;
    if (QPixmapCache::find(key, &sign))
        return sign;
    sign = RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("Warning_Sign"), 'a');
    if (theHeight < sign.height())
        sign = sign.scaledToHeight(theHeight, Qt::SmoothTransformation);
    QPixmapCache::insert(key, sign);
    return sign;
}
