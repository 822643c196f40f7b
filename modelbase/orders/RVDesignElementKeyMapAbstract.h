#pragma once

#include "enums/RVJigType.h"
#include "modelbase/orders/RVDesignPropertyKey.h"
#include "rvmodelbase_export.h"

#include <QMap>
#include <QPair>
#include <QString>

/// The keyword of each (exact element type, property) an order names.
class RVMODELBASE_EXPORT RVDesignElementKeyMapAbstract
{
public:
    /// Empty when the pair has no keyword.
    QString keyword(RVJigType theType, RVDesignPropertyKey theKey) const;

protected:
    RVDesignElementKeyMapAbstract() = default;
    /// The twelve keywords both order forms share.
    void insertDesignElementKeywords();

private:
    QMap<QPair<RVJigType, RVDesignPropertyKey>, QString> myKeywords;
};
