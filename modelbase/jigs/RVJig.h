#pragma once

#include "enums/RVJigType.h"
#include "modelbase/jigs/RVJigKey.h"
#include "rvmodelbase_export.h"

#include <QFileInfo>
#include <QList>
#include <QObject>

class RVJigStatus;

/*
 * A piece of design content the user can pick: a background, layout, content or frame of
 * the templates, a clipart or mask of the decorations. Its user status is no member: it
 * lives in RVJigStatusRepository under the element's key.
 */
class RVMODELBASE_EXPORT RVJig : public QObject
{
    Q_OBJECT

public:
    RVJig(RVJigType theType, int theDesignElementID);
    RVJig(const RVJig &theOther);
    ~RVJig() override;

    virtual RVJigKey createKey() const = 0;
    /// The element's own files.
    virtual QList<QFileInfo> associatedFiles() const = 0;
    /// The elements that stand for this one when it is acted on as a whole.
    virtual QList<RVJig *> effectiveJigs() const = 0;
    virtual bool mayBeRemoved() const = 0;

    void setDesignElementID(int theId) { myDesignElementID = theId; }
    int designElementID() const { return myDesignElementID; }
    void setJigType(const RVJigType &theType) { myJigType = theType; }
    RVJigType jigType() const { return myJigType; }
    /// Whether the element's type shares a flag with theType.
    bool isJigType(const RVJigType &theType) const { return (myJigType & theType) != 0; }
    bool hasValidDesignElementID() const { return myDesignElementID > 0; }

    RVJigStatus jigStatus() const;
    bool isActive() const;
    bool isFavorite() const;

private:
    int myDesignElementID = 0;
    RVJigType myJigType = JIG_TYPE_NONE;
};
