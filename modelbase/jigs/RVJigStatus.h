#pragma once

#include "enums/RVJigStatusEnum.h"
#include "rvmodelbase_export.h"

#include <QDomElement>
#include <QString>

/// The user's status of a design element; 0 (no flag) is the status of no element.
class RVMODELBASE_EXPORT RVJigStatus
{
public:
    RVJigStatus(RVJigStatusEnum theValue);
    /// Decodes the attribute "status"; a missing one reads as none.
    explicit RVJigStatus(const QDomElement &theElement);
    RVJigStatus(const RVJigStatus &) = default;
    RVJigStatus &operator=(const RVJigStatus &) = default;
    virtual ~RVJigStatus();

    RVJigStatusEnum value() const { return myValue; }
    void setValue(RVJigStatusEnum theValue) { myValue = theValue; }
    void setValue(const QString &theKeys) { myValue = decode(theKeys); }

    bool operator==(const RVJigStatus &theOther) const { return myValue == theOther.myValue; }
    bool hasValue(RVJigStatusEnum theValue) const { return myValue == theValue; }
    /// Plain or favourite.
    bool isActive() const;
    bool isFavorite() const { return myValue == JIG_STATUS_FAVOURITE; }
    /// Whether the two share a flag or are equal (so 0 has the status 0).
    bool hasStatus(const RVJigStatus &theOther) const;

    QString encode() const;
    static RVJigStatusEnum decode(const QString &theKeys);
    void writeToXML(QDomElement &theElement) const;

private:
    RVJigStatusEnum myValue;
};
