#pragma once

#include "modelbase/pickers/RVContentListDelegate.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"

/// Paints a colour schema's row: the current calendar template in the schema's colours,
/// from the cache at priority 2, the hour glass while it is drawn. GUI thread only.
class RVTEMPLATES_EXPORT RVCalendarSchemaListDelegate : public RVContentListDelegate
{
    Q_OBJECT

public:
    explicit RVCalendarSchemaListDelegate(QObject *theParent);
    ~RVCalendarSchemaListDelegate() override;

    /// Null without a calendar schema model or its current template.
    QImage thumbnail(const QSize &theSize, const QModelIndex &theIndex) const override;

    RVProductType productType() const { return myProductType; }
    RVPageType pageType() const { return myPageType; }

public slots:
    void setProductType(const RVProductType &theProductType) { myProductType = theProductType; }
    void setPageType(const RVPageType &thePageType) { myPageType = thePageType; }

private:
    RVProductType myProductType {PRODUCT_TYPE_UNKNOWN};
    RVPageType myPageType {PAGE_TYPE_NORMAL};
};
