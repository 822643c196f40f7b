/*
 * Reads, normalises and writes a template's optional default rotation; both value constructors
 * pass through normalizeRotation(), so equal angles compare equal.
 */
#include "templates/model/RVTemplateDefaultRotation.h"

namespace {
const QString ATTRIBUTE_NAME = QStringLiteral("defaultRotation");
const int FULL_TURN = 360;
} // namespace

RVTemplateDefaultRotation::RVTemplateDefaultRotation(bool theDefined, int theRotation)
    : myDefined(theDefined)
    , myRotation(normalizeRotation(theRotation))
{
}

RVTemplateDefaultRotation::RVTemplateDefaultRotation(const QDomElement &theElement)
{
    // Leaves the member defaults: undefined, 0.
    if (!theElement.hasAttribute(ATTRIBUTE_NAME))
        return;
    bool ok = false;
    // On failure toInt() returns 0, so an unreadable value ends as undefined with rotation 0.
    const int value = theElement.attribute(ATTRIBUTE_NAME).toInt(&ok, 10);
    myDefined = ok;
    myRotation = normalizeRotation(value);
}

int RVTemplateDefaultRotation::normalizeRotation(int theRotation)
{
    // The remainder keeps the sign: -90 stays -90 and becomes 270, while 725 gives 5.
    const int rest = theRotation % FULL_TURN;
    return rest < 0 ? rest + FULL_TURN : rest;
}

bool RVTemplateDefaultRotation::operator==(const RVTemplateDefaultRotation &theOther) const
{
    return myDefined == theOther.myDefined && myRotation == theOther.myRotation;
}

void RVTemplateDefaultRotation::buildXML(QDomElement *theElement) const
{
    // A null element is ignored.
    if (myDefined && theElement)
        theElement->setAttribute(ATTRIBUTE_NAME, QString::number(myRotation));
}
