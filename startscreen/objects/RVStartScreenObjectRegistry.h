#pragma once

#include "rvstartscreen_export.h"
#include "startscreen/objects/RVStartScreenObject.h"
#include "startscreen/objects/RVStartScreenObjectKey.h"

#include <QHash>
#include <QList>

#include <memory>

class QDomElement;

/*
 * The objects of "startscreen/objects.xml" by key. One object may stand under several keys;
 * a found object stays valid until the next update(). GUI thread only.
 */
class RVSTARTSCREEN_EXPORT RVStartScreenObjectRegistry
{
public:
    static RVStartScreenObjectRegistry *instance();

    /// Null when there is none.
    const RVStartScreenObject *findObject(const RVStartScreenObjectKey &theKey) const;
    /// Exact, then each part of a comma list of ids in order; theme and frame must match.
    const RVStartScreenObject *findObject(const QString &theId, const QString &theTheme, const QString &theFrame) const;
    /// The whole id's key and, for a comma list, one key per part.
    QList<RVStartScreenObjectKey> generateKeys(const QDomElement &theElement) const;
    void load();
    /// Forgets all objects and reads the file again.
    void update();

private:
    RVStartScreenObjectRegistry();

    QHash<RVStartScreenObjectKey, std::shared_ptr<const RVStartScreenObject>> myObjects;
};
