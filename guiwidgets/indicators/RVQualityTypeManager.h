#pragma once

#include "guiwidgets/indicators/RVQualityScale.h"
#include "rvguiwidgets_export.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPixmap>

/*
 * Everything that shows a print quality class: small smiley, large picture, colour,
 * description and tool tip, and the warning sign at any height.
 *
 * Values outside the four classes get the colour and description of the undefined class,
 * an empty tool tip and no pictures. GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVQualityTypeManager : public QObject
{
    Q_OBJECT

public:
    /// The one manager, created on first use and never deleted.
    static RVQualityTypeManager *instance();

    QPixmap icon(RVQualityScale theQuality) const;
    QPixmap pixmap(RVQualityScale theQuality) const;
    void setQualityPixmap(RVQualityScale theQuality, const QPixmap &thePixmap);
    QString description(RVQualityScale theQuality) const;
    QString tooltip(RVQualityScale theQuality) const;
    QColor color(RVQualityScale theQuality) const;

    /// The warning sign no taller than theHeight (never enlarged), kept in QPixmapCache
    /// under "RVQualityPixmap_<theHeight>".
    QPixmap qualityWarningPixmap(int theHeight) const;

    /// Loads the small and the large pictures of all classes from the icon list anew.
    void loadQualityPixmaps();

private:
    RVQualityTypeManager();

    QMap<RVQualityScale, QPixmap> myIcons;
    QMap<RVQualityScale, QPixmap> myPixmaps;
};
