#include "imageprocessing/decoration/RVAlphaChannelConfig.h"

#include "imageprocessing/framework/RVParameterDescriptionMaker.h"

#include <QObject>

namespace {
const QString theAlphaParameter = QStringLiteral("AlphaValue");
const QString theValidParameter = QStringLiteral("ValidFlag");
} // namespace

RVAlphaChannelConfig::RVAlphaChannelConfig()
    : myParameters(QStringLiteral("RVAlphaChannelConfig"))
{
    createParameters();
}

RVAlphaChannelConfig::RVAlphaChannelConfig(int theTransparency)
    : RVAlphaChannelConfig()
{
    setTransparency(theTransparency);
    setValid(true);
}

RVAlphaChannelConfig::RVAlphaChannelConfig(const RVParameterDescriptionContainer &theContainer)
    : myParameters(theContainer)
{
}

RVParameterDescriptionContainer RVAlphaChannelConfig::parameters() const
{
    return myParameters;
}

double RVAlphaChannelConfig::normalized() const
{
    return myParameters.value(theAlphaParameter).toDouble();
}

void RVAlphaChannelConfig::setNormalized(double theValue)
{
    setValid(true);
    myParameters.setValue(theAlphaParameter, theValue);
}

double RVAlphaChannelConfig::transparency() const
{
    return normalized() * 255.0;
}

void RVAlphaChannelConfig::setTransparency(int theTransparency)
{
    setNormalized(theTransparency / 255.0);
}

bool RVAlphaChannelConfig::isValid() const
{
    return myParameters.value(theValidParameter).toBool();
}

void RVAlphaChannelConfig::setValid(bool theValidFlag)
{
    myParameters.setValue(theValidParameter, theValidFlag);
}

void RVAlphaChannelConfig::createParameters()
{
    QSharedPointer<RVParameterDescriptionNumber> alpha =
        RVParameterDescriptionMaker::number(theAlphaParameter, QObject::tr("Deckkraft"), 1.0, 0.0, 1.0);
    alpha->setUserVisibleRange(0, 100);
    alpha->setUIUnit(QStringLiteral("%"));
    myParameters.add(alpha);

    QSharedPointer<RVParameterDescription> valid =
        RVParameterDescriptionMaker::plain(theValidParameter, QString(), true);
    valid->setUIVisiblity(false);
    myParameters.add(valid);
}
