/*
 * Shows an angle in a row of one combo box and three spin boxes and builds it again from them. The
 * boxes are filled with magnitudes while the combo box carries the sign, so setGeoArc() and
 * geoArc() must agree on which entry is negative.
 */
#include "imageloader/metadata/RVGeoArcEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSpinBox>

#include <cmath>
#include <cstdlib>

RVGeoArcEdit::RVGeoArcEdit(QWidget *theParent, bool theLatitude)
    : QWidget(theParent)
    , myHemisphere(new QComboBox(this))
    , myDegrees(new QSpinBox(this))
    , myMinutes(new QSpinBox(this))
    , mySeconds(new QDoubleSpinBox(this))
{
    myHemisphere->setObjectName(QStringLiteral("hemisphere"));
    // The order counts: geoArc() and setGeoArc() go by the index, with 1 as the negative side, and
    // do not read the item data.
    myHemisphere->addItem(theLatitude ? tr("Nord") : tr("Ost"), 1);
    myHemisphere->addItem(theLatitude ? tr("Süd") : tr("West"), -1);

    myDegrees->setObjectName(QStringLiteral("degrees"));
    myDegrees->setRange(-360, 360);
    myDegrees->setSingleStep(1);
    myDegrees->setSuffix(QStringLiteral("°"));
    myDegrees->setMinimumWidth(60);

    myMinutes->setObjectName(QStringLiteral("minutes"));
    myMinutes->setRange(0, 59);
    myMinutes->setSingleStep(10);
    myMinutes->setSuffix(QStringLiteral("'"));
    myMinutes->setMinimumWidth(50);

    mySeconds->setObjectName(QStringLiteral("seconds"));
    mySeconds->setDecimals(3);
    mySeconds->setRange(0, 59.999);
    mySeconds->setSingleStep(10);
    mySeconds->setSuffix(QStringLiteral("\""));
    mySeconds->setMinimumWidth(80);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(myHemisphere);
    layout->addWidget(myDegrees);
    layout->addWidget(myMinutes);
    layout->addWidget(mySeconds);
}

RVGeoArc RVGeoArcEdit::geoArc() const
{
    // "Süd" with 12, 30 and 15 gives RVGeoArc(-12, -30, -15).
    const int sign = myHemisphere->currentIndex() == 1 ? -1 : 1;
    return RVGeoArc(sign * myDegrees->value(), sign * myMinutes->value(), sign * mySeconds->value());
}

void RVGeoArcEdit::setGeoArc(const RVGeoArc &theArc)
{
    // The signs are removed here, because geoArc() would otherwise apply the hemisphere's minus to
    // an already negative number.
    myDegrees->setValue(std::abs(theArc.degree()));
    myMinutes->setValue(std::abs(theArc.minute()));
    mySeconds->setValue(std::fabs(theArc.second()));
    // The sign comes from the whole angle: at minus 30 minutes the degree is 0 and could not tell
    // south from north.
    myHemisphere->setCurrentIndex(theArc.decimalGrad() < 0 ? 1 : 0);
}
