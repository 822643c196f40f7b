#pragma once

#include "rvstartscreen_export.h"

#include <QString>

/// Id, theme and frame under which an object is found; "id@theme@frame" as text.
class RVSTARTSCREEN_EXPORT RVStartScreenObjectKey
{
public:
    RVStartScreenObjectKey() = default;
    RVStartScreenObjectKey(const QString &theId, const QString &theTheme, const QString &theFrame);

    bool operator==(const RVStartScreenObjectKey &theOther) const;
    bool operator<(const RVStartScreenObjectKey &theOther) const;
    /// The three fields' hashes (seed 0) exclusive-or-ed.
    unsigned int hashProtoValue() const;
    QString toString() const;

    QString id() const { return myId; }
    QString theme() const { return myTheme; }
    QString frame() const { return myFrame; }

private:
    QString myId;
    QString myTheme;
    QString myFrame;
};

RVSTARTSCREEN_EXPORT uint qHash(const RVStartScreenObjectKey &theKey, uint theSeed = 0);
