#include "imageprocessing/decoration/RVAlphaChannelConfig.h"

#include "imageprocessing/framework/RVParameterDescriptionMaker.h"

#include <QObject>

namespace {
const QString ALPHA_PARAMETER = QStringLiteral("AlphaValue");
const QString VALID_PARAMETER = QStringLiteral("ValidFlag");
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
    return myParameters.value(ALPHA_PARAMETER).toDouble();
}

void RVAlphaChannelConfig::setNormalized(double theValue)
{
    setValid(true);
    myParameters.setValue(ALPHA_PARAMETER, theValue);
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
    return myParameters.value(VALID_PARAMETER).toBool();
}

void RVAlphaChannelConfig::setValid(bool theValidFlag)
{
    myParameters.setValue(VALID_PARAMETER, theValidFlag);
}

void RVAlphaChannelConfig::createParameters()
{
    QSharedPointer<RVParameterDescriptionNumber> alpha =
        RVParameterDescriptionMaker::number(ALPHA_PARAMETER, QObject::tr("Deckkraft"), 1.0, 0.0, 1.0);
    alpha->setUserVisibleRange(0, 100);
    alpha->setUIUnit(QStringLiteral("%"));
    myParameters.add(alpha);

    QSharedPointer<RVParameterDescription> valid = RVParameterDescriptionMaker::plain(VALID_PARAMETER, QString(), true);
    valid->setUIVisiblity(false);
    myParameters.add(valid);
}
