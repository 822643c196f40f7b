#pragma once

#include "rvfoto_export.h"

#include <QJsonValue>
#include <QString>

/// One Facebook friend, named while the friends' albums are read.
class RVFOTO_EXPORT RVFacebookFriend
{
public:
    RVFacebookFriend() = default;
    /// Takes "id" and "name" of a friend object; a missing key gives an empty text.
    explicit RVFacebookFriend(const QJsonValue &theFriend);
    virtual ~RVFacebookFriend();

    /// Equal ids alone are not enough: the names must match too.
    virtual bool operator==(const RVFacebookFriend &theOther) const;

    QString id() const;
    QString name() const;

private:
    QString myName;
    QString myId;
};
