#pragma once

#include "geolocation/position/RVGeoArc.h"
#include "rvimageloader_export.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

/*
 * Edits one geographic angle as hemisphere, whole degrees, whole minutes and seconds with
 * three decimals. The hemisphere's sign applies to all three numbers; a negative degree
 * typed by the user keeps its own sign.
 */
class RVIMAGELOADER_EXPORT RVGeoArcEdit : public QWidget
{
    Q_OBJECT

public:
    /// theLatitude: "Nord"/"Süd", else "Ost"/"West".
    RVGeoArcEdit(QWidget *theParent, bool theLatitude);

    RVGeoArc geoArc() const;
    void setGeoArc(const RVGeoArc &theArc);

private:
    QComboBox *myHemisphere;
    QSpinBox *myDegrees;
    QSpinBox *myMinutes;
    QDoubleSpinBox *mySeconds;
};
