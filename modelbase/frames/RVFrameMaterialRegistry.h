#pragma once

#include "modelbase/frames/RVFrameMaterialConfigEntry.h"
#include "rvmodelbase_export.h"

#include <QMap>
#include <QPair>
#include <QString>

class RVProductType;

/// The material of a decorative frame; 0 is none.
enum FrameMaterial {
    FRAME_MATERIAL_NONE = 0,
    FRAME_MATERIAL_1,
    FRAME_MATERIAL_2,
    FRAME_MATERIAL_3,
    FRAME_MATERIAL_4,
    FRAME_MATERIAL_5
};

/*
 * The fixed geometry of the framed products per frame material: oversize, visible edge
 * and shadow gap. Built once, read-only after, readable from any thread.
 */
class RVMODELBASE_EXPORT RVFrameMaterialRegistry
{
public:
    static const RVFrameMaterialRegistry *instance();

    /// The entry of the material and the upper-cased product name; zeros without one.
    RVFrameMaterialConfigEntry config(FrameMaterial theMaterial, const QString &theProductName) const;
    RVFrameMaterialConfigEntry config(FrameMaterial theMaterial, const RVProductType &theProductType) const;

    /// Stores the name as given, so only upper-case names are found.
    void insert(const QPair<FrameMaterial, QString> &theKey, int theOversizeTopAndBottom, int theOversizeLeftAndRight,
                int theVisibleEdgeTopAndBottom, int theVisibleEdgeLeftAndRight, int theShadowGapTopAndBottom,
                int theShadowGapLeftAndRight);

    /// The products of the two framed series, as the product range names them.
    static QStringList firstSeriesProducts();
    static QStringList secondSeriesProducts();

private:
    RVFrameMaterialRegistry();

    QMap<QPair<FrameMaterial, QString>, RVFrameMaterialConfigEntry> myEntries;
};
