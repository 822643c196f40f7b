#pragma once

#include "modelbase/pickers/RVContentListDelegate.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

class QPainter;

/// Paints a template group: its page templates stacked with a 2-pixel overlap on black,
/// drawn on black for product 106 and on white otherwise, with the multicolour badge for
/// groups with several colour styles or of layouts. GUI thread only.
class RVTEMPLATES_EXPORT RVCategoryGroupListDelegate : public RVContentListDelegate
{
    Q_OBJECT

public:
    explicit RVCategoryGroupListDelegate(QObject *theParent);
    ~RVCategoryGroupListDelegate() override;

    RVProductType productType() const { return myProductType; }
    RVPageType pageType() const { return myPageType; }
    QSize borderSize() const { return QSize(6, 6); }

    QImage thumbnail(const QSize &theSize, const QModelIndex &theIndex) const override;
    /// The size the cache gives theTemplate's picture in theSize.
    QSize thumbnailSize(RVTemplate *theTemplate, const QSize &theSize) const;
    /// The height of theTemplates stacked with their overlaps.
    int calculateTotalUsedHeight(const RVTemplateList &theTemplates, const QSize &theSize) const;
    /// Whether the last template has at least 5 style sheets or is a layout.
    bool drawMultiColorHint(const RVTemplateList &theTemplates) const;
    void drawMulticolorHint(QPainter *thePainter, const QSize &theSize) const;
    /// The icon fitted into half of theTargetSize, at 80 % of the free width and 85 % of the free height.
    static QRect multicolorTargetHintRect(const QSize &theIconSize, const QSize &theTargetSize);

public slots:
    void setProductType(const RVProductType &theProductType) { myProductType = theProductType; }
    void setPageType(const RVPageType &thePageType) { myPageType = thePageType; }

private:
    RVProductType myProductType {PRODUCT_TYPE_UNKNOWN};
    RVPageType myPageType {PAGE_TYPE_NORMAL};
};
