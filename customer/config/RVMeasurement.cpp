/*
 * Writes millimetre values as text in inches or centimetres. The length and area functions ask for
 * the system cached by currentSystem(); on the inch side they go through inch(), which splits a
 * value into whole inches and sixteenths and has the fraction reduced by sixteenthInch().
 */
#include "customer/config/RVMeasurement.h"

#include "core/geometry/RVMath.h"
#include "customer/config/RVCustomerConfig.h"

#include <cmath>

namespace {

bool isInch()
{
    return RVMeasurement::currentSystem() == RVCustomerConfig::INCH;
}

QString inchSign()
{
    //: short for inch
    return RVMeasurement::tr("\"");
}

} // namespace

int RVMeasurement::currentSystem()
{
    static const int theSystem = RVCustomerConfig::instance()->measurementSystem();
    return theSystem;
}

QString RVMeasurement::sixteenthInch(int theSixteenths)
{
    // Meant for 1 to 15. Even values are reduced, 6 becoming "3/8" and 12 "3/4"; odd ones cannot
    // be reduced, so 5 stays "5/16".
    switch (theSixteenths) {
    case 2:
    case 6:
    case 10:
    case 14:
        return QStringLiteral("%1/8").arg(theSixteenths / 2);
    case 4:
        return QStringLiteral("1/4");
    case 8:
        return QStringLiteral("1/2");
    case 12:
        return QStringLiteral("3/4");
    default:
        return QStringLiteral("%1/16").arg(theSixteenths);
    }
}

QString RVMeasurement::inch(int theMillimetres)
{
    const double inches = RVMath::meter2inch(theMillimetres / 1000.0);
    const double whole = std::floor(inches);
    // Rounds down, not to the nearest: 100 mm is about 3.937 inches, the rest is 14.99 sixteenths,
    // 14 are kept and the text is "3 7/8". The bound keeps the number within what sixteenthInch()
    // can write as a proper fraction.
    const int sixteenths = qBound(0, int(std::floor((inches - whole) * 16.0)), 15);
    if (sixteenths == 0)
        return QString::number(whole, 'g', 6);
    return QStringLiteral("%1 %2").arg(QString::number(whole, 'g', 6), sixteenthInch(sixteenths));
}

QString RVMeasurement::lengthWithUnit(double theMillimetres)
{
    // The conversion to int drops fractions of a millimetre before the inches are worked out.
    if (isInch())
        return QStringLiteral("%1%2").arg(inch(int(theMillimetres)), inchSign());
    // Always one decimal: 2000 mm gives "200.0 cm". The arguments fill the markers in ascending
    // order, so the unit lands in %3.
    return QStringLiteral("%1 %3").arg(QString::number(theMillimetres / 10.0, 'f', 1), tr("cm"));
}

QString RVMeasurement::areaWithUnit(const QSizeF &theMillimetres)
{
    // Marker %3 occurs twice, which puts the inch sign behind both sides.
    if (isInch())
        return QStringLiteral("%1%3 x %2%3")
            .arg(inch(int(theMillimetres.width())), inch(int(theMillimetres.height())), inchSign());
    // Unlike lengthWithUnit(), this format drops trailing zeros: 2000 mm by 1505 mm gives "200 x
    // 150.5 cm".
    return QStringLiteral("%1 x %2 %3")
        .arg(QString::number(theMillimetres.width() / 10.0, 'g', 6),
             QString::number(theMillimetres.height() / 10.0, 'g', 6), tr("cm"));
}
