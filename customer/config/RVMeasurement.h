#pragma once

#include "rvcustomer_export.h"

#include <QObject>
#include <QSizeF>
#include <QString>

/// Lengths and areas, given in millimetres, written in the configured unit system.
class RVCUSTOMER_EXPORT RVMeasurement : public QObject
{
    Q_OBJECT

public:
    /// The configuration's system, fetched once per process.
    static int currentSystem();
    /// n sixteenths as a reduced fraction.
    static QString sixteenthInch(int theSixteenths);
    /// Whole inches and the sixteenths below them.
    static QString inch(int theMillimetres);
    static QString lengthWithUnit(double theMillimetres);
    static QString areaWithUnit(const QSizeF &theMillimetres);
};
