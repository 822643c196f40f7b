#pragma once

#include "core/geometry/RVColorList.h"
#include "rvxml_export.h"
#include "xml/css/RVCssSheet.h"

#include <QHash>
#include <QObject>

/*
 * The single-colour sheets of the custom card colours, "customColor#rrggbb.css" serving
 * "rect{fill: #rrggbb;}". Built once from the card colours and never changed, so any
 * thread may read it without a lock.
 */
class RVXML_EXPORT RVDefaultCssSheetFactory : public QObject
{
    Q_OBJECT

public:
    static RVDefaultCssSheetFactory *instance();

    bool cssAvailable(const RVCssSheetId &theId) const;
    /// The sheet's CSS text; a null text for an id it does not hold.
    QString cssString(const RVCssSheetId &theId) const;

private:
    RVDefaultCssSheetFactory();
    void buildCustomColorSheets(const RVColorList &theColors);

    RVColorList myColors;
    QHash<RVCssSheetId, QString> mySheets;
};
