#pragma once

#include "enums/RVMotDButtonTypeEnum.h"
#include "rvstartscreen_export.h"

#include <QString>

/// The kinds of a message-of-the-day button, several OR-ed together.
class RVSTARTSCREEN_EXPORT RVMotDButtonType
{
public:
    RVMotDButtonType();
    RVMotDButtonType(RVMotDButtonTypeEnum theValue);
    /// A comma list of keys in any case; a part that is no key adds nothing.
    explicit RVMotDButtonType(const QString &theText);

    RVMotDButtonTypeEnum value() const { return myValue; }
    bool isValid() const { return myValue != MOTD_BUTTON_TYPE_UNKNOWN; }
    bool requiresProduct() const { return myValue != MOTD_BUTTON_TYPE_LINK; }
    bool requiresExternalUrl() const { return myValue == MOTD_BUTTON_TYPE_LINK; }
    /// Null for a combination or no kind.
    QString iconName() const;
    /// The lower-case keys of the kinds, joined by ",".
    QString toString() const;

private:
    RVMotDButtonTypeEnum myValue;
};
