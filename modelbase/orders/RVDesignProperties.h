#pragma once

#include "enums/RVJigType.h"
#include "modelbase/orders/RVDesignPropertyKey.h"
#include "rvmodelbase_export.h"

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

/*
 * The design content one page element uses, as the order names it: values by property,
 * written as "property" elements of the order XML or as "keyword:value" pairs of the
 * design part of order.txt.
 */
class RVMODELBASE_EXPORT RVDesignProperties
{
public:
    RVDesignProperties() = default;
    /// A negative or zero id stores no id.
    RVDesignProperties(RVJigType theType, int theDesignElementID);
    /// The type from a comma list of type keys; no values.
    explicit RVDesignProperties(const QString &theTypeKeys);
    RVDesignProperties(const RVDesignProperties &) = default;
    RVDesignProperties &operator=(const RVDesignProperties &) = default;
    virtual ~RVDesignProperties();

    bool operator==(const RVDesignProperties &theOther) const;

    virtual RVJigType designElementType() const;
    void setDesignElementType(const RVJigType &theType) { myDesignElementType = theType; }

    bool isEmpty() const { return myValues.isEmpty(); }
    void insert(RVDesignPropertyKey theKey, const QString &theValue);
    /// 0 is ignored.
    void insertDesignElementID(int theId);
    /// -1 without an id or when it is no number.
    int elementID() const;
    bool hasValidDesignElementID() const { return elementID() > 0; }
    QSet<int> elementIDs() const;
    QList<RVDesignPropertyKey> sortedKeys() const;

    QString propertyKey2OrderTxtKeyword(const RVDesignPropertyKey &theKey) const;
    QString propertyKey2VOTXKeyword(const RVDesignPropertyKey &theKey) const;

    /// Appends a "property" element to theParent per non-empty value; false when a value
    /// has no keyword (its element then holds only the group).
    virtual bool buildVOTXXML(int theGroupId, QDomElement &theParent) const;
    /// The "keyword:value" pairs joined by "|"; values without keyword are left out.
    virtual QString buildOrderTxt() const;

private:
    QHash<RVDesignPropertyKey, QString> myValues;
    RVJigType myDesignElementType = JIG_TYPE_NONE;
};
