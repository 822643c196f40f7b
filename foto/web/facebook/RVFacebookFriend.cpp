#include "foto/web/facebook/RVFacebookFriend.h"

#include <QJsonObject>

RVFacebookFriend::RVFacebookFriend(const QJsonValue &theFriend)
    : myName(theFriend.toObject().value(QStringLiteral("name")).toString())
    , myId(theFriend.toObject().value(QStringLiteral("id")).toString())
{
}

RVFacebookFriend::~RVFacebookFriend() = default;

bool RVFacebookFriend::operator==(const RVFacebookFriend &theOther) const
{
    return myId == theOther.myId && myName == theOther.myName;
}

QString RVFacebookFriend::id() const
{
    return myId;
}

QString RVFacebookFriend::name() const
{
    return myName;
}
