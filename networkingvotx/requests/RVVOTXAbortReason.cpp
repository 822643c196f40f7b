#include "networkingvotx/requests/RVVOTXAbortReason.h"

#include "xml/dom/RVXMLBuilder.h"

#include <QStringList>

RVVOTXAbortReason::RVVOTXAbortReason(RVVOTXAbortReasonTypeEnum theType, const QString &theUserText)
    : myType(theType)
    , myUserText(theUserText)
{
}

RVVOTXAbortReason &RVVOTXAbortReason::operator=(RVVOTXAbortReasonTypeEnum theType)
{
    myType = theType;
    myUserText = QString();
    return *this;
}

bool RVVOTXAbortReason::operator==(const RVVOTXAbortReason &theOther) const
{
    return myType == theOther.myType && myUserText == theOther.myUserText;
}

QString RVVOTXAbortReason::typeAsString() const
{
    // The table's own encode: each single bit under its key, in ascending bit order.
    return EnumHelper::encodeVOTXAbortReasonTypeEnum(myType).toLower();
}

void RVVOTXAbortReason::addToEndSessionRequest(QDomElement &theElement) const
{
    if (theElement.tagName() != QLatin1String("endsession_request") || myType == VOTX_ABORT_REASON_UNKNOWN)
        return;
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("reason"), typeAsString());
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("text"), myUserText);
}
