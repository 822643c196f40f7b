#pragma once

#include "enums/RVVOTXAbortReasonTypeEnum.h"
#include "rvnetworkingvotx_export.h"

#include <QDomElement>
#include <QString>

/// Why the user abandoned an order: the reasons ticked and the text typed.
class RVNETWORKINGVOTX_EXPORT RVVOTXAbortReason
{
public:
    RVVOTXAbortReason(RVVOTXAbortReasonTypeEnum theType = VOTX_ABORT_REASON_UNKNOWN,
                      const QString &theUserText = QString());
    RVVOTXAbortReason(const RVVOTXAbortReason &) = default;
    RVVOTXAbortReason &operator=(const RVVOTXAbortReason &) = default;
    /// Sets the type and drops the user text.
    RVVOTXAbortReason &operator=(RVVOTXAbortReasonTypeEnum theType);

    RVVOTXAbortReasonTypeEnum type() const { return myType; }
    QString userText() const { return myUserText; }
    void setUserText(const QString &theUserText) { myUserText = theUserText; }

    bool operator==(const RVVOTXAbortReason &theOther) const;
    bool operator!=(const RVVOTXAbortReason &theOther) const { return !(*this == theOther); }

    /// The lower-case keys of the type's single bits joined by ","; empty for 0.
    QString typeAsString() const;
    /// Sets reason and text on an "endsession_request" element, when the type is not 0.
    void addToEndSessionRequest(QDomElement &theElement) const;

private:
    RVVOTXAbortReasonTypeEnum myType;
    QString myUserText;
};
