#pragma once

#include "modelbase/pickers/RVContentListDelegate.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"

class RVTemplate;

/// Paints a template picker's row: the cached thumbnail on white, with the user-layout
/// symbol top left and the favourite symbol top right. GUI thread only.
class RVTEMPLATES_EXPORT RVTemplateListDelegate : public RVContentListDelegate
{
    Q_OBJECT

public:
    explicit RVTemplateListDelegate(QObject *theParent);
    ~RVTemplateListDelegate() override;

    /// The cache's picture at priority 2, its placeholder while the picture is made.
    QImage thumbnail(const QSize &theSize, const QModelIndex &theIndex) const override;

    /// The icon "ico_saved_layout", loaded once; a failed load is tried again on the next call.
    QImage userLayoutSymbol() const;
    /// For a user layout of the layout type, the symbol at the top left, when narrower than theImage.
    void paintUserLayoutSymbol(QImage *theImage, RVTemplate *theTemplate) const;

    RVProductType productType() const { return myProductType; }
    RVPageType pageType() const { return myPageType; }

public slots:
    void setProductType(const RVProductType &theProductType) { myProductType = theProductType; }
    void setPageType(const RVPageType &thePageType) { myPageType = thePageType; }

private:
    RVProductType myProductType {PRODUCT_TYPE_UNKNOWN};
    RVPageType myPageType {PAGE_TYPE_NORMAL};
};
