/*
 * Converts button kinds from and to text through EnumHelper and maps a single kind to the name of
 * its icon.
 */
#include "startscreen/widgets/RVMotDButtonType.h"

RVMotDButtonType::RVMotDButtonType()
    : myValue(MOTD_BUTTON_TYPE_UNKNOWN)
{
}

RVMotDButtonType::RVMotDButtonType(RVMotDButtonTypeEnum theValue)
    : myValue(theValue)
{
}

RVMotDButtonType::RVMotDButtonType(const QString &theText)
    : myValue(EnumHelper::decodeMotDButtonTypeEnum(theText))
{
}

QString RVMotDButtonType::iconName() const
{
    switch (myValue) {
    case MOTD_BUTTON_TYPE_EDIT:
        return QStringLiteral("motd-edit-button");
    case MOTD_BUTTON_TYPE_BROWSE:
        return QStringLiteral("motd-browse-button");
    case MOTD_BUTTON_TYPE_LINK:
        return QStringLiteral("motd-link-button");
    // The cases match whole values, not single bits: EDIT and BROWSE OR-ed together equal neither
    // case and end here.
    default:
        return QString();
    }
}

QString RVMotDButtonType::toString() const
{
    return EnumHelper::tableMotDButtonTypeEnum().encode(myValue).toLower();
}
