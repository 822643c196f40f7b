#pragma once

#include "modelbase/orders/RVDesignProperties.h"
#include "rvmodelbase_export.h"

#include <QList>
#include <QMultiHash>

/// The design properties of a whole product, one group per page element.
class RVMODELBASE_EXPORT RVDesignPropertiesList
{
public:
    /// Empty properties are dropped.
    void addDesignProperties(const RVDesignProperties &theProperties);
    QMultiHash<RVJigType, RVDesignProperties> designStylePropertiesMap() const;
    /// The ids of the entries of exactly theType.
    QSet<int> elementIDs(RVJigType theType) const;

    /// A "properties" element under theParent with each entry's group; nothing when empty.
    void buildVOTXXML(QDomElement &theParent) const;
    /// The entries' parts joined by ";".
    QString buildOrderTxt() const;

private:
    QList<RVDesignProperties> myEntries;
};
