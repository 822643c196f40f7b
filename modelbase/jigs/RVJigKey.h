#pragma once

#include "enums/RVJigType.h"
#include "rvmodelbase_export.h"

#include <QDomElement>
#include <QString>

/*
 * The name of a design element across program runs, stored in the recycle bin file.
 * Two keys are equal when type, design id and name (case-sensitive) are; the source file
 * takes no part, so an element moved to another file keeps its status.
 */
class RVMODELBASE_EXPORT RVJigKey
{
public:
    RVJigKey(const QString &theSourceFile, const QString &theName, RVJigType theType, int theDesignId);
    /// Reads the attributes "sourceFile", "name", "designElementType" and "designId";
    /// whatever is missing or unreadable keeps its empty or zero default.
    explicit RVJigKey(const QDomElement &theElement);
    RVJigKey(const RVJigKey &) = default;
    RVJigKey &operator=(const RVJigKey &) = default;
    virtual ~RVJigKey();

    RVJigType type() const { return myDesignElementType; }
    int id() const { return myDesignId; }
    QString sourceFile() const { return mySourceFile; }
    QString name() const { return myName; }
    uint hashValue() const { return uint(myDesignId); }

    bool operator==(const RVJigKey &theOther) const;
    bool operator!=(const RVJigKey &theOther) const { return !(*this == theOther); }

    /// "<design id> <encoded type>".
    QString toString() const;
    void toXML(QDomElement &theElement) const;

private:
    QString mySourceFile;
    QString myName;
    RVJigType myDesignElementType = JIG_TYPE_NONE;
    int myDesignId = 0;
};

inline uint qHash(const RVJigKey &theKey, uint theSeed = 0)
{
    return theKey.hashValue() ^ theSeed;
}
